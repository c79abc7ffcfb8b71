// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"

#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"

#include <QTest>

// Checks a table that ties user-command numbers to action names, and the routine that adds the
// program's own key bindings to the default keystroke list. The first tests read a fresh table by
// index, number and name; the next one extends a table with drawn plug-in numbers. The last two
// start from ResetDefaults, because AddApplicationDefaults builds on that list and its bindings
// are found by their position behind it. Qt Test runs a test once for each row of the _data slot
// that shares its name.
class tst_TJexKeyCommands : public QObject
{
    Q_OBJECT

private slots:
    void builtInEntries();
    void findCommandForName_data();
    void findCommandForName();
    void keystrokeInfo_data();
    void keystrokeInfo();
    void addedEntriesAndPluginCommands();
    void applicationDefaults();
    void applicationDefaultsStopAtBoundKey_data();
    void applicationDefaultsStopAtBoundKey();
};

void tst_TJexKeyCommands::builtInEntries()
{
    const TJexKeyCommands table;
    // The list starts with an entry of its own to show that GetCommands appends: that entry stays
    // at index 0 and the table's first entry follows at 1.
    QList<QPair<QString, int>> commands{{QStringLiteral("kept"), 1}};
    table.GetCommands(commands);

    QCOMPARE(commands.size(), 1 + 59);
    QCOMPARE(table.FindCommandName(1513), QStringLiteral("actFileSaveAs"));
    QCOMPARE(commands[0], qMakePair(QStringLiteral("kept"), 1));
    QCOMPARE(commands[1], qMakePair(QStringLiteral("ecCompletionProposal"), 1400));
    // The column break of the table: left column's last, right column's first.
    QCOMPARE(commands[29], qMakePair(QStringLiteral("actWindowCloseAll"), 1545));
    QCOMPARE(commands[30], qMakePair(QStringLiteral("actExtrasOptions"), 1560));
    QCOMPARE(commands.last(), qMakePair(QStringLiteral("actHelpAbout"), 1700));

    // The order is the table's, not the numbers'.
    QVERIFY(table.FindCommand(1519) < table.FindCommand(1512));
    QVERIFY(table.FindCommand(1588) < table.FindCommand(1585));
    // FindCommand returns a zero-based position, so 0 is a hit on the first entry and -1 means
    // that the number is not listed.
    QCOMPARE(table.FindCommand(1400), 0);
    QCOMPARE(table.FindCommand(1514), -1);

    QCOMPARE(table.FindCommandName(1520), QStringLiteral("actFindText"));
    QCOMPARE(table.GetUserCommand(1612), QStringLiteral("actSpellCheck"));
    QCOMPARE(table.FindCommandName(1514), QString());
    QCOMPARE(table.FindCommandName(ecCopy), QString());
}

void tst_TJexKeyCommands::findCommandForName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("command");

    QTest::newRow("as listed") << "actFindText" << 1520;
    QTest::newRow("capitals") << "ACTFINDTEXT" << 1520;
    QTest::newRow("action's own spelling") << "actGoToLine" << 1524;
    QTest::newRow("completion proposal") << "eccompletionproposal" << 1400;
    QTest::newRow("not in the table") << "actNoSuchAction" << -1;
    QTest::newRow("edit-control identifier is not a user command") << "ecCopy" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_TJexKeyCommands::findCommandForName()
{
    QFETCH(QString, name);
    QFETCH(int, command);
    QCOMPARE(TJexKeyCommands().FindCommandForName(name), command);
}

void tst_TJexKeyCommands::keystrokeInfo_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("info");

    QTest::newRow("user command") << 1520 << "actFindText";
    // User commands start at 1001: from there a number without an entry reads User Command, while
    // 1000 and below fall back to the edit-control identifier and then to the decimal number, as
    // 700 does.
    QTest::newRow("user command without entry") << 1514 << "User Command";
    QTest::newRow("ecUserFirst itself has no entry") << 1001 << "User Command";
    QTest::newRow("undrawn plug-in number") << 64000 << "User Command";
    QTest::newRow("edit-control command") << 107 << "ecSelLineStart";
    QTest::newRow("ecNone") << 0 << "ecNone";
    QTest::newRow("marker") << 360 << "ecSetMarker9";
    QTest::newRow("no identifier") << 700 << "700";
    QTest::newRow("just below user commands") << 1000 << "1000";
}

void tst_TJexKeyCommands::keystrokeInfo()
{
    QFETCH(int, command);
    QFETCH(QString, info);
    QCOMPARE(TJexKeyCommands().GetKeystrokeInfo(command), info);
}

