// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighters.h"

#include "core/highlight/TJexPlainHighlighter.h"
#include "core/languages/TSynAWKSyn.h"
#include "core/languages/TSynBaanSyn.h"
#include "core/languages/TSynBatSyn.h"
#include "core/languages/TSynCPMSyn.h"
#include "core/languages/TSynCSSyn.h"
#include "core/languages/TSynCacheSyn.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynDfmSyn.h"
#include "core/languages/TSynDmlSyn.h"
#include "core/languages/TSynHTMLSyn.h"
#include "core/languages/TSynIniSyn.h"
#include "core/languages/TSynJScriptSyn.h"
#include "core/languages/TSynJavaSyn.h"
#include "core/languages/TSynMsgSyn.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/TSynPHPSyn.h"
#include "core/languages/TSynPasSyn.h"
#include "core/languages/TSynPerlSyn.h"
#include "core/languages/TSynProgressSyn.h"
#include "core/languages/TSynPythonSyn.h"
#include "core/languages/TSynRubySyn.h"
#include "core/languages/TSynSDDSyn.h"
#include "core/languages/TSynSQLSyn.h"
#include "core/languages/TSynTclTkSyn.h"
#include "core/languages/TSynTeXSyn.h"
#include "core/languages/TSynUNIXShellScriptSyn.h"
#include "core/languages/TSynVBScriptSyn.h"
#include "core/languages/TSynVBSyn.h"
#include "core/languages/TSynXMLSyn.h"
#include "core/languages/uHighlighterProcs.h"

#include <QHash>

#include <functional>

namespace {
using TMaker = std::function<std::unique_ptr<TJexHighlighter>()>;

// The languages with a tokenizer of their own, by component name.
const QHash<QString, TMaker>& Makers()
{
    static const QHash<QString, TMaker> makers{
        {"SynAWKSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynAWKSyn>()); }},
        {"SynBaanSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynBaanSyn>()); }},
        {"SynBatSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynBatSyn>()); }},
        {"SynCacheSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynCacheSyn>()); }},
        {"SynCPMSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynCPMSyn>()); }},
        {"SynCSSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynCSSyn>()); }},
        {"SynCppSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynCppSyn>()); }},
        {"SynDmlSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynDmlSyn>()); }},
        {"SynHTMLSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynHTMLSyn>()); }},
        {"SynDfmSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynDfmSyn>()); }},
        {"SynIniSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynIniSyn>()); }},
        {"SynJScriptSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynJScriptSyn>()); }},
        {"SynJavaSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynJavaSyn>()); }},
        {"SynMsgSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynMsgSyn>()); }},
        {"SynPHPSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPHPSyn>()); }},
        {"SynPasSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPasSyn>()); }},
        {"SynPerlSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPerlSyn>()); }},
        {"SynProgressSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynProgressSyn>()); }},
        {"SynPythonSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPythonSyn>()); }},
        {"SynRubySyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynRubySyn>()); }},
        {"SynSDDSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynSDDSyn>()); }},
        {"SynSQLSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynSQLSyn>()); }},
        {"SynTclTkSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynTclTkSyn>()); }},
        {"SynTeXSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynTeXSyn>()); }},
        {"SynUNIXShellScriptSyn1",
         [] {
             return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynUNIXShellScriptSyn>());
         }},
        {"SynVBScriptSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynVBScriptSyn>()); }},
        {"SynVBSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynVBSyn>()); }},
        {"SynXMLSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynXMLSyn>()); }},
    };
    return makers;
}

// The attributes of a language whose own tokenizer is still to come.
QList<TSynHighlighterAttribute> PlainAttributes()
{
    return {{QStringLiteral("Comment"), clNone, clGreen, TSynHighlighterAttribute::fsItalic},
            {QStringLiteral("Identifier"), clNone, clNone, 0},
            {QStringLiteral("Reserved Word"), clNone, clNone, TSynHighlighterAttribute::fsBold},
            {QStringLiteral("String"), clNone, clBlue, 0},
            {QStringLiteral("Number"), clNone, clRed, 0},
            {QStringLiteral("Space"), clNone, clNone, 0},
            {QStringLiteral("Symbol"), clNone, clNone, 0}};
}
} // namespace

std::vector<std::unique_ptr<TJexHighlighter>> CreateHighlighters()
{
    const QString multiHtml = QStringLiteral("SynMultiSynHTML");
    std::vector<std::unique_ptr<TJexHighlighter>> result;
    size_t multiHtmlIndex = 0;
    for (const TJexCatalogueLanguage& language : CatalogueLanguages()) {
        const QString component = QString::fromLatin1(language.ComponentName);
        if (component == multiHtml) {
            // Made below, once the languages it embeds exist.
            multiHtmlIndex = result.size();
            result.push_back(nullptr);
        } else if (const auto maker = Makers().constFind(component); maker != Makers().constEnd()) {
            result.push_back((*maker)());
        } else {
            result.push_back(std::make_unique<TJexPlainHighlighter>(
                QString::fromLatin1(language.LanguageName), component,
                QString::fromLatin1(language.DefaultFilter), PlainAttributes(),
                QStringLiteral("word 42 (symbol);")));
        }
    }
    // The embedded languages are the shared instances; one still without a tokenizer of its
    // own is left out.
    auto embedded = [&result](const char* component) -> TJexHighlighter* {
        if (!Makers().contains(QString::fromLatin1(component)))
            return nullptr;
        for (const auto& h : result)
            if (h && h->ComponentName() == QLatin1String(component))
                return h.get();
        return nullptr;
    };
    if (multiHtmlIndex < result.size() && !result[multiHtmlIndex])
        result[multiHtmlIndex] =
            std::make_unique<TSynMultiSynHTML>(embedded("SynHTMLSyn1"), embedded("SynJScriptSyn1"),
                                               embedded("SynVBScriptSyn1"), embedded("SynPHPSyn1"));
    return result;
}
