// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/TKeyReplaceListItem.h"

#include <QList>
#include <QString>

// The key replacements of one language, in the order of their lines in the language options
// file (section "KeyReplace", lines key text "=" value):
// - The key text is trimmed. "#" alone is the key "#"; "#" and a number is the character of
//   that code (any character of the Basic Multilingual Plane, "#61" is "="; not a number or out
//   of range gives code 0, which typing never produces); any other text gives its first
//   character. A line with an empty key text is skipped.
// - The value is trimmed and read by the key as a prefix (the first line whose key text starts
//   with the key gives it, so "#1" after "#10=x" reads x). An empty value drops the line.
//   "##Complete" (any case) at its start makes a completion key; "##Regex:" (any case) makes a
//   regular-expression entry and is cut off.
class TKeyReplaceList
{
public:
    // Replaces the items with the section's entries. A file that cannot be read or holds
    // binary data (a NUL byte) leaves the list empty: false with the reason in `error`.
    bool LoadFromIni(const QString& fileName, const QString& section, QString* error = nullptr);

    void Clear() { m_items.clear(); }
    void Add(const TKeyReplaceListItem& item) { m_items.append(item); }
    qsizetype Count() const { return m_items.size(); }
    const TKeyReplaceListItem& Get(qsizetype index) const { return m_items.at(index); }
    // The first item whose key is `key` (compared by code), or null.
    const TKeyReplaceListItem* GetKeyReplacementItem(QChar key) const;

    // Every key of a replacing item replaced by its value, item after item in list order
    // (later items see what earlier ones made).
    QString DoKeyReplacementInStr(const QString& text) const;
    // Every value of a replacing item replaced by its key, item after item in list order.
    QString ReverseKeyReplacement(const QString& text) const;

    // The key of a key text as the file holds it.
    static QChar KeyFromText(const QString& keyText);

private:
    QList<TKeyReplaceListItem> m_items;
};
