// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TSynEditKeyStrokes.h"

#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"

#include <QTest>

namespace {

// Checks an ordered list of keystrokes, each a command with a first key and an optional second
// key, 0 meaning no key. The tests pin the default map by position, then the rule that no key or
// sequence may hide another, which Add and SetShortCuts enforce by throwing ESynKeyError and
// AddFree by skipping. Lookups return an index or -1, and copies are independent lists. The three
// constants are the keys from which most of the conflict cases are built.
constexpr quint16 CtrlK = MakeShortCut('K', scCtrl);
constexpr quint16 CtrlB = MakeShortCut('B', scCtrl);
constexpr quint16 CtrlC = MakeShortCut('C', scCtrl);

} // namespace

class tst_TSynEditKeyStrokes : public QObject
{
    Q_OBJECT

private slots:
    void defaultKeyMap_data();
    void defaultKeyMap();
    void defaultKeyMapIsConsistent();
    void addRejectsBoundKeys_data();
    void addRejectsBoundKeys();
    void setShortCutsRejectsBoundKeys();
    void findShortcut();
    void addFreeSkipsWhatAddRefuses();
    void editingAndCopies();
};

void tst_TSynEditKeyStrokes::defaultKeyMap_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("command");
    QTest::addColumn<quint16>("shortCut");

    QTest::newRow("first: ecUp Up") << 0 << ecUp << MakeShortCut(VK_UP, 0);
    QTest::newRow("ecSelWordLeft Ctrl+Shift+Left")
        << 9 << ecSelWordLeft << MakeShortCut(VK_LEFT, scCtrl | scShift);
    QTest::newRow("ecPageDown PgDn") << 14 << ecPageDown << MakeShortCut(VK_NEXT, 0);
    QTest::newRow("ecToggleMode Ins") << 30 << ecToggleMode << MakeShortCut(VK_INSERT, 0);
    QTest::newRow("ecRedo Shift+Alt+Backspace")
        << 39 << ecRedo << MakeShortCut(VK_BACK, scShift | scAlt);
    QTest::newRow("ecLineBreak Enter") << 40 << ecLineBreak << MakeShortCut(VK_RETURN, 0);
    QTest::newRow("ecContextHelp F1") << 44 << ecContextHelp << MakeShortCut(VK_F1, 0);
    QTest::newRow("ecInsertLine Ctrl+N") << 52 << ecInsertLine << MakeShortCut('N', scCtrl);
    // ecRedo also stands at index 39: a command may have several keystrokes, it is the keys that
    // must not clash.
    QTest::newRow("ecRedo Ctrl+Shift+Z") << 57 << ecRedo << MakeShortCut('Z', scCtrl | scShift);
    // The marker rows check both ends of each block of ten: 58 + 9 = 67 for the last jump, then 68
    // + 9 = 77 for the last set.
    QTest::newRow("ecGotoMarker0 Ctrl+0") << 58 << ecGotoMarker0 << MakeShortCut('0', scCtrl);
    QTest::newRow("ecGotoMarker9 Ctrl+9") << 67 << ecGotoMarker9 << MakeShortCut('9', scCtrl);
    QTest::newRow("ecSetMarker0 Ctrl+Shift+0")
        << 68 << ecSetMarker0 << MakeShortCut('0', scCtrl | scShift);
    QTest::newRow("ecSetMarker9 Ctrl+Shift+9")
        << 77 << ecSetMarker9 << MakeShortCut('9', scCtrl | scShift);
    QTest::newRow("ecNormalSelect Ctrl+Shift+N")
        << 78 << ecNormalSelect << MakeShortCut('N', scCtrl | scShift);
    QTest::newRow("last: ecMatchBracket Ctrl+Shift+B")
        << 81 << ecMatchBracket << MakeShortCut('B', scCtrl | scShift);
}

void tst_TSynEditKeyStrokes::defaultKeyMap()
{
    QFETCH(int, index);
    QFETCH(int, command);
    QFETCH(quint16, shortCut);

    TSynEditKeyStrokes keys;
    // This stray binding must be gone after ResetDefaults, which replaces the list: 82 keystrokes,
    // not 83.
    keys.Add(ecChar, MakeShortCut('Q', scCtrl));
    keys.ResetDefaults();
    QCOMPARE(keys.Count(), 82);
    // The cast is needed because braces forbid narrowing an int variable to quint16, and the outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(keys.Items(index), (TSynEditKeyStroke{quint16(command), shortCut, 0}));
}

