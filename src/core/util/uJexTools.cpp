// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uJexTools.h"

#include "core/settings/TIniFile.h"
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
QString ExecutableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}
} // namespace

QString GetApplicationPath()
{
    const QString home = qEnvironmentVariable("JEXEDITOR_HOME").trimmed();
    if (!home.isEmpty()) {
        QDir().mkpath(home);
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
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString ExtractFileNamePath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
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
    while (i < len && count != n) {
        while (i < len && delimiters.Contains(text[i]))
            ++i;
        if (i < len) {
            ++count;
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
    return t.isEmpty() ? def : t;
}

void RemoveEmptyEntriesFromStringList(QStringList& list)
{
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.at(i).trimmed().isEmpty())
            list.removeAt(i);
}

void DelimitedStringToStringList(QChar delimiter, const QString& text, QStringList& list)
{
    TJexStringList helper;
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
    if (!callback)
        return;
    for (const QString& arg : arguments) {
        const QString up = arg.toUpper();
        if (up == QLatin1String("-EMBEDDING") || up == QLatin1String("/REGSERVER") ||
            up == QLatin1String("/UNREGSERVER"))
            continue;
        callback(arg);
    }
}

// ---- Settings files --------------------------------------------------------------------------

QString ReadEmptyIniString(const TIniFile* ini, const QString& section, const QString& key,
                           const QString& def)
{
    if (!ini)
        return def;
    return FillEmptyDefault(ini->ReadString(section, key, def), def);
}

void IniWriteSet(TIniFile* ini, const QString& section, const QString& key,
                 const TJexSetProperties* component, const QString& property)
{
    if (!ini || !component)
        return;
    const TJexSetProperties::Entry& p = component->Property(property);
    ini->WriteString(section, key, SetToString(*p.Type, *p.Bits));
}

void IniReadSet(const TIniFile* ini, const QString& section, const QString& key,
                const TJexSetProperties* component, const QString& property)
{
    if (!ini || !component)
        return;
    const TJexSetProperties::Entry& p = component->Property(property);
    const QString value = ini->ReadString(section, key, SetToString(*p.Type, *p.Bits)).trimmed();
    if (value.isEmpty())
        return;
    *p.Bits = StringToSet(*p.Type, value);
}

namespace {
QStringList SplitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (t.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}
} // namespace

void IniSaveStringAsList(TIniFile* ini, const QString& section, const QString& name,
                         const QString& text)
{
    if (!ini)
        return;
    const QStringList lines = SplitLines(text);
    ini->WriteInteger(section, name + QStringLiteral("_Count"), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        ini->WriteString(section, name + QString::number(i), lines.at(i));
}

int IniLastNumberedKey(const TIniFile* ini, const QString& section, const QString& name, int count)
{
    if (!ini)
        return -1;
    int last = -1;
    for (const QString& key : ini->ReadSection(section)) {
        if (!JexStartsText(name, key) || key.size() == name.size())
            continue;
        const QString digits = key.mid(name.size());
        int index = -1;
        bool ok = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        if (ok && TryStringToInt(digits, index) && index < count)
            last = std::max(last, index);
    }
    return last;
}

QString IniLoadStringAsList(const TIniFile* ini, const QString& section, const QString& name)
{
    if (!ini)
        return QString();
    const int count = ini->ReadInteger(section, name + QStringLiteral("_Count"), 0);
    const int last = IniLastNumberedKey(ini, section, name, count);
    QString text;
    for (int i = 0; i <= last; ++i)
        text +=
            ini->ReadString(section, name + QString::number(i), QString()) + QStringLiteral("\r\n");
    return text;
}

void SaveDockableControlToIni(TIniFile* ini, const QString& section, const QString& name,
                              const TJexDockableState* state)
{
    if (!ini || !state || name.isEmpty())
        return;
    ini->WriteBool(section, name + QStringLiteral("_Floating"), state->Floating);
    ini->WriteInteger(section, name + QStringLiteral("_Left"), state->Left);
    ini->WriteInteger(section, name + QStringLiteral("_Top"), state->Top);
    ini->WriteInteger(section, name + QStringLiteral("_Height"), state->Height);
    ini->WriteInteger(section, name + QStringLiteral("_Width"), state->Width);
    ini->WriteBool(section, name + QStringLiteral("_Visible"), state->Visible);
}

bool LoadDockableControlFromIni(const TIniFile* ini, const QString& section, const QString& name,
                                TJexDockableState& state)
{
    if (!ini || name.isEmpty())
        return false;
    const bool floating = ini->ReadBool(section, name + QStringLiteral("_Floating"), false);
    const int left = ini->ReadInteger(section, name + QStringLiteral("_Left"), -1);
    const int top = ini->ReadInteger(section, name + QStringLiteral("_Top"), -1);
    if (left < 0 || top < 0)
        return false;
    state.Floating = floating;
    state.Left = left;
    state.Top = top;
    state.Height = ini->ReadInteger(section, name + QStringLiteral("_Height"), state.Height);
    state.Width = ini->ReadInteger(section, name + QStringLiteral("_Width"), state.Width);
    state.Visible = ini->ReadBool(section, name + QStringLiteral("_Visible"), state.Visible);
    return true;
}

// ---- Messages --------------------------------------------------------------------------------

QString JexApplicationTitle()
{
    return QStringLiteral("Jex Editor");
}

QString JexMessageDlgCaption(TMsgDlgType kind, bool withTitle)
{
    QString word;
    switch (kind) {
    case mtWarning:
        word = QStringLiteral("Warnung");
        break;
    case mtError:
        word = QStringLiteral("Fehler");
        break;
    case mtInformation:
        word = QStringLiteral("Information");
        break;
    case mtConfirmation:
        word = QStringLiteral("Bestätigung");
        break;
    case mtCustom:
        return JexApplicationTitle();
    }
    return withTitle ? JexApplicationTitle() + QStringLiteral(" - ") + word : word;
}

TJexMsgButtons JexMessageDlgButtons(int buttons)
{
    const auto has = [buttons](int b) { return (buttons & b) != 0; };
    if (has(mbYes) && has(mbNo) && has(mbCancel))
        return TJexMsgButtons::YesNoCancel;
    if (has(mbYes) || has(mbNo))
        return TJexMsgButtons::YesNo;
    if (has(mbOK) && has(mbCancel))
        return TJexMsgButtons::OKCancel;
    if (has(mbAbort) && has(mbRetry) && has(mbIgnore))
        return TJexMsgButtons::AbortRetryIgnore;
    if (has(mbRetry) && has(mbCancel))
        return TJexMsgButtons::RetryCancel;
    return TJexMsgButtons::OK;
}

QString NichtDaText()
{
    return QStringLiteral("Diese Funktion ist in dieser Version\r\nnoch nicht verfügbar.");
}
