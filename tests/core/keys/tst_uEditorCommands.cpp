// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uEditorCommands.h"

#include <QSet>
#include <QTest>

// Checks the two-way lookup between edit-control command numbers and their identifiers, the list
// of those identifiers, and the test of which commands alter the text. Searching by name ignores
// case, searching by number returns the listed spelling, and both report a miss through their
// return value and leave the output argument alone. The list is checked at its ends, at a few
// neighbours and for duplicates, since a duplicate would make one of the two directions ambiguous.
class tst_uEditorCommands : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void unknown();
    void tableOrderAndUniqueness();
    void changesText_data();
    void changesText();
};

void tst_uEditorCommands::lookups_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("ident");

    QTest::newRow("first entry") << "ecNone" << 0 << "ecNone";
    QTest::newRow("small letters") << "ecsellinestart" << 107 << "ecSelLineStart";
    QTest::newRow("capitals") << "ECCOPY" << 201 << "ecCopy";
    QTest::newRow("marker 0") << "ecGotoMarker0" << 301 << "ecGotoMarker0";
    QTest::newRow("marker 9") << "ecSetMarker9" << 360 << "ecSetMarker9";
    QTest::newRow("user first is an identifier") << "ecUserFirst" << 1001 << "ecUserFirst";
    QTest::newRow("last entry") << "ecString" << 630 << "ecString";
}

void tst_uEditorCommands::lookups()
{
    QFETCH(QString, typed);
    QFETCH(int, command);
    QFETCH(QString, ident);

    // No row expects -2; starting from 0 would let the ecNone row pass without anything being
    // written.
    int found = -2;
    QVERIFY(IdentToEditorCommand(typed, found));
    QCOMPARE(found, command);
    QString name;
    QVERIFY(EditorCommandToIdent(command, name));
    QCOMPARE(name, ident);
}

void tst_uEditorCommands::unknown()
{
    QString name = QStringLiteral("kept");
    QVERIFY(!EditorCommandToIdent(700, name));
    // 1002 is one above ecUserFirst: that identifier marks the start of the user range, and the
    // number after it has no name here.
    QVERIFY(!EditorCommandToIdent(1002, name));
    QCOMPARE(name, QStringLiteral("kept"));

    int command = 42;
    QVERIFY(!IdentToEditorCommand(QStringLiteral("ecNoSuchThing"), command));
    // A trailing blank is not trimmed, so the name does not match.
    QVERIFY(!IdentToEditorCommand(QStringLiteral("ecCopy "), command));
    QVERIFY(!IdentToEditorCommand(QString(), command));
    QCOMPARE(command, 42);
}

void tst_uEditorCommands::tableOrderAndUniqueness()
{
    const QList<QPair<QString, int>> idents = EditorCommandIdents();
    // Every listed identifier, both marker ranges spelt out; the list is not sorted by number.
    QCOMPARE(idents.size(), 99);
    QCOMPARE(idents.first(), qMakePair(QStringLiteral("ecNone"), 0));
    // If ecCut were missing, indexOf would give -1 and the sum 0, which cannot match ecCopy
    // because ecNone holds index 0.
    QCOMPARE(idents.indexOf(qMakePair(QStringLiteral("ecCut"), ecCut)) + 1,
             idents.indexOf(qMakePair(QStringLiteral("ecCopy"), ecCopy)));
    QCOMPARE(idents.indexOf(qMakePair(QStringLiteral("ecAutoCompletion"), ecAutoCompletion)) + 1,
             idents.indexOf(qMakePair(QStringLiteral("ecUserFirst"), ecUserFirst)));
    QCOMPARE(idents.last(), qMakePair(QStringLiteral("ecString"), 630));

    QSet<int> numbers;
    QSet<QString> names;
    for (const auto& [name, number] : idents) {
        numbers.insert(number);
        // Lower case, because two names that differ in case alone would be the same name to the
        // lookup.
        names.insert(name.toLower());
    }
    QCOMPARE(numbers.size(), idents.size());
    QCOMPARE(names.size(), idents.size());
}

void tst_uEditorCommands::changesText_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("changes");
    QTest::newRow("typing") << ecChar << true;
    QTest::newRow("string") << ecString << true;
    QTest::newRow("delete line") << ecDeleteLine << true;
    // Undo counts because it alters the text too; cut differs from copy in the same way.
    QTest::newRow("undo") << ecUndo << true;
    QTest::newRow("cut") << ecCut << true;
    QTest::newRow("paste") << ecPaste << true;
    QTest::newRow("block indent") << ecBlockIndent << true;
    QTest::newRow("title case") << ecTitleCase << true;
    QTest::newRow("copy") << ecCopy << false;
    QTest::newRow("selecting move") << ecSelEditorBottom << false;
    QTest::newRow("column mode") << ecColumnSelect << false;
    QTest::newRow("bookmark") << ecSetMarker3 << false;
    QTest::newRow("insert mode") << ecToggleMode << false;
    QTest::newRow("completion hook") << ecAutoCompletion << false;
    QTest::newRow("user command") << ecUserFirst << false;
    // A number without an identifier answers false instead of failing.
    QTest::newRow("unknown number") << 42 << false;
}

void tst_uEditorCommands::changesText()
{
    QFETCH(int, command);
    QFETCH(bool, changes);
    QCOMPARE(EditorCommandChangesText(command), changes);
}

QTEST_GUILESS_MAIN(tst_uEditorCommands)
#include "tst_uEditorCommands.moc"
