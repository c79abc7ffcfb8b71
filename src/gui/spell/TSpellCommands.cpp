// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/spell/TSpellCommands.h"

#include "core/languages/uLanguageOptionsData.h"
#include "core/settings/TIniFile.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/uJexSettings.h"
#include "core/spell/uSpellDictionaryFiles.h"
#include "core/util/TJexStringList.h"
#include "editor/document/TSynEdit.h"
#include "editor/spell/TSynEditSpellText.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/spell/TfrmSpellChecking.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QAction>
#include <QApplication>

#include <optional>

using namespace ActionName;

namespace {

// Runs the spelling commands: the check of a whole text through a dialog, the automatic
// underlining, and the settings behind both. All of them share m_checker, which holds the
// dictionary, the options and the skip list, while the dictionary name and general attributes come
// from m_options. A check passes from actSpellCheckExecute to RunSpellCheck, which calls back for
// each event; words added on the way collect in m_added until SaveAddedWords writes them.
// Underlining reaches one attached editor at a time, and ApplyToActiveEditor gives it the checker
// or takes it away.
const QString kNotOpened = QStringLiteral("Wörterbuch konnte nicht geöffnet werden:\r\n");

// Used both for splitting and for joining CheckAttributes, so what GetSpellCheckDlgOptions writes
// can be read back by GeneralAttributes.
TJexStringList CommaList()
{
    TJexStringList list;
    list.SetDelimiter(QLatin1Char(','));
    list.SetQuoteChar(QLatin1Char('"'));
    return list;
}

// A file name that may start with "%APP%".
QString ResolveFile(const QString& fileName)
{
    QString path = ReplaceAppPath(fileName.trimmed());
    // Removes a single slash: "words/" becomes "words", but "words//" becomes "words/".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

TSpellCommands::TSpellCommands(ICommandHost& host, TJexAppOptions& options)
    : m_host(host), m_options(options),
      m_dialog(std::make_unique<TfrmSpellChecking>(host.HostWindow()))
{
    // m_options may be filled only later; AppOptionsLoaded then sets the attributes again.
    m_checker.SetCheckAttributes(GeneralAttributes());
}

TSpellCommands::~TSpellCommands() = default;

QList<TJexCommand> TSpellCommands::CheckCommands()
{
    TJexCommand check;
    check.Id = actSpellCheck;
    check.Caption = QStringLiteral("Rechtschreibprüfung");
    check.Hint = QStringLiteral("Rechtschreibprüfung|Die Rechtschreibung des Textes prüfen");
    check.Menu = mnuEdit;
    check.Group = 2;
    check.Enabling = TCommandEnabling::Document;
    // Self goes with actSpellCheckExecute calling ReportCommand on its own.
    check.Recording = TCommandRecording::Self;
    check.Execute = [this] { actSpellCheckExecute(); };
    return {check};
}

QList<TJexCommand> TSpellCommands::ViewCommands()
{
    TJexCommand automatic;
    automatic.Id = actShowAutoSpellCheck;
    automatic.Caption = QStringLiteral("Automatische Rechtschreibprüfung");
    automatic.Hint = QStringLiteral("Rechtschreibfehler automatisch anzeigen|Unbekannte Wörter "
                                    "beim Schreiben unterstreichen");
    automatic.Menu = mnuView;
    automatic.Group = 90;
    // A click flips the check mark by itself, so actShowAutoSpellCheckExecute sets it explicitly
    // to match the option, above all when switching on fails.
    automatic.Checkable = true;
    automatic.Recording = TCommandRecording::Self;
    automatic.Execute = [this] { actShowAutoSpellCheckExecute(); };
    return {automatic};
}

// ---- dictionary -------------------------------------------------------------------------------

bool TSpellCommands::LoadDictionary(bool reportErrors)
{
    // Brings the checker in line with the options. True means that nothing failed, not that a
    // dictionary is open: an empty name closes the dictionary and also returns true. Callers that
    // need one test DictionaryOpen as well.
    QString error;
    {
        // The block ends the wait cursor before the message box appears.
        TWaitCursor wait;
        // Set before the early returns, so that a changed user dictionary takes effect even when
        // the main one stays the same.
        m_checker.SetUserDictionary(ResolveFile(m_options.UserDictionary));
        const QString name = m_options.DictionaryName.trimmed();
        // The same name in another case counts as already loaded, which spares reading the file
        // again.
        if (name.compare(m_checker.DictionaryName(), Qt::CaseInsensitive) == 0)
            return true;
        if (name.isEmpty()) {
            m_checker.CloseDictionary();
            return true;
        }
        if (m_checker.LoadDictionary(name, error))
            return true;
    }
    if (reportErrors)
        JexMessageDlg(kNotOpened + error, mtWarning, mbOK);
    return false;
}

bool TSpellCommands::AutoSpellCheck() const
{
    return m_checker.Settings().Options.Contains(sscoAutoSpellCheck);
}

void TSpellCommands::actShowAutoSpellCheckExecute()
{
    // A reference into the checker's settings, so Include and Exclude take effect at once and
    // AutoSpellCheck sees them.
    TSpellCheckOptions& options = m_checker.Settings().Options;
    if (options.Contains(sscoAutoSpellCheck)) {
        options.Exclude(sscoAutoSpellCheck);
    } else {
        options.Include(sscoAutoSpellCheck);
        bool loaded = LoadDictionary(true);
        // LoadDictionary has shown no message in this case, so one is shown here; after a real
        // failure it has already reported the error.
        if (loaded && !m_checker.DictionaryOpen()) {
            // No dictionary chosen: nothing could be underlined.
            JexMessageDlg(QStringLiteral("Wörterbuch konnte nicht geöffnet werden!"), mtWarning,
                          mbOK);
            loaded = false;
        }
        if (!loaded) {
            // The switch stays off, so that the next click tries again.
            options.Exclude(sscoAutoSpellCheck);
            if (QAction* action = m_host.FindAction(actShowAutoSpellCheck))
                action->setChecked(false);
            // Takes the checker from the editor, as the option is off again. The return leaves out
            // ReportCommand, so a failed switch is not reported.
            ApplyToActiveEditor();
            return;
        }
    }
    // The method is also called from GetSpellCheckDlgOptions, where no click has moved the check
    // mark.
    if (QAction* action = m_host.FindAction(actShowAutoSpellCheck))
        action->setChecked(options.Contains(sscoAutoSpellCheck));
    ApplyToActiveEditor();
    m_host.ReportCommand(actShowAutoSpellCheck);
}

void TSpellCommands::actSpellCheckExecute()
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    if (!m_checker.DictionaryOpen() && !LoadDictionary(true)) {
        m_host.ReportCommand(actSpellCheck);
        return;
    }
    // Reached when LoadDictionary succeeded with an empty name, so there is nothing to check
    // against.
    if (!m_checker.DictionaryOpen()) {
        JexMessageDlg(QStringLiteral("Wörterbuch konnte nicht geöffnet werden!"), mtWarning, mbOK);
        return;
    }
    TSpellCheckEvents events;
    events.CheckWord = [this](const QString& word, const QStringList& suggestions,
                              TSpellAction& action, QString& replacement) {
        SynSpellCheckCheckWord(word, suggestions, action, replacement);
    };
    events.SkipWord = [this](const QString& word, bool all) { SynSpellCheckSkipWord(word, all); };
    events.AddWord = [this](const QString& word) { SynSpellCheckAddWord(word); };
    events.Done = [this] { SynSpellCheckDone(); };
    events.Abort = [this] { SynSpellCheckAbort(); };
    try {
        // Being optional, the cursor exists only with sscoHourGlass; as a local of the try block
        // it is also released when the check throws.
        std::optional<TWaitCursor> wait;
        if (m_checker.Settings().Options.Contains(sscoHourGlass))
            wait.emplace();
        TSynEditSpellText text(*editor->SynEditor);
        RunSpellCheck(m_checker, text, events);
    } catch (...) {
        // A failing check ends quietly; the document keeps what was done so far.
    }
    // Words added or skipped during the check may still be underlined, so the attached editor is
    // examined again.
    if (m_attached)
        m_attached->RecheckSpelling();
    m_host.ReportCommand(actSpellCheck);
}

void TSpellCommands::SaveAddedWords()
{
    QString error;
    bool ok = true;
    // With a user dictionary the checker saves its own list. Otherwise the words in m_added go
    // into the dictionary file itself, and nothing is written if there are none.
    if (m_checker.Settings().UseUserDictionary) {
        ok = m_checker.SaveUserDictionary(error);
    } else if (!m_added.isEmpty()) {
        TWaitCursor wait;
        const QString file = m_checker.NewestDictionaryFile(m_checker.DictionaryName());
        ok = AddWordsToDictionaryFile(file, m_checker.DictionaryEncoding(), m_added, error);
        if (ok) {
            // Cleared only after a successful write; after a failure the words remain for the next
            // attempt.
            m_added.clear();
            // The name is taken before closing because the reload needs it. Closing and loading
            // make the checker read the file with the new words in it.
            const QString name = m_checker.DictionaryName();
            QString reloadError;
            m_checker.CloseDictionary();
            m_checker.LoadDictionary(name, reloadError);
        }
    }
    if (ok)
        return;
    QString message =
        QStringLiteral("Die geänderten Wörter konnten nicht geschrieben werden:\r\n") + error;
    // The words stay known for this run; the user's own list keeps them for the next.
    if (!m_checker.Settings().UseUserDictionary && !m_checker.UserDictionary().isEmpty()) {
        QStringList words;
        QString listError;
        ReadUserDictionary(m_checker.UserDictionary(), words, listError);
        // Only words the list lacks are appended: with "Haus" in the file and "Haus" and "Baum" in
        // m_added, just "Baum" is new.
        for (const QString& w : std::as_const(m_added))
            if (!words.contains(w))
                words << w;
        if (WriteUserDictionary(m_checker.UserDictionary(), words, listError))
            message += QStringLiteral("\r\n\r\nDie Wörter wurden stattdessen im "
                                      "Benutzer-Wörterbuch \"%1\" gespeichert.")
                           .arg(m_checker.UserDictionary());
    }
    JexMessageDlg(message, mtError, mbOK);
}

// ---- events -----------------------------------------------------------------------------------

void TSpellCommands::SynSpellCheckCheckWord(const QString& word, const QStringList& suggestions,
                                            TSpellAction& action, QString& replacement)
{
    m_dialog->SetWord(word, suggestions);
    if (TFrmEditor* editor = m_host.ActiveEditor()) {
        // The word shown selected stays visible beside the dialog.
        TSynEdit& syn = *editor->SynEditor;
        // The area to keep clear runs from the start of the selection to the caret, at the height
        // of the caret's line. If the first character spans 100 to 107 and the caret 160 to 161,
        // it covers 100 to 161. The mapping to global coordinates is needed because the dialog is
        // a window of its own.
        const QRect caret = syn.CaretRect();
        const QRect start = syn.CharRect(syn.BlockBegin());
        const QRect local(QPoint(std::min(start.left(), caret.left()), caret.top()),
                          QPoint(std::max(start.right(), caret.right()), caret.bottom()));
        m_dialog->KeepClearOf(QRect(syn.viewport()->mapToGlobal(local.topLeft()), local.size()));
    }
    // The dialog is answered with the normal cursor, whatever the check shows meanwhile.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The override cursor is a stack in Qt, so the call after this one must match the one before
    // it, or the arrow would stay.
    UserPrompts().ExecDialog(*m_dialog);
    QApplication::restoreOverrideCursor();
    // The answer is read from the dialog itself, not from the result of ExecDialog, and returns to
    // the running check through the two reference parameters.
    action = m_dialog->Action();
    replacement = m_dialog->Replacement();
}

void TSpellCommands::SynSpellCheckSkipWord(const QString& word, bool all)
{
    // A single skip needs no record here. Words skipped for good are kept because
    // SetSpellcheckData empties the checker's skip list and has to fill it again.
    if (all && !m_ignoreAll.contains(word))
        m_ignoreAll << word;
}

void TSpellCommands::SynSpellCheckAddWord(const QString& word)
{
    if (!m_added.contains(word))
        m_added << word;
}

void TSpellCommands::SynSpellCheckDone()
{
    JexMessageDlg(QStringLiteral("Die Rechtschreibprüfung des Textes ist beendet!"), mtInformation,
                  mbOK);
    // Saved after the closing message, so an error about writing appears second.
    SaveAddedWords();
}

void TSpellCommands::SynSpellCheckAbort()
{
    // Stopping early still keeps the words added up to then; only the closing message is left out.
    SaveAddedWords();
}

// ---- documents ----------------------------------------------------------------------------------

QStringList TSpellCommands::GeneralAttributes() const
{
    TJexStringList list = CommaList();
    list.SetDelimitedText(m_options.CheckAttributes);
    return list;
}

void TSpellCommands::SetSpellcheckData(const TJexHighlighter* highlighter,
                                       const TLanguageOptionsData* data,
                                       const QStringList& ignoreWords)
{
    // The skip list is rebuilt from nothing, so the words of the previous language do not carry
    // over. The words in m_ignoreAll are added in both branches and therefore hold across
    // languages.
    m_checker.ClearSkipList();
    if (highlighter && data) {
        m_checker.AddSkipWords(ignoreWords);
        m_checker.AddSkipWords(m_ignoreAll);
        // A language with SpecialAttribs replaces the general attributes with its own; the two
        // lists are not merged.
        m_checker.SetCheckAttributes(data->SpecialAttribs ? data->Attributes : GeneralAttributes());
    } else {
        m_checker.AddSkipWords(m_ignoreAll);
        m_checker.SetCheckAttributes(GeneralAttributes());
    }
    if (m_attached)
        m_attached->RecheckSpelling();
}

void TSpellCommands::AttachEditor(TSynEdit* editor)
{
    // The previous editor gives up the checker first, so only one editor uses it at a time.
    if (m_attached && m_attached != editor)
        m_attached->SetSpellChecker(nullptr);
    m_attached = editor;
    ApplyToActiveEditor();
}

void TSpellCommands::DetachEditor(TSynEdit* editor)
{
    // Detaching an editor that has already been replaced must not disturb the one attached now.
    if (!editor || editor != m_attached)
        return;
    editor->SetSpellChecker(nullptr);
    m_attached = nullptr;
}

void TSpellCommands::ApplyToActiveEditor()
{
    if (!m_attached)
        return;
    // The option alone is not enough: without an open dictionary there is nothing to compare words
    // with, so the editor gets no checker.
    if (AutoSpellCheck() && m_checker.DictionaryOpen()) {
        m_attached->SetSpellLook(m_checker.Settings().PenColor,
                                 m_checker.Settings().UnderlineStyle);
        m_attached->SetSpellChecker(&m_checker);
        m_attached->RecheckSpelling();
    } else {
        m_attached->SetSpellChecker(nullptr);
    }
}

// ---- settings and life --------------------------------------------------------------------------

void TSpellCommands::LoadSettings(const TIniFile& ini)
{
    LoadSettingRows(ini, QString(), SpellCheckSettingRows(), m_checker.Settings());
    m_checker.SettingsChanged();
    // The attributes come from m_options and not from the setting rows, so they are set
    // separately.
    AppOptionsLoaded();
}

void TSpellCommands::AppOptionsLoaded()
{
    m_checker.SetCheckAttributes(GeneralAttributes());
}

void TSpellCommands::SaveSettings(TIniFile& ini) const
{
    SaveSettingRows(ini, QString(), SpellCheckSettingRows(), m_checker.Settings());
}

void TSpellCommands::StartUp()
{
    TSpellCheckOptions& options = m_checker.Settings().Options;
    bool on = options.Contains(sscoAutoSpellCheck);
    // False keeps the program start free of messages. With the option off, no dictionary is loaded
    // here; the first check or switch does that.
    if (on && (!LoadDictionary(false) || !m_checker.DictionaryOpen())) {
        on = false;
        options.Exclude(sscoAutoSpellCheck);
    }
    if (QAction* action = m_host.FindAction(actShowAutoSpellCheck))
        action->setChecked(on);
    ApplyToActiveEditor();
}

void TSpellCommands::Shutdown()
{
    // The editor must let go of the checker before its dictionary is closed.
    if (m_attached)
        m_attached->SetSpellChecker(nullptr);
    m_attached = nullptr;
    m_checker.CloseDictionary();
}

// ---- options dialog -----------------------------------------------------------------------------

TSpellCheckDlgData TSpellCommands::SetSpellCheckDlgOptions() const
{
    const TSpellCheckSettings& s = m_checker.Settings();
    TSpellCheckDlgData d;
    d.MaintainCase = s.Options.Contains(sscoMaintainCase);
    d.IgnoreSingleChars = s.Options.Contains(sscoIgnoreSingleChars);
    d.IgnoreWordsWithNumbers = s.Options.Contains(sscoIgnoreWordsWithNumbers);
    d.TrimApostrophes = s.Options.Contains(sscoTrimApostrophes);
    d.GoUp = s.Options.Contains(sscoGoUp);
    d.StartFromCursor = s.Options.Contains(sscoStartFromCursor);
    d.AutoSpellCheck = s.Options.Contains(sscoAutoSpellCheck);
    d.PenColor = s.PenColor;
    d.UnderlineStyle = s.UnderlineStyle;
    d.Apostrophes = s.Apostrophes;
    d.DictionaryPath = m_checker.DictionaryPath();
    // The entry for no dictionary comes first, so a stored name that is not in the folder falls
    // back to it through first().
    d.Dictionaries = QStringList{TSpellCheckDlgData::NoDictionary()} + m_checker.Dictionaries();
    d.Dictionary = d.Dictionaries.contains(m_options.DictionaryName) ? m_options.DictionaryName
                                                                     : d.Dictionaries.first();
    d.UseUserDictionary = s.UseUserDictionary;
    d.UserDictionary = m_options.UserDictionary;
    d.Attributes = m_checker.CheckAttributes();
    return d;
}

QStringList TSpellCommands::ChangeDictionaryFolder(const QString& folder)
{
    // Changes the folder in the live checker while the dialog is still open, which is why
    // cancelling has to go through CancelSpellCheckDlg.
    m_checker.SetDictionaryPath(folder);
    return QStringList{TSpellCheckDlgData::NoDictionary()} + m_checker.Dictionaries();
}

void TSpellCommands::GetSpellCheckDlgOptions(const TSpellCheckDlgData& d)
{
    // Underlining is switched off before anything changes. The test is needed because the method
    // toggles and would otherwise switch it on.
    if (AutoSpellCheck())
        actShowAutoSpellCheckExecute();
    TSpellCheckSettings& s = m_checker.Settings();
    // The dialog has no fields for these two options, so they are set here each time; the set
    // built below replaces the old one completely.
    TSpellCheckOptions options{sscoHourGlass, sscoSuggestWords};
    const auto set = [&options](bool on, TSpellCheckOption option) {
        if (on)
            options.Include(option);
    };
    set(d.MaintainCase, sscoMaintainCase);
    set(d.IgnoreSingleChars, sscoIgnoreSingleChars);
    set(d.IgnoreWordsWithNumbers, sscoIgnoreWordsWithNumbers);
    set(d.TrimApostrophes, sscoTrimApostrophes);
    set(d.GoUp, sscoGoUp);
    set(d.StartFromCursor, sscoStartFromCursor);
    set(d.AutoSpellCheck, sscoAutoSpellCheck);
    s.Options = options;
    m_options.UserDictionary = d.UserDictionary;
    s.PenColor = d.PenColor;
    s.Apostrophes = d.Apostrophes;
    s.UnderlineStyle = d.UnderlineStyle;
    s.UseUserDictionary = d.UseUserDictionary;
    m_checker.SetDictionaryPath(d.DictionaryPath);
    QString dictionary = d.Dictionary.trimmed();
    // The entry for no dictionary is stored as an empty name, which LoadDictionary takes as a
    // request to close.
    if (dictionary == TSpellCheckDlgData::NoDictionary())
        dictionary.clear();
    if (dictionary != m_options.DictionaryName) {
        m_options.DictionaryName = dictionary;
        // Closed, not reloaded: the new dictionary is loaded when underlining is switched on below
        // or at the next check.
        m_checker.CloseDictionary();
    }
    TJexStringList attributes = CommaList();
    attributes.Assign(d.Attributes);
    m_options.CheckAttributes = attributes.GetDelimitedText();
    m_checker.SetCheckAttributes(d.Attributes);
    m_checker.SettingsChanged();
    if (s.Options.Contains(sscoAutoSpellCheck)) {
        // The option has just been set from the dialog, and toggling it now would switch it off.
        // Excluding it first makes the method take its switch-on path, which loads the dictionary,
        // sets the check mark and supplies the editor. If no dictionary was chosen, that path
        // warns and leaves the option off.
        s.Options.Exclude(sscoAutoSpellCheck);
        actShowAutoSpellCheckExecute();
    }
}

void TSpellCommands::CancelSpellCheckDlg(const QString& shownFolder)
{
    // Undoes ChangeDictionaryFolder, provided the caller passes the DictionaryPath the dialog was
    // opened with.
    m_checker.SetDictionaryPath(shownFolder);
}

bool TSpellCommands::AddCheckAttribute(TSpellCheckDlgData& data, const QString& name) const
{
    // The attributes are stored as one comma-separated text. On refusal data stays unchanged; on
    // success only data changes, and the checker learns of it through GetSpellCheckDlgOptions.
    if (name.contains(QLatin1Char(','))) {
        JexMessageDlg(QStringLiteral("In einem Attribut kann kein Komma vorkommen!"), mtWarning,
                      mbOK);
        return false;
    }
    data.Attributes << name;
    return true;
}
