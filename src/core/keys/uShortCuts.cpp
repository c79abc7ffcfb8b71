// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uShortCuts.h"

#include <QKeySequence>

#include <array>

namespace {

// Translates 16-bit shortcut words to Qt key combinations and back, and through them to and from
// text. Letters, digits, function keys and numpad digits are computed from their ranges; other
// keys go through three pair tables for the main keys, the shifted characters and the numpad. Both
// text functions build on the two key translations, so a key added to a table is picked up by them
// too. Qt::KeypadModifier is what keeps numpad and main keys apart on the way through Qt, and 0 or
// Qt::Key_unknown stands for no key throughout.
struct TKeyPair
{
    quint8 VirtualKey;
    Qt::Key Key;
};

// Virtual keys whose Qt key is not a plain letter, digit or function key. The first pair of a
// virtual key is its Qt form; keys are looked up in both directions.
constexpr std::array kKeys{
    TKeyPair{VK_BACK, Qt::Key_Backspace},
    TKeyPair{VK_TAB, Qt::Key_Tab},
    TKeyPair{VK_CLEAR, Qt::Key_Clear},
    TKeyPair{VK_RETURN, Qt::Key_Return},
    TKeyPair{VK_PAUSE, Qt::Key_Pause},
    TKeyPair{VK_CAPITAL, Qt::Key_CapsLock},
    TKeyPair{VK_ESCAPE, Qt::Key_Escape},
    TKeyPair{VK_SPACE, Qt::Key_Space},
    TKeyPair{VK_PRIOR, Qt::Key_PageUp},
    TKeyPair{VK_NEXT, Qt::Key_PageDown},
    TKeyPair{VK_END, Qt::Key_End},
    TKeyPair{VK_HOME, Qt::Key_Home},
    TKeyPair{VK_LEFT, Qt::Key_Left},
    TKeyPair{VK_UP, Qt::Key_Up},
    TKeyPair{VK_RIGHT, Qt::Key_Right},
    TKeyPair{VK_DOWN, Qt::Key_Down},
    TKeyPair{VK_SELECT, Qt::Key_Select},
    TKeyPair{VK_PRINT, Qt::Key_Printer},
    TKeyPair{VK_EXECUTE, Qt::Key_Execute},
    TKeyPair{VK_SNAPSHOT, Qt::Key_Print},
    TKeyPair{VK_INSERT, Qt::Key_Insert},
    TKeyPair{VK_DELETE, Qt::Key_Delete},
    TKeyPair{VK_HELP, Qt::Key_Help},
    TKeyPair{VK_APPS, Qt::Key_Menu},
    TKeyPair{VK_SLEEP, Qt::Key_Sleep},
    TKeyPair{VK_NUMLOCK, Qt::Key_NumLock},
    TKeyPair{VK_SCROLL, Qt::Key_ScrollLock},
    TKeyPair{VK_OEM_1, Qt::Key_Udiaeresis},
    TKeyPair{VK_OEM_PLUS, Qt::Key_Plus},
    TKeyPair{VK_OEM_COMMA, Qt::Key_Comma},
    TKeyPair{VK_OEM_MINUS, Qt::Key_Minus},
    TKeyPair{VK_OEM_PERIOD, Qt::Key_Period},
    TKeyPair{VK_OEM_2, Qt::Key_NumberSign},
    TKeyPair{VK_OEM_3, Qt::Key_Odiaeresis},
    TKeyPair{VK_OEM_4, Qt::Key_ssharp},
    // The German '^' and '´' keys are dead keys; Qt cannot write the dead forms as text, so
    // the Qt form is the plain character and the dead key is only read.
    TKeyPair{VK_OEM_5, Qt::Key_AsciiCircum},
    TKeyPair{VK_OEM_5, Qt::Key_Dead_Circumflex},
    TKeyPair{VK_OEM_6, Qt::Key_acute},
    TKeyPair{VK_OEM_6, Qt::Key_Dead_Acute},
    TKeyPair{VK_OEM_7, Qt::Key_Adiaeresis},
    TKeyPair{VK_OEM_102, Qt::Key_Less},
    // Only read: the keypad's Enter is the Return key, Alt+Print arrives as SysReq.
    TKeyPair{VK_RETURN, Qt::Key_Enter},
    TKeyPair{VK_SNAPSHOT, Qt::Key_SysReq},
};

// What Shift makes of a key on a German keyboard.
constexpr std::array kShifted{
    TKeyPair{'1', Qt::Key_Exclam},
    TKeyPair{'2', Qt::Key_QuoteDbl},
    TKeyPair{'3', Qt::Key_section},
    TKeyPair{'4', Qt::Key_Dollar},
    TKeyPair{'5', Qt::Key_Percent},
    TKeyPair{'6', Qt::Key_Ampersand},
    TKeyPair{'7', Qt::Key_Slash},
    TKeyPair{'8', Qt::Key_ParenLeft},
    TKeyPair{'9', Qt::Key_ParenRight},
    TKeyPair{'0', Qt::Key_Equal},
    TKeyPair{VK_OEM_PLUS, Qt::Key_Asterisk},
    TKeyPair{VK_OEM_COMMA, Qt::Key_Semicolon},
    TKeyPair{VK_OEM_MINUS, Qt::Key_Underscore},
    TKeyPair{VK_OEM_PERIOD, Qt::Key_Colon},
    TKeyPair{VK_OEM_2, Qt::Key_Apostrophe},
    TKeyPair{VK_OEM_4, Qt::Key_Question},
    TKeyPair{VK_OEM_5, Qt::Key_degree},
    TKeyPair{VK_OEM_6, Qt::Key_QuoteLeft},
    TKeyPair{VK_OEM_6, Qt::Key_Dead_Grave},
    TKeyPair{VK_OEM_102, Qt::Key_Greater},
};

// The numpad's own keys; with Qt::KeypadModifier these win over the main keyboard's.
constexpr std::array kKeypad{
    TKeyPair{VK_MULTIPLY, Qt::Key_Asterisk}, TKeyPair{VK_ADD, Qt::Key_Plus},
    TKeyPair{VK_SUBTRACT, Qt::Key_Minus},    TKeyPair{VK_DECIMAL, Qt::Key_Period},
    TKeyPair{VK_DIVIDE, Qt::Key_Slash},      TKeyPair{VK_DECIMAL, Qt::Key_Comma},
};

// 0 can mean "not found" because no table holds a pair with virtual key 0; a new pair must keep to
// that.
template <typename Table> int VirtualKeyOf(const Table& table, int key)
{
    for (const TKeyPair& pair : table) {
        if (pair.Key == key)
            return pair.VirtualKey;
    }
    return 0;
}

// The first pair wins, so table order picks the Qt form: VK_DECIMAL gives Key_Period, as its
// Key_Comma pair comes later, and VK_RETURN gives Key_Return, not Key_Enter.
template <typename Table> Qt::Key QtKeyOf(const Table& table, quint8 virtualKey)
{
    for (const TKeyPair& pair : table) {
        if (pair.VirtualKey == virtualKey)
            return pair.Key;
    }
    return Qt::Key_unknown;
}

} // namespace

