// SPDX-License-Identifier: GPL-3.0-or-later
// Spell checking in a real main window: the dictionary from a temporary folder, the check
// dialog answered from a script, the language options of a temporary application folder.
#include "common/uTestFiles.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/settings/TIniFile.h"
#include "editor/document/TSynEdit.h"
#include "gui/app/TfrmMain.h"
#include "gui/document/TFrmEditor.h"
#include "gui/spell/TSpellCommands.h"
#include "gui/spell/TfrmSpellChecking.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ActionName;

namespace {
// JEX_TEST_DATA_DIR has to be a string literal macro, since it is joined with "/spell/" at compile
// time. The closing slash matters because init() appends bare file names to this constant.
const QString kData = QStringLiteral(JEX_TEST_DATA_DIR "/spell/");

// Answers the check dialog: checks the word asked, then does what `answer` does with it.
std::function<int(QDialog&)> Answer(const QString& expectedWord,
                                    std::function<void(TfrmSpellChecking&)> answer,
                                    QStringList* asked = nullptr)
{
    // The lambda copies its captures because it runs later, inside the spell check command, when
    // Answer() has long returned. The copied `asked` is still a plain pointer, so the list behind
    // it must outlive that command.
    return [=](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast if some other dialog comes up, so a script
        // can't silently answer the wrong window.
        auto& d = dynamic_cast<TfrmSpellChecking&>(dialog);
        if (asked)
            *asked << d.edtWord->text();
        // An unexpected word is only logged and the answer is still given. The test fails later,
        // through the text, messages or word lists it compares. An empty expected word switches
        // the comparison off for tests that gather the words in `asked`.
        if (!expectedWord.isEmpty() && d.edtWord->text() != expectedWord)
            qWarning() << "asked about" << d.edtWord->text() << "instead of" << expectedWord;
        answer(d);
        return d.result();
    };
}

// Calls Choose() directly and so bypasses the buttons and their enabled state. The replacement
// test clicks btnChange instead, because there the button state is part of what is checked.
std::function<void(TfrmSpellChecking&)> Press(TSpellAction action)
{
    return [action](TfrmSpellChecking& d) { d.Choose(action); };
}
} // namespace

// Qt Test runs init() before and cleanup() after each test slot, so the slots share no folder,
// settings or scripted answers. A slot writes its extra settings first, then calls Start(), opens
// documents, queues answers and runs the command, which consumes the answers while it runs.
class tst_TSpellCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyDictionaryNameWarns();
    void missingDictionaryAtStartSwitchesOff();
    void checkReplaceSkipAllAndDone();
    void ignoreAllHoldsInOtherLanguage();
    void addWithoutUserDictionaryRewritesFile();
    void addWithUserDictionary();
    void dictionaryFileNotWritableKeepsWords();
    void automaticCheckingFollowsTheActiveDocument();
    void optionsPagesExchange();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes);
    void Setting(const QString& section, const QString& key, const QString& value);
    std::unique_ptr<TfrmMain> Start();
    TFrmEditor* Open(TfrmMain& main, const QString& name, const QByteArray& text);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before m_install, so even without cleanup() the installation is destroyed before
    // the prompts it was made with.
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
};

void tst_TSpellCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The variable must be set before a TfrmMain is constructed, so that the window works with the
    // temporary folder. Start() is therefore left to the slots and not called here.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    QDir dir(m_dir->path());
    // Both folders must exist before the next steps, because neither QFile::copy() nor opening a
    // file for writing creates missing parent folders.
    QVERIFY(dir.mkpath(QStringLiteral("dicts")));
    QVERIFY(dir.mkpath(QStringLiteral("langoptions")));
    for (const char* f : {"de_TEST.aff", "de_TEST.dic", "en_TEST.aff", "en_TEST.dic"})
        QVERIFY(QFile::copy(kData + QLatin1String(f), Path(QStringLiteral("dicts/")) + f));
    // C++ checks only comments, Pascal the general attributes.
    WriteFile(QStringLiteral("langoptions/cpp.txt"),
              "[IgnoreWords]\nQScintilla\n\n[Spellcheck]\nSpecialAttribs=1\nAttributes=Comment\n");
    WriteFile(QStringLiteral("langoptions/pas.txt"), "[Spellcheck]\nSpecialAttribs=0\n");
    Setting(QStringLiteral("Editor"), QStringLiteral("StartWithEditor"), QStringLiteral("0"));
    // This is the default for the slots. One that needs another dictionary name overwrites the key
    // with Setting() before it calls Start().
    Setting(QStringLiteral("Editor"), QStringLiteral("DictionaryName"), QStringLiteral("de_TEST"));
    Setting(QStringLiteral("Main"), QStringLiteral("SynSpellCheck_DictionaryPath"),
            Path(QStringLiteral("dicts")));
    // Replaces the script of the previous slot, so that answers left in its queues can't be used
    // up by this one.
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
}

