// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The language table: each language name with its short name, the stem of the language's own
// files (templates, language options). Short names keep their case ("ADSP21xx", "68HC11").
// Some rows name languages the catalogue does not offer, and two have no short name.

struct TJexLangRow
{
    const char* LanguageName;
    const char* ShortName; // "" for none
};

// The rows in their fixed order.
const TJexLangRow* LangRows(int& count);

// The short name of the first row whose language name equals `languageName` exactly; "" when
// none does.
QString GetLangShort(const QString& languageName);
// The language name of the first row whose short name equals `shortName` exactly; "" when none
// does.
QString GetLangLong(const QString& shortName);
