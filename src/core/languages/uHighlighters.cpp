// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighters.h"

#include "core/highlight/TJexPlainHighlighter.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynIniSyn.h"
#include "core/languages/uHighlighterProcs.h"

namespace {
// The attributes of a language whose own tokenizer is still to come.
QList<TSynHighlighterAttribute> PlainAttributes()
{
    return {{QStringLiteral("Comment"), clNone, 0x800000, TSynHighlighterAttribute::fsItalic},
            {QStringLiteral("Identifier"), clNone, clNone, 0},
            {QStringLiteral("Reserved Word"), clNone, clNone, TSynHighlighterAttribute::fsBold},
            {QStringLiteral("String"), clNone, clNone, 0},
            {QStringLiteral("Number"), clNone, 0x800000, 0},
            {QStringLiteral("Space"), clNone, clNone, 0},
            {QStringLiteral("Symbol"), clNone, clNone, 0}};
}
} // namespace

std::vector<std::unique_ptr<TJexHighlighter>> CreateHighlighters()
{
    std::vector<std::unique_ptr<TJexHighlighter>> result;
    for (const TJexCatalogueLanguage& language : CatalogueLanguages()) {
        const QString component = QString::fromLatin1(language.ComponentName);
        if (component == QLatin1String("SynCppSyn1")) {
            result.push_back(std::make_unique<TSynCppSyn>());
        } else if (component == QLatin1String("SynIniSyn1")) {
            result.push_back(std::make_unique<TSynIniSyn>());
        } else {
            result.push_back(std::make_unique<TJexPlainHighlighter>(
                QString::fromLatin1(language.LanguageName), component,
                QString::fromLatin1(language.DefaultFilter), PlainAttributes(),
                QStringLiteral("word 42 (symbol);")));
        }
    }
    return result;
}
