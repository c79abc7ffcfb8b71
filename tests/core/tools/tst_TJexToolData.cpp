// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TIniFile.h"
#include "core/tools/TJexToolData.h"

#include <QTemporaryDir>
#include <QTest>

// Checks how an external tool's settings are expanded, stored and validated. Placeholders in a
// text are replaced by parts of a file name, and the argument tests build on that by splitting a
// parameter line into separate arguments. Tool lists are written to an ini file and read back
// through a fresh object, including a list that has become shorter. Options travel as a bit mask,
// which the storage test relies on as well.
class tst_TJexToolData : public QObject
{
    Q_OBJECT

private slots:
    void placeholders_data();
    void placeholders();
    void options();
    void storage_roundTripAndStaleSections();
    void checkToolList();
    void arguments_data();
    void arguments();
};

void tst_TJexToolData::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expanded");

    const QString all = QStringLiteral("%P%|%PD%|%PDE%|%DE%|%E%|%D%");
    // Only the last dot starts the extension, so %PD% turns "a.b.c" into "a.b".
    QTest::newRow("a.b.c") << "%PDE% -o%PD%.obj"
                           << "/src/a.b.c"
                           << "/src/a.b.c -o/src/a.b.obj";
    QTest::newRow("every placeholder") << all << "/home/u/demo/main.pas"
                                       << "/home/u/demo|/home/u/demo/main|/home/u/demo/main.pas|"
                                          "main.pas|.pas|main";
    // Without an extension %E% is empty and %PD% equals %PDE%.
    QTest::newRow("no dot") << all << "/home/u/README"
                            << "/home/u|/home/u/README|/home/u/README|README||README";
    QTest::newRow("root folder keeps its slash") << "%P%"
                                                 << "/notes.txt"
                                                 << "/";
    // The dot in the folder's name must not be taken for the start of an extension.
    QTest::newRow("dotted folder, plain name") << "%PD%|%E%|%D%"
                                               << "/etc/tools.d/readme"
                                               << "/etc/tools.d/readme||readme";
    QTest::newRow("any case") << "%pde% %Pd% %e%"
                              << "/a/b.c"
                              << "/a/b.c /a/b .c";
    // Only the known names between two percent signs are replaced; "%X%" stays as written.
    QTest::newRow("single percent signs stay") << "100% %X% %"
                                               << "/a/b.c"
                                               << "100% %X% %";
    // Each step works on the result of the one before: a folder holding "%D%" gets the base
    // name in the last step.
    QTest::newRow("sequential") << "%P%"
                                << "/x/%D%/f.txt"
                                << "/x/f";
}

void tst_TJexToolData::placeholders()
{
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(QString, expanded);
    QCOMPARE(DoFileReplacements(text, file), expanded);
}

void tst_TJexToolData::options()
{
    // Six options fill the bits of 63. The value 64 lies above them and gives an empty set, while
    // -1 has every bit set and gives all six.
    const struct
    {
        int Stored;
        TJexToolOptions Options;
    } cases[] = {
        {63,
         {GotoActiveDir, CatchOutput, StoreOutput, WaitForKey, ChangeDosChars,
          AutoSaveBeforeStart}},
        {64, {}},
        {3, {GotoActiveDir, CatchOutput}},
        {-1,
         {GotoActiveDir, CatchOutput, StoreOutput, WaitForKey, ChangeDosChars,
          AutoSaveBeforeStart}},
    };
    for (const auto& c : cases) {
        QCOMPARE(TJexToolData::OptionsFromInt(c.Stored), c.Options);
        // Bits outside the mask are lost on the way back: 64 returns as 0 and -1 as 63.
        QCOMPARE(TJexToolData::OptionsToInt(c.Options), c.Stored & 63);
    }
}