void tst_TSpellCommands::cleanup()
{
    m_install.reset();
    m_dir.reset();
}

// A failing QVERIFY in a helper returns from the helper only: the test is marked as failed, but
// the calling slot runs on. The bytes are on disk when the function returns, because the
// destructor of QFile flushes and closes the file.
void tst_TSpellCommands::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(Path(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Changes one key in the settings file, not in a running window. The slots therefore call it
// before Start().
void tst_TSpellCommands::Setting(const QString& section, const QString& key, const QString& value)
{
    TIniFile ini(Path(QStringLiteral("jexeditor.ini")));
    ini.WriteString(section, key, value);
    QVERIFY(ini.UpdateFile());
}

// Returns the main window after its first showing has been reported or five seconds have passed. A
// timeout isn't treated as a failure here, so a slot may go on with a window that has not reported
// itself.
std::unique_ptr<TfrmMain> tst_TSpellCommands::Start()
{
    auto main = std::make_unique<TfrmMain>();
    QSignalSpy shown(main.get(), &TfrmMain::FirstShown);
    main->show();
    // The spy is connected before show(), so a signal sent during show() is already counted.
    // Waiting without this test would then look for a second signal and lose the full five
    // seconds.
    if (shown.isEmpty())
        shown.wait(5000);
    return main;
}

// Writes the file before opening it, so the document has a name and a path whose extension can
// select the language options, such as cpp.txt for b.cpp.
TFrmEditor* tst_TSpellCommands::Open(TfrmMain& main, const QString& name, const QByteArray& text)
{
    WriteFile(name, text);
    return main.CreateMDIChild(Path(name), false);
}

void tst_TSpellCommands::emptyDictionaryNameWarns()
{
    Setting(QStringLiteral("Editor"), QStringLiteral("DictionaryName"), QString());
    auto main = Start();
    QVERIFY(Open(*main, QStringLiteral("a.txt"), "Dise"));
    // Starts recording after the document is open, so commands run up to then don't appear in the
    // list.
    QSignalSpy executed(main.get(), &TfrmMain::CommandExecuted);
    m_prompts.MessageAnswers << idOK;
    QVERIFY(main->RunCommand(actSpellCheck));
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).Text,
             QStringLiteral("Wörterbuch konnte nicht geöffnet werden!"));
    QCOMPARE(m_prompts.Messages().at(0).DlgType, mtWarning);
    QVERIFY(!main->SpellCommands().Checker().DictionaryOpen());
    // RunCommand() returns true although nothing was checked, so the signal is what tells the two
    // apart. Its second argument is the command name; other commands may be reported, but not this
    // one.
    for (const QList<QVariant>& call : executed)
        QVERIFY(call.at(1).toString() != QString(actSpellCheck));
}

