// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TSynEditKeyStrokes.h"

#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"

#include <QHash>
#include <QSet>

#include <iterator>

namespace {

// One row of the built-in key map. Each row holds a single key, so there is no field for a second
// one; ResetDefaults fills ShortCut2 with 0 and joins VirtualKey and Shift into one shortcut word.
struct TDefaultKey
{
    // An int, like the command constants. ResetDefaults narrows it to 16 bits, so a number put
    // here must stay at or below 65535.
    int Command;
    quint8 VirtualKey;
    quint16 Shift;
};

// ResetDefaults copies these rows without calling CheckFree, so no two may use the same key and
// modifiers. A command may repeat, and then the order counts: FindCommand(ecCopy) returns the
// Ctrl+Insert row because it stands before Ctrl+C.
constexpr TDefaultKey kDefaultKeys[] = {
    {ecUp, VK_UP, 0},
    {ecSelUp, VK_UP, scShift},
    {ecScrollUp, VK_UP, scCtrl},
    {ecDown, VK_DOWN, 0},
    {ecSelDown, VK_DOWN, scShift},
    {ecScrollDown, VK_DOWN, scCtrl},
    {ecLeft, VK_LEFT, 0},
    {ecSelLeft, VK_LEFT, scShift},
    {ecWordLeft, VK_LEFT, scCtrl},
    {ecSelWordLeft, VK_LEFT, scCtrl | scShift},
    {ecRight, VK_RIGHT, 0},
    {ecSelRight, VK_RIGHT, scShift},
    {ecWordRight, VK_RIGHT, scCtrl},
    {ecSelWordRight, VK_RIGHT, scCtrl | scShift},
    {ecPageDown, VK_NEXT, 0},
    {ecSelPageDown, VK_NEXT, scShift},
    {ecPageBottom, VK_NEXT, scCtrl},
    {ecSelPageBottom, VK_NEXT, scCtrl | scShift},
    {ecPageUp, VK_PRIOR, 0},
    {ecSelPageUp, VK_PRIOR, scShift},
    {ecPageTop, VK_PRIOR, scCtrl},
    {ecSelPageTop, VK_PRIOR, scCtrl | scShift},
    {ecLineStart, VK_HOME, 0},
    {ecSelLineStart, VK_HOME, scShift},
    {ecEditorTop, VK_HOME, scCtrl},
    {ecSelEditorTop, VK_HOME, scCtrl | scShift},
    {ecLineEnd, VK_END, 0},
    {ecSelLineEnd, VK_END, scShift},
    {ecEditorBottom, VK_END, scCtrl},
    {ecSelEditorBottom, VK_END, scCtrl | scShift},
    {ecToggleMode, VK_INSERT, 0},
    {ecCopy, VK_INSERT, scCtrl},
    {ecCut, VK_DELETE, scShift},
    {ecPaste, VK_INSERT, scShift},
    {ecDeleteChar, VK_DELETE, 0},
    {ecDeleteLastChar, VK_BACK, 0},
    {ecDeleteLastChar, VK_BACK, scShift},
    {ecDeleteLastWord, VK_BACK, scCtrl},
    {ecUndo, VK_BACK, scAlt},
    {ecRedo, VK_BACK, scShift | scAlt},
    {ecLineBreak, VK_RETURN, 0},
    {ecLineBreak, VK_RETURN, scShift},
    {ecTab, VK_TAB, 0},
    {ecShiftTab, VK_TAB, scShift},
    {ecContextHelp, VK_F1, 0},
    {ecSelectAll, 'A', scCtrl},
    {ecCopy, 'C', scCtrl},
    {ecPaste, 'V', scCtrl},
    {ecCut, 'X', scCtrl},
    {ecBlockIndent, 'I', scCtrl | scShift},
    {ecBlockUnindent, 'U', scCtrl | scShift},
    {ecLineBreak, 'M', scCtrl},
    {ecInsertLine, 'N', scCtrl},
    {ecDeleteWord, 'T', scCtrl},
    {ecDeleteLine, 'Y', scCtrl},
    {ecDeleteEOL, 'Y', scCtrl | scShift},
    {ecUndo, 'Z', scCtrl},
    {ecRedo, 'Z', scCtrl | scShift},
};

// Builds the user's German message. With firstKeyTaken the second key is left out, since the clash
// lies in the first key and the full sequence may not be bound at all.
QString DuplicateMessage(quint16 shortCut, quint16 shortCut2, bool firstKeyTaken)
{
    QString keys = ShortCutToText(shortCut);
    if (shortCut2 != 0 && !firstKeyTaken)
        keys += QLatin1Char(' ') + ShortCutToText(shortCut2);
    return QStringLiteral("Die Tastenkombination \"%1\" ist bereits zugeordnet.").arg(keys);
}

} // namespace