void tst_TJexKeyCommands::addedEntriesAndPluginCommands()
{
    TJexKeyCommands table;
    // Drawing a number reserves it without adding an entry; AddEntry does that, which is why two
    // draws and two adds give 59 + 2 = 61 entries.
    const int record = table.NewPluginCommand();
    const int playback = table.NewPluginCommand();
    QCOMPARE(record, 64000);
    QCOMPARE(playback, 64001);
    table.AddEntry(record, QStringLiteral("ecRecordMacro"));
    table.AddEntry(playback, QStringLiteral("ecPlaybackMacro"));

    QCOMPARE(table.Count(), 61);
    QCOMPARE(table.GetKeystrokeInfo(64001), QStringLiteral("ecPlaybackMacro"));
    QCOMPARE(table.FindCommandForName(QStringLiteral("ECRECORDMACRO")), 64000);

    // A second entry for a number or name is reachable only through the list; the first wins.
    table.AddEntry(1520, QStringLiteral("actSomethingElse"));
    table.AddEntry(1999, QStringLiteral("actFindText"));
    QCOMPARE(table.FindCommandName(1520), QStringLiteral("actFindText"));
    QCOMPARE(table.FindCommandForName(QStringLiteral("actFindText")), 1520);

    // Each table counts for itself, so a test's table never shifts the program's numbers.
    QCOMPARE(TJexKeyCommands().NewPluginCommand(), 64000);
    QCOMPARE(&TJexKeyCommands::Instance(), &TJexKeyCommands::Instance());
}

void tst_TJexKeyCommands::applicationDefaults()
{
    TSynEditKeyStrokes keys;
    keys.ResetDefaults();
    const int insertLine = keys.FindCommand(ecInsertLine);
    QVERIFY(TJexKeyCommands::AddApplicationDefaults(keys));

    QCOMPARE(keys.Count(), 82 + 11);
    QCOMPARE(keys.FindCommand(ecInsertLine), insertLine);
    QCOMPARE(keys.FindShortcut(MakeShortCut('I', scCtrl)), insertLine);

    const QList<TSynEditKeyStroke> added{
        {1400, MakeShortCut(VK_SPACE, scCtrl), 0}, {650, MakeShortCut('J', scCtrl), 0},
        {1500, MakeShortCut('N', scCtrl), 0},      {1501, MakeShortCut('O', scCtrl), 0},
        {1502, MakeShortCut('S', scCtrl), 0},      {1503, MakeShortCut('P', scCtrl), 0},
        {1524, MakeShortCut('G', scCtrl), 0},      {1520, MakeShortCut('F', scCtrl), 0},
        {1521, MakeShortCut('R', scCtrl), 0},      {1522, MakeShortCut(VK_F3, 0), 0},
        {1523, MakeShortCut(VK_F3, scAlt), 0},
    };
    QCOMPARE(keys.List().mid(82), added);
    QCOMPARE(ShortCutToText(keys.Items(keys.FindCommand(1523)).ShortCut), QStringLiteral("Alt+F3"));
}

void tst_TJexKeyCommands::applicationDefaultsStopAtBoundKey_data()
{
    QTest::addColumn<quint16>("preBound");
    QTest::addColumn<int>("addedBeforeStop");

    QTest::newRow("Ctrl+I taken: nothing moves, nothing added") << MakeShortCut('I', scCtrl) << 0;
    // Seven bindings come before Ctrl+F in the order of additions: 1400, 650, 1500, 1501, 1502,
    // 1503 and 1524.
    QTest::newRow("Ctrl+F taken: stops before find") << MakeShortCut('F', scCtrl) << 7;
    QTest::newRow("Alt+F3 taken: stops at the last") << MakeShortCut(VK_F3, scAlt) << 10;
}

void tst_TJexKeyCommands::applicationDefaultsStopAtBoundKey()
{
    QFETCH(quint16, preBound);
    QFETCH(int, addedBeforeStop);

    TSynEditKeyStrokes keys;
    keys.ResetDefaults();
    // The extra binding takes index 82, so additions start at 83 here but at 82 in the complete
    // list.
    keys.Add(ecDeleteLine, preBound);
    TSynEditKeyStrokes complete;
    complete.ResetDefaults();
    QVERIFY(TJexKeyCommands::AddApplicationDefaults(complete));

    // A taken key makes the call return false, but what was added before it stays: with Ctrl+F
    // taken, 83 + 7 = 90 keystrokes remain.
    QVERIFY(!TJexKeyCommands::AddApplicationDefaults(keys));
    QCOMPARE(keys.Count(), 83 + addedBeforeStop);
    QCOMPARE(keys.List().mid(83), complete.List().mid(82, addedBeforeStop));
    QCOMPARE(keys.Items(82), (TSynEditKeyStroke{ecDeleteLine, preBound, 0}));
    const quint16 insertLineKey = keys.Items(keys.FindCommand(ecInsertLine)).ShortCut;
    QCOMPARE(insertLineKey,
             addedBeforeStop == 0 ? MakeShortCut('N', scCtrl) : MakeShortCut('I', scCtrl));
}

// The macro supplies main with a QCoreApplication, so the test runs without a display. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_TJexKeyCommands)
#include "tst_TJexKeyCommands.moc"
