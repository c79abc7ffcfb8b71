// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uShortCuts.h"

#include <QTest>

using Mods = Qt::KeyboardModifiers;

// Checks the conversions of a shortcut word, a quint16 of modifier bits and a Windows virtual-key
// code, to and from Qt key combinations and text. roundTrip covers the canonical forms, which must
// come back unchanged from each conversion; keyEvents covers other forms that a key event can
// deliver, which lead to a canonical word or to 0 if none fits. Punctuation keys are tied to the
// German layout, so an OEM code stands for a fixed character. unmappable covers words and texts
// that have no counterpart.
class tst_uShortCuts : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void keyEvents_data();
    void keyEvents();
    void unmappable();
};

void tst_uShortCuts::roundTrip_data()
{
    QTest::addColumn<quint16>("word");
    QTest::addColumn<int>("key");
    QTest::addColumn<Mods>("mods");
    QTest::addColumn<QString>("text");

    const Mods none;
    const Mods ctrl = Qt::ControlModifier;
    const Mods num = Qt::KeypadModifier;

    QTest::newRow("Ctrl+F") << quint16(scCtrl | 'F') << int(Qt::Key_F) << ctrl << "Ctrl+F";
    // Letters and digits have their upper-case character code as virtual-key code, so the
    // character itself can be written here.
    QTest::newRow("digit") << quint16('7') << int(Qt::Key_7) << none << "7";
    QTest::newRow("Ctrl+Shift+0") << quint16(scCtrl | scShift | '0') << int(Qt::Key_0)
                                  << (ctrl | Qt::ShiftModifier) << "Ctrl+Shift+0";
    // The text puts the modifiers in a fixed order, Ctrl, Alt, Shift, whatever order the bits are
    // combined in.
    QTest::newRow("Shift+Alt+Backspace")
        << quint16(scShift | scAlt | VK_BACK) << int(Qt::Key_Backspace)
        << Mods(Qt::ShiftModifier | Qt::AltModifier) << "Alt+Shift+Backspace";
    QTest::newRow("all three") << quint16(scShift | scCtrl | scAlt | VK_LEFT) << int(Qt::Key_Left)
                               << Mods(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
                               << "Ctrl+Alt+Shift+Left";
    QTest::newRow("F1") << quint16(VK_F1) << int(Qt::Key_F1) << none << "F1";
    QTest::newRow("Alt+F3") << quint16(scAlt | VK_F3) << int(Qt::Key_F3) << Mods(Qt::AltModifier)
                            << "Alt+F3";
    QTest::newRow("F24") << quint16(VK_F24) << int(Qt::Key_F24) << none << "F24";
    QTest::newRow("Tab") << quint16(VK_TAB) << int(Qt::Key_Tab) << none << "Tab";
    // VK_RETURN leads back to Key_Return, the main key; keypad Enter also maps to this word in
    // keyEvents, so that difference is lost.
    QTest::newRow("Enter") << quint16(VK_RETURN) << int(Qt::Key_Return) << none << "Return";
    QTest::newRow("Escape") << quint16(VK_ESCAPE) << int(Qt::Key_Escape) << none << "Esc";
    QTest::newRow("Ctrl+Space") << quint16(scCtrl | VK_SPACE) << int(Qt::Key_Space) << ctrl
                                << "Ctrl+Space";
    QTest::newRow("PgUp") << quint16(VK_PRIOR) << int(Qt::Key_PageUp) << none << "PgUp";
    QTest::newRow("PgDn") << quint16(VK_NEXT) << int(Qt::Key_PageDown) << none << "PgDown";
    QTest::newRow("End") << quint16(VK_END) << int(Qt::Key_End) << none << "End";
    QTest::newRow("Home") << quint16(VK_HOME) << int(Qt::Key_Home) << none << "Home";
    QTest::newRow("Up") << quint16(VK_UP) << int(Qt::Key_Up) << none << "Up";
    QTest::newRow("Down") << quint16(VK_DOWN) << int(Qt::Key_Down) << none << "Down";
    QTest::newRow("Right") << quint16(VK_RIGHT) << int(Qt::Key_Right) << none << "Right";
    QTest::newRow("Ctrl+Ins") << quint16(scCtrl | VK_INSERT) << int(Qt::Key_Insert) << ctrl
                              << "Ctrl+Ins";
    QTest::newRow("Shift+Del") << quint16(scShift | VK_DELETE) << int(Qt::Key_Delete)
                               << Mods(Qt::ShiftModifier) << "Shift+Del";
    QTest::newRow("Pause") << quint16(VK_PAUSE) << int(Qt::Key_Pause) << none << "Pause";

    // The keypad modifier is what tells these keys from the main ones: Key_0 with it is
    // VK_NUMPAD0, without it '0'.
    QTest::newRow("numpad 0") << quint16(VK_NUMPAD0) << int(Qt::Key_0) << num << "Num+0";
    QTest::newRow("Ctrl+numpad 9")
        << quint16(scCtrl | VK_NUMPAD9) << int(Qt::Key_9) << (num | ctrl) << "Ctrl+Num+9";
    QTest::newRow("numpad *") << quint16(VK_MULTIPLY) << int(Qt::Key_Asterisk) << num << "Num+*";
    // The first plus separates, the second is the key, so the parser cannot simply split at each
    // plus sign.
    QTest::newRow("numpad +") << quint16(VK_ADD) << int(Qt::Key_Plus) << num << "Num++";
    QTest::newRow("numpad -") << quint16(VK_SUBTRACT) << int(Qt::Key_Minus) << num << "Num+-";
    QTest::newRow("numpad decimal") << quint16(VK_DECIMAL) << int(Qt::Key_Period) << num << "Num+.";
    QTest::newRow("numpad /") << quint16(VK_DIVIDE) << int(Qt::Key_Slash) << num << "Num+/";

    QTest::newRow("German +") << quint16(scCtrl | VK_OEM_PLUS) << int(Qt::Key_Plus) << ctrl
                              << "Ctrl++";
    QTest::newRow("German ,") << quint16(scCtrl | VK_OEM_COMMA) << int(Qt::Key_Comma) << ctrl
                              << "Ctrl+,";
    QTest::newRow("German -") << quint16(scCtrl | VK_OEM_MINUS) << int(Qt::Key_Minus) << ctrl
                              << "Ctrl+-";
    QTest::newRow("German .") << quint16(scCtrl | VK_OEM_PERIOD) << int(Qt::Key_Period) << ctrl
                              << "Ctrl+.";
    // What VK_OEM_1 to VK_OEM_7 stand for depends on the keyboard layout: VK_OEM_2 is # on a
    // German one and / on a US one. These rows fix the German reading.
    QTest::newRow("German #") << quint16(scCtrl | VK_OEM_2) << int(Qt::Key_NumberSign) << ctrl
                              << "Ctrl+#";
    // The literals with umlauts are read as UTF-8, so this file has to stay in that encoding.
    QTest::newRow("German Ö") << quint16(scCtrl | VK_OEM_3) << int(Qt::Key_Odiaeresis) << ctrl
                              << "Ctrl+Ö";
    QTest::newRow("German ß") << quint16(scCtrl | VK_OEM_4) << int(Qt::Key_ssharp) << ctrl
                              << "Ctrl+ß";
    QTest::newRow("German ^") << quint16(scCtrl | VK_OEM_5) << int(Qt::Key_AsciiCircum) << ctrl
                              << "Ctrl+^";
    QTest::newRow("German ´") << quint16(scCtrl | VK_OEM_6) << int(Qt::Key_acute) << ctrl
                              << "Ctrl+´";
    QTest::newRow("German Ä") << quint16(scCtrl | VK_OEM_7) << int(Qt::Key_Adiaeresis) << ctrl
                              << "Ctrl+Ä";
    QTest::newRow("German Ü") << quint16(scCtrl | VK_OEM_1) << int(Qt::Key_Udiaeresis) << ctrl
                              << "Ctrl+Ü";
    QTest::newRow("German <") << quint16(scCtrl | VK_OEM_102) << int(Qt::Key_Less) << ctrl
                              << "Ctrl+<";
}

void tst_uShortCuts::roundTrip()
{
    QFETCH(quint16, word);
    QFETCH(int, key);
    QFETCH(Mods, mods);
    QFETCH(QString, text);

    const QKeyCombination combination = ShortCutToKeyCombination(word);
    QCOMPARE(combination, QKeyCombination(mods, Qt::Key(key)));
    // The way back is tested from the combination just produced, and ShortCutFromKey from the raw
    // key and modifiers, so both entries must agree on the word.
    QCOMPARE(KeyCombinationToShortCut(combination), word);
    QCOMPARE(ShortCutFromKey(key, mods), word);
    QCOMPARE(ShortCutToText(word), text);
    QCOMPARE(TextToShortCut(text), word);
}

// What key events report besides the canonical form: shifted characters, keypad variants,
// dead keys, lower-case letters.
void tst_uShortCuts::keyEvents_data()
{
    // The word is the result here, not the start: several keys share one word, so these rows
    // cannot be run backwards.
    QTest::addColumn<int>("key");
    QTest::addColumn<Mods>("mods");
    QTest::addColumn<quint16>("word");

    const Mods none;
    const Mods shift = Qt::ShiftModifier;
    const Mods ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Mods num = Qt::KeypadModifier;

    // Qt reports the character that Shift produced. On the German layout ! sits on the 1 key, so
    // Key_Exclam becomes '1' and Shift stays in the word.
    QTest::newRow("Ctrl+Shift+! is Ctrl+Shift+1")
        << int(Qt::Key_Exclam) << ctrlShift << quint16(scCtrl | scShift | '1');
    QTest::newRow("Ctrl+Shift+= is Ctrl+Shift+0")
        << int(Qt::Key_Equal) << ctrlShift << quint16(scCtrl | scShift | '0');
    QTest::newRow("§ is Shift+3") << int(Qt::Key_section) << shift << quint16(scShift | '3');
    QTest::newRow("/ is Shift+7") << int(Qt::Key_Slash) << shift << quint16(scShift | '7');
    QTest::newRow("* is Shift+'+'")
        << int(Qt::Key_Asterisk) << shift << quint16(scShift | VK_OEM_PLUS);
    // The character itself implies Shift, so the bit is set even if the event does not report it.
    QTest::newRow("* without reported Shift")
        << int(Qt::Key_Asterisk) << none << quint16(scShift | VK_OEM_PLUS);
    QTest::newRow("; is Shift+','")
        << int(Qt::Key_Semicolon) << shift << quint16(scShift | VK_OEM_COMMA);
    QTest::newRow("_ is Shift+'-'")
        << int(Qt::Key_Underscore) << shift << quint16(scShift | VK_OEM_MINUS);
    QTest::newRow(": is Shift+'.'")
        << int(Qt::Key_Colon) << shift << quint16(scShift | VK_OEM_PERIOD);
    QTest::newRow("' is Shift+'#'")
        << int(Qt::Key_Apostrophe) << shift << quint16(scShift | VK_OEM_2);
    QTest::newRow("? is Shift+'ß'")
        << int(Qt::Key_Question) << shift << quint16(scShift | VK_OEM_4);
    QTest::newRow("° is Shift+'^'") << int(Qt::Key_degree) << shift << quint16(scShift | VK_OEM_5);
    QTest::newRow("` is Shift+'´'")
        << int(Qt::Key_QuoteLeft) << shift << quint16(scShift | VK_OEM_6);
    QTest::newRow("dead grave is Shift+'´'")
        << int(Qt::Key_Dead_Grave) << shift << quint16(scShift | VK_OEM_6);
    QTest::newRow("> is Shift+'<'")
        << int(Qt::Key_Greater) << shift << quint16(scShift | VK_OEM_102);
    QTest::newRow("dead circumflex") << int(Qt::Key_Dead_Circumflex) << none << quint16(VK_OEM_5);
    QTest::newRow("dead acute") << int(Qt::Key_Dead_Acute) << none << quint16(VK_OEM_6);
    // Qt turns Shift+Tab into a key of its own, Key_Backtab, which has to be folded back to VK_TAB
    // with Shift.
    QTest::newRow("Backtab is Shift+Tab")
        << int(Qt::Key_Backtab) << shift << quint16(scShift | VK_TAB);
    QTest::newRow("lower-case letter")
        << int('f') << Mods(Qt::ControlModifier) << quint16(scCtrl | 'F');
    QTest::newRow("lower-case umlaut") << 0xF6 << none << quint16(VK_OEM_3);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << num << quint16(VK_RETURN);
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << num << quint16(VK_DECIMAL);
    // For Home the keypad modifier is dropped, so both Home keys give VK_HOME.
    QTest::newRow("keypad Home, NumLock off") << int(Qt::Key_Home) << num << quint16(VK_HOME);
    QTest::newRow("AltGr ignored")
        << int(Qt::Key_Q) << Mods(Qt::GroupSwitchModifier) << quint16('Q');

    // A word has bits for Shift, Ctrl and Alt but none for Meta. Dropping Meta would turn Meta+F
    // into a plain F, so the whole key is refused with 0, while AltGr above is merely ignored.
    QTest::newRow("Meta cannot be stored")
        << int(Qt::Key_F) << Mods(Qt::MetaModifier) << quint16(0);
    // Pressing Ctrl by itself gives 0 rather than a word with modifier bits and no key.
    QTest::newRow("modifier key alone")
        << int(Qt::Key_Control) << Mods(Qt::ControlModifier) << quint16(0);
    QTest::newRow("AltGr character") << int(Qt::Key_At) << none << quint16(0);
    QTest::newRow("no virtual key") << int(Qt::Key_LaunchMail) << none << quint16(0);
    QTest::newRow("unknown") << int(Qt::Key_unknown) << none << quint16(0);
}

void tst_uShortCuts::keyEvents()
{
    QFETCH(int, key);
    QFETCH(Mods, mods);
    QFETCH(quint16, word);

    QCOMPARE(ShortCutFromKey(key, mods), word);
    // Key_unknown is checked through ShortCutFromKey alone; for the other rows both functions must
    // give the same word.
    if (key != Qt::Key_unknown)
        QCOMPARE(KeyCombinationToShortCut(QKeyCombination(mods, Qt::Key(key))), word);
}

void tst_uShortCuts::unmappable()
{
    QCOMPARE(ShortCutToText(0), QString());
    QCOMPARE(ShortCutToKeyCombination(0).key(), Qt::Key_unknown);
    // Modifier bits without a key, or with a code that has no known key such as 0xFF, give an
    // empty text, not a partial one that names just the modifier.
    QCOMPARE(ShortCutToText(scCtrl), QString());
    QCOMPARE(ShortCutToText(scCtrl | 0xFF), QString());
    QCOMPARE(ShortCutToKeyCombination(0xFF).key(), Qt::Key_unknown);

    QCOMPARE(TextToShortCut(QString()), quint16(0));
    // A word holds one key, so the text of a two-key sequence is refused as a whole instead of
    // yielding its first key.
    QCOMPARE(TextToShortCut(QStringLiteral("Ctrl+K, Ctrl+B")), quint16(0));
    QCOMPARE(TextToShortCut(QStringLiteral("Ctrl+NoSuchKey")), quint16(0));
    QCOMPARE(TextToShortCut(QStringLiteral("Meta+F")), quint16(0));
    QCOMPARE(TextToShortCut(QStringLiteral(" Ctrl+F ")), quint16(scCtrl | 'F'));
    // The parser folds shifted characters as key events do: ! becomes '1' with Shift.
    QCOMPARE(TextToShortCut(QStringLiteral("Ctrl+Shift+!")), quint16(scCtrl | scShift | '1'));
}

QTEST_GUILESS_MAIN(tst_uShortCuts)
#include "tst_uShortCuts.moc"