// The base class needs its text before m_message exists, so the message is built twice: as UTF-8
// for what() and as a QString for Message().
ESynKeyError::ESynKeyError(quint16 shortCut, quint16 shortCut2, bool firstKeyTaken)
    : std::runtime_error(DuplicateMessage(shortCut, shortCut2, firstKeyTaken).toStdString()),
      m_message(DuplicateMessage(shortCut, shortCut2, firstKeyTaken)), m_shortCut(shortCut),
      m_shortCut2(shortCut2)
{}

// Add and SetShortCuts call this before they change anything, which is why a refused change leaves
// the list intact. It compares with each keystroke in turn; AddFree uses hashed lookups instead.
void TSynEditKeyStrokes::CheckFree(quint16 shortCut, quint16 shortCut2, int self) const
{
    // Keystrokes without a first key never clash, so a list can hold many of them.
    if (shortCut == 0)
        return;
    for (int i = 0; i < Count(); ++i) {
        const TSynEditKeyStroke& k = m_items[i];
        // Skipping self lets a keystroke be given the keys it already has.
        if (i == self || k.ShortCut != shortCut)
            continue;
        // Two equal single keys also end here, as both second keys are 0. Past this test the pairs
        // differ: if (K, C) is bound, adding (K, 0) is refused below, while (K, D) is accepted.
        if (k.ShortCut2 == shortCut2)
            throw ESynKeyError(shortCut, shortCut2);
        // One of the two is a single key, the other a sequence starting with it.
        if (k.ShortCut2 == 0 || shortCut2 == 0)
            throw ESynKeyError(shortCut, shortCut2, true);
    }
}

int TSynEditKeyStrokes::Add(quint16 command, quint16 shortCut, quint16 shortCut2)
{
    CheckFree(shortCut, shortCut2, -1);
    m_items.append(TSynEditKeyStroke{command, shortCut, shortCut2});
    return Count() - 1;
}

// Applies the rules of CheckFree through two lookups instead of a scan per keystroke. Both are
// updated as items are accepted, so of two clashing entries in the argument the earlier one wins.
int TSynEditKeyStrokes::AddFree(const QList<TSynEditKeyStroke>& keystrokes)
{
    // First key -> whether it is bound as a single key; and every bound sequence.
    QHash<quint16, bool> firstKeys;
    QSet<quint32> sequences;
    // Packs two shortcut words into one unique value: 0x0041 and 0x0042 give 0x00410042. The cast
    // must come before the shift, because a quint16 would be promoted to a signed int, which the
    // shift could overflow.
    const auto pair = [](quint16 a, quint16 b) { return (quint32(a) << 16) | b; };
    for (const TSynEditKeyStroke& k : std::as_const(m_items)) {
        if (k.ShortCut == 0)
            continue;
        if (k.ShortCut2 == 0)
            firstKeys.insert(k.ShortCut, true);
        else {
            if (!firstKeys.contains(k.ShortCut))
                firstKeys.insert(k.ShortCut, false);
            sequences.insert(pair(k.ShortCut, k.ShortCut2));
        }
    }
    int added = 0;
    for (const TSynEditKeyStroke& k : keystrokes) {
        if (k.ShortCut != 0) {
            const auto it = firstKeys.constFind(k.ShortCut);
            if (k.ShortCut2 == 0) {
                if (it != firstKeys.cend())
                    continue; // bound alone or as the start of a sequence
                firstKeys.insert(k.ShortCut, true);
            } else {
                // A sequence is refused if its first key is bound alone or if the same pair
                // exists. Sharing just the first key with other sequences is allowed.
                if (it != firstKeys.cend() &&
                    (it.value() || sequences.contains(pair(k.ShortCut, k.ShortCut2))))
                    continue;
                if (it == firstKeys.cend())
                    firstKeys.insert(k.ShortCut, false);
                sequences.insert(pair(k.ShortCut, k.ShortCut2));
            }
        }
        // Keystrokes without a key come straight here and are kept, even when they repeat.
        m_items.append(k);
        ++added;
    }
    return added;
}

