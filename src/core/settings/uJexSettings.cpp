// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/uJexSettings.h"

#include "core/search/TSynEditRegexSearch.h"
#include "core/settings/TIniFile.h"
#include "core/settings/uJexIniTools.h"
#include "core/util/uJexTools.h"

#include <QDir>
#include <QRegularExpression>

namespace {
// Connects the program's option records with the settings file. Tables of rows tie a section and
// key to a record member and its kind, and the same table drives both loading and saving, so one
// row covers both directions. Key bindings and the session's file list have no fixed keys and are
// handled by hand as numbered lists. Folder settings are stored as written, and the path functions
// expand %APP% only when a path is needed. The tables are built on first call from the section
// names here, so they must not be requested while static objects are still being initialised.
const QString kMain = QStringLiteral("Main");
const QString kEditor = QStringLiteral("Editor");
const QString kSearchReplace = QStringLiteral("SearchReplace");
const QString kSession = QStringLiteral("Session");

using K = TJexSettingKind;
using TAppRow = TJexSettingRow<TJexAppOptions>;
using TSearchRow = TJexSettingRow<TJexSearchSettings>;
using TEditorRow = TJexSettingRow<TSynEditorOptionsContainer>;

// A member of the record, for the rows: JEX_MEMBER(R, EditorOptions.FileFormat).
#define JEX_MEMBER(R, member) (+[](R & r) -> auto& { return r.member; })

// Accessor for the StorageOptions row. The returned properties refer to the record's own set, so a
// value read through them lands in the record, which must outlive them.
TJexSetProperties StorageOptionsProperty(TJexAppOptions& o)
{
    TJexSetProperties props;
    props.Add(QStringLiteral("StorageOptions"), FormPlacementOptionsType(), o.StorageOptions);
    return props;
}

// A caret member as a number.
template <TSynEditCaretType TSynEditorOptionsContainer::*Member>
TJexEnumField<TSynEditorOptionsContainer> CaretField()
{
    // The enum members cannot be handed out as an int reference the way JEX_MEMBER does it, so
    // this pair of functions converts on reading and writing.
    return {[](const TSynEditorOptionsContainer& c) { return int(c.*Member); },
            [](TSynEditorOptionsContainer& c, int v) {
                // The cast checks nothing; the valid numbers are given by the row's limits,
                // ctVerticalLine to ctBlock, 0 to 3.
                c.*Member = static_cast<TSynEditCaretType>(v);
            }};
}

// Replaces the key list with the stored one. Entries are gathered first and handed to AddFree
// together; each has the form command;shortcut;second shortcut, as SaveOptionsSettings writes it.
void LoadKeystrokes(const TIniFile& ini, const QString& section, TSynEditKeyStrokes& keys)
{
    const int count = ini.ReadInteger(section, QStringLiteral("Count"), 0);
    // Without a positive count the present keys stay, which for a new container are the defaults.
    if (count <= 0)
        return;
    // The stored list replaces the present keys, so these must go before the new ones compete for
    // the same shortcuts.
    keys.Clear();
    // The keys here are plain numbers, hence the empty name; "Count" is skipped because it is not
    // made of digits.
    const int last = IniLastNumberedKey(&ini, section, QString(), count);
    QList<TSynEditKeyStroke> entries;
    entries.reserve(last + 1);
    for (int i = 0; i <= last; ++i) {
        // The default "-1" makes a gap in the numbering fail the command check below, so it is
        // skipped.
        const QString value = ini.ReadString(section, QString::number(i), QStringLiteral("-1"));
        const int semi = value.indexOf(QLatin1Char(';'));
        // A value without a semicolon is a command alone. "5" gives command 5 with no shortcuts.
        const int command = StringToInt(semi < 0 ? value : value.left(semi), -1);
        // Commands are held in 16 bits; a larger number would be cut down to a different command.
        if (command < 0 || command > 0xFFFF)
            continue;
        int shortCut = 0;
        int shortCut2 = 0;
        if (semi >= 0) {
            const QStringList pieces =
                value.mid(semi + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            // Both shortcuts are needed: "5;65;0" gives 65 and 0, while "5;65" leaves both at 0.
            // The command is still added, without a key.
            if (pieces.size() == 2) {
                shortCut = StringToInt(pieces.at(0), 0);
                shortCut2 = StringToInt(pieces.at(1), 0);
            }
        }
        // A shortcut word has 16 bits; anything else is no key at all.
        if (shortCut < 0 || shortCut > 0xFFFF)
            shortCut = 0;
        if (shortCut2 < 0 || shortCut2 > 0xFFFF)
            shortCut2 = 0;
        // The range checks above make these narrowing casts lossless.
        entries.append({static_cast<quint16>(command), static_cast<quint16>(shortCut),
                        static_cast<quint16>(shortCut2)});
    }
    // A key bound twice in the file: the first binding stands.
    keys.AddFree(entries);
}
} // namespace

// Each row here names its own section, so the callers pass an empty one. The numbers after an
// accessor are the lowest and highest value, as in 0 to 2 for FileFormat.
std::span<const TJexSettingRow<TJexAppOptions>> AppOptionRows()
{
    using R = TJexAppOptions;
    // Static, because the returned span only points at the rows and would dangle with a local
    // array.
    static const TAppRow rows[] = {
        {kEditor, QStringLiteral("FileFormat"), K::Int, JEX_MEMBER(R, EditorOptions.FileFormat), 0,
         2},
        {kEditor, QStringLiteral("AutoMaxEditor"), K::Bool,
         JEX_MEMBER(R, EditorOptions.AutoMaxEditor)},
        {kEditor, QStringLiteral("StartWithEditor"), K::Bool,
         JEX_MEMBER(R, EditorOptions.StartWithEditor)},
        {kEditor, QStringLiteral("AutoAssignHighlighter"), K::Bool,
         JEX_MEMBER(R, EditorOptions.AutoAssignHighlighter)},
        {kEditor, QStringLiteral("AssignHighlighterAfterSave"), K::Bool,
         JEX_MEMBER(R, EditorOptions.AssignHighlighterAfterSave)},
        {kEditor, QStringLiteral("BracketMatching"), K::Bool,
         JEX_MEMBER(R, EditorOptions.BracketMatching)},
        {kEditor, QStringLiteral("BMForeground"), K::Color,
         JEX_MEMBER(R, EditorOptions.BMForeground)},
        {kEditor, QStringLiteral("BMBackground"), K::Color,
         JEX_MEMBER(R, EditorOptions.BMBackground)},
        {kEditor, QStringLiteral("UseHTMLMultiSyn"), K::Bool,
         JEX_MEMBER(R, EditorOptions.UseHTMLMultiSyn)},
        {kEditor, QStringLiteral("MultiSynScriptLanguage"), K::String,
         JEX_MEMBER(R, EditorOptions.MultiSynScriptLanguage)},
        {kEditor, QStringLiteral("RegexModifierStr"), K::String,
         JEX_MEMBER(R, EditorOptions.RegexModifierStr)},
        {kEditor, QStringLiteral("ActiveLineColor"), K::Color,
         JEX_MEMBER(R, EditorOptions.ActiveLineColor)},
        {kEditor, QStringLiteral("UserDictionary"), K::NonBlank, JEX_MEMBER(R, UserDictionary), 0,
         0, TJexBlankRule::FreshDefault},
        {kEditor, QStringLiteral("DictionaryName"), K::String, JEX_MEMBER(R, DictionaryName)},
        {kEditor, QStringLiteral("CheckAttributes"), K::String, JEX_MEMBER(R, CheckAttributes)},
        {kMain, QStringLiteral("RecentDocs"), K::Bool, JEX_MEMBER(R, RecentDocs)},
        {kMain, QStringLiteral("RestoreSession"), K::Bool, JEX_MEMBER(R, RestoreSession)},
        {kMain, QStringLiteral("CloseQuery"), K::Bool, JEX_MEMBER(R, CloseQuery)},
        {kMain, QStringLiteral("StorageOptions"), K::Set, &StorageOptionsProperty},
        {kMain, QStringLiteral("EntryInSendTo"), K::Bool, JEX_MEMBER(R, EntryInSendTo)},
        {kMain, QStringLiteral("OneInstance"), K::Bool, JEX_MEMBER(R, OneInstance)},
        {kSearchReplace, QStringLiteral("SearchHistoryCount"), K::Int,
         JEX_MEMBER(R, SearchHistoryCount), 0, 1000},
    };
    return rows;
}

std::span<const TJexSettingRow<TJexSearchSettings>> SearchSettingRows()
{
    using R = TJexSearchSettings;
    // One accessor serves both set rows; the plus sign turns the lambda into a plain function
    // pointer.
    const auto sets = +[](R& r) { return r.SetProperties(); };
    static const TSearchRow rows[] = {
        {kSearchReplace, QStringLiteral("SearchOptions"), K::Set, sets},
        {kSearchReplace, QStringLiteral("ReplaceOptions"), K::Set, sets},
        {kSearchReplace, QStringLiteral("Search"), K::Lines, JEX_MEMBER(R, SearchHistory)},
        {kSearchReplace, QStringLiteral("Replace"), K::Lines, JEX_MEMBER(R, ReplaceHistory)},
    };
    return rows;
}

// The rows leave the section empty because LoadOptionsSettings and SaveOptionsSettings supply it,
// so the same table can serve more than one section.
std::span<const TJexSettingRow<TSynEditorOptionsContainer>> EditorOptionRows()
{
    using R = TSynEditorOptionsContainer;
    // The texts are the keys in the settings file and may differ from the member: MaxLineWidth
    // fills MaxScrollWidth and ShowGutter fills Gutter.Visible. Renaming a text would orphan
    // values already stored.
    static const TEditorRow rows[] = {
        {{}, QStringLiteral("HideSelection"), K::Bool, JEX_MEMBER(R, HideSelection)},
        {{}, QStringLiteral("WantTabs"), K::Bool, JEX_MEMBER(R, WantTabs)},
        {{}, QStringLiteral("MaxUndo"), K::Int, JEX_MEMBER(R, MaxUndo), 0, 1 << 24},
        {{},
         QStringLiteral("ExtraLineSpacing"),
         K::Int,
         JEX_MEMBER(R, ExtraLineSpacing),
         -100,
         100},
        {{}, QStringLiteral("TabWidth"), K::Int, JEX_MEMBER(R, TabWidth), 1, 256},
        {{}, QStringLiteral("MaxLineWidth"), K::Int, JEX_MEMBER(R, MaxScrollWidth), 1, 1 << 24},
        {{}, QStringLiteral("RightEdge"), K::Int, JEX_MEMBER(R, RightEdge), 0, 1 << 16},
        {{}, QStringLiteral("SelectedColorFG"), K::Color, JEX_MEMBER(R, SelectedColorFG)},
        {{}, QStringLiteral("SelectedColorBG"), K::Color, JEX_MEMBER(R, SelectedColorBG)},
        {{}, QStringLiteral("RightEdgeColor"), K::Color, JEX_MEMBER(R, RightEdgeColor)},
        {{}, QStringLiteral("Font"), K::Font, JEX_MEMBER(R, Font)},
        {{}, QStringLiteral("BookmarkKeys"), K::Bool, JEX_MEMBER(R, BookMarkOptions.EnableKeys)},
        {{},
         QStringLiteral("BookmarksVisible"),
         K::Bool,
         JEX_MEMBER(R, BookMarkOptions.GlyphsVisible)},
        {{},
         QStringLiteral("OverwriteCaret"),
         K::Int,
         CaretField<&R::OverwriteCaret>(),
         ctVerticalLine,
         ctBlock},
        {{},
         QStringLiteral("InsertCaret"),
         K::Int,
         CaretField<&R::InsertCaret>(),
         ctVerticalLine,
         ctBlock},
        {{}, QStringLiteral("Color"), K::Color, JEX_MEMBER(R, Color)},
        {{}, QStringLiteral("GutterAutoSize"), K::Bool, JEX_MEMBER(R, Gutter.AutoSize)},
        {{}, QStringLiteral("GutterColor"), K::Color, JEX_MEMBER(R, Gutter.Color)},
        {{}, QStringLiteral("GutterLeadingZeros"), K::Bool, JEX_MEMBER(R, Gutter.LeadingZeros)},
        {{},
         QStringLiteral("GutterShowLineNumbers"),
         K::Bool,
         JEX_MEMBER(R, Gutter.ShowLineNumbers)},
        {{}, QStringLiteral("ShowGutter"), K::Bool, JEX_MEMBER(R, Gutter.Visible)},
        {{}, QStringLiteral("GutterZeroStart"), K::Bool, JEX_MEMBER(R, Gutter.ZeroStart)},
        {{}, QStringLiteral("GutterFont"), K::Font, JEX_MEMBER(R, Gutter.Font)},
        {{}, QStringLiteral("Options"), K::Set, +[](R& r) { return r.SetProperties(); }},
    };
    return rows;
}

// Kept apart from AppOptionRows because folders are loaded and saved by their own pair of
// functions, LoadFolderSettings and SaveFolderSettings.
std::span<const TJexSettingRow<TJexAppOptions>> FolderSettingRows()
{
    using R = TJexAppOptions;
    static const TAppRow rows[] = {
        {kMain, QStringLiteral("TemplateDir"), K::NonBlank, JEX_MEMBER(R, TemplateDir)},
        {kMain, QStringLiteral("LangOptionsDir"), K::NonBlank, JEX_MEMBER(R, LangOptionsDir)},
        {kMain, QStringLiteral("MacroDir"), K::NonBlank, JEX_MEMBER(R, MacroDir)},
        {kMain, QStringLiteral("DosPromptLink"), K::NonBlank, JEX_MEMBER(R, DosPromptLink)},
    };
    return rows;
}

#undef JEX_MEMBER

QString SettingsFileName()
{
    // The name is appended without a separator, so the application path has to end with one.
    return GetApplicationPath() + QStringLiteral("jexeditor.ini");
}

// Expands %APP%, in upper or lower case, to the program's folder. With the program in /opt/jex/,
// "%app%\a\..\b" becomes /opt/jex//a/../b and is then cleaned to /opt/jex/b.
QString ReplaceAppPath(const QString& path)
{
    static const QRegularExpression app(QStringLiteral("%APP%"),
                                        QRegularExpression::CaseInsensitiveOption);
    // A path without the placeholder skips the slash conversion and the cleaning.
    if (!path.contains(app))
        return MakePath(path);
    QString result = path;
    // Outside Windows cleanPath does not treat a backslash as a separator, so the conversion has
    // to come first.
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    result.replace(app, GetApplicationPath());
    // MakePath comes last because cleanPath drops a final slash, and the callers append a file
    // name directly.
    return MakePath(QDir::cleanPath(result));
}

QString GetTemplateFileName(const TJexAppOptions& options, const QString& shortName)
{
    // Without this check an empty name would lead to a file called just ".txt".
    if (shortName.isEmpty())
        return QString();
    return ReplaceAppPath(options.TemplateDir) + shortName + QStringLiteral(".txt");
}

// Works like GetTemplateFileName, but in the language options folder; the same short name
// therefore finds both files.
QString GetLangOptionsFileName(const TJexAppOptions& options, const QString& shortName)
{
    if (shortName.isEmpty())
        return QString();
    return ReplaceAppPath(options.LangOptionsDir) + shortName + QStringLiteral(".txt");
}

QString GetMacroPath(const TJexAppOptions& options)
{
    // Expanded on each call, so a changed MacroDir takes effect at once.
    return ReplaceAppPath(options.MacroDir);
}

QStringList LoadAppOptions(const TIniFile& ini, TJexAppOptions& options, TJexSearchSettings& search)
{
    // No row covers this flag, so a load has to reset it explicitly.
    options.DocumentListSaved = false;
    QStringList errors = LoadSettingRows(ini, QString(), AppOptionRows(), options);
    // Messages from both tables go into one list, in table order; loading continues after a faulty
    // value.
    errors << LoadSettingRows(ini, QString(), SearchSettingRows(), search);
    // Modifiers the regular-expression engine cannot take would fail every later use.
    QString& modifiers = options.EditorOptions.RegexModifierStr;
    // A temporary search object tries the modifiers. This has to follow the loading of the rows,
    // which puts the stored text into the record.
    if (!TSynEditRegexSearch().SetModifiers(modifiers)) {
        const QString fallback = TJexEditorOptions().RegexModifierStr;
        // The four values are filled in by one arg call, so a percent sign with a digit inside the
        // file name or modifiers is not taken for a placeholder.
        errors << QStringLiteral("%1: [%2] RegexModifierStr: ungültige Modifikatoren \"%3\" "
                                 "(erlaubt sind g, i, s, m, x, r und ein Minuszeichen); "
                                 "es gilt \"%4\".")
                      .arg(ini.FileName(), kEditor, modifiers, fallback);
        // Assigned after the message is built: modifiers is a reference into the record, and the
        // message quotes the rejected text.
        modifiers = fallback;
    }
    return errors;
}

void SaveAppOptions(TIniFile& ini, const TJexAppOptions& options, const TJexSearchSettings& search)
{
    // Both tables write to the SearchReplace section: this one stores SearchHistoryCount there,
    // the next the search options and histories.
    SaveSettingRows(ini, QString(), AppOptionRows(), options, {kSearchReplace});
    SaveSettingRows(ini, QString(), SearchSettingRows(), search);
}

QStringList LoadOptionsSettings(const TIniFile& ini, const QString& section,
                                TSynEditorOptionsContainer& c)
{
    const QStringList errors = LoadSettingRows(ini, section, EditorOptionRows(), c);
    // The keys live in a section of their own, named after the editor section. The returned
    // messages concern the rows only; an unusable key entry is skipped without one.
    LoadKeystrokes(ini, section + QStringLiteral("_Keystrokes"), c.Keystrokes);
    return errors;
}

void SaveOptionsSettings(TIniFile& ini, const QString& section, const TSynEditorOptionsContainer& c)
{
    SaveSettingRows(ini, section, EditorOptionRows(), c);

    const QString keySection = section + QStringLiteral("_Keystrokes");
    // Erased first, so that a shorter list leaves no numbered entries of the previous one behind.
    ini.EraseSection(keySection);
    ini.WriteInteger(keySection, QStringLiteral("Count"), c.Keystrokes.Count());
    for (int i = 0; i < c.Keystrokes.Count(); ++i) {
        const TSynEditKeyStroke& k = c.Keystrokes.Items(i);
        // Both shortcuts are written even when they are 0, because LoadKeystrokes accepts them
        // only as a pair: command 5 with shortcut 65 is stored as "5;65;0".
        ini.WriteString(keySection, QString::number(i),
                        QStringLiteral("%1;%2;%3").arg(k.Command).arg(k.ShortCut).arg(k.ShortCut2));
    }
}

void LoadFolderSettings(const TIniFile& ini, TJexAppOptions& options, const QString& defaultShell)
{
    LoadSettingRows(ini, QString(), FolderSettingRows(), options);
    // Checked after loading, so the given shell is used only when neither the file nor the record
    // supplies a value.
    if (options.DosPromptLink.isEmpty())
        options.DosPromptLink = defaultShell;
}

void SaveFolderSettings(TIniFile& ini, const TJexAppOptions& options)
{
    // Paths are written as the record holds them, so %APP% stays in the file and the settings can
    // move with the program. A shell filled in by LoadFolderSettings is saved like a chosen one.
    SaveSettingRows(ini, QString(), FolderSettingRows(), options);
}

QStringList LoadSession(const TIniFile& ini)
{
    QStringList files;
    const int count = ini.ReadInteger(kSession, QStringLiteral("Count"), 0);
    // The loop ends at the last number present below the count, so an oversized count costs
    // nothing.
    const int last = IniLastNumberedKey(&ini, kSession, QString(), count);
    for (int i = 0; i <= last; ++i) {
        const QString name = ini.ReadString(kSession, QString::number(i), QString());
        // Gaps and empty names are left out, and the order is kept: with Count 3 and only the keys
        // 0 and 2, two files are returned.
        if (!name.isEmpty())
            files << name;
    }
    return files;
}

void SaveSession(TIniFile& ini, const QStringList& fileNames)
{
    // Removes the former list, so numbers beyond the new count do not linger in the file.
    ini.EraseSection(kSession);
    ini.WriteInteger(kSession, QStringLiteral("Count"), fileNames.size());
    for (int i = 0; i < fileNames.size(); ++i)
        ini.WriteString(kSession, QString::number(i), fileNames.at(i));
}

const QStringList& ToolbarNames()
{
    // Built once and shared, so the returned reference stays valid after the call.
    static const QStringList names{QStringLiteral("tbrEdit"),   QStringLiteral("tbrPrint"),
                                   QStringLiteral("tbrFile"),   QStringLiteral("tbrSearch"),
                                   QStringLiteral("tbrWindow"), QStringLiteral("tbrMacros")};
    return names;
}
