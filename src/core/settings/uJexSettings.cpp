// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/uJexSettings.h"

#include "core/settings/TIniFile.h"
#include "core/settings/uJexIniTools.h"
#include "core/util/uJexTools.h"

#include <QDir>
#include <QRegularExpression>

namespace {
const QString kMain = QStringLiteral("Main");
const QString kEditor = QStringLiteral("Editor");
const QString kSearchReplace = QStringLiteral("SearchReplace");
const QString kSession = QStringLiteral("Session");

// Reads an integer into `value` when the stored one is a number within [min, max].
void ReadInt(const TIniFile& ini, const QString& section, const QString& key, int& value, int min,
             int max)
{
    const int v = ini.ReadInteger(section, key, value);
    if (v >= min && v <= max)
        value = v;
}

void ReadBool(const TIniFile& ini, const QString& section, const QString& key, bool& value)
{
    value = ini.ReadBool(section, key, value);
}

void ReadColor(const TIniFile& ini, const QString& section, const QString& key, TColor& value)
{
    value = ini.ReadInteger(section, key, value);
}

void ReadString(const TIniFile& ini, const QString& section, const QString& key, QString& value)
{
    value = ini.ReadString(section, key, value);
}

// Reads one set property; a wrong member name becomes a message and leaves the set unchanged.
void ReadSet(const TIniFile& ini, const QString& section, const QString& key,
             const TJexSetProperties& props, const QString& property, QStringList& errors)
{
    try {
        IniReadSet(&ini, section, key, &props, property);
    } catch (const EJexSetError& e) {
        errors << QStringLiteral("%1: [%2] %3: %4").arg(ini.FileName(), section, key, e.Message());
    }
}

void ReadFont(const TIniFile& ini, const QString& section, const QString& prefix,
              TJexFontSettings& font)
{
    font.Name = FillEmptyDefault(
        ini.ReadString(section, prefix + QStringLiteral("Name"), font.Name), font.Name);
    ReadInt(ini, section, prefix + QStringLiteral("Size"), font.Size, 1, 1000);
    ReadColor(ini, section, prefix + QStringLiteral("Color"), font.Color);
    int style = GetFontStyleFromInt(font);
    ReadInt(ini, section, prefix + QStringLiteral("Style"), style, 0, 15);
    SetFontStyleFromInt(font, style);
}

void WriteFont(TIniFile& ini, const QString& section, const QString& prefix,
               const TJexFontSettings& font)
{
    ini.WriteString(section, prefix + QStringLiteral("Name"), font.Name);
    ini.WriteInteger(section, prefix + QStringLiteral("Size"), font.Size);
    ini.WriteInteger(section, prefix + QStringLiteral("Color"), font.Color);
    ini.WriteInteger(section, prefix + QStringLiteral("Style"), GetFontStyleFromInt(font));
}

TSynEditCaretType ReadCaret(const TIniFile& ini, const QString& section, const QString& key,
                            TSynEditCaretType current)
{
    int v = current;
    ReadInt(ini, section, key, v, ctVerticalLine, ctBlock);
    return static_cast<TSynEditCaretType>(v);
}

QStringList HistoryLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return text;
}