// Every default keystroke has its own key, so the map survives being rebuilt through Add.
void tst_TSynEditKeyStrokes::defaultKeyMapIsConsistent()
{
    TSynEditKeyStrokes defaults;
    defaults.ResetDefaults();
    TSynEditKeyStrokes rebuilt;
    for (int i = 0; i < defaults.Count(); ++i) {
        const TSynEditKeyStroke& k = defaults.Items(i);
        // Add accepts more than one keystroke without a key, so a missing key would slip through
        // the rebuild and is checked on its own.
        QVERIFY(k.ShortCut != 0);
        // Add returns the index of the new keystroke and throws on a clash, so getting i back at
        // each step shows that nothing was refused or reordered.
        QCOMPARE(rebuilt.Add(k.Command, k.ShortCut, k.ShortCut2), i);
    }
    QCOMPARE(rebuilt, defaults);
    QCOMPARE(defaults.FindCommand(ecLineBreak), 40);
    QCOMPARE(defaults.FindCommand(ecCopy), 31);
    QCOMPARE(defaults.FindCommand(ecString), -1);
}

void tst_TSynEditKeyStrokes::addRejectsBoundKeys_data()
{
    QTest::addColumn<quint16>("boundKey");
    QTest::addColumn<quint16>("boundKey2");
    QTest::addColumn<quint16>("newKey");
    QTest::addColumn<quint16>("newKey2");
    QTest::addColumn<bool>("rejected");

    // The zeros are cast because a row value must have exactly the column's type, and a plain 0 is
    // an int.
    QTest::newRow("same single key") << CtrlK << quint16(0) << CtrlK << quint16(0) << true;
    QTest::newRow("same key sequence") << CtrlK << CtrlB << CtrlK << CtrlB << true;
    // A single key beside a sequence that starts with it: one of the two could never fire.
    QTest::newRow("sequence after single key") << CtrlK << quint16(0) << CtrlK << CtrlB << true;
    QTest::newRow("single key after sequence") << CtrlK << CtrlB << CtrlK << quint16(0) << true;
    // Two sequences may share their first key as long as the second differs, since the second key
    // then decides.
    QTest::newRow("other second key") << CtrlK << CtrlB << CtrlK << CtrlC << false;
    QTest::newRow("same key, other shift state")
        << CtrlK << quint16(0) << MakeShortCut('K', scCtrl | scShift) << quint16(0) << false;
    QTest::newRow("no key twice") << quint16(0) << quint16(0) << quint16(0) << quint16(0) << false;
}

void tst_TSynEditKeyStrokes::addRejectsBoundKeys()
{
    QFETCH(quint16, boundKey);
    QFETCH(quint16, boundKey2);
    QFETCH(quint16, newKey);
    QFETCH(quint16, newKey2);
    QFETCH(bool, rejected);

    TSynEditKeyStrokes keys;
    keys.Add(ecCopy, boundKey, boundKey2);
    const TSynEditKeyStrokes before = keys;
    try {
        QCOMPARE(keys.Add(ecPaste, newKey, newKey2), 1);
        QVERIFY(!rejected);
        QCOMPARE(keys.Items(1), (TSynEditKeyStroke{ecPaste, newKey, newKey2}));
    } catch (const ESynKeyError& e) {
        QVERIFY(rejected);
        // The exception carries the keys that were asked for, not those of the keystroke in the
        // way: Ctrl+K Ctrl+B against a bound Ctrl+K reports both new keys.
        QCOMPARE(e.ShortCut(), newKey);
        QCOMPARE(e.ShortCut2(), newKey2);
        QVERIFY2(e.Message().contains(ShortCutToText(newKey)), qPrintable(e.Message()));
        QCOMPARE(keys, before);
    }
}

void tst_TSynEditKeyStrokes::setShortCutsRejectsBoundKeys()
{
    TSynEditKeyStrokes keys;
    keys.Add(ecCopy, CtrlC);
    keys.Add(ecPaste, CtrlK, CtrlB);
    keys.Add(ecCut, MakeShortCut('X', scCtrl));

    // Onto another keystroke's key or sequence, or a single key onto a sequence's first key:
    // refused, nothing changes.
    QVERIFY_THROWS_EXCEPTION(ESynKeyError, keys.SetShortCuts(2, CtrlC, 0));
    QVERIFY_THROWS_EXCEPTION(ESynKeyError, keys.SetShortCuts(2, CtrlK, CtrlB));
    QVERIFY_THROWS_EXCEPTION(ESynKeyError, keys.SetShortCuts(2, CtrlK, 0));
    QVERIFY_THROWS_EXCEPTION(ESynKeyError, keys.SetShortCuts(2, CtrlC, CtrlB));
    QCOMPARE(keys.Items(2), (TSynEditKeyStroke{ecCut, MakeShortCut('X', scCtrl), 0}));

    // Its own keys again, a free key, and "no key" are all fine; so is a sequence that shares
    // the first key with another sequence, and a single key whose sequence has gone.
    keys.SetShortCuts(1, CtrlK, CtrlB);
    keys.SetShortCuts(2, CtrlK, CtrlC);
    keys.SetShortCuts(0, 0, 0);
    // Index 1 has to give up Ctrl+K Ctrl+B first; while it held that sequence, the next call would
    // throw as it did above.
    keys.SetShortCuts(1, 0, 0);
    keys.SetShortCuts(2, CtrlK, 0);
    QCOMPARE(keys.Items(2).ShortCut, CtrlK);
    QCOMPARE(keys.Items(0).ShortCut, quint16(0));
}

