// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/macros/TSynMacro.h"

#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uEditorCommands.h"

#include <QBuffer>
#include <QDataStream>

namespace {

// Converts a macro's event list to and from two forms, a readable text and a compact byte stream.
// Both text readers share ReadMacroText: ReadString collects events and passes over what it cannot
// read, while CheckMacroText collects fault messages and discards the events. The byte form stores
// a count and then each command number followed by that event's own data. In both directions of
// reading, the command number selects the event object, which then reads its own parameters.
QStringList SplitLines(const QString& text)
{
    QString unified = text;
    // The pairs must be replaced first; otherwise "\r\n" would turn into two line ends and the
    // reported line numbers would be wrong.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return unified.split(u'\n');
}

// Only blanks are trimmed, so that a typed tab keeps its line ("ecChar <tab>").
QString TrimBlanks(const QString& line)
{
    int start = 0;
    int end = int(line.size());
    while (start < end && line[start] == u' ')
        ++start;
    while (end > start && line[end - 1] == u' ')
        --end;
    return line.mid(start, end - start);
}

// The command of a line's first word, or -1: an edit-control identifier first, then a name
// from the command table.
int CommandOfWord(const QString& word, const TJexKeyCommands& commands)
{
    if (word.isEmpty())
        return -1;
    int command = -1;
    if (IdentToEditorCommand(word, command))
        return command;
    return commands.FindCommandForName(word);
}

// Reads a macro text into `events` (may be null) and describes its faults in `problems` (may
// be null).
void ReadMacroText(const QString& text, const TJexKeyCommands& commands,
                   std::vector<std::unique_ptr<TSynMacroEvent>>* events, QStringList* problems)
{
    const QStringList lines = SplitLines(text);
    int beginLine = 0;
    bool ended = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = TrimBlanks(lines[i]);
        const int blank = line.indexOf(u' ');
        const QString word = blank < 0 ? line : line.left(blank);
        const int command = CommandOfWord(word, commands);
        QStringList lineProblems;
        if (command < 0) {
            // Without a problem list an unknown line is skipped in silence, and so are the frame
            // words "macro", "begin" and "end". Blank lines are no fault in either mode.
            if (!problems || line.isEmpty())
                continue;
            if (i == 0 && word.compare(QStringLiteral("macro"), Qt::CaseInsensitive) == 0)
                continue;
            // beginLine holds a line number counted from 1, so 0 means that no "begin" was seen. A
            // second "begin", or an "end" before the first one, therefore ends up as an unknown
            // command.
            if (word.compare(QStringLiteral("begin"), Qt::CaseInsensitive) == 0 && !beginLine)
                beginLine = i + 1;
            else if (word.compare(QStringLiteral("end"), Qt::CaseInsensitive) == 0 && beginLine)
                ended = true;
            else
                lineProblems << QStringLiteral("unbekannter Befehl \"%1\"").arg(word);
        } else {
            std::unique_ptr<TSynMacroEvent> event = CreateMacroEvent(command, false, commands);
            // Exactly one blank is removed after the word: "ecChar x" passes "x", and a second
            // blank would be part of the parameter. The event is created even for a mere check,
            // since it judges its own parameters.
            event->InitEventParameters(blank < 0 ? QString() : line.mid(blank + 1),
                                       problems ? &lineProblems : nullptr);
            if (events)
                events->push_back(std::move(event));
        }
        // With a null `problems` nothing is added to lineProblems, so the loop body does not run
        // and the pointer is not dereferenced.
        for (const QString& p : lineProblems)
            *problems << QStringLiteral("Zeile %1: %2").arg(i + 1).arg(p);
    }
    // A missing "end" is reported only after a "begin", so a bare list of commands without a frame
    // passes.
    if (problems && beginLine && !ended)
        *problems << QStringLiteral("Zeile %1: \"end\" fehlt, der Text ist unvollständig")
                         .arg(lines.size());
}

} // namespace

void TSynMacro::AddEvent(std::unique_ptr<TSynMacroEvent> event)
{
    // The macro takes ownership. The event must not be null, as the writers below use each entry
    // without a test.
    m_events.push_back(std::move(event));
}

QString TSynMacro::GetAsString() const
{
    QString text = QStringLiteral("macro ") + m_name + QStringLiteral("\r\nbegin\r\n");
    for (const auto& event : m_events) {
        const QString line = event->GetAsString();
        // An event without a text form leaves no line, so text made here can hold fewer events
        // than the macro; SaveToBytes writes them all.
        if (!line.isEmpty())
            text += QStringLiteral("  ") + line + QStringLiteral("\r\n");
    }
    return text + QStringLiteral("end");
}

void TSynMacro::ReadString(const QString& text)
{
    // The old events go first, so a text without any known command leaves an empty macro and no
    // error.
    m_events.clear();
    ReadMacroText(text, *m_commands, &m_events, nullptr);
}

QStringList CheckMacroText(const QString& text, const TJexKeyCommands& commands)
{
    QStringList problems;
    ReadMacroText(text, commands, nullptr, &problems);
    return problems;
}

QByteArray TSynMacro::SaveToBytes() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream defaults to big-endian, so LoadFromBytes has to make the same setting or counts
    // and commands would be misread.
    stream.setByteOrder(QDataStream::LittleEndian);
    // The count takes four bytes and each command two, so an empty macro is four bytes long and
    // command numbers have to fit in 16 bits.
    stream << qint32(m_events.size());
    for (const auto& event : m_events) {
        stream << quint16(event->EventCommand());
        event->SaveToStream(stream);
    }
    return bytes;
}

bool TSynMacro::LoadFromBytes(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::LittleEndian);
    qint32 count = 0;
    stream >> count;
    // Each event takes at least its command number: a larger count is a broken stream.
    if (stream.status() != QDataStream::Ok || count < 0 || count > bytes.size() / 2)
        return false;
    // Events gather in a local list, so a failure halfway leaves the macro's present events as
    // they were.
    std::vector<std::unique_ptr<TSynMacroEvent>> events;
    for (qint32 i = 0; i < count; ++i) {
        quint16 command = 0;
        stream >> command;
        std::unique_ptr<TSynMacroEvent> event = CreateMacroEvent(command, false, *m_commands);
        // The stream holds no lengths: only the event knows how many bytes belong to it. One that
        // reads too few or too many shifts all that follow.
        event->LoadFromStream(stream);
        if (stream.status() != QDataStream::Ok)
            return false;
        events.push_back(std::move(event));
    }
    // Leftover bytes mean that the count and the data disagree, so the whole stream is refused.
    if (!stream.atEnd())
        return false;
    m_events = std::move(events);
    return true;
}
