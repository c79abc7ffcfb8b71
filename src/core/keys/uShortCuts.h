// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QString>
#include <QtGlobal>

// Shortcut words: the 16-bit key values that settings store. The low byte is a Windows
// virtual-key code, the high bits the shift state. The functions below translate them to and
// from Qt's key combinations. Punctuation keys are identified by where they sit on a German
// keyboard: VK_OEM_PLUS is the '+' key, VK_OEM_2 the '#' key, and so on.

constexpr quint16 scShift = 0x2000;
constexpr quint16 scCtrl = 0x4000;
constexpr quint16 scAlt = 0x8000;
constexpr quint16 scKeyMask = 0x00FF;

constexpr quint8 VK_BACK = 0x08;
constexpr quint8 VK_TAB = 0x09;
constexpr quint8 VK_CLEAR = 0x0C;
constexpr quint8 VK_RETURN = 0x0D;
constexpr quint8 VK_PAUSE = 0x13;
constexpr quint8 VK_CAPITAL = 0x14;
constexpr quint8 VK_ESCAPE = 0x1B;
constexpr quint8 VK_SPACE = 0x20;
constexpr quint8 VK_PRIOR = 0x21;
constexpr quint8 VK_NEXT = 0x22;
constexpr quint8 VK_END = 0x23;
constexpr quint8 VK_HOME = 0x24;
constexpr quint8 VK_LEFT = 0x25;
constexpr quint8 VK_UP = 0x26;
constexpr quint8 VK_RIGHT = 0x27;
constexpr quint8 VK_DOWN = 0x28;
constexpr quint8 VK_SELECT = 0x29;
constexpr quint8 VK_PRINT = 0x2A;
constexpr quint8 VK_EXECUTE = 0x2B;
constexpr quint8 VK_SNAPSHOT = 0x2C;
constexpr quint8 VK_INSERT = 0x2D;
constexpr quint8 VK_DELETE = 0x2E;
constexpr quint8 VK_HELP = 0x2F;
// '0'..'9' and 'A'..'Z' are their own virtual-key codes.
constexpr quint8 VK_APPS = 0x5D;
constexpr quint8 VK_SLEEP = 0x5F;
constexpr quint8 VK_NUMPAD0 = 0x60; // VK_NUMPAD0 + n is the numpad digit n
constexpr quint8 VK_NUMPAD9 = 0x69;
constexpr quint8 VK_MULTIPLY = 0x6A;
constexpr quint8 VK_ADD = 0x6B;
constexpr quint8 VK_SUBTRACT = 0x6D;
constexpr quint8 VK_DECIMAL = 0x6E;
constexpr quint8 VK_DIVIDE = 0x6F;
constexpr quint8 VK_F1 = 0x70;
constexpr quint8 VK_F2 = 0x71;
constexpr quint8 VK_F3 = 0x72;
constexpr quint8 VK_F4 = 0x73;
constexpr quint8 VK_F5 = 0x74;
constexpr quint8 VK_F6 = 0x75;
constexpr quint8 VK_F7 = 0x76;
constexpr quint8 VK_F8 = 0x77;
constexpr quint8 VK_F9 = 0x78;
constexpr quint8 VK_F10 = 0x79;
constexpr quint8 VK_F11 = 0x7A;
constexpr quint8 VK_F12 = 0x7B;
constexpr quint8 VK_F13 = 0x7C;
constexpr quint8 VK_F14 = 0x7D;
constexpr quint8 VK_F15 = 0x7E;
constexpr quint8 VK_F16 = 0x7F;
constexpr quint8 VK_F17 = 0x80;
constexpr quint8 VK_F18 = 0x81;
constexpr quint8 VK_F19 = 0x82;
constexpr quint8 VK_F20 = 0x83;
constexpr quint8 VK_F21 = 0x84;
constexpr quint8 VK_F22 = 0x85;
constexpr quint8 VK_F23 = 0x86;
constexpr quint8 VK_F24 = 0x87;
constexpr quint8 VK_NUMLOCK = 0x90;
constexpr quint8 VK_SCROLL = 0x91;
constexpr quint8 VK_OEM_1 = 0xBA;      // Ü
constexpr quint8 VK_OEM_PLUS = 0xBB;   // + (Shift: *)
constexpr quint8 VK_OEM_COMMA = 0xBC;  // , (Shift: ;)
constexpr quint8 VK_OEM_MINUS = 0xBD;  // - (Shift: _)
constexpr quint8 VK_OEM_PERIOD = 0xBE; // . (Shift: :)
constexpr quint8 VK_OEM_2 = 0xBF;      // # (Shift: ')
constexpr quint8 VK_OEM_3 = 0xC0;      // Ö
constexpr quint8 VK_OEM_4 = 0xDB;      // ß (Shift: ?)
constexpr quint8 VK_OEM_5 = 0xDC;      // ^ (Shift: °)
constexpr quint8 VK_OEM_6 = 0xDD;      // ´ (Shift: `)
constexpr quint8 VK_OEM_7 = 0xDE;      // Ä
constexpr quint8 VK_OEM_102 = 0xE2;    // < (Shift: >)

// The word for a virtual key and shift bits (scShift, scCtrl, scAlt).
constexpr quint16 MakeShortCut(quint8 virtualKey, quint16 shiftState)
{
    return quint16(virtualKey | (shiftState & (scShift | scCtrl | scAlt)));
}

// The Qt form of a word: the key as an unshifted German keyboard produces it ('+', not '*'
// for Shift+VK_OEM_PLUS), Qt::KeypadModifier for the numpad keys. Qt::Key_unknown when the word
// is 0 or its virtual key has no Qt key.
QKeyCombination ShortCutToKeyCombination(quint16 shortCut);
// The word of a Qt key combination; 0 when the key has no virtual-key code or the combination
// holds a modifier that words cannot express (Meta). Same rules as ShortCutFromKey.
quint16 KeyCombinationToShortCut(QKeyCombination combination);
// The word of a key as a key event reports it. The event's key may be the unshifted key or
// the character that Shift makes of it on a German keyboard ("Ctrl+Shift+!" and
// "Ctrl+Shift+1" are both Ctrl+Shift+VK_1). A character that the German layout types only with
// Shift ('!', '*', '?', '>', ...) always stands for its key with Shift, even when the event
// does not report Shift. With Qt::KeypadModifier, digits and + - * / . , are the numpad keys;
// other keypad keys (NumLock off) are the navigation keys. Lower-case letters count as their
// capitals. AltGr (Qt::GroupSwitchModifier) is ignored.
quint16 ShortCutFromKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The text Qt shows for the word (QKeySequence::NativeText, so "Strg+F" once Qt's German
// translation is loaded, "Ctrl+F" without it); "" for 0 and for words without a Qt key.
QString ShortCutToText(quint16 shortCut);
// The word for a single-key text in Qt's native or portable form ("Ctrl+F", "Strg+F",
// "Alt+Shift+Backspace"); 0 when the text is not exactly one mappable key.
quint16 TextToShortCut(const QString& text);
