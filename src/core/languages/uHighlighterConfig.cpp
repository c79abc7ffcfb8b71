// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighterConfig.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/settings/TIniFile.h"
#include "core/util/uJexTools.h"

namespace {
// Shares the section with the attribute names, so no attribute may be called "Filter": the filter
// is written after the attributes and would replace its value.
const QString kFilter = QStringLiteral("Filter");
}

QString AttributeValueText(const TSynHighlighterAttribute& attribute)
{
    // The background comes first, an order ReadAttributeValue relies on: background 255,
    // foreground 128 and style 1 become "255;128;1".
    return QStringLiteral("%1;%2;%3")
        .arg(attribute.Background)
        .arg(attribute.Foreground)
        .arg(attribute.Style);
}

bool ReadAttributeValue(const QString& value, TSynHighlighterAttribute& attribute)
{
    // Empty parts are dropped before the count, so "1;;2;3" still has three fields while "1;;3"
    // has two and is rejected.
    const QStringList fields = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (fields.size() != 3)
        return false;
    int number = 0;
    // Each field is stored only after it was converted, so "x;128;1" keeps the old background but
    // sets foreground and style.
    if (TryStringToInt(fields[0], number))
        attribute.Background = number;
    if (TryStringToInt(fields[1], number))
        attribute.Foreground = number;
    if (TryStringToInt(fields[2], number))
        attribute.Style = number;
    return true;
}

void SaveHighlighterConfig(TIniFile& ini, const TJexCatalogue& catalogue)
{
    // Fills only the TIniFile object; SaveHighlighterConfigFile follows it with UpdateFile, whose
    // result decides success.
    for (const TJexCatalogueEntry& entry : catalogue) {
        const TJexHighlighter& h = *entry.Highlighter;
        for (const TSynHighlighterAttribute& a : h.Attributes())
            ini.WriteString(h.ComponentName(), a.Name, AttributeValueText(a));
        ini.WriteString(h.ComponentName(), kFilter, h.DefaultFilter());
    }
}

void LoadHighlighterConfig(const TIniFile& ini, TJexHighlighter& highlighter)
{
    const QString section = highlighter.ComponentName();
    for (int i = 0; i < highlighter.Attributes().size(); ++i) {
        TSynHighlighterAttribute& a = highlighter.Attribute(i);
        // The default "?" stands for a missing key, which is why a stored "?" also leaves the
        // attribute alone.
        const QString value = ini.ReadString(section, a.Name, QStringLiteral("?"));
        if (value != QLatin1String("?"))
            ReadAttributeValue(value, a);
    }
    highlighter.SetDefaultFilter(ini.ReadString(section, kFilter, highlighter.DefaultFilter()));
}

void LoadAllHighlighterConfigs(const TIniFile& ini, const TJexCatalogue& catalogue)
{
    for (const TJexCatalogueEntry& entry : catalogue)
        LoadHighlighterConfig(ini, *entry.Highlighter);
}

bool SaveHighlighterConfigFile(const QString& fileName, const TJexCatalogue& catalogue,
                               QString& error)
{
    TIniFile ini(fileName);
    SaveHighlighterConfig(ini, catalogue);
    if (ini.UpdateFile())
        return true;
    // Set on failure only; after success `error` keeps what the caller had in it.
    error = ini.ErrorString();
    return false;
}