void TSynEditKeyStrokes::SetShortCuts(int index, quint16 shortCut, quint16 shortCut2)
{
    // Must run before the item is touched, so that an exception leaves the old keys in place.
    CheckFree(shortCut, shortCut2, index);
    TSynEditKeyStroke& item = m_items[index];
    item.ShortCut = shortCut;
    item.ShortCut2 = shortCut2;
}

// Needs no check: several keystrokes may run the same command, and the keys stay as they are.
void TSynEditKeyStrokes::SetCommand(int index, quint16 command)
{
    m_items[index].Command = command;
}

// Later keystrokes move down by one, so indexes held from before must be adjusted. Removing a
// keystroke cannot create a clash.
void TSynEditKeyStrokes::Delete(int index)
{
    m_items.removeAt(index);
}

void TSynEditKeyStrokes::Clear()
{
    m_items.clear();
}

int TSynEditKeyStrokes::FindCommand(int command) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i].Command == command)
            return i;
    }
    return -1;
}

// The result may be a single key or one of several sequences; ShortCut2 of the found item tells
// which. Passing 0 finds the first keystroke without a key.
int TSynEditKeyStrokes::FindShortcut(quint16 shortCut) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i].ShortCut == shortCut)
            return i;
    }
    return -1;
}

// A shortCut2 of 0 matches a single key and not the start of a sequence. For a nonzero first key
// at most one keystroke can match.
int TSynEditKeyStrokes::FindShortcut2(quint16 shortCut, quint16 shortCut2) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[i].ShortCut == shortCut && m_items[i].ShortCut2 == shortCut2)
            return i;
    }
    return -1;
}

// Builds the new list aside and moves it in at the end, so the old bindings stay until the new
// ones are complete.
void TSynEditKeyStrokes::ResetDefaults()
{
    QList<TSynEditKeyStroke> items;
    items.reserve(int(std::size(kDefaultKeys)) + 20);
    for (const TDefaultKey& key : kDefaultKeys)
        items.append({quint16(key.Command), MakeShortCut(key.VirtualKey, key.Shift), 0});
    // Relies on the ten marker commands having consecutive numbers: n = 3 gives 301 + 3 = 304,
    // ecGotoMarker3, on Ctrl+3. The next loop does the same from 351 with Shift added.
    for (int n = 0; n <= 9; ++n)
        items.append({quint16(ecGotoMarker0 + n), MakeShortCut(quint8('0' + n), scCtrl), 0});
    for (int n = 0; n <= 9; ++n)
        items.append(
            {quint16(ecSetMarker0 + n), MakeShortCut(quint8('0' + n), scCtrl | scShift), 0});
    // Ctrl+N alone is ecInsertLine in the table above, so these four selection and bracket
    // commands take Ctrl+Shift with letters the table leaves free in that combination.
    items.append({quint16(ecNormalSelect), MakeShortCut('N', scCtrl | scShift), 0});
    items.append({quint16(ecColumnSelect), MakeShortCut('C', scCtrl | scShift), 0});
    items.append({quint16(ecLineSelect), MakeShortCut('L', scCtrl | scShift), 0});
    items.append({quint16(ecMatchBracket), MakeShortCut('B', scCtrl | scShift), 0});
    m_items = std::move(items);
}
