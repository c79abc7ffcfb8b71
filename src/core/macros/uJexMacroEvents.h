// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/macros/ISynMacroTarget.h"
#include "core/search/TSearchDialogData.h"
#include "core/search/TSynSearchOptions.h"

#include <QChar>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

// The steps of a macro. Each event has a text form (one line of a macro file, empty for an
// event that cannot be written), reads its parameters back from the rest of such a line, keeps
// what the recorder hands it, has a binary form and plays itself back on an ISynMacroTarget
// (the active edit control, absent when no document is open).
//
// Reading is lenient: what is not a number becomes 1, an unclosed string is taken as far as
// it goes. When `problems` is given, each such spot is also described there (German, naming
// the token), so that a caller can refuse a broken text instead of playing half of it.

// The base of every event: how many times it is replayed (1 unless a macro text says so).
class TSynMacroEvent
{
public:
    virtual ~TSynMacroEvent() = default;

    quint8 RepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(quint8 count) { m_repeatCount = count; }

    // The number the binary form starts with and CreateMacroEvent turns back into this class.
    virtual int EventCommand() const = 0;
    // The text form without the indentation; "" when the event has none.
    virtual QString GetAsString() const = 0;
    virtual void InitEventParameters(const QString& text, QStringList* problems = nullptr) = 0;
    // Takes command, character and data of a recorded step.
    virtual void Initialize(int command, QChar ch, const QVariant& data) = 0;
    // The rest after the command number (the owner reads and writes that number).
    virtual void LoadFromStream(QDataStream& stream) = 0;
    virtual void SaveToStream(QDataStream& stream) const = 0;
    virtual void Playback(ISynMacroTarget* target) = 0;

protected:
    // " n" for a repeat count above 1, else "".
    QString RepeatText() const;
    // The repeat count from a text (blanks around it allowed): 1 for an empty text, for one
    // that is no number and for one outside 1..255; the latter two are also problems.
    void ReadRepeatCount(const QString& text, QStringList* problems);

private:
    quint8 m_repeatCount = 1;
};

// An edit control command without parameters.
class TSynBasicEvent : public TSynMacroEvent
{
public:
    TSynBasicEvent() = default;
    explicit TSynBasicEvent(int command) : m_command(command) {}

    int Command() const { return m_command; }
    void SetCommand(int command) { m_command = command; }

    int EventCommand() const override { return m_command; }
    QString GetAsString() const override;
    void InitEventParameters(const QString& text, QStringList* problems = nullptr) override;
    void Initialize(int command, QChar ch, const QVariant& data) override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;

private:
    int m_command = 0;
};

// A typed character (ecChar).
class TSynCharEvent : public TSynMacroEvent
{
public:
    QChar Key() const { return m_key; }
    void SetKey(QChar key) { m_key = key; }

    int EventCommand() const override;
    QString GetAsString() const override;
    void InitEventParameters(const QString& text, QStringList* problems = nullptr) override;
    void Initialize(int command, QChar ch, const QVariant& data) override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;

private:
    QChar m_key;
};

// A string typed at once (ecString); played back as one ecChar per character.
class TSynStringEvent : public TSynMacroEvent
{
public:
    QString Value() const { return m_value; }
    void SetValue(const QString& value) { m_value = value; }

    int EventCommand() const override;
    QString GetAsString() const override;
    void InitEventParameters(const QString& text, QStringList* problems = nullptr) override;
    void Initialize(int command, QChar ch, const QVariant& data) override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;

private:
    QString m_value;
};

// A command with a position (ecGotoXY, ecSelGotoXY, ecSetMarker0..9): column and line from 1;
// column 0, line 0 means no position.
class TSynPositionEvent : public TSynBasicEvent
{
public:
    using TSynBasicEvent::TSynBasicEvent;

    int Column() const { return m_column; }
    int Line() const { return m_line; }
    void SetPosition(int column, int line)
    {
        m_column = column;
        m_line = line;
    }

    QString GetAsString() const override;
    void InitEventParameters(const QString& text, QStringList* problems = nullptr) override;
    void Initialize(int command, QChar ch, const QVariant& data) override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;

private:
    int m_column = 0;
    int m_line = 0;
};

class TJexKeyCommands;
class TSynJexBasicEvent;
// The command handler a played user command goes to when no edit control is there (set by the
// recorder before playback).
using TProcessCommandEvent =
    std::function<void(TSynJexBasicEvent& sender, int command, QChar ch, const QVariant& data)>;

// One of the program's own commands (1001 and up), written by its name.
class TSynJexBasicEvent : public TSynBasicEvent
{
public:
    // `commandText`: the command's name in the command table ("" for a number without one).
    TSynJexBasicEvent(int command, const QString& commandText);

    QString CommandText() const { return m_commandText; }
    void SetCommandText(const QString& text) { m_commandText = text; }
    TProcessCommandEvent OnProcessCommand;

    QString GetAsString() const override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;

private:
    QString m_commandText;
};

// A user command with a file name (opening, saving, exporting, inserting a file).
class TSynJexStringEvent : public TSynJexBasicEvent
{
public:
    using TSynJexBasicEvent::TSynJexBasicEvent;

    QString Value() const { return m_value; }
    void SetValue(const QString& value) { m_value = value; }

    QString GetAsString() const override;
    void InitEventParameters(const QString& text, QStringList* problems = nullptr) override;
    void Initialize(int command, QChar ch, const QVariant& data) override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;

private:
    QString m_value;
};

// A find or replace with its texts and options. Played only on an edit control, once; the
// control receives a TSearchEventData by value.
class TSynJexSearchReplaceEvent : public TSynJexBasicEvent
{
public:
    TSynJexSearchReplaceEvent(int command, const QString& commandText);
    TSynJexSearchReplaceEvent(int command, const QString& commandText, const QString& searchText,
                              const QString& replaceText, bool useRegex, TSynSearchOptions options);

    bool UseRegex = false;
    QString ReplaceText;
    QString SearchText;
    TSynSearchOptions Options;
    // Options as their element names, separated by commas ("ssoMatchCase,ssoReplace").
    QString OptionsText() const;
    // Throws EJexSetError for a name the options do not have.
    void SetOptionsText(const QString& text);

    // The first of the separator candidates that occurs in neither text; code 1 when all do.
    QChar GetSeparator() const;

    QString GetAsString() const override;
    void InitEventParameters(const QString& text, QStringList* problems = nullptr) override;
    void Initialize(int command, QChar ch, const QVariant& data) override;
    void LoadFromStream(QDataStream& stream) override;
    void SaveToStream(QDataStream& stream) const override;
    void Playback(ISynMacroTarget* target) override;
};

// The event class for a command number (see the table in the .cpp); user commands are named by
// `commands`. While recording, user commands become plain TSynBasicEvents (the recorder sorts
// them out when recording ends).
std::unique_ptr<TSynMacroEvent> CreateMacroEvent(int command, bool recording,
                                                 const TJexKeyCommands& commands);

// The text of a quoted string: every single quote doubled, the whole in single quotes.
QString QuoteMacroString(const QString& text);
