// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uJexTools.h"

#include "core/util/TJexStringList.h"
#include "core/util/uJexCodecs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

// ---- Files and paths -------------------------------------------------------------------------

namespace {
// Provides helpers for paths, numbers, words, lists and program arguments that work only on their
// parameters and the process environment. GetApplicationPath tries its candidate folders in a
// fixed order and closes the chosen one with MakePath. TryStringToInt, StringToInt and IntVal
// share ParseNumber, a scanner that moves a position forward, and differ in what they accept
// around the number. ExtractWord builds on WordPosition, whose result 0 means that there is no
// such word.
QString ExecutableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot name the folder, so the link to the running
    // executable is resolved instead.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}
} // namespace

QString GetApplicationPath()
{
    // A value of blanks alone counts as unset. A relative one is resolved against the current
    // folder.
    const QString home = qEnvironmentVariable("JEXEDITOR_HOME").trimmed();
    if (!home.isEmpty()) {
        QDir().mkpath(home);
        // cleanPath drops a closing slash, so MakePath has to come last.
        return MakePath(QDir::cleanPath(QDir(home).absolutePath()));
    }
    const QString exeDir = ExecutableDir();
    if (!exeDir.isEmpty() && QFileInfo::exists(exeDir + QStringLiteral("/jexeditor.ini")) &&
        QFileInfo(exeDir).isWritable())
        return MakePath(exeDir);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/jexeditor");
    QDir().mkpath(config);
    return MakePath(config);
}

QString MakePath(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString ExtractFileNameWithoutExt(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) takes the whole text. Only the last
    // extension goes: "/x/a.tar.gz" gives "a.tar".
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString ExtractFileNamePath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A point inside a folder name is no extension: in "/a.b/c" the point is at 2 and the slash at
    // 4, so the path stays whole.
    return dot > slash ? path.left(dot) : path;
}

QString WithoutQuotes(const QString& text)
{
    QString s = text;
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    return s;
}