QKeyCombination ShortCutToKeyCombination(quint16 shortCut)
{
    // The word 0x4046 splits into key 0x46 ('F') and scCtrl, giving Ctrl+F. Bits 8 to 12 belong to
    // neither part and are ignored.
    const quint8 virtualKey = quint8(shortCut & scKeyMask);
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt)
        modifiers |= Qt::AltModifier;

    Qt::Key key = Qt::Key_unknown;
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        // Qt's codes for digits and capital letters are the same numbers as the virtual keys, so a
        // cast is enough.
        key = Qt::Key(virtualKey);
    } else if (virtualKey >= VK_F1 && virtualKey <= VK_F24) {
        key = Qt::Key(Qt::Key_F1 + (virtualKey - VK_F1));
    } else if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
        // VK_NUMPAD0 + 5 (0x65) becomes Key_5 with the keypad flag. Without the flag
        // ShortCutFromKey would turn it into the main keyboard's '5' (0x35).
        key = Qt::Key(Qt::Key_0 + (virtualKey - VK_NUMPAD0));
        modifiers |= Qt::KeypadModifier;
    } else if ((key = QtKeyOf(kKeypad, virtualKey)) != Qt::Key_unknown) {
        // VK_ADD and VK_OEM_PLUS both give Key_Plus; only this flag tells them apart on the way
        // back.
        modifiers |= Qt::KeypadModifier;
    } else if (virtualKey != 0) {
        key = QtKeyOf(kKeys, virtualKey);
    }
    // Shift bits are dropped along with an unknown key, so a word such as scCtrl alone gives a
    // bare Key_unknown.
    if (key == Qt::Key_unknown)
        return QKeyCombination(Qt::Key_unknown);
    return QKeyCombination(modifiers, key);
}

