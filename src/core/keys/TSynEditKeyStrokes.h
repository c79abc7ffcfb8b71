// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <stdexcept>

// One key binding: a command number and one key, or a sequence of two keys, as shortcut words
// (uShortCuts.h). ShortCut 0 means "no key"; ShortCut2 0 means "a single key".
struct TSynEditKeyStroke
{
    quint16 Command = 0;
    quint16 ShortCut = 0;
    quint16 ShortCut2 = 0;

    bool operator==(const TSynEditKeyStroke&) const = default;
};

// Raised when a key combination is bound twice in one collection, or when a single key would
// stand beside a two-key sequence that starts with it (the single key could never fire, or the
// sequence never start). The message names the keys that are taken: both of an equal pair, the
// first key alone when the clash is with the first key.
class ESynKeyError : public std::runtime_error
{
public:
    ESynKeyError(quint16 shortCut, quint16 shortCut2, bool firstKeyTaken = false);

    const QString& Message() const { return m_message; }
    quint16 ShortCut() const { return m_shortCut; }
    quint16 ShortCut2() const { return m_shortCut2; }

private:
    QString m_message;
    quint16 m_shortCut;
    quint16 m_shortCut2;
};

// The ordered keystroke list of the editor options. A value type: copy it to edit a draft.
// Every change goes through the collection, which keeps two invariants among the keystrokes
// with a key: no two share the same (ShortCut, ShortCut2) pair, and a single key is never also
// the first key of a sequence. A change that would break them throws ESynKeyError and leaves
// the collection as it was. Indexes must be valid (0 <= index < Count).
class TSynEditKeyStrokes
{
public:
    TSynEditKeyStrokes() = default;

    int Count() const { return int(m_items.size()); }
    const TSynEditKeyStroke& Items(int index) const { return m_items.at(index); }
    const QList<TSynEditKeyStroke>& List() const { return m_items; }

    // Appends the keystroke and returns its index.
    int Add(quint16 command, quint16 shortCut = 0, quint16 shortCut2 = 0);
    // Appends, in order, each keystroke whose keys the collection leaves free at that point,
    // and skips the others (what Add would refuse). Takes time linear in the sizes, for reading
    // long stored lists. Returns the number appended.
    int AddFree(const QList<TSynEditKeyStroke>& keystrokes);
    void SetShortCuts(int index, quint16 shortCut, quint16 shortCut2);
    void SetCommand(int index, quint16 command);
    void Delete(int index);
    void Clear();

    // The index of the first keystroke for the command, or -1.
    int FindCommand(int command) const;
    // The index of the first keystroke whose first key is this one (a single key or the start
    // of a sequence), or -1.
    int FindShortcut(quint16 shortCut) const;
    // The index of the first keystroke with this key pair, or -1.
    int FindShortcut2(quint16 shortCut, quint16 shortCut2) const;

    // Replaces the whole list by the edit control's default key map.
    void ResetDefaults();

    bool operator==(const TSynEditKeyStrokes&) const = default;

private:
    // Throws when another keystroke than `self` (-1: none) already has the pair, or when the
    // single key and a sequence would share the first key.
    void CheckFree(quint16 shortCut, quint16 shortCut2, int self) const;

    QList<TSynEditKeyStroke> m_items;
};
