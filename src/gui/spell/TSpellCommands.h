// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/TSpellCheckDlgData.h"
#include "core/spell/TSpellChecker.h"
#include "core/spell/uSpellCheckWalk.h"
#include "gui/base/TJexCommand.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class ICommandHost;
class TIniFile;
class TJexHighlighter;
class TSynEdit;
class TfrmSpellChecking;
struct TJexAppOptions;
struct TLanguageOptionsData;

// Spell checking: the main window's one spell checker, the check dialog, the commands
// "Rechtschreibprüfung" (Edit menu) and "Automatische Rechtschreibprüfung" (View menu), the
// words ignored and added during the run, and the exchange with the options dialog's pages.
//
// The dictionary is loaded when first needed (at the start when automatic checking is on) and
// stays open until the main window closes; the active document is the one underlined while
// automatic checking is on. The check attributes and the dictionary's name live in the
// application options; the checker's own settings are stored with the window's placement.
class TSpellCommands
{
public:
    TSpellCommands(ICommandHost& host, TJexAppOptions& options);
    ~TSpellCommands();

    TSpellChecker& Checker() { return m_checker; }
    TfrmSpellChecking& Dialog() { return *m_dialog; }

    // "Rechtschreibprüfung", for the Edit menu.
    QList<TJexCommand> CheckCommands();
    // "Automatische Rechtschreibprüfung", for the View menu.
    QList<TJexCommand> ViewCommands();

    // The user dictionary's path, then the dictionary DictionaryName when another (or none) is
    // open. With `reportErrors` a failure shows the warning "Wörterbuch konnte nicht geöffnet
    // werden:" with the reason; otherwise it is silent. True when nothing failed (which does
    // not mean a dictionary is open: an empty DictionaryName loads none).
    bool LoadDictionary(bool reportErrors);
    void actSpellCheckExecute();
    void actShowAutoSpellCheckExecute();
    bool AutoSpellCheck() const;
    // Stores the words added during checks: in the user dictionary when it is in use,
    // otherwise in the dictionary's own word file.
    void SaveAddedWords();

    // The check's events.
    void SynSpellCheckCheckWord(const QString& word, const QStringList& suggestions,
                                TSpellAction& action, QString& replacement);
    void SynSpellCheckSkipWord(const QString& word, bool all);
    void SynSpellCheckAddWord(const QString& word);
    void SynSpellCheckDone();
    void SynSpellCheckAbort();
    void SynSpellCheckAutoCorrectWord() {}

    const QStringList& IgnoreAllWords() const { return m_ignoreAll; }
    const QStringList& AddedWords() const { return m_added; }

    // The checker's skip list and attributes for the active document's language: `data` is the
    // language's options file as read, null when the document has no highlighter or its language
    // no options file (then the general settings apply).
    void SetSpellcheckData(const TJexHighlighter* highlighter, const TLanguageOptionsData* data,
                           const QStringList& ignoreWords);
    // A document became active or stopped being so: it is underlined while it is the active one
    // and automatic checking is on.
    void AttachEditor(TSynEdit* editor);
    void DetachEditor(TSynEdit* editor);

    // The stored settings (section "Main") and the start: the action's check mark from the
    // options, then the dictionary when automatic checking is on; a dictionary that cannot be
    // loaded switches automatic checking off without a message.
    void LoadSettings(const TIniFile& ini);
    // The application options were read: the check attributes follow CheckAttributes.
    void AppOptionsLoaded();
    void SaveSettings(TIniFile& ini) const;
    void StartUp();
    // The main window closes.
    void Shutdown();

    // ---- the options dialog's spell-check pages -------------------------------------------------

    TSpellCheckDlgData SetSpellCheckDlgOptions() const;
    // The folder changed in the dialog: the checker takes it at once; returns the dictionary
    // list for it (no dictionary first).
    QStringList ChangeDictionaryFolder(const QString& folder);
    // OK: the settings take the pages' values (automatic checking off first and on again).
    void GetSpellCheckDlgOptions(const TSpellCheckDlgData& data);
    // Cancel: the folder goes back to what it was when the dialog was shown.
    void CancelSpellCheckDlg(const QString& shownFolder);
    // "Hinzufügen" of the attribute list: false with the warning for a name with a comma.
    bool AddCheckAttribute(TSpellCheckDlgData& data, const QString& name) const;

private:
    void ApplyToActiveEditor();
    QStringList GeneralAttributes() const;

    ICommandHost& m_host;
    TJexAppOptions& m_options;
    TSpellChecker m_checker;
    std::unique_ptr<TfrmSpellChecking> m_dialog;
    QPointer<TSynEdit> m_attached;
    QStringList m_ignoreAll;
    QStringList m_added;
};
