// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/macros/uJexMacroEvents.h"

#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/util/TBufferCoord.h"
#include "core/util/TJexSet.h"

#include <QIODevice>

namespace {

// These type bytes are part of the binary form: WriteValueString and the search event write them,
// and the readers below accept no others. Changing one makes macros that were already saved
// unreadable.
constexpr quint8 kValueString = 6;
constexpr quint8 kValueLongString = 12;
constexpr quint8 kValueFalse = 8;
constexpr quint8 kValueTrue = 9;

// A length field larger than what is left of the stream marks it as corrupt instead of
// allocating whatever a broken stream claims.
bool LengthFits(QDataStream& stream, qint64 length)
{
    // The length arrives as qint64, so the full range of a 32-bit field stays positive here: a
    // claimed 4000000000 is compared as such with the bytes left instead of wrapping to a negative
    // int.
    if (length < 0 || (stream.device() && length > stream.device()->bytesAvailable())) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

// Returns exactly `length` bytes, or an empty array with the stream status set. A length of 0 also
// gives an empty array but leaves the status alone, so only the status tells failure from an empty
// value.
QByteArray ReadBytes(QDataStream& stream, qint64 length)
{
    if (!LengthFits(stream, length))
        return QByteArray();
    // The buffer may start uninitialized because readRawData fills all of it; after a short read
    // it is thrown away, so unset bytes never reach a caller.
    QByteArray bytes(length, Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(length)) != length) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return QByteArray();
    }
    return bytes;
}

// The string of a file-name event: a 32-bit length that counts a terminating zero byte, the
// UTF-8 bytes and that zero.
void WriteZeroString(QDataStream& stream, const QString& text)
{
    // The length counts UTF-8 bytes, not characters: "ä" takes two bytes, so the field holds 3,
    // followed by those two bytes and the zero. An empty string is written as length 1 and the
    // zero.
    const QByteArray bytes = text.toUtf8();
    stream << quint32(bytes.size() + 1);
    stream.writeRawData(bytes.constData(), int(bytes.size()));
    stream << quint8(0);
}

// Failure and a stored empty string both come back as an empty QString; callers have to look at
// the stream status to tell them apart.
QString ReadZeroString(QDataStream& stream)
{
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok)
        return QString();
    // The writer counts the terminating zero, so the smallest length it produces is 1. A 0 cannot
    // come from it and would leave no terminator to remove.
    if (length == 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    QByteArray bytes = ReadBytes(stream, length);
    if (bytes.isEmpty())
        return QString();
    // Drops the terminator that the length includes: "ab" was stored with length 3, and two bytes
    // remain to be decoded.
    bytes.chop(1);
    return QString::fromUtf8(bytes);
}

// Strings and booleans as a value-typed component stream writes them: a type byte, then for
// strings a one-byte length below 256 bytes or a 32-bit length above, then the UTF-8 bytes.
void WriteValueString(QDataStream& stream, const QString& text)
{
    // The form is chosen by the encoded size, since that is what the length field must hold: 255
    // bytes still fit the one-byte field, 256 need the long form. A text of 200 "ä" has 400 bytes
    // and is therefore written long.
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() < 256)
        stream << kValueString << quint8(bytes.size());
    else
        stream << kValueLongString << quint32(bytes.size());
    stream.writeRawData(bytes.constData(), int(bytes.size()));
}

