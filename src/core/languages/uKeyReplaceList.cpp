// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uKeyReplaceList.h"

#include "core/languages/TIniStrings.h"

#include <QFile>

namespace {
// Every occurrence of `what` replaced by `with` in one pass. QString::replace moves the rest of
// the text for every thousand replacements, which on a text of many megabytes full of
// umlauts takes seconds.
QString ReplaceAll(const QString& text, QStringView what, QStringView with)
{
    // `what` must not be empty: an empty match has no length, so the loop would find the same
    // position forever. Both callers ensure this. Without a match the text is returned as it is,
    // with no copying of characters.
    qsizetype pos = text.indexOf(what);
    if (pos < 0)
        return text;
    QString out;
    // The extra eighth is only an estimate for longer replacements: 8000 characters reserve 9000.
    // The string still grows if that is too little.
    out.reserve(text.size() + (with.size() > what.size() ? text.size() / 8 : 0));
    const QStringView source(text);
    qsizetype from = 0;
    while (pos >= 0) {
        out.append(source.mid(from, pos - from));
        out.append(with);
        // Searching resumes behind the match in the source, so matches do not overlap and inserted
        // text is not searched again: with "aa" as `what`, "aaa" has one replacement and keeps its
        // last "a".
        from = pos + what.size();
        pos = text.indexOf(what, from);
    }
    out.append(source.mid(from));
    return out;
}
} // namespace

QChar TKeyReplaceList::KeyFromText(const QString& keyText)
{
    const QString text = keyText.trimmed();
    if (text.isEmpty())
        return QChar();
    // A lone "#" is the character itself. "#228" goes on to the number and gives "ä", while "abc"
    // gives "a".
    if (!text.startsWith(QLatin1Char('#')) || text.size() == 1)
        return text[0];
    bool ok = false;
    const int code = text.mid(1).trimmed().toInt(&ok);
    // A QChar holds 16 bits, so 65535 is the highest code accepted; "#65536" and "#x" both give
    // the null character.
    if (!ok || code < 0 || code > 0xFFFF)
        return QChar();
    return QChar(static_cast<char16_t>(code));
}

bool TKeyReplaceList::LoadFromIni(const QString& fileName, const QString& section, QString* error)
{
    // Cleared before the first check, so that each failure below leaves an empty list and not the
    // previous language's entries.
    m_items.clear();
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        if (bytes.contains('\0'))
            return fail(QStringLiteral("Die Datei enthält binäre Daten."));
    }
    TIniStrings ini;
    QString loadError;
    if (!ini.LoadFromFile(fileName, loadError))
        return fail(loadError);
    QStringList keys;
    ini.ReadSection(section, keys);
    for (const QString& rawKey : keys) {
        const QString key = rawKey.trimmed();
        // An empty key text (an empty row of the dialog's grid) has no character to replace.
        if (key.isEmpty())
            continue;
        QString value = ini.ReadString(section, key, QString()).trimmed();
        if (value.isEmpty())
            continue;
        TKeyReplaceListItem item;
        item.Key = KeyFromText(key);
        // A completion entry keeps its marker in Value, while a regular expression loses the 8
        // characters of "##Regex:". Blanks after that marker remain, as the trimming came earlier.
        if (value.startsWith(QLatin1String("##Complete"), Qt::CaseInsensitive)) {
            item.Kind = TKeyReplaceKind::Complete;
        } else if (value.startsWith(QLatin1String("##Regex:"), Qt::CaseInsensitive)) {
            item.Kind = TKeyReplaceKind::Regex;
            value.remove(0, 8);
        }
        item.Value = value;
        // An entry whose key gave code 0 is stored as well and counts in Count(); the two
        // replacement methods skip it.
        m_items.append(item);
    }
    return true;
}

const TKeyReplaceListItem* TKeyReplaceList::GetKeyReplacementItem(QChar key) const
{
    for (const TKeyReplaceListItem& item : m_items)
        if (item.Key == key)
            return &item;
    return nullptr;
}

QString TKeyReplaceList::DoKeyReplacementInStr(const QString& text) const
{
    QString result = text;
    // Order matters: with a=b before b=c, the text "a" ends as "c"; with the lines swapped it ends
    // as "b".
    for (const TKeyReplaceListItem& item : m_items) {
        // Code 0 stands for a key text that names no character.
        if (item.Kind == TKeyReplaceKind::Replace && !item.Key.isNull())
            result = ReplaceAll(result, QStringView(&item.Key, 1), item.Value);
    }
    return result;
}

QString TKeyReplaceList::ReverseKeyReplacement(const QString& text) const
{
    QString result = text;
    for (const TKeyReplaceListItem& item : m_items) {
        // Add() accepts items with an empty value, and ReplaceAll cannot search for an empty text,
        // so they are excluded here.
        if (item.Kind == TKeyReplaceKind::Replace && !item.Key.isNull() && !item.Value.isEmpty())
            result = ReplaceAll(result, item.Value, QStringView(&item.Key, 1));
    }
    return result;
}