void tst_TJexToolData::storage_roundTripAndStaleSections()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("jexeditor.ini"));
    std::vector<TJexToolData> tools(3);
    for (int i = 0; i < 3; ++i) {
        TJexToolData& t = tools[static_cast<size_t>(i)];
        t.MenuEntry = QStringLiteral("Tool %1").arg(i);
        t.ProgramName = QStringLiteral("/usr/bin/tool%1").arg(i);
        t.Parameters = QStringLiteral("\"%PDE%\" -v");
        t.StartBefore = i == 1 ? QStringLiteral("/opt/before.sh") : QString();
        t.OutputAfterTool = QStringLiteral("%PD%.log");
        t.Options = TJexToolData::OptionsFromInt(i == 0 ? 3 : 40);
    }
    {
        // The block ends the life of the writing object before the file is opened again, so the
        // checks below see what is on disk.
        TIniFile ini(name);
        ini.WriteString(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept"));
        SaveToolList(ini, tools);
    }
    {
        const TIniFile ini(name);
        // The default of -1 tells a missing key apart from a stored value.
        QCOMPARE(ini.ReadInteger(QStringLiteral("ToolData_0"), QStringLiteral("Options"), -1), 3);
        // The key is spelled "ProgrammName" although the member is ProgramName. The spelling
        // belongs to the file format, and changing it would lose the program of every stored tool.
        QCOMPARE(ini.ReadSection(QStringLiteral("ToolData_1")),
                 (QStringList{"MenuEntry", "ProgrammName", "Parameters", "StartBefore", "Options",
                              "OutputAfterTool"}));
        // One caption is passed for each tool to load, but the entries come from the sections: the
        // result has "Tool 0" and not "a".
        QCOMPARE(LoadToolList(ini, {"a", "b", "c"}), tools);
    }
    // The list shrinks to one: the other two sections go, the rest of the file stays.
    tools.resize(1);
    {
        TIniFile ini(name);
        SaveToolList(ini, tools);
    }
    const TIniFile ini(name);
    QVERIFY(ini.SectionExists(QStringLiteral("ToolData_0")));
    QVERIFY(!ini.SectionExists(QStringLiteral("ToolData_1")));
    QVERIFY(!ini.SectionExists(QStringLiteral("ToolData_2")));
    QCOMPARE(ini.ReadString(QStringLiteral("Other"), QStringLiteral("Key"), QString()),
             QStringLiteral("kept"));
    // A caption without its section is a tool with an empty program.
    const std::vector<TJexToolData> loaded = LoadToolList(ini, {"x", "y"});
    QCOMPARE(loaded[0], tools[0]);
    // Not even the caption "y" is taken over; the tool equals a default one.
    QCOMPARE(loaded[1], TJexToolData());
}

// An empty result means the list is valid; otherwise the text says what is wrong.
void tst_TJexToolData::checkToolList()
{
    const auto tool = [](const char* caption) {
        TJexToolData t;
        t.MenuEntry = QString::fromUtf8(caption);
        return t;
    };
    QVERIFY(CheckToolList({}).isEmpty());
    QVERIFY(CheckToolList({tool("make"), tool("lint")}).isEmpty());
    // A caption of blanks only counts as missing.
    QVERIFY(CheckToolList({tool("make"), tool("  ")}).contains(QStringLiteral("Menü-Eintrag")));
    // Captions are compared without regard to case, and the message quotes the later of the two.
    QVERIFY(CheckToolList({tool("Make"), tool("MAKE")}).contains(QStringLiteral("\"MAKE\"")));
    std::vector<TJexToolData> many;
    // 16 tools are one too many; after one is removed, exactly 15 pass.
    for (int i = 0; i < 16; ++i)
        many.push_back(tool(QByteArray::number(i).constData()));
    QVERIFY(CheckToolList(many).contains(QStringLiteral("15")));
    many.pop_back();
    QVERIFY(CheckToolList(many).isEmpty());
}

void tst_TJexToolData::arguments_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");

    // Blanks and tabs separate words, several in a row as well as one, and a placeholder may be
    // just part of a word.
    QTest::newRow("plain words") << "-c  -o %PD%.o\t%PDE%"
                                 << "/src/a.c" << QStringList{"-c", "-o", "/src/a.o", "/src/a.c"};
    QTest::newRow("quoted placeholder") << "\"%PDE%\" '%DE%'"
                                        << "/src/a.c" << QStringList{"/src/a.c", "a.c"};
    // Quotes in the middle of a word join its pieces to "xyz", and an empty pair makes an empty
    // argument. A backslash is literal inside single quotes but keeps the blank after it outside
    // of quotes.
    QTest::newRow("quotes, escapes, empty word")
        << "\"a b\" 'c\\d' e\\ f \"\" x\"y\"z"
        << "/f" << QStringList{"a b", "c\\d", "e f", "", "xyz"};
    // A quote that is never closed reaches to the end of the text.
    QTest::newRow("unclosed quote") << "\"a b"
                                    << "/f" << QStringList{"a b"};
    // Hostile file names stay whole inside their one argument, quoted or not.
    const QStringList hostile = {"/tmp/my file.txt",  "/tmp/it's \"x\".c", "/tmp/$(rm -rf ~).c",
                                 "/tmp/a;b|c&d`e`.c", "/tmp/-rf",          "/tmp/line\nbreak.c"};
    // The names hold blanks, quotes and shell characters. They stay whole only if the line is
    // split before the placeholders are filled in; the other way round "my file.txt" would become
    // two arguments.
    for (const QString& name : hostile) {
        // The line break is spelled out so that the row's name stays on one line in the test
        // output.
        const QString row = QString(name).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        QTest::newRow(qPrintable("bare " + row))
            << "-x %PDE% y" << name << QStringList{"-x", name, "y"};
        QTest::newRow(qPrintable("quoted " + row)) << "\"%PDE%\"" << name << QStringList{name};
    }
}

void tst_TJexToolData::arguments()
{
    QFETCH(QString, parameters);
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QCOMPARE(ToolArguments(parameters, file), arguments);
}

QTEST_GUILESS_MAIN(tst_TJexToolData)
#include "tst_TJexToolData.moc"