QString ReadValueString(QDataStream& stream)
{
    quint8 type = 0;
    stream >> type;
    qint64 length = 0;
    // The type byte alone decides how wide the length field is. A short string in the long form is
    // read as well, although WriteValueString does not write one that way.
    if (type == kValueString) {
        quint8 n = 0;
        stream >> n;
        length = n;
    } else if (type == kValueLongString) {
        quint32 n = 0;
        stream >> n;
        length = n;
    } else {
        // Also reached when the stream ended before the type byte. QDataStream keeps the first
        // error it was given, so the earlier ReadPastEnd is not replaced then.
        stream.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    // One check covers both branches: if the length could not be read, `length` means nothing and
    // no bytes may be taken for it.
    if (stream.status() != QDataStream::Ok)
        return QString();
    return QString::fromUtf8(ReadBytes(stream, length));
}

// A boolean has no data after its type byte; the type itself is the value. Any other byte returns
// false and marks the stream corrupt, so the result counts only while the status is Ok.
bool ReadValueBoolean(QDataStream& stream)
{
    quint8 type = 0;
    stream >> type;
    if (type != kValueTrue && type != kValueFalse)
        stream.setStatus(QDataStream::ReadCorruptData);
    return type == kValueTrue;
}

// An integer the way macro texts write numbers: decimal, blanks around it allowed.
bool ReadInt(const QString& text, int& value)
{
    // `value` is written only on success, so a caller can put its default there first, as
    // TSynPositionEvent does with 1. A sign is accepted, which leaves range checks to the caller.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

// Double quotes mark a token inside a problem message. This is not the quoting of macro strings,
// which QuoteMacroString does with single quotes.
QString Quoted(const QString& token)
{
    return QStringLiteral("\"%1\"").arg(token);
}

// A quoted string checked strictly: an opening quote, doubled quotes inside, a single closing
// quote. Returns the position after the closing quote, or -1 after describing the fault.
int CheckQuotedString(const QString& text, QStringList& problems)
{
    // For the text 'it''s' 3 the opening quote is at 0, the pair at 3 and 4 is skipped, and the
    // quote at 6 closes the string; the result is 7, where the repeat count begins.
    const int open = text.indexOf(u'\'');
    // Only blanks may stand before the opening quote; any other text there is reported as a
    // missing string.
    if (open < 0 || !text.left(open).trimmed().isEmpty()) {
        problems << QStringLiteral("Zeichenkette in Hochkommas erwartet: %1").arg(Quoted(text));
        return -1;
    }
    for (int i = open + 1; i < text.size(); ++i) {
        if (text[i] != u'\'')
            continue;
        // Both quotes of a pair are stepped over together. Otherwise the second one would be taken
        // for the closing quote.
        if (i + 1 < text.size() && text[i + 1] == u'\'') {
            ++i;
            continue;
        }
        return i + 1;
    }
    problems << QStringLiteral("Zeichenkette ohne schließendes Hochkomma: %1").arg(Quoted(text));
    return -1;
}

// The lenient reading: the text between the first and the last quote, doubled quotes made
// single; `rest` is what follows the last quote.
QString ReadQuotedString(const QString& text, QString& rest)
{
    // Searching from both ends needs no scan for pairs: in 'it''s' 3 the quotes at 0 and 6 enclose
    // it''s, which becomes it's, and `rest` is " 3".
    const int first = text.indexOf(u'\'');
    const int last = text.lastIndexOf(u'\'');
    // Without any quote the whole text is handed on as `rest`, so the caller still tries it as a
    // repeat count.
    rest = last >= 0 ? text.mid(last + 1) : text;
    if (first < 0 || last <= first)
        return QString();
    return text.mid(first + 1, last - first - 1).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// The separators a search line may use, in the order they are tried; ',' is listed twice on
// purpose (the order is part of the file format).
constexpr char16_t kSeparators[] = {u';',      u',', u':', u'#', u',', u'.', u'?',
                                    u'=',      u')', u'(', u'/', u'&', u'%', u'$',
                                    u'\u00a7', u'"', u'!', u'+', u'-', u'_', u'\x01'};

} // namespace

// The counterpart of ReadQuotedString and CheckQuotedString: it's becomes 'it''s', and an empty
// text becomes two quotes, which both read back as an empty string.
QString QuoteMacroString(const QString& text)
{
    QString doubled = text;
    doubled.replace(QStringLiteral("'"), QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

// ---- TSynMacroEvent

QString TSynMacroEvent::RepeatText() const
{
    // The leading blank belongs to the result, so callers append it directly: a count of 3 gives "
    // 3", and a count of 1 adds nothing to the line.
    return m_repeatCount > 1 ? QStringLiteral(" %1").arg(m_repeatCount) : QString();
}

// The count is reset first, so an event that is read again never keeps its former count when the
// new text has none or a bad one.
void TSynMacroEvent::ReadRepeatCount(const QString& text, QStringList* problems)
{
    m_repeatCount = 1;
    const QString token = text.trimmed();
    if (token.isEmpty())
        return;
    int value = 0;
    // The range is checked on the int before the cast; 256 cast to quint8 would turn into 0 and
    // the event would not play at all.
    if (ReadInt(token, value) && value >= 1 && value <= 255) {
        m_repeatCount = quint8(value);
        return;
    }
    if (problems)
        *problems << QStringLiteral("Wiederholungszahl %1 ist keine Zahl von 1 bis 255")
                         .arg(Quoted(token));
}

// ---- TSynBasicEvent

QString TSynBasicEvent::GetAsString() const
{
    QString ident;
    // A command number without an identifier has no text form. TSynPositionEvent relies on the
    // empty result to write no line either.
    if (!EditorCommandToIdent(m_command, ident))
        return QString();
    return ident + RepeatText();
}

// This command has no parameters, so everything after the command word is taken as the repeat
// count.
void TSynBasicEvent::InitEventParameters(const QString& text, QStringList* problems)
{
    ReadRepeatCount(text, problems);
}

// Keeps only the command; the repeat count stays what it was, 1 for a new event.
void TSynBasicEvent::Initialize(int command, QChar, const QVariant&)
{
    m_command = command;
}

void TSynBasicEvent::LoadFromStream(QDataStream& stream)
{
    quint8 count = 1;
    stream >> count;
    SetRepeatCount(count);
}

void TSynBasicEvent::SaveToStream(QDataStream& stream) const
{
    // RepeatCount returns quint8, which makes this exactly one byte. A wider type would change the
    // binary form and shift the position that TSynPositionEvent writes behind it.
    stream << RepeatCount();
}

void TSynBasicEvent::Playback(ISynMacroTarget* target)
{
    if (!target)
        return;
    // Each repetition is a separate command to the target, with no character and no data.
    for (int i = 0; i < RepeatCount(); ++i)
        target->ExecuteCommand(m_command, QChar(), QVariant());
}

// ---- TSynCharEvent

int TSynCharEvent::EventCommand() const
{
    return ecChar;
}

QString TSynCharEvent::GetAsString() const
{
    // The character is written bare, without quotes, so the reader takes exactly one character as
    // the key before it looks for a count.
    return QStringLiteral("ecChar ") + m_key + RepeatText();
}

void TSynCharEvent::InitEventParameters(const QString& text, QStringList* problems)
{
    // An empty text is a typed blank: the blank itself went with the trimming of the line.
    m_key = text.isEmpty() ? QChar(u' ') : text[0];
    // The count starts right after the key, even without a blank between them: "a 3" is the key a
    // three times, and "55" is the key 5 five times.
    ReadRepeatCount(text.mid(1), problems);
}

void TSynCharEvent::Initialize(int, QChar ch, const QVariant&)
{
    m_key = ch;
}

void TSynCharEvent::LoadFromStream(QDataStream& stream)
{
    quint16 key = 0;
    quint8 count = 1;
    stream >> key >> count;
    m_key = QChar(key);
    SetRepeatCount(count);
}

void TSynCharEvent::SaveToStream(QDataStream& stream) const
{
    // The key is one UTF-16 unit in 16 bits, followed by the count byte; LoadFromStream reads the
    // two in the same order and widths.
    stream << quint16(m_key.unicode()) << RepeatCount();
}

void TSynCharEvent::Playback(ISynMacroTarget* target)
{
    if (!target)
        return;
    for (int i = 0; i < RepeatCount(); ++i)
        target->ExecuteCommand(ecChar, m_key, QVariant());
}

// ---- TSynStringEvent

int TSynStringEvent::EventCommand() const
{
    return ecString;
}

QString TSynStringEvent::GetAsString() const
{
    return QStringLiteral("ecString ") + QuoteMacroString(m_value) + RepeatText();
}

void TSynStringEvent::InitEventParameters(const QString& text, QStringList* problems)
{
    QString rest;
    m_value = ReadQuotedString(text, rest);
    // This pass sets value and count silently. The strict pass below does the reporting, so a bad
    // count is not described twice.
    ReadRepeatCount(rest, nullptr);
    if (problems) {
        const int end = CheckQuotedString(text, *problems);
        // The count is read again from where the strict check ended the string. With 'a' 'b' that
        // is position 3, so 'b' is reported as a bad count, while the lenient pass ran on to the
        // last quote.
        if (end >= 0)
            ReadRepeatCount(text.mid(end), problems);
    }
}

void TSynStringEvent::Initialize(int, QChar, const QVariant& data)
{
    m_value = data.toString();
}

void TSynStringEvent::LoadFromStream(QDataStream& stream)
{
    // The string comes before the count here, whereas TSynPositionEvent stores the count first;
    // the order must match SaveToStream.
    m_value = ReadZeroString(stream);
    quint8 count = 1;
    stream >> count;
    SetRepeatCount(count);
}

void TSynStringEvent::SaveToStream(QDataStream& stream) const
{
    WriteZeroString(stream, m_value);
    stream << RepeatCount();
}

void TSynStringEvent::Playback(ISynMacroTarget* target)
{
    if (!target)
        return;
    // The whole text is repeated, not each character: "ab" with a count of 2 types a, b, a, b.
    for (int i = 0; i < RepeatCount(); ++i)
        for (QChar c : m_value)
            target->ExecuteCommand(ecChar, c, QVariant());
}

// ---- TSynPositionEvent

QString TSynPositionEvent::GetAsString() const
{
    const QString basic = TSynBasicEvent::GetAsString();
    if (basic.isEmpty())
        return QString();
    return basic + QStringLiteral(" (%1, %2)").arg(m_column).arg(m_line) + RepeatText();
}

void TSynPositionEvent::InitEventParameters(const QString& text, QStringList* problems)
{
    // Each search starts behind the previous hit, and a miss is carried on as -1, so `close` is
    // valid only if all three marks occur in this order. In "(5, 10)" they are at 0, 2 and 6,
    // which cuts out "5" and "10".
    const int open = text.indexOf(u'(');
    const int comma = open >= 0 ? text.indexOf(u',', open + 1) : -1;
    const int close = comma >= 0 ? text.indexOf(u')', comma + 1) : -1;
    if (close < 0) {
        // Without a complete position the text is read as a plain command with a count, and the
        // stored position is left as it is.
        TSynBasicEvent::InitEventParameters(text, problems);
        return;
    }
    // The count written before the position repeats the one after it.
    TSynBasicEvent::InitEventParameters(text, nullptr);
    const QString column = text.mid(open + 1, comma - open - 1).trimmed();
    const QString line = text.mid(comma + 1, close - comma - 1).trimmed();
    // ReadInt does not touch its target on failure, so these values remain for a column or line
    // that is no number.
    m_column = 1;
    m_line = 1;
    if (!ReadInt(column, m_column) && problems)
        *problems << QStringLiteral("Spalte %1 ist keine Zahl").arg(Quoted(column));
    if (!ReadInt(line, m_line) && problems)
        *problems << QStringLiteral("Zeilennummer %1 ist keine Zahl").arg(Quoted(line));
    // Reads the leading count only to report a fault in it. The call below sets the count again
    // from the text after the position, so that one decides, giving 1 when nothing follows.
    if (problems && !text.left(open).trimmed().isEmpty())
        ReadRepeatCount(text.left(open), problems);
    ReadRepeatCount(text.mid(close + 1), problems);
}

void TSynPositionEvent::Initialize(int command, QChar ch, const QVariant& data)
{
    TSynBasicEvent::Initialize(command, ch, data);
    if (data.canConvert<TBufferCoord>()) {
        const TBufferCoord pos = data.value<TBufferCoord>();
        SetPosition(pos.Char, pos.Line);
    } else {
        // Data that holds no position is stored as 0, 0, which Playback turns back into an empty
        // QVariant; a position from before is cleared.
        SetPosition(0, 0);
    }
}

void TSynPositionEvent::LoadFromStream(QDataStream& stream)
{
    TSynBasicEvent::LoadFromStream(stream);
    qint32 column = 0;
    qint32 line = 0;
    // The position follows the count byte of the base class as two 32-bit numbers, column first.
    // The fixed qint32 type keeps the width independent of int.
    stream >> column >> line;
    SetPosition(column, line);
}

void TSynPositionEvent::SaveToStream(QDataStream& stream) const
{
    TSynBasicEvent::SaveToStream(stream);
    stream << qint32(m_column) << qint32(m_line);
}

void TSynPositionEvent::Playback(ISynMacroTarget* target)
{
    if (!target)
        return;
    // Only 0 in both fields means "no position"; with a single 0 the coordinate is still passed
    // on. The command is sent once, whatever the repeat count says.
    const QVariant data = (m_column == 0 && m_line == 0)
                              ? QVariant()
                              : QVariant::fromValue(TBufferCoord{m_column, m_line});
    target->ExecuteCommand(Command(), QChar(), data);
}

// ---- TSynJexBasicEvent

TSynJexBasicEvent::TSynJexBasicEvent(int command, const QString& commandText)
    : TSynBasicEvent(command), m_commandText(commandText)
{}

QString TSynJexBasicEvent::GetAsString() const
{
    // An event whose number had no name in the command table cannot be written as a line, because
    // reading finds the command by that name.
    if (m_commandText.isEmpty())
        return QString();
    return m_commandText + RepeatText();
}

void TSynJexBasicEvent::LoadFromStream(QDataStream& stream)
{
    // The command's name is not in the stream; it comes from the constructor, where
    // CreateMacroEvent passes the name it looked up for the number.
    TSynBasicEvent::LoadFromStream(stream);
}

void TSynJexBasicEvent::SaveToStream(QDataStream& stream) const
{
    TSynBasicEvent::SaveToStream(stream);
}

void TSynJexBasicEvent::Playback(ISynMacroTarget* target)
{
    // A missing target does not end playback here, unlike in the edit-control events: the command
    // then goes to OnProcessCommand, so it can run with no document open. With neither of them,
    // nothing happens.
    for (int i = 0; i < RepeatCount(); ++i) {
        if (target)
            target->ExecuteCommand(Command(), QChar(), QVariant());
        else if (OnProcessCommand)
            OnProcessCommand(*this, Command(), QChar(), QVariant());
    }
}

// ---- TSynJexStringEvent

QString TSynJexStringEvent::GetAsString() const
{
    if (CommandText().isEmpty())
        return QString();
    return CommandText() + u' ' + QuoteMacroString(m_value) + RepeatText();
}

void TSynJexStringEvent::InitEventParameters(const QString& text, QStringList* problems)
{
    QString rest;
    m_value = ReadQuotedString(text, rest);
    // The same two passes as in TSynStringEvent: a silent lenient reading first, then the strict
    // check, which reports and reads the count again.
    ReadRepeatCount(rest, nullptr);
    if (problems) {
        const int end = CheckQuotedString(text, *problems);
        if (end >= 0)
            ReadRepeatCount(text.mid(end), problems);
    }
}

void TSynJexStringEvent::Initialize(int command, QChar ch, const QVariant& data)
{
    // Stores the command number only; the command's name stays the one given to the constructor.
    TSynJexBasicEvent::Initialize(command, ch, data);
    m_value = data.toString();
}

void TSynJexStringEvent::LoadFromStream(QDataStream& stream)
{
    // The base class loader is not called, because it would take the first byte of the string's
    // length for the repeat count.
    m_value = ReadZeroString(stream);
    quint8 count = 1;
    stream >> count;
    SetRepeatCount(count);
}

void TSynJexStringEvent::SaveToStream(QDataStream& stream) const
{
    WriteZeroString(stream, m_value);
    stream << RepeatCount();
}

void TSynJexStringEvent::Playback(ISynMacroTarget* target)
{
    for (int i = 0; i < RepeatCount(); ++i) {
        if (target)
            target->ExecuteCommand(Command(), QChar(), m_value);
        else if (OnProcessCommand)
            OnProcessCommand(*this, Command(), QChar(), m_value);
    }
}

// ---- TSynJexSearchReplaceEvent

TSynJexSearchReplaceEvent::TSynJexSearchReplaceEvent(int command, const QString& commandText)
    : TSynJexBasicEvent(command, commandText)
{}

TSynJexSearchReplaceEvent::TSynJexSearchReplaceEvent(int command, const QString& commandText,
                                                     const QString& searchText,
                                                     const QString& replaceText, bool useRegex,
                                                     TSynSearchOptions options)
    : TSynJexBasicEvent(command, commandText), UseRegex(useRegex), ReplaceText(replaceText),
      SearchText(searchText), Options(options)
{}

QString TSynJexSearchReplaceEvent::OptionsText() const
{
    // The binary form stores the options by these names, while the text form stores them as a
    // number.
    return SetToString(SynSearchOptionsType(), Options.Bits());
}

void TSynJexSearchReplaceEvent::SetOptionsText(const QString& text)
{
    // When a name is unknown, the exception leaves before the assignment, so Options keeps its
    // former value.
    Options = TSynSearchOptions::FromBits(StringToSet(SynSearchOptionsType(), text));
}

QChar TSynJexSearchReplaceEvent::GetSeparator() const
{
    // The first candidate that fits wins: for the texts "a;b" and "c,d" both ';' and ',' are
    // taken, so the fields are separated by ':'.
    for (char16_t c : kSeparators)
        if (!SearchText.contains(QChar(c)) && !ReplaceText.contains(QChar(c)))
            return QChar(c);
    return QChar(u'\x01');
}

QString TSynJexSearchReplaceEvent::GetAsString() const
{
    if (CommandText().isEmpty())
        return QString();
    // The separator is also written in front of the first field, which is how the reader learns
    // it. A case-sensitive search with prompt has the options 1 + 128, giving ";true;129;foo;bar"
    // after the name when it uses a regular expression. No repeat count is written.
    const QChar s = GetSeparator();
    // The option values are the bits of the set: ssoMatchCase 1, ssoWholeWord 2, ... ssoPrompt 128.
    return CommandText() + u' ' + s +
           (UseRegex ? QStringLiteral("true") : QStringLiteral("false")) + s +
           QString::number(Options.Bits() & 0xFF) + s + SearchText + s + ReplaceText;
}

// The fields are split exactly at every separator (not as words), so that an empty search
// text stays empty instead of taking the replacement's place.
void TSynJexSearchReplaceEvent::InitEventParameters(const QString& text, QStringList* problems)
{
    if (text.isEmpty()) {
        if (problems)
            *problems << QStringLiteral("Suchangaben fehlen");
        return;
    }
    // The first character is the separator. ";false;0;;bar" gives the fields false, 0, an empty
    // search text and bar.
    const QStringList fields = text.mid(1).split(text[0]);
    // Flag, options and search text are required; only the replacement may be absent. With fewer
    // fields the event stays unchanged.
    if (fields.size() <= 2) {
        if (problems)
            *problems << QStringLiteral("Suchangaben unvollständig: %1").arg(Quoted(text));
        return;
    }
    // Whatever is not "true" counts as false; a word that is neither of the two is reported below.
    UseRegex = fields[0].compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    if (problems && !UseRegex && fields[0].compare(QStringLiteral("false"), Qt::CaseInsensitive))
        *problems << QStringLiteral("%1 ist weder true noch false").arg(Quoted(fields[0]));
    int options = 0;
    if (!ReadInt(fields[1], options)) {
        if (problems)
            *problems << QStringLiteral("Suchoptionen %1 sind keine Zahl").arg(Quoted(fields[1]));
        return;
    }
    // Keeps the eight option bits that GetAsString writes; a number such as 257 is reduced to 1.
    Options = TSynSearchOptions::FromBits(quint64(options) & 0xFF);
    SearchText = fields[2];
    // Three fields are a line without a replacement. Fields after the fourth are ignored and only
    // reported.
    ReplaceText = fields.size() > 3 ? fields[3] : QString();
    if (problems && fields.size() > 4)
        *problems << QStringLiteral("Zu viele Suchangaben: %1").arg(Quoted(text));
}

void TSynJexSearchReplaceEvent::Initialize(int command, QChar ch, const QVariant& data)
{
    TSynJexBasicEvent::Initialize(command, ch, data);
    // Other data leaves texts, flag and options as they were, so values given to the constructor
    // survive.
    if (data.canConvert<TSearchEventData>()) {
        const TSearchEventData search = data.value<TSearchEventData>();
        SearchText = search.SearchText;
        ReplaceText = search.ReplaceText;
        UseRegex = search.UseRegex;
        Options = search.Options;
    }
}

void TSynJexSearchReplaceEvent::LoadFromStream(QDataStream& stream)
{
    // The order of the four values must match SaveToStream; this event stores no repeat count. A
    // failed read stays in the stream status, so one check after the last value is enough.
    SearchText = ReadValueString(stream);
    ReplaceText = ReadValueString(stream);
    UseRegex = ReadValueBoolean(stream);
    const QString options = ReadValueString(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    // An unknown option name is turned into a corrupt stream, so that loading reports it through
    // the status like every other fault and no exception gets out.
    try {
        SetOptionsText(options);
    } catch (const EJexSetError&) {
        stream.setStatus(QDataStream::ReadCorruptData);
    }
}

void TSynJexSearchReplaceEvent::SaveToStream(QDataStream& stream) const
{
    WriteValueString(stream, SearchText);
    WriteValueString(stream, ReplaceText);
    // The flag is a single type byte with nothing after it, as ReadValueBoolean expects.
    stream << (UseRegex ? kValueTrue : kValueFalse);
    WriteValueString(stream, OptionsText());
}

void TSynJexSearchReplaceEvent::Playback(ISynMacroTarget* target)
{
    if (!target)
        return;
    TSearchEventData data;
    data.SearchText = SearchText;
    data.ReplaceText = ReplaceText;
    data.UseRegex = UseRegex;
    data.Options = Options;
    target->ExecuteCommand(Command(), QChar(), QVariant::fromValue(data));
}

// ---- the factory

std::unique_ptr<TSynMacroEvent> CreateMacroEvent(int command, bool recording,
                                                 const TJexKeyCommands& commands)
{
    using namespace ActionName;
    // These commands are tested before the recording check, so positions, characters and strings
    // get their own classes while recording too. The ten marker commands have consecutive numbers,
    // from ecSetMarker0 to ecSetMarker0 + 9.
    if (command == ecGotoXY || command == ecSelGotoXY ||
        (command >= ecSetMarker0 && command <= ecSetMarker0 + 9))
        return std::make_unique<TSynPositionEvent>(command);
    if (command == ecChar)
        return std::make_unique<TSynCharEvent>();
    if (command == ecString)
        return std::make_unique<TSynStringEvent>();
    // While recording, a number above 1000 skips this block and reaches the last return: 1001 then
    // becomes a TSynBasicEvent, which keeps the number but neither name nor data.
    if (!recording && command > 1000) {
        const QString name = commands.FindCommandName(command);
        switch (command) {
        case actFileOpen.Number:
        case actFileSaveAs.Number:
        case actFileExport.Number:
        case actEditInsertFile.Number:
            return std::make_unique<TSynJexStringEvent>(command, name);
        case actFindText.Number:
        case actReplaceText.Number:
            return std::make_unique<TSynJexSearchReplaceEvent>(command, name);
        case actGotoLine.Number: // a position event without a command of its own
            return std::make_unique<TSynPositionEvent>();
        default:
            return std::make_unique<TSynJexBasicEvent>(command, name);
        }
    }
    return std::make_unique<TSynBasicEvent>(command);
}
