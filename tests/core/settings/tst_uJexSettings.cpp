// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uEditorCommands.h"
#include "core/settings/TIniFile.h"
#include "core/settings/uJexSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks how application options, editor options, key bindings, folders and the session travel
// between their objects and the settings file. All tests share one home folder and one path:
// initTestCase() sets the environment variable before asking for the file name, and init() deletes
// the file before each test function and data row. A test either saves objects and loads them into
// new ones, or plants raw text with WriteIni() and checks what the loaders accept. The loaders of
// options return their complaints as a list of strings, so one bad value does not stop the rest
// from being read.
class TestJexSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void freshStartGivesDefaults();
    void appOptionsRoundTrip();
    void editorOptionsRoundTrip();
    void keystrokeSection_data();
    void keystrokeSection();
    void brokenValuesKeepDefaults();
    void unknownSetMemberIsReported();
    void regexModifiersAreChecked();
    void folders();
    void session();

private:
    // Opening with WriteOnly truncates the file, so each call replaces the whole content;
    // regexModifiersAreChecked() depends on that when it writes several times in one test.
    void WriteIni(const QByteArray& text);
    // Lives as long as the test object, so the folder and the path in m_ini stay valid for every
    // test.
    QTemporaryDir m_home;
    QString m_ini;
};

void TestJexSettings::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to come before SettingsFileName(), which derives its path from this variable. Otherwise
    // the tests would work on a settings file outside the temporary folder.
    qputenv("JEXEDITOR_HOME", m_home.path().toUtf8());
    m_ini = SettingsFileName();
    QCOMPARE(m_ini, m_home.path() + QStringLiteral("/jexeditor.ini"));
}

void TestJexSettings::init()
{
    // The result is ignored because there is often no file to delete, as before the first test.
    QFile::remove(m_ini);
}