void tst_TSpellCommands::missingDictionaryAtStartSwitchesOff()
{
    Setting(QStringLiteral("Editor"), QStringLiteral("DictionaryName"), QStringLiteral("xx_XX"));
    Setting(QStringLiteral("Main"), QStringLiteral("SynSpellCheck_Options"),
            QStringLiteral("sscoAutoSpellCheck,sscoSuggestWords"));
    auto main = Start();
    // A dictionary that can't be opened at start switches the option off without a question,
    // although the settings file asks for automatic checking. The message is kept for the user's
    // own attempt below.
    QVERIFY(m_prompts.Asked().isEmpty());
    QVERIFY(!main->FindAction(actShowAutoSpellCheck)->isChecked());
    QVERIFY(!main->SpellCommands().AutoSpellCheck());

    // Switching it on by hand says why it cannot be.
    m_prompts.MessageAnswers << idOK;
    main->RunCommand(actShowAutoSpellCheck);
    QCOMPARE(m_prompts.Messages().size(), 1);
    QVERIFY(m_prompts.Messages().at(0).Text.startsWith(
        QStringLiteral("Wörterbuch konnte nicht geöffnet werden:\r\n")));
    QVERIFY(m_prompts.Messages().at(0).Text.contains(QStringLiteral("xx_XX")));
    QVERIFY(!main->FindAction(actShowAutoSpellCheck)->isChecked());
    QVERIFY(!main->SpellCommands().AutoSpellCheck());
}

void tst_TSpellCommands::checkReplaceSkipAllAndDone()
{
    auto main = Start();
    // The text holds four unknown words but leads to three questions: the first "Dise" is changed,
    // "zält" is skipped for good and so covers its second occurrence, and the last "Dise" is asked
    // again because a change applies to one place.
    TFrmEditor* doc = Open(*main, QStringLiteral("a.txt"), "Dise Funktion zält Wörter zält Dise");
    QVERIFY(doc);
    TSynEdit& syn = *doc->SynEditor;
    // The lambda may capture locals by reference because RunCommand() below runs it before this
    // slot ends. A failing check inside it leaves the lambda only, and the dialog then reports
    // whatever result it has.
    m_prompts.DialogAnswers << Answer(QStringLiteral("Dise"), [&](TfrmSpellChecking& d) {
        // The word is selected in the document while the dialog asks.
        QCOMPARE(syn.SelText(), QStringLiteral("Dise"));
        // The button follows the text of the replacement field: off while it is empty, on after a
        // suggestion is picked, off again after clear().
        QVERIFY(!d.btnChange->isEnabled());
        const QList<QListWidgetItem*> found =
            d.lstSuggestions->findItems(QStringLiteral("Diese"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        d.lstSuggestions->setCurrentItem(found.first());
        QCOMPARE(d.cbxSuggestions->text(), QStringLiteral("Diese"));
        QVERIFY(d.btnChange->isEnabled());
        d.cbxSuggestions->clear();
        QVERIFY(!d.btnChange->isEnabled());
        d.cbxSuggestions->setText(QStringLiteral("Diese"));
        d.btnChange->click();
    });
    m_prompts.DialogAnswers << Answer(QStringLiteral("zält"), Press(TSpellAction::SkipAll));
    m_prompts.DialogAnswers << Answer(QStringLiteral("Dise"), Press(TSpellAction::Skip));
    m_prompts.MessageAnswers << idOK;
    QSignalSpy executed(main.get(), &TfrmMain::CommandExecuted);
    QVERIFY(main->RunCommand(actSpellCheck));
    QCOMPARE(m_prompts.Errors(), QStringList());
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).Text,
             QStringLiteral("Die Rechtschreibprüfung des Textes ist beendet!"));
    QCOMPARE(m_prompts.Messages().at(0).DlgType, mtInformation);
    QCOMPARE(syn.Text(), QStringLiteral("Diese Funktion zält Wörter zält Dise"));
    QCOMPARE(main->SpellCommands().IgnoreAllWords(), QStringList{QStringLiteral("zält")});
    // A completed check is reported once, in contrast to the run without a dictionary, which isn't
    // reported at all.
    QCOMPARE(executed.size(), 1);
    QCOMPARE(executed.at(0).at(1).toString(), QString(actSpellCheck));
    // The replacement is one undo step.
    syn.ExecuteCommand(ecUndo);
    QCOMPARE(syn.Text(), QStringLiteral("Dise Funktion zält Wörter zält Dise"));
}