void LoadKeystrokes(const TIniFile& ini, const QString& section, TSynEditKeyStrokes& keys)
{
    const int count = ini.ReadInteger(section, QStringLiteral("Count"), 0);
    if (count <= 0)
        return;
    keys.Clear();
    const int last = IniLastNumberedKey(&ini, section, QString(), count);
    for (int i = 0; i <= last; ++i) {
        const QString value = ini.ReadString(section, QString::number(i), QStringLiteral("-1"));
        const int semi = value.indexOf(QLatin1Char(';'));
        const int command = StringToInt(semi < 0 ? value : value.left(semi), -1);
        if (command < 0 || command > 0xFFFF)
            continue;
        int shortCut = 0;
        int shortCut2 = 0;
        if (semi >= 0) {
            const QStringList pieces =
                value.mid(semi + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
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
        try {
            keys.Add(static_cast<quint16>(command), static_cast<quint16>(shortCut),
                     static_cast<quint16>(shortCut2));
        } catch (const ESynKeyError&) {
            // A key bound twice in the file: the first binding stands.
        }
    }
}
} // namespace

QString SettingsFileName()
{
    return GetApplicationPath() + QStringLiteral("jexeditor.ini");
}

QString ReplaceAppPath(const QString& path)
{
    static const QRegularExpression app(QStringLiteral("%APP%"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!path.contains(app))
        return MakePath(path);
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    result.replace(app, GetApplicationPath());
    return MakePath(QDir::cleanPath(result));
}

QString GetTemplateFileName(const TJexAppOptions& options, const QString& shortName)
{
    if (shortName.isEmpty())
        return QString();
    return ReplaceAppPath(options.TemplateDir) + shortName + QStringLiteral(".txt");
}

QString GetLangOptionsFileName(const TJexAppOptions& options, const QString& shortName)
{
    if (shortName.isEmpty())
        return QString();
    return ReplaceAppPath(options.LangOptionsDir) + shortName + QStringLiteral(".txt");
}

QString GetMacroPath(const TJexAppOptions& options)
{
    return ReplaceAppPath(options.MacroDir);
}

TJexSetProperties TJexSearchSettings::SetProperties()
{
    TJexSetProperties props;
    props.Add(QStringLiteral("SearchOptions"), SynSearchOptionsType(), SearchOptions);
    props.Add(QStringLiteral("ReplaceOptions"), SynSearchOptionsType(), ReplaceOptions);
    return props;
}

QStringList LoadAppOptions(const TIniFile& ini, TJexAppOptions& options, TJexSearchSettings& search)
{
    QStringList errors;
    options.DocumentListSaved = false;

    TJexEditorOptions& e = options.EditorOptions;
    ReadInt(ini, kEditor, QStringLiteral("FileFormat"), e.FileFormat, 0, 2);
    ReadBool(ini, kEditor, QStringLiteral("AutoMaxEditor"), e.AutoMaxEditor);
    ReadBool(ini, kEditor, QStringLiteral("StartWithEditor"), e.StartWithEditor);
    ReadBool(ini, kEditor, QStringLiteral("AutoAssignHighlighter"), e.AutoAssignHighlighter);
    ReadBool(ini, kEditor, QStringLiteral("AssignHighlighterAfterSave"),
             e.AssignHighlighterAfterSave);
    ReadBool(ini, kEditor, QStringLiteral("BracketMatching"), e.BracketMatching);
    ReadColor(ini, kEditor, QStringLiteral("BMForeground"), e.BMForeground);
    ReadColor(ini, kEditor, QStringLiteral("BMBackground"), e.BMBackground);
    ReadBool(ini, kEditor, QStringLiteral("UseHTMLMultiSyn"), e.UseHTMLMultiSyn);
    ReadString(ini, kEditor, QStringLiteral("MultiSynScriptLanguage"), e.MultiSynScriptLanguage);
    ReadString(ini, kEditor, QStringLiteral("RegexModifierStr"), e.RegexModifierStr);
    ReadColor(ini, kEditor, QStringLiteral("ActiveLineColor"), e.ActiveLineColor);
    options.UserDictionary = ReadEmptyIniString(&ini, kEditor, QStringLiteral("UserDictionary"),
                                                TJexAppOptions().UserDictionary);
    ReadString(ini, kEditor, QStringLiteral("DictionaryName"), options.DictionaryName);
    ReadString(ini, kEditor, QStringLiteral("CheckAttributes"), options.CheckAttributes);

    ReadBool(ini, kMain, QStringLiteral("RecentDocs"), options.RecentDocs);
    ReadBool(ini, kMain, QStringLiteral("RestoreSession"), options.RestoreSession);
    ReadBool(ini, kMain, QStringLiteral("CloseQuery"), options.CloseQuery);
    TJexSetProperties appSets;
    appSets.Add(QStringLiteral("StorageOptions"), FormPlacementOptionsType(),
                options.StorageOptions);
    ReadSet(ini, kMain, QStringLiteral("StorageOptions"), appSets, QStringLiteral("StorageOptions"),
            errors);
    ReadBool(ini, kMain, QStringLiteral("EntryInSendTo"), options.EntryInSendTo);
    ReadBool(ini, kMain, QStringLiteral("OneInstance"), options.OneInstance);

    ReadInt(ini, kSearchReplace, QStringLiteral("SearchHistoryCount"), options.SearchHistoryCount,
            0, 1000);
    const TJexSetProperties searchSets = search.SetProperties();
    ReadSet(ini, kSearchReplace, QStringLiteral("SearchOptions"), searchSets,
            QStringLiteral("SearchOptions"), errors);
    ReadSet(ini, kSearchReplace, QStringLiteral("ReplaceOptions"), searchSets,
            QStringLiteral("ReplaceOptions"), errors);
    search.SearchHistory =
        HistoryLines(IniLoadStringAsList(&ini, kSearchReplace, QStringLiteral("Search")));
    search.ReplaceHistory =
        HistoryLines(IniLoadStringAsList(&ini, kSearchReplace, QStringLiteral("Replace")));
    return errors;
}

void SaveAppOptions(TIniFile& ini, const TJexAppOptions& options, const TJexSearchSettings& search)
{
    const TJexEditorOptions& e = options.EditorOptions;
    ini.WriteInteger(kEditor, QStringLiteral("FileFormat"), e.FileFormat);
    ini.WriteBool(kEditor, QStringLiteral("AutoMaxEditor"), e.AutoMaxEditor);
    ini.WriteBool(kEditor, QStringLiteral("StartWithEditor"), e.StartWithEditor);
    ini.WriteBool(kEditor, QStringLiteral("AutoAssignHighlighter"), e.AutoAssignHighlighter);
    ini.WriteBool(kEditor, QStringLiteral("AssignHighlighterAfterSave"),
                  e.AssignHighlighterAfterSave);
    ini.WriteBool(kEditor, QStringLiteral("BracketMatching"), e.BracketMatching);
    ini.WriteInteger(kEditor, QStringLiteral("BMForeground"), e.BMForeground);
    ini.WriteInteger(kEditor, QStringLiteral("BMBackground"), e.BMBackground);
    ini.WriteBool(kEditor, QStringLiteral("UseHTMLMultiSyn"), e.UseHTMLMultiSyn);
    ini.WriteString(kEditor, QStringLiteral("MultiSynScriptLanguage"), e.MultiSynScriptLanguage);
    ini.WriteString(kEditor, QStringLiteral("RegexModifierStr"), e.RegexModifierStr);
    ini.WriteInteger(kEditor, QStringLiteral("ActiveLineColor"), e.ActiveLineColor);
    ini.WriteString(kEditor, QStringLiteral("UserDictionary"), options.UserDictionary);
    ini.WriteString(kEditor, QStringLiteral("DictionaryName"), options.DictionaryName);
    ini.WriteString(kEditor, QStringLiteral("CheckAttributes"), options.CheckAttributes);

    ini.WriteBool(kMain, QStringLiteral("RecentDocs"), options.RecentDocs);
    ini.WriteBool(kMain, QStringLiteral("RestoreSession"), options.RestoreSession);
    ini.WriteBool(kMain, QStringLiteral("CloseQuery"), options.CloseQuery);
    TFormPlacementOptions storage = options.StorageOptions;
    TJexSetProperties appSets;
    appSets.Add(QStringLiteral("StorageOptions"), FormPlacementOptionsType(), storage);
    IniWriteSet(&ini, kMain, QStringLiteral("StorageOptions"), &appSets,
                QStringLiteral("StorageOptions"));
    ini.WriteBool(kMain, QStringLiteral("EntryInSendTo"), options.EntryInSendTo);
    ini.WriteBool(kMain, QStringLiteral("OneInstance"), options.OneInstance);

    ini.EraseSection(kSearchReplace);
    ini.WriteInteger(kSearchReplace, QStringLiteral("SearchHistoryCount"),
                     options.SearchHistoryCount);
    TJexSearchSettings copy = search;
    const TJexSetProperties searchSets = copy.SetProperties();
    IniWriteSet(&ini, kSearchReplace, QStringLiteral("SearchOptions"), &searchSets,
                QStringLiteral("SearchOptions"));
    IniWriteSet(&ini, kSearchReplace, QStringLiteral("ReplaceOptions"), &searchSets,
                QStringLiteral("ReplaceOptions"));
    IniSaveStringAsList(&ini, kSearchReplace, QStringLiteral("Search"),
                        JoinLines(search.SearchHistory));
    IniSaveStringAsList(&ini, kSearchReplace, QStringLiteral("Replace"),
                        JoinLines(search.ReplaceHistory));
}

QStringList LoadOptionsSettings(const TIniFile& ini, const QString& section,
                                TSynEditorOptionsContainer& c)
{
    QStringList errors;
    ReadBool(ini, section, QStringLiteral("HideSelection"), c.HideSelection);
    ReadBool(ini, section, QStringLiteral("WantTabs"), c.WantTabs);
    ReadInt(ini, section, QStringLiteral("MaxUndo"), c.MaxUndo, 0, 1 << 24);
    ReadInt(ini, section, QStringLiteral("ExtraLineSpacing"), c.ExtraLineSpacing, -100, 100);
    ReadInt(ini, section, QStringLiteral("TabWidth"), c.TabWidth, 1, 256);
    ReadInt(ini, section, QStringLiteral("MaxLineWidth"), c.MaxScrollWidth, 1, 1 << 24);
    ReadInt(ini, section, QStringLiteral("RightEdge"), c.RightEdge, 0, 1 << 16);
    ReadColor(ini, section, QStringLiteral("SelectedColorFG"), c.SelectedColorFG);
    ReadColor(ini, section, QStringLiteral("SelectedColorBG"), c.SelectedColorBG);
    ReadColor(ini, section, QStringLiteral("RightEdgeColor"), c.RightEdgeColor);
    ReadFont(ini, section, QStringLiteral("Font"), c.Font);
    ReadBool(ini, section, QStringLiteral("BookmarkKeys"), c.BookMarkOptions.EnableKeys);
    ReadBool(ini, section, QStringLiteral("BookmarksVisible"), c.BookMarkOptions.GlyphsVisible);
    c.OverwriteCaret = ReadCaret(ini, section, QStringLiteral("OverwriteCaret"), c.OverwriteCaret);
    c.InsertCaret = ReadCaret(ini, section, QStringLiteral("InsertCaret"), c.InsertCaret);
    ReadColor(ini, section, QStringLiteral("Color"), c.Color);
    ReadBool(ini, section, QStringLiteral("GutterAutoSize"), c.Gutter.AutoSize);
    ReadColor(ini, section, QStringLiteral("GutterColor"), c.Gutter.Color);
    ReadBool(ini, section, QStringLiteral("GutterLeadingZeros"), c.Gutter.LeadingZeros);
    ReadBool(ini, section, QStringLiteral("GutterShowLineNumbers"), c.Gutter.ShowLineNumbers);
    ReadBool(ini, section, QStringLiteral("ShowGutter"), c.Gutter.Visible);
    ReadBool(ini, section, QStringLiteral("GutterZeroStart"), c.Gutter.ZeroStart);
    ReadFont(ini, section, QStringLiteral("GutterFont"), c.Gutter.Font);
    ReadSet(ini, section, QStringLiteral("Options"), c.SetProperties(), QStringLiteral("Options"),
            errors);

    LoadKeystrokes(ini, section + QStringLiteral("_Keystrokes"), c.Keystrokes);
    return errors;
}

void SaveOptionsSettings(TIniFile& ini, const QString& section, const TSynEditorOptionsContainer& c)
{
    ini.WriteBool(section, QStringLiteral("HideSelection"), c.HideSelection);
    ini.WriteBool(section, QStringLiteral("WantTabs"), c.WantTabs);
    ini.WriteInteger(section, QStringLiteral("MaxUndo"), c.MaxUndo);
    ini.WriteInteger(section, QStringLiteral("ExtraLineSpacing"), c.ExtraLineSpacing);
    ini.WriteInteger(section, QStringLiteral("TabWidth"), c.TabWidth);
    ini.WriteInteger(section, QStringLiteral("MaxLineWidth"), c.MaxScrollWidth);
    ini.WriteInteger(section, QStringLiteral("RightEdge"), c.RightEdge);
    ini.WriteInteger(section, QStringLiteral("SelectedColorFG"), c.SelectedColorFG);
    ini.WriteInteger(section, QStringLiteral("SelectedColorBG"), c.SelectedColorBG);
    ini.WriteInteger(section, QStringLiteral("RightEdgeColor"), c.RightEdgeColor);
    WriteFont(ini, section, QStringLiteral("Font"), c.Font);
    ini.WriteBool(section, QStringLiteral("BookmarkKeys"), c.BookMarkOptions.EnableKeys);
    ini.WriteBool(section, QStringLiteral("BookmarksVisible"), c.BookMarkOptions.GlyphsVisible);
    ini.WriteInteger(section, QStringLiteral("OverwriteCaret"), c.OverwriteCaret);
    ini.WriteInteger(section, QStringLiteral("InsertCaret"), c.InsertCaret);
    ini.WriteInteger(section, QStringLiteral("Color"), c.Color);
    ini.WriteBool(section, QStringLiteral("GutterAutoSize"), c.Gutter.AutoSize);
    ini.WriteInteger(section, QStringLiteral("GutterColor"), c.Gutter.Color);
    ini.WriteBool(section, QStringLiteral("GutterLeadingZeros"), c.Gutter.LeadingZeros);
    ini.WriteBool(section, QStringLiteral("GutterShowLineNumbers"), c.Gutter.ShowLineNumbers);
    ini.WriteBool(section, QStringLiteral("ShowGutter"), c.Gutter.Visible);
    ini.WriteBool(section, QStringLiteral("GutterZeroStart"), c.Gutter.ZeroStart);
    WriteFont(ini, section, QStringLiteral("GutterFont"), c.Gutter.Font);
    TSynEditorOptionsContainer copy;
    copy.Options = c.Options;
    const TJexSetProperties props = copy.SetProperties();
    IniWriteSet(&ini, section, QStringLiteral("Options"), &props, QStringLiteral("Options"));

    const QString keySection = section + QStringLiteral("_Keystrokes");
    ini.EraseSection(keySection);
    ini.WriteInteger(keySection, QStringLiteral("Count"), c.Keystrokes.Count());
    for (int i = 0; i < c.Keystrokes.Count(); ++i) {
        const TSynEditKeyStroke& k = c.Keystrokes.Items(i);
        ini.WriteString(keySection, QString::number(i),
                        QStringLiteral("%1;%2;%3").arg(k.Command).arg(k.ShortCut).arg(k.ShortCut2));
    }
}

void LoadFolderSettings(const TIniFile& ini, TJexAppOptions& options, const QString& defaultShell)
{
    options.TemplateDir =
        ReadEmptyIniString(&ini, kMain, QStringLiteral("TemplateDir"), options.TemplateDir);
    options.LangOptionsDir =
        ReadEmptyIniString(&ini, kMain, QStringLiteral("LangOptionsDir"), options.LangOptionsDir);
    options.MacroDir =
        ReadEmptyIniString(&ini, kMain, QStringLiteral("MacroDir"), options.MacroDir);
    options.DosPromptLink =
        ReadEmptyIniString(&ini, kMain, QStringLiteral("DosPromptLink"), options.DosPromptLink);
    if (options.DosPromptLink.isEmpty())
        options.DosPromptLink = defaultShell;
}

void SaveFolderSettings(TIniFile& ini, const TJexAppOptions& options)
{
    ini.WriteString(kMain, QStringLiteral("TemplateDir"), options.TemplateDir);
    ini.WriteString(kMain, QStringLiteral("LangOptionsDir"), options.LangOptionsDir);
    ini.WriteString(kMain, QStringLiteral("MacroDir"), options.MacroDir);
    ini.WriteString(kMain, QStringLiteral("DosPromptLink"), options.DosPromptLink);
}

QStringList LoadSession(const TIniFile& ini)
{
    QStringList files;
    const int count = ini.ReadInteger(kSession, QStringLiteral("Count"), 0);
    const int last = IniLastNumberedKey(&ini, kSession, QString(), count);
    for (int i = 0; i <= last; ++i) {
        const QString name = ini.ReadString(kSession, QString::number(i), QString());
        if (!name.isEmpty())
            files << name;
    }
    return files;
}

void SaveSession(TIniFile& ini, const QStringList& fileNames)
{
    ini.EraseSection(kSession);
    ini.WriteInteger(kSession, QStringLiteral("Count"), fileNames.size());
    for (int i = 0; i < fileNames.size(); ++i)
        ini.WriteString(kSession, QString::number(i), fileNames.at(i));
}

const QStringList& ToolbarNames()
{
    static const QStringList names{QStringLiteral("tbrEdit"),   QStringLiteral("tbrPrint"),
                                   QStringLiteral("tbrFile"),   QStringLiteral("tbrSearch"),
                                   QStringLiteral("tbrWindow"), QStringLiteral("tbrMacros")};
    return names;
}