void TestJexSettings::WriteIni(const QByteArray& text)
{
    QFile f(m_ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestJexSettings::freshStartGivesDefaults()
{
    const TIniFile ini(m_ini);
    TJexAppOptions app;
    TJexSearchSettings search;
    TSynEditorOptionsContainer editor;
    QVERIFY(LoadAppOptions(ini, app, search).isEmpty());
    QVERIFY(LoadOptionsSettings(ini, QStringLiteral("Editor"), editor).isEmpty());
    // Loading from a missing file must not alter a single compared field of a new object.
    QCOMPARE(app, TJexAppOptions());
    QCOMPARE(search, TJexSearchSettings());
    QCOMPARE(editor, TSynEditorOptionsContainer());

    // The comparisons above would still pass if a default changed, since both sides would change
    // together. These fixed numbers catch that.
    QCOMPARE(editor.TabWidth, 8);
    QCOMPARE(editor.RightEdge, 80);
    QCOMPARE(app.EditorOptions.BMForeground, 255);
    QCOMPARE(app.EditorOptions.BMBackground, 65535);
    QVERIFY(!editor.Options.Contains(eoHighlightCurrentLine));
    QCOMPARE(editor.SelectedColorBG, -2147483635);
    QCOMPARE(editor.Keystrokes.Count(), 82);
    // Loading alone must not create the settings file.
    QVERIFY(!QFile::exists(m_ini));
}

void TestJexSettings::appOptionsRoundTrip()
{
    TJexAppOptions app;
    app.RecentDocs = app.RestoreSession = app.CloseQuery = app.OneInstance = true;
    app.StorageOptions = {fpActiveControl};
    // Values that differ from the defaults make a field that was not saved or loaded visible: the
    // format is 2 against 0, the history count 25 against 10.
    app.EditorOptions.FileFormat = 2;
    app.EditorOptions.BracketMatching = false;
    app.EditorOptions.ActiveLineColor = clHighlight;
    app.EditorOptions.RegexModifierStr = QStringLiteral("i-g");
    app.SearchHistoryCount = 25;
    app.DictionaryName = QStringLiteral("de_DE");
    TJexSearchSettings search;
    search.SearchOptions = {ssoMatchCase, ssoBackwards};
    search.ReplaceOptions = {};
    // The second entry contains an equals sign, a semicolon and brackets, all of them INI syntax,
    // and must come back unchanged.
    search.SearchHistory = {QStringLiteral("foo"), QStringLiteral("a=b ; [x]")};
    search.ReplaceHistory = {QStringLiteral("bar")};
    {
        // The braces end the life of the writing object before another one opens the path, so the
        // checks below read the stored file and not values held in memory.
        TIniFile ini(m_ini);
        // Stale history keys must not survive: the section is rewritten.
        ini.WriteString(QStringLiteral("SearchReplace"), QStringLiteral("Search7"),
                        QStringLiteral("stale"));
        SaveAppOptions(ini, app, search);
    }
    const TIniFile ini(m_ini);
    QVERIFY(!ini.ValueExists(QStringLiteral("SearchReplace"), QStringLiteral("Search7")));
    QCOMPARE(
        ini.ReadString(QStringLiteral("SearchReplace"), QStringLiteral("SearchOptions"), QString()),
        QStringLiteral("ssoMatchCase,ssoBackwards"));
    TJexAppOptions loaded;
    // Set to true beforehand to prove that LoadAppOptions() resets it instead of leaving the
    // caller's value.
    loaded.DocumentListSaved = true;
    TJexSearchSettings loadedSearch;
    QVERIFY(LoadAppOptions(ini, loaded, loadedSearch).isEmpty());
    QVERIFY(!loaded.DocumentListSaved);
    QCOMPARE(loaded, app);
    // The stored option sets take effect at start. An empty set is written as an empty value,
    // which leaves the set read into as it was.
    QCOMPARE(loadedSearch.SearchOptions, search.SearchOptions);
    // ssoEntireScope is what a new TJexSearchSettings starts with, so saving an empty set and
    // loading it into a new object does not give an empty set back.
    QCOMPARE(loadedSearch.ReplaceOptions, TSynSearchOptions{ssoEntireScope});
    QCOMPARE(loadedSearch.SearchHistory, search.SearchHistory);
    QCOMPARE(loadedSearch.ReplaceHistory, search.ReplaceHistory);
}

void TestJexSettings::editorOptionsRoundTrip()
{
    TSynEditorOptionsContainer editor;
    editor.TabWidth = 4;
    editor.RightEdge = 120;
    editor.Font = {QStringLiteral("DejaVu Sans Mono"), 11, clBlue, fsBold | fsItalic};
    editor.Gutter.ShowLineNumbers = true;
    editor.Gutter.Font.Size = 9;
    editor.InsertCaret = ctHalfBlock;
    editor.Options = {eoHighlightCurrentLine, eoShowSpecialChars};
    // A new container already holds 82 bindings; clearing them leaves just the three added here to
    // be saved.
    editor.Keystrokes.Clear();
    editor.Keystrokes.Add(ecCut, 16472, 0);
    editor.Keystrokes.Add(ecUndo, 16459, 16450); // a two-key sequence
    // A command without any key must survive the round trip as an entry of its own.
    editor.Keystrokes.Add(ecRedo);
    {
        TIniFile ini(m_ini);
        SaveOptionsSettings(ini, QStringLiteral("Editor"), editor);
    }
    const TIniFile ini(m_ini);
    // Entries are numbered from 0, so key 1 is the second one, stored as command, first key and
    // second key separated by semicolons.
    QCOMPARE(ini.ReadString(QStringLiteral("Editor_Keystrokes"), QStringLiteral("1"), QString()),
             QStringLiteral("601;16459;16450"));
    // The names follow the order of the set type, not the order in the initializer above.
    QCOMPARE(ini.ReadString(QStringLiteral("Editor"), QStringLiteral("Options"), QString()),
             QStringLiteral("eoShowSpecialChars,eoHighlightCurrentLine"));
    TSynEditorOptionsContainer loaded;
    QVERIFY(LoadOptionsSettings(ini, QStringLiteral("Editor"), loaded).isEmpty());
    QCOMPARE(loaded, editor);
}

void TestJexSettings::keystrokeSection_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("expected"); // "default" or command;key;key2 joined by blanks
    // The count decides, not the keys: entry 0 is present but is not read.
    QTest::newRow("count 0 keeps the defaults")
        << QByteArray("Count=0\n0=603;16472;0\n") << "default";
    QTest::newRow("no section keeps the defaults") << QByteArray() << "default";
    // Any usable count replaces the whole default table, so one binding is left rather than 82 and
    // one.
    QTest::newRow("one entry") << QByteArray("Count=1\n0=603;16472;0\n") << "603;16472;0";
    // With two fields instead of three not even the first key is taken; the command stays with
    // both keys at 0.
    QTest::newRow("only one shortcut gives none")
        << QByteArray("Count=1\n0=603;16472\n") << "603;0;0";
    // Entry 0 is negative, entry 1 is no number and entry 2 is missing. Reading goes on past all
    // three and keeps entry 3.
    QTest::newRow("negative, missing and broken commands skipped")
        << QByteArray("Count=4\n0=-1;1;2\n1=abc;1;2\n3=601;90;0\n") << "601;90;0";
    // The later command is dropped completely, not kept without its keys.
    QTest::newRow("keys bound twice: the first stands")
        << QByteArray("Count=2\n0=603;16472;0\n1=604;16472;0\n") << "603;16472;0";
    QTest::newRow("key out of range is no key")
        << QByteArray("Count=1\n0=603;99999;0\n") << "603;0;0";
    // The count is far above the keys present, so the load must not depend on counting up to it.
    // The key name is also in lower case.
    QTest::newRow("huge count, stale keys ignored")
        << QByteArray("count=2000000000\n0=603;16472;0\n") << "603;16472;0";
    QTest::newRow("count below stale keys")
        << QByteArray("Count=1\n0=603;16472;0\n1=604;16470;0\n") << "603;16472;0";
}

void TestJexSettings::keystrokeSection()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, expected);
    // The section name is in lower case on purpose, as lookup must ignore case. A row without a
    // section gets an empty file.
    WriteIni(section.isEmpty() ? QByteArray() : "[editor_keystrokes]\n" + section);
    const TIniFile ini(m_ini);
    TSynEditorOptionsContainer editor;
    LoadOptionsSettings(ini, QStringLiteral("Editor"), editor);
    if (expected == QLatin1String("default")) {
        // Compared with a new container, which saves spelling out all default bindings in the
        // table.
        QCOMPARE(editor.Keystrokes, TSynEditorOptionsContainer().Keystrokes);
        return;
    }
    QStringList got;
    for (int i = 0; i < editor.Keystrokes.Count(); ++i) {
        const TSynEditKeyStroke& k = editor.Keystrokes.Items(i);
        got << QStringLiteral("%1;%2;%3").arg(k.Command).arg(k.ShortCut).arg(k.ShortCut2);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), expected);
}