void tst_TSpellCommands::ignoreAllHoldsInOtherLanguage()
{
    auto main = Start();
    QVERIFY(Open(*main, QStringLiteral("a.pas"), "{ zält }"));
    m_prompts.DialogAnswers << Answer(QStringLiteral("zält"), Press(TSpellAction::SkipAll));
    m_prompts.MessageAnswers << idOK;
    main->RunCommand(actSpellCheck);

    // In C++ only comments count, the language's own ignore words and the ignore-all list hold.
    QVERIFY(Open(*main, QStringLiteral("b.cpp"),
                 "// zält QScintilla Dise\nint Dise = zaehleWoerter();\n"));
    // With an empty expected word the answer records what is asked and aborts at the first
    // question. That the first entry is "Dise" shows that "zält", ignored earlier in the Pascal
    // file, and "QScintilla", listed in cpp.txt, were passed over.
    QStringList asked;
    m_prompts.DialogAnswers << Answer(QString(), Press(TSpellAction::Abort), &asked);
    // Drops the message of the Pascal run so that the later check for no messages starts from
    // nothing. The dialog answer queued one line earlier has to survive this call.
    m_prompts.Clear();
    main->RunCommand(actSpellCheck);
    QCOMPARE(asked, QStringList{QStringLiteral("Dise")});
    // Ended by the user: no message.
    QVERIFY(m_prompts.Messages().isEmpty());

    // Pascal checks the general attributes again (comments among them).
    asked.clear();
    main->CreateMDIChild(Path(QStringLiteral("a.pas")), false);
    // Of the three unknown words one is asked: "zält" is still on the ignore-all list, and "Qwrtz"
    // stands outside the comment, where it is an identifier. One dialog answer is queued to match.
    WriteFile(QStringLiteral("c.pas"), "{ Xyzzy zält } Qwrtz;");
    main->CreateMDIChild(Path(QStringLiteral("c.pas")), false);
    m_prompts.DialogAnswers << Answer(QString(), Press(TSpellAction::Skip), &asked);
    m_prompts.MessageAnswers << idOK;
    main->RunCommand(actSpellCheck);
    QCOMPARE(asked, QStringList{QStringLiteral("Xyzzy")});
}