QString AbsoluteFileName(const QString& name)
{
    // An empty name needs its own case because resolving it would yield the current folder.
    return name.isEmpty() ? name : QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

// ---- Numbers and characters ------------------------------------------------------------------

namespace {
// Parses an optional sign and a decimal or "$"/"0x" hexadecimal number from `s` at `pos`.
// Returns false when no digit follows; `pos` ends after the last digit taken. Hexadecimal
// numbers are 32-bit words (so "$FFFFFFFF" is -1), decimal ones must fit an int.
bool ParseNumber(const QString& s, int& pos, int& value)
{
    bool negative = false;
    if (pos < s.size() && (s[pos] == QLatin1Char('+') || s[pos] == QLatin1Char('-'))) {
        negative = s[pos] == QLatin1Char('-');
        ++pos;
    }
    int base = 10;
    if (pos < s.size() && s[pos] == QLatin1Char('$')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < s.size() && s[pos] == QLatin1Char('0') &&
               (s[pos + 1] == QLatin1Char('x') || s[pos + 1] == QLatin1Char('X'))) {
        base = 16;
        pos += 2;
    }
    const int start = pos;
    quint64 acc = 0;
    bool overflow = false;
    while (pos < s.size()) {
        // digitValue also knows the digits of other scripts, so characters beyond ASCII are ruled
        // out first.
        const int digit = s[pos].unicode() < 128 ? QChar(s[pos]).digitValue() : -1;
        int d = digit;
        if (base == 16 && d < 0) {
            const char16_t c = s[pos].toLower().unicode();
            if (c >= u'a' && c <= u'f')
                d = 10 + (c - u'a');
        }
        if (d < 0 || d >= base)
            break;
        acc = acc * base + d;
        // The flag stays set once raised, so a later wrap of the 64-bit accumulator on a very long
        // number cannot make it look valid. The loop still runs on to consume all the digits.
        if (acc > 0xFFFFFFFFull)
            overflow = true;
        ++pos;
    }
    if (pos == start || overflow)
        return false;
    if (base == 16) {
        const auto word = static_cast<qint32>(static_cast<quint32>(acc));
        value = negative ? -word : word;
        return true;
    }
    // The sign is applied in 64 bits before the range test, so "-2147483648" is accepted while
    // "2147483648" is refused.
    const qint64 signedValue = negative ? -static_cast<qint64>(acc) : static_cast<qint64>(acc);
    if (signedValue < std::numeric_limits<int>::min() ||
        signedValue > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(signedValue);
    return true;
}
} // namespace

bool TryStringToInt(const QString& text, int& value)
{
    const QString s = text.trimmed();
    int pos = 0;
    int v = 0;
    // The position must have reached the end, so "12ab" fails here although ParseNumber succeeds
    // with 12. The caller's value is left untouched on failure.
    if (!ParseNumber(s, pos, v) || pos != s.size())
        return false;
    value = v;
    return true;
}

int StringToInt(const QString& text, int def)
{
    int v = def;
    return TryStringToInt(text, v) ? v : def;
}

void IntVal(const QString& text, int& value)
{
    value = 0;
    if (text.isEmpty())
        return;
    int end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    const QString s = text.left(end);
    int pos = 0;
    while (pos < s.size() && s[pos] == QLatin1Char(' '))
        ++pos;
    int v = 0;
    // Unlike TryStringToInt, this ignores where the scan ended, so text after the number does no
    // harm. A number out of range leaves 0, not a truncated value.
    if (ParseNumber(s, pos, v))
        value = v;
}

bool NumericOnly(QChar& key)
{
    if (key == QLatin1Char('\b') || key == QLatin1Char(' ') ||
        (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        return true;
    key = QChar(0);
    return false;
}

QChar UpCaseChar(QChar c)
{
    const QString up = QLocale::system().toUpper(QString(c));
    // Upper case can be longer than one character: "ß" becomes "SS". The single-character mapping
    // is used then, since only one QChar can be returned.
    return up.size() == 1 ? up[0] : c.toUpper();
}

QString OemToStr(const QByteArray& text)
{
    return uJexCodecs::DecodeCp850(text);
}

int StrCharLength(const QChar* p)
{
    return (p && p[0].isHighSurrogate() && p[1].isLowSurrogate()) ? 2 : 1;
}

int JexCharLength(const QString& text, int position)
{
    // Converts the 1-based position to an index. A lone surrogate, or a high one at the end of the
    // text, counts as 1.
    const int i = position - 1;
    if (i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
        return 2;
    return 1;
}

// ---- Text ------------------------------------------------------------------------------------

TJexCharSet::TJexCharSet(const char* chars)
{
    for (const char* p = chars; p && *p; ++p)
        m_bits.set(static_cast<unsigned char>(*p));
}

TJexCharSet::TJexCharSet(const QString& chars)
{
    for (const QChar c : chars)
        Include(c);
}

int WordCount(const QString& text, const TJexCharSet& delimiters)
{
    int count = 0;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && delimiters.Contains(text[i]))
            ++i;
        // Delimiters at the end of the text lead here with i == n and must not count as a word:
        // "a,,b," gives 2.
        if (i < n)
            ++count;
        while (i < n && !delimiters.Contains(text[i]))
            ++i;
    }
    return count;
}

int WordPosition(int n, const QString& text, const TJexCharSet& delimiters)
{
    int count = 0;
    int i = 0;
    const int len = text.size();
    // With n = 0 the loop never starts and the result is 0; a negative n is never matched and also
    // ends in 0.
    while (i < len && count != n) {
        while (i < len && delimiters.Contains(text[i]))
            ++i;
        if (i < len) {
            ++count;
            // Returns before the word is skipped, while i is still at its first character: for n =
            // 2 in "ab,cd" i is 3 and the result 4.
            if (count == n)
                return i + 1;
        }
        while (i < len && !delimiters.Contains(text[i]))
            ++i;
    }
    return 0;
}

QString ExtractWord(int n, const QString& text, const TJexCharSet& delimiters)
{
    const int pos = WordPosition(n, text, delimiters);
    if (pos == 0)
        return QString();
    // Back to a 0-based index: position 4 in "ab,cd" starts at 3, the scan stops at 5, and mid(3,
    // 2) gives "cd".
    int end = pos - 1;
    while (end < text.size() && !delimiters.Contains(text[end]))
        ++end;
    return text.mid(pos - 1, end - (pos - 1));
}

QString CapitalizeString(const QString& text)
{
    if (text.isEmpty())
        return text;
    static const QString separators = QStringLiteral("\n\r (),-.:;[]_{|}");
    // Character by character, so that the length never changes ("ß" stays one character).
    QString s = text;
    for (QChar& c : s)
        c = c.toLower();
    s[0] = s[0].toUpper();
    // The bound i + 1 keeps a separator at the very end from reaching past the text. "jean-luc"
    // becomes "Jean-Luc".
    for (int i = 0; i + 1 < s.size(); ++i)
        if (separators.contains(s[i]))
            s[i + 1] = s[i + 1].toUpper();
    return s;
}

bool JexStartsText(const QString& prefix, const QString& text)
{
    return text.size() >= prefix.size() &&
           QStringView(text).left(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

QString FillEmptyDefault(const QString& text, const QString& def)
{
    const QString t = text.trimmed();
    // Only the text is trimmed; the default is returned exactly as passed.
    return t.isEmpty() ? def : t;
}

void RemoveEmptyEntriesFromStringList(QStringList& list)
{
    // Runs backwards because removeAt shifts the later entries down; going forwards would skip the
    // entry after each removed one.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.at(i).trimmed().isEmpty())
            list.removeAt(i);
}

void DelimitedStringToStringList(QChar delimiter, const QString& text, QStringList& list)
{
    TJexStringList helper;
    // The delimiter is set before the text is handed over, so that the text is split by it.
    // StringListToDelimitedString uses the same helper class for the way back.
    helper.SetDelimiter(delimiter);
    helper.SetDelimitedText(text);
    list = helper;
}

QString StringListToDelimitedString(QChar delimiter, const QStringList& list)
{
    TJexStringList helper;
    helper.SetDelimiter(delimiter);
    helper.Assign(list);
    return helper.GetDelimitedText();
}

void WorkCommandLine(const QStringList& arguments,
                     const std::function<void(const QString&)>& callback)
{
    // Calling an empty std::function would throw.
    if (!callback)
        return;
    for (const QString& arg : arguments) {
        // The upper-case copy serves the comparison only; the callback receives the argument in
        // its original spelling.
        const QString up = arg.toUpper();
        if (up == QLatin1String("-EMBEDDING") || up == QLatin1String("/REGSERVER") ||
            up == QLatin1String("/UNREGSERVER"))
            continue;
        callback(arg);
    }
}