void TestJexSettings::brokenValuesKeepDefaults()
{
    // Each bad line breaks in its own way: text for a number, an enumeration value out of range, a
    // negative size, a blank name, an unknown word for a flag and a number too large for an
    // integer. RightEdge and overwritecaret are valid and stand between them to show that the rest
    // is still read.
    WriteIni("[Editor]\n"
             "TabWidth=abc\n"
             "RightEdge=100\n"
             "overwritecaret=2\n"
             "InsertCaret=9\n"
             "FileFormat=7\n"
             "FontSize=-3\n"
             "FontName=  \n"
             "WantTabs=nope\n"
             "MaxUndo=99999999999999\n"
             "[SearchReplace]\n"
             "SearchHistoryCount=x\n"
             "Search_Count=99999999\n"
             "Search0=kept\n");
    const TIniFile ini(m_ini);
    TJexAppOptions app;
    TJexSearchSettings search;
    TSynEditorOptionsContainer editor;
    LoadAppOptions(ini, app, search);
    LoadOptionsSettings(ini, QStringLiteral("Editor"), editor);
    QCOMPARE(editor.TabWidth, 8);
    QCOMPARE(editor.RightEdge, 100);
    QCOMPARE(editor.OverwriteCaret, ctHalfBlock);
    QCOMPARE(editor.InsertCaret, ctVerticalLine);
    // FileFormat stands in the Editor section but belongs to the application options: both loaders
    // read from that section, each taking its own keys.
    QCOMPARE(app.EditorOptions.FileFormat, 0);
    QCOMPARE(editor.Font.Size, 8);
    QCOMPARE(editor.Font.Name, QStringLiteral("Courier New"));
    QVERIFY(editor.WantTabs);
    QCOMPARE(editor.MaxUndo, 1024);
    QCOMPARE(app.SearchHistoryCount, 10);
    // The count claims 99999999 entries; the one key that exists is the one entry loaded.
    QCOMPARE(search.SearchHistory, QStringList{QStringLiteral("kept")});
}

void TestJexSettings::unknownSetMemberIsReported()
{
    WriteIni("[Main]\nStorageOptions=fpState,fpWrong\nOneInstance=1\n"
             "[Editor]\nOptions=eoAutoIndent,eoNoSuchOption\nTabWidth=3\n"
             "[SearchReplace]\nSearchOptions=[ssoWholeWord]\n");
    const TIniFile ini(m_ini);
    TJexAppOptions app;
    TJexSearchSettings search;
    TSynEditorOptionsContainer editor;
    const QStringList appErrors = LoadAppOptions(ini, app, search);
    const QStringList editorErrors = LoadOptionsSettings(ini, QStringLiteral("Editor"), editor);
    // Each loader reports only the sets it reads itself, with one message for each broken set.
    QCOMPARE(appErrors.size(), 1);
    QVERIFY2(appErrors.first().contains(QStringLiteral("fpWrong")), qPrintable(appErrors.first()));
    QCOMPARE(editorErrors.size(), 1);
    QVERIFY(editorErrors.first().contains(QStringLiteral("eoNoSuchOption")));
    // The broken sets keep their values; everything else is read.
    QCOMPARE(app.StorageOptions, (TFormPlacementOptions{fpState, fpPosition}));
    QCOMPARE(editor.Options, kDefaultSynEditorOptions);
    QVERIFY(app.OneInstance);
    QCOMPARE(editor.TabWidth, 3);
    QCOMPARE(search.SearchOptions, TSynSearchOptions{ssoWholeWord});
}