void tst_TSynEditKeyStrokes::findShortcut()
{
    TSynEditKeyStrokes keys;
    keys.Add(ecCut, CtrlB);
    keys.Add(ecCopy, CtrlK, CtrlC);
    keys.Add(ecPaste, CtrlK, CtrlB);

    // The first keystroke whose first key is the given one, a sequence as well.
    QCOMPARE(keys.FindShortcut(CtrlK), 1);
    QCOMPARE(keys.FindShortcut(CtrlB), 0);
    QCOMPARE(keys.FindShortcut(CtrlC), -1);
    QCOMPARE(keys.FindShortcut2(CtrlK, CtrlB), 2);
    // A second key of 0 asks for Ctrl+K alone, so the sequences that begin with it do not match.
    QCOMPARE(keys.FindShortcut2(CtrlK, 0), -1);
    QCOMPARE(keys.FindShortcut2(CtrlB, 0), 0);
    QCOMPARE(keys.FindShortcut2(CtrlB, CtrlK), -1);
    QCOMPARE(keys.FindCommand(ecPaste), 2);

    // The refused single key names the key that is taken.
    try {
        keys.Add(ecUndo, CtrlK);
        QFAIL("Ctrl+K alone was bound beside Ctrl+K Ctrl+C");
    } catch (const ESynKeyError& e) {
        QCOMPARE(e.ShortCut(), CtrlK);
        // With both quotes the text has to be Ctrl+K alone, not the start of a longer quoted
        // sequence.
        QVERIFY2(e.Message().contains(QLatin1Char('"') + ShortCutToText(CtrlK) + QLatin1Char('"')),
                 qPrintable(e.Message()));
    }
}

void tst_TSynEditKeyStrokes::addFreeSkipsWhatAddRefuses()
{
    const quint16 CtrlQ = MakeShortCut('Q', scCtrl);
    // Starting with ecTab on Ctrl+Q Ctrl+K, six entries are accepted: ecUp, ecLeft, ecCopy,
    // ecPaste, ecUndo and ecSelUp. ecDown and ecRedo are single keys that begin a bound sequence,
    // ecRight and ecSelDown repeat bound keys, and ecCut begins with the single Ctrl+C. Clashes
    // inside the batch count too, as ecRight loses to ecUp.
    const QList<TSynEditKeyStroke> stored{
        {ecUp, CtrlK, CtrlB},    {ecDown, CtrlK, 0},    {ecLeft, CtrlK, CtrlC},
        {ecRight, CtrlK, CtrlB}, {ecCopy, CtrlC, 0},    {ecCut, CtrlC, CtrlQ},
        {ecPaste, 0, 0},         {ecUndo, 0, 0},        {ecRedo, CtrlQ, 0},
        {ecSelUp, CtrlB, 0},     {ecSelDown, CtrlB, 0},
    };
    TSynEditKeyStrokes one;
    one.Add(ecTab, CtrlQ, CtrlK);
    TSynEditKeyStrokes all = one;
    for (const TSynEditKeyStroke& k : stored) {
        try {
            one.Add(k.Command, k.ShortCut, k.ShortCut2);
        } catch (const ESynKeyError&) {
        }
    }
    // AddFree returns how many it added: 7 in the list less the one that was there before, so 6.
    QCOMPARE(all.AddFree(stored), one.Count() - 1);
    QCOMPARE(all, one);
    QCOMPARE(all.Count(), 7);
}

void tst_TSynEditKeyStrokes::editingAndCopies()
{
    TSynEditKeyStrokes keys;
    keys.ResetDefaults();
    TSynEditKeyStrokes draft = keys;
    QCOMPARE(draft, keys);

    draft.SetCommand(0, ecScrollUp);
    QCOMPARE(draft.Items(0).Command, quint16(ecScrollUp));
    QCOMPARE(keys.Items(0).Command, quint16(ecUp));
    QVERIFY(draft != keys);

    // Deleting closes the gap, so ecSelUp moves from index 1 to 0; the Add below puts the key back
    // at the end, at index 81.
    draft.Delete(0);
    QCOMPARE(draft.Count(), 81);
    QCOMPARE(draft.Items(0).Command, quint16(ecSelUp));
    // The deleted keystroke's key is free again.
    QCOMPARE(draft.Add(ecUp, MakeShortCut(VK_UP, 0)), 81);

    draft.Clear();
    QCOMPARE(draft.Count(), 0);
    QCOMPARE(keys.Count(), 82);
}

QTEST_GUILESS_MAIN(tst_TSynEditKeyStrokes)
#include "tst_TSynEditKeyStrokes.moc"