quint16 ShortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The whole combination is refused rather than losing Meta, since Meta+F would otherwise be
    // stored as plain F.
    if (modifiers & Qt::MetaModifier)
        return 0;
    quint16 shiftState = 0;
    if (modifiers & Qt::ShiftModifier)
        shiftState |= scShift;
    if (modifiers & Qt::ControlModifier)
        shiftState |= scCtrl;
    if (modifiers & Qt::AltModifier)
        shiftState |= scAlt;

    // The tables hold capitals only. Within Latin-1 the Qt key is the character code, so 'ä'
    // (0xE4) becomes 0xC4, which is Key_Adiaeresis.
    if (qtKey > 0 && qtKey < 0x100 && QChar(qtKey).isLower())
        qtKey = QChar(qtKey).toUpper().unicode();

    int virtualKey = 0;
    // A keypad key that is neither a digit nor in kKeypad leaves virtualKey at 0 and is looked up
    // below like a main key: Home gives VK_HOME, Enter gives VK_RETURN.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            virtualKey = VK_NUMPAD0 + (qtKey - Qt::Key_0);
        else
            virtualKey = VirtualKeyOf(kKeypad, qtKey);
    }
    // Key_Asterisk shows the effect of the order: with the keypad flag it is already VK_MULTIPLY
    // (0x6A) and skips this block, without it kShifted makes it Shift+VK_OEM_PLUS (0x20BB).
    if (virtualKey == 0) {
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
            (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            virtualKey = qtKey;
        else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
            virtualKey = VK_F1 + (qtKey - Qt::Key_F1);
        else if (qtKey == Qt::Key_Backtab) {
            // Qt reports Shift+Tab as Backtab.
            virtualKey = VK_TAB;
            // Set even when the event did not report Shift, because Backtab itself implies it.
            shiftState |= scShift;
        } else if ((virtualKey = VirtualKeyOf(kShifted, qtKey)) != 0)
            shiftState |= scShift;
        else
            virtualKey = VirtualKeyOf(kKeys, qtKey);
    }
    // The collected shift bits are discarded too, so a modifier key pressed alone gives 0 and not
    // a word without a key.
    if (virtualKey == 0)
        return 0;
    return MakeShortCut(quint8(virtualKey), shiftState);
}

quint16 KeyCombinationToShortCut(QKeyCombination combination)
{
    return ShortCutFromKey(combination.key(), combination.keyboardModifiers());
}

QString ShortCutToText(quint16 shortCut)
{
    const QKeyCombination combination = ShortCutToKeyCombination(shortCut);
    // This also covers the word 0, whose key part is 0.
    if (combination.key() == Qt::Key_unknown)
        return QString();
    return QKeySequence(combination).toString(QKeySequence::NativeText);
}

quint16 TextToShortCut(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // The native form is tried first, then the portable one, so with a German translation loaded
    // "Strg+F" matches in the first pass and "Ctrl+F" can still match in the second.
    for (QKeySequence::SequenceFormat format :
         {QKeySequence::NativeText, QKeySequence::PortableText}) {
        const QKeySequence sequence = QKeySequence::fromString(trimmed, format);
        // A sequence of several strokes such as "Ctrl+K, Ctrl+C" has a count of 2 and is refused,
        // as a word holds one stroke.
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
            continue;
        // A key that parses but has no word, for instance one with Meta, moves on to the next
        // format instead of ending the search.
        if (const quint16 shortCut = KeyCombinationToShortCut(sequence[0]))
            return shortCut;
    }
    return 0;
}