void TestJexSettings::regexModifiersAreChecked()
{
    const struct
    {
        const char* Stored;
        const char* Loaded;
        // The first string is accepted with its capital letter kept. The second is refused as a
        // whole, so the default "gi-smxr" stays and one error is reported. The empty string is
        // valid and does replace the default, unlike an empty value for a set.
        bool Error;
    } cases[] = {{"I-sx", "I-sx", false}, {"gq-s", "gi-smxr", true}, {"", "", false}};
    for (const auto& c : cases) {
        WriteIni(QByteArray("[Editor]\nRegexModifierStr=") + c.Stored + "\n");
        const TIniFile ini(m_ini);
        // New objects for each case, so a value loaded in one pass cannot pass for the default in
        // the next.
        TJexAppOptions app;
        TJexSearchSettings search;
        const QStringList errors = LoadAppOptions(ini, app, search);
        QCOMPARE(app.EditorOptions.RegexModifierStr, QString::fromLatin1(c.Loaded));
        QCOMPARE(errors.size(), c.Error ? 1 : 0);
        if (c.Error)
            QVERIFY2(errors.first().contains(QStringLiteral("RegexModifierStr")) &&
                         errors.first().contains(QStringLiteral("\"gq-s\"")),
                     qPrintable(errors.first()));
    }
}

void TestJexSettings::folders()
{
    const QString app = m_home.path() + QLatin1Char('/');
    // The placeholder is found in any case, backslashes turn into slashes, and the result ends in
    // one slash whether or not the input had one.
    QCOMPARE(ReplaceAppPath(QStringLiteral("%APP%/templates")), app + QStringLiteral("templates/"));
    QCOMPARE(ReplaceAppPath(QStringLiteral("%app%\\macros\\")), app + QStringLiteral("macros/"));
    QCOMPARE(ReplaceAppPath(QStringLiteral("/opt/t")), QStringLiteral("/opt/t/"));

    // One case each: a blank folder falls back to its default, a filled one is taken, and an empty
    // prompt link takes the shell passed as the last argument.
    WriteIni("[Main]\nTemplateDir=  \nMacroDir=/m\nDosPromptLink=\n");
    const TIniFile ini(m_ini);
    TJexAppOptions options;
    LoadFolderSettings(ini, options, QStringLiteral("/bin/bash"));
    // Folders are kept with the placeholder unexpanded; the functions that build file names expand
    // it when they are called.
    QCOMPARE(options.TemplateDir, QStringLiteral("%APP%/templates"));
    QCOMPARE(options.MacroDir, QStringLiteral("/m"));
    QCOMPARE(options.DosPromptLink, QStringLiteral("/bin/bash"));

    QCOMPARE(GetTemplateFileName(options, QStringLiteral("cpp")),
             app + QStringLiteral("templates/cpp.txt"));
    QCOMPARE(GetLangOptionsFileName(options, QStringLiteral("cpp")),
             app + QStringLiteral("langoptions/cpp.txt"));
    // Without a language name there is no file name, instead of a path ending in "/.txt".
    QCOMPARE(GetTemplateFileName(options, QString()), QString());
    QCOMPARE(GetMacroPath(options), QStringLiteral("/m/"));
}

void TestJexSettings::session()
{
    {
        TIniFile ini(m_ini);
        // Key 5 lies beyond the three names saved next, so it would stay behind if SaveSession()
        // only overwrote keys.
        ini.WriteString(QStringLiteral("Session"), QStringLiteral("5"), QStringLiteral("stale"));
        SaveSession(ini, {QStringLiteral("/a b.txt"), QString(), QStringLiteral("/c.txt")});
    }
    const TIniFile ini(m_ini);
    // The empty name between the two files is dropped, and the order of the others is kept.
    QCOMPARE(LoadSession(ini), QStringList({QStringLiteral("/a b.txt"), QStringLiteral("/c.txt")}));
    // Pins the first toolbar name and the number of names.
    QCOMPARE(ToolbarNames().first(), QStringLiteral("tbrEdit"));
    QCOMPARE(ToolbarNames().size(), 6);
}

QTEST_GUILESS_MAIN(TestJexSettings)
#include "tst_uJexSettings.moc"