void tst_TSpellCommands::addWithoutUserDictionaryRewritesFile()
{
    Setting(QStringLiteral("Main"), QStringLiteral("SynSpellCheck_UseUserDictionary"),
            QStringLiteral("0"));
    auto main = Start();
    QVERIFY(Open(*main, QStringLiteral("a.txt"), "Jexeditor"));
    m_prompts.DialogAnswers << Answer(QStringLiteral("Jexeditor"), Press(TSpellAction::Add));
    m_prompts.MessageAnswers << idOK;
    main->RunCommand(actSpellCheck);
    // The text ends with a line break, which would give an empty last entry without
    // SkipEmptyParts.
    const QStringList lines =
        QString::fromLatin1(ReadAll(Path(QStringLiteral("dicts/de_TEST.dic"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line of a .dic file holds the number of words, so it has to be brought up to date
    // with the insertion; 10 is the count including the new word.
    QCOMPARE(lines.first(), QStringLiteral("10"));
    // The word is stored in lower case and in its alphabetical place, not at the end. If it were
    // missing, indexOf() would give -1, which can't equal the right side, as that is at least 0.
    QCOMPARE(lines.indexOf(QStringLiteral("jexeditor")), lines.indexOf(QStringLiteral("Haus")) + 1);
    QVERIFY(main->SpellCommands().AddedWords().isEmpty());
    QVERIFY(!QFile::exists(Path(QStringLiteral("Benutzer.DIC"))));
    // The dictionary was loaded again and knows the word.
    QVERIFY(main->SpellCommands().Checker().IsKnownWord(QStringLiteral("Jexeditor")));
}

void tst_TSpellCommands::addWithUserDictionary()
{
    auto main = Start();
    QVERIFY(Open(*main, QStringLiteral("a.txt"), "Jexeditor"));
    m_prompts.DialogAnswers << Answer(QStringLiteral("Jexeditor"), Press(TSpellAction::Add));
    m_prompts.MessageAnswers << idOK;
    main->RunCommand(actSpellCheck);
    // The user's list is a plain file with one lower-case word per line. This slot leaves the
    // setting for the user dictionary alone, so it also fixes what happens by default.
    QCOMPARE(ReadAll(Path(QStringLiteral("Benutzer.DIC"))), QByteArray("jexeditor\n"));
    QCOMPARE(main->SpellCommands().AddedWords(), QStringList{QStringLiteral("jexeditor")});
    QVERIFY(!ReadAll(Path(QStringLiteral("dicts/de_TEST.dic"))).contains("jexeditor"));
}

void tst_TSpellCommands::dictionaryFileNotWritableKeepsWords()
{
    Setting(QStringLiteral("Main"), QStringLiteral("SynSpellCheck_UseUserDictionary"),
            QStringLiteral("0"));
    auto main = Start();
    QVERIFY(Open(*main, QStringLiteral("a.txt"), "Jexeditor"));
    const QString dic = Path(QStringLiteral("dicts/de_TEST.dic"));
    m_prompts.DialogAnswers << Answer(QStringLiteral("Jexeditor"), [&](TfrmSpellChecking& d) {
        // The word file can no longer be read or replaced (a folder stands in its place).
        QVERIFY(QFile::remove(dic));
        // A folder under the file's name makes reading and replacing fail even for a privileged
        // user, for whom removed write permissions would have no effect.
        QVERIFY(QDir().mkpath(dic));
        d.Choose(TSpellAction::Add);
    });
    // Two message boxes are expected, in this order: the end of the check, then the error from
    // writing the words. That is why the error is read at index 1.
    m_prompts.MessageAnswers << idOK << idOK;
    main->RunCommand(actSpellCheck);
    QCOMPARE(m_prompts.Messages().size(), 2);
    const QString error = m_prompts.Messages().at(1).Text;
    QCOMPARE(m_prompts.Messages().at(1).DlgType, mtError);
    QVERIFY2(error.startsWith(
                 QStringLiteral("Die geänderten Wörter konnten nicht geschrieben werden:\r\n")),
             qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("Benutzer-Wörterbuch")), qPrintable(error));
    // No word is lost: still known, still listed, and kept in the user's own list.
    QCOMPARE(main->SpellCommands().AddedWords(), QStringList{QStringLiteral("jexeditor")});
    QVERIFY(main->SpellCommands().Checker().IsKnownWord(QStringLiteral("Jexeditor")));
    // The word ends up in this file although the user dictionary is switched off in the settings;
    // it is the fallback when the dictionary can't be rewritten.
    QCOMPARE(ReadAll(Path(QStringLiteral("Benutzer.DIC"))), QByteArray("jexeditor\n"));
}

void tst_TSpellCommands::automaticCheckingFollowsTheActiveDocument()
{
    auto main = Start();
    TFrmEditor* first = Open(*main, QStringLiteral("a.txt"), "Dise Funktion");
    QAction* action = main->FindAction(actShowAutoSpellCheck);
    QVERIFY(main->RunCommand(action));
    QVERIFY(action->isChecked());
    QVERIFY(main->SpellCommands().AutoSpellCheck());
    using TRanges = QList<QPair<long, long>>;
    // The underlines appear some time after the command, so the comparison is repeated until it
    // holds or times out. A pair is start and length: "Dise" starts at 0 and is 4 long.
    QTRY_COMPARE(first->SynEditor->SpellUnderlines(), (TRanges{{0, 4}}));

    // Only the active document is underlined.
    TFrmEditor* second = Open(*main, QStringLiteral("b.txt"), "Haus zält");
    // Positions count UTF-8 bytes, not characters. In "Haus zält" the word starts at 5 and is 5
    // long, since "ä" takes two bytes.
    QTRY_COMPARE(second->SynEditor->SpellUnderlines(), (TRanges{{5, 5}}));
    QVERIFY(first->SynEditor->SpellUnderlines().isEmpty());

    QVERIFY(main->RunCommand(action));
    QVERIFY(!action->isChecked());
    QVERIFY(second->SynEditor->SpellUnderlines().isEmpty());

    // Stored with the window and switched on again at the next start.
    QVERIFY(main->RunCommand(action));
    main->close();
    // The window is destroyed before the file is read and before a second one is started on the
    // same folder.
    main.reset();
    TIniFile ini(Path(QStringLiteral("jexeditor.ini")));
    QVERIFY(
        ini.ReadString(QStringLiteral("Main"), QStringLiteral("SynSpellCheck_Options"), QString())
            .contains(QStringLiteral("sscoAutoSpellCheck")));
    main = Start();
    QVERIFY(main->FindAction(actShowAutoSpellCheck)->isChecked());
    QVERIFY(main->SpellCommands().Checker().DictionaryOpen());
}

void tst_TSpellCommands::optionsPagesExchange()
{
    auto main = Start();
    TSpellCommands& spell = main->SpellCommands();
    // The names are seen from the options page: SetSpellCheckDlgOptions() delivers the data that
    // fills it, GetSpellCheckDlgOptions() takes the edited data back and applies it.
    TSpellCheckDlgData d = spell.SetSpellCheckDlgOptions();
    QCOMPARE(d.Dictionaries, (QStringList{TSpellCheckDlgData::NoDictionary(),
                                          QStringLiteral("de_TEST"), QStringLiteral("en_TEST")}));
    QCOMPARE(d.Dictionary, QStringLiteral("de_TEST"));
    QVERIFY(d.IgnoreSingleChars && d.IgnoreWordsWithNumbers && d.MaintainCase);
    QVERIFY(!d.AutoSpellCheck && !d.GoUp);
    QCOMPARE(d.Attributes, (QStringList{"Comment", "Text", "String", "Documentation"}));

    m_prompts.MessageAnswers << idOK;
    // The attributes are stored as one comma-separated text, so a comma inside a name can't be
    // kept and the name is refused. A blank is allowed: "Reserved Word" is stored in quotes, as
    // the last comparison shows.
    QVERIFY(!spell.AddCheckAttribute(d, QStringLiteral("a,b")));
    QCOMPARE(m_prompts.Messages().at(0).Text,
             QStringLiteral("In einem Attribut kann kein Komma vorkommen!"));
    QVERIFY(spell.AddCheckAttribute(d, QStringLiteral("Reserved Word")));

    // A folder without dictionaries, then cancelled: the folder is back.
    const QString shown = spell.Checker().DictionaryPath();
    // The dictionaries lie in the "dicts" subfolder, so their parent folder offers nothing but the
    // "no dictionary" entry.
    QCOMPARE(spell.ChangeDictionaryFolder(m_dir->path()),
             QStringList{TSpellCheckDlgData::NoDictionary()});
    spell.CancelSpellCheckDlg(shown);
    QCOMPARE(spell.Checker().DictionaryPath(), shown);

    QVERIFY(Open(*main, QStringLiteral("a.txt"), "Dise"));
    QVERIFY(spell.LoadDictionary(true));
    // The blanks around the name must be trimmed on the way in, since the option and the checker
    // are compared with "en_TEST" below.
    d.Dictionary = QStringLiteral(" en_TEST ");
    d.GoUp = true;
    d.MaintainCase = false;
    d.AutoSpellCheck = true;
    d.UnderlineStyle = 0;
    spell.GetSpellCheckDlgOptions(d);
    const TSpellCheckSettings& s = spell.Checker().Settings();
    // Relative to the data read at the start, GoUp and AutoSpellCheck are added and MaintainCase
    // is gone. The hourglass and suggestion options aren't among the fields changed here and must
    // come through the exchange intact.
    QCOMPARE(s.Options,
             (TSpellCheckOptions{sscoAutoSpellCheck, sscoGoUp, sscoHourGlass, sscoIgnoreSingleChars,
                                 sscoIgnoreWordsWithNumbers, sscoSuggestWords}));
    QCOMPARE(s.UnderlineStyle, 0);
    QCOMPARE(main->Options().DictionaryName, QStringLiteral("en_TEST"));
    // Automatic checking came on again with the new dictionary.
    QCOMPARE(spell.Checker().DictionaryName(), QStringLiteral("en_TEST"));
    QVERIFY(main->FindAction(actShowAutoSpellCheck)->isChecked());
    QCOMPARE(main->Options().CheckAttributes,
             QStringLiteral("Comment,Text,String,Documentation,\"Reserved Word\""));
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated meta-object code has to be
// included at the end of this same file.
QTEST_MAIN(tst_TSpellCommands)
#include "tst_TSpellCommands.moc"
