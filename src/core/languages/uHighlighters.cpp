// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighters.h"

#include "core/highlight/TJexPlainHighlighter.h"
#include "core/languages/TSynAWKSyn.h"
#include "core/languages/TSynBatSyn.h"
#include "core/languages/TSynCSSyn.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynDfmSyn.h"
#include "core/languages/TSynIniSyn.h"
#include "core/languages/TSynJScriptSyn.h"
#include "core/languages/TSynJavaSyn.h"
#include "core/languages/TSynPHPSyn.h"
#include "core/languages/TSynPasSyn.h"
#include "core/languages/TSynPerlSyn.h"
#include "core/languages/TSynPythonSyn.h"
#include "core/languages/TSynRubySyn.h"
#include "core/languages/TSynSQLSyn.h"
#include "core/languages/TSynTclTkSyn.h"
#include "core/languages/TSynTeXSyn.h"
#include "core/languages/TSynUNIXShellScriptSyn.h"
#include "core/languages/TSynVBScriptSyn.h"
#include "core/languages/TSynVBSyn.h"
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
        {"SynBatSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynBatSyn>()); }},
        {"SynCSSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynCSSyn>()); }},
        {"SynCppSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynCppSyn>()); }},
        {"SynDfmSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynDfmSyn>()); }},
        {"SynIniSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynIniSyn>()); }},
        {"SynJScriptSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynJScriptSyn>()); }},
        {"SynJavaSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynJavaSyn>()); }},
        {"SynPHPSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPHPSyn>()); }},
        {"SynPasSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPasSyn>()); }},
        {"SynPerlSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPerlSyn>()); }},
        {"SynPythonSyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynPythonSyn>()); }},
        {"SynRubySyn1",
         [] { return std::unique_ptr<TJexHighlighter>(std::make_unique<TSynRubySyn>()); }},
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
    std::vector<std::unique_ptr<TJexHighlighter>> result;
    for (const TJexCatalogueLanguage& language : CatalogueLanguages()) {
        const QString component = QString::fromLatin1(language.ComponentName);
        if (const auto maker = Makers().constFind(component); maker != Makers().constEnd()) {
            result.push_back((*maker)());
        } else {
            result.push_back(std::make_unique<TJexPlainHighlighter>(
                QString::fromLatin1(language.LanguageName), component,
                QString::fromLatin1(language.DefaultFilter), PlainAttributes(),
                QStringLiteral("word 42 (symbol);")));
        }
    }
    return result;
}
