// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/macros/uJexMacroEvents.h"

class TJexKeyCommands;

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// A macro: a name and the events it replays, in order. The macro owns its events.
//
// The text form (the content of a macro file) is "macro <name>", "begin", one line per event
// indented by two blanks, "end", with CR LF between the lines. Reading it back looks only at
// the event lines: a line whose first word is an edit-control identifier or a command name
// (both ignoring case) becomes an event, every other line is skipped, and the name is not
// read back.
class TSynMacro
{
public:
    // `commands` names the program's own commands in the text form and must outlive the macro.
    explicit TSynMacro(const TJexKeyCommands& commands) : m_commands(&commands) {}
    TSynMacro(TSynMacro&&) = default;
    TSynMacro& operator=(TSynMacro&&) = default;

    const TJexKeyCommands& Commands() const { return *m_commands; }
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    int EventCount() const { return int(m_events.size()); }
    TSynMacroEvent& Event(int index) const { return *m_events[size_t(index)]; }
    void AddEvent(std::unique_ptr<TSynMacroEvent> event);
    void Clear() { m_events.clear(); }
    // Moves all events out, in their order; the macro is then empty.
    std::vector<std::unique_ptr<TSynMacroEvent>> TakeEvents()
    {
        return std::exchange(m_events, {});
    }

    // The text form, CR LF between lines, none after "end".
    QString GetAsString() const;
    // Replaces the events by those of a macro text, reading what it can (see the class
    // comment); the name stays. Use CheckMacroText first to refuse a broken text.
    void ReadString(const QString& text);

    // The binary form: the event count (32 bits), then each event's 16-bit command number and
    // its own data, little-endian. Loading replaces the events only when the whole stream was
    // read; false for a corrupt or short stream.
    QByteArray SaveToBytes() const;
    bool LoadFromBytes(const QByteArray& bytes);

private:
    const TJexKeyCommands* m_commands;
    QString m_name = QStringLiteral("unnamed");
    std::vector<std::unique_ptr<TSynMacroEvent>> m_events;
};

// The faults of a macro text, each as "Zeile N: ..." naming the token: an unknown command
// word, a repeat count, position or search option that is no number, a string without its
// closing quote, a "begin" without "end". Empty for a text that ReadString reads completely.
QStringList CheckMacroText(const QString& text, const TJexKeyCommands& commands);
