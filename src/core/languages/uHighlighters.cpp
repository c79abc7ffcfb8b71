// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighters.h"

#include "core/highlight/TJexPlainHighlighter.h"
#include "core/languages/TSynADSP21xxSyn.h"
#include "core/languages/TSynAWKSyn.h"
#include "core/languages/TSynAsmSyn.h"
#include "core/languages/TSynAutoItSyn.h"
#include "core/languages/TSynBaanSyn.h"
#include "core/languages/TSynBatSyn.h"
#include "core/languages/TSynCACSyn.h"
#include "core/languages/TSynCPMSyn.h"
#include "core/languages/TSynCSSyn.h"
#include "core/languages/TSynCacheSyn.h"
#include "core/languages/TSynCobolSyn.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynDfmSyn.h"
#include "core/languages/TSynDmlSyn.h"
#include "core/languages/TSynFortranSyn.h"
#include "core/languages/TSynFoxproSyn.h"
#include "core/languages/TSynGWScriptSyn.h"
#include "core/languages/TSynGalaxySyn.h"
#include "core/languages/TSynHC11Syn.h"
#include "core/languages/TSynHTMLSyn.h"
#include "core/languages/TSynHaskellSyn.h"
#include "core/languages/TSynIdlSyn.h"
#include "core/languages/TSynInformSyn.h"
#include "core/languages/TSynIniSyn.h"
#include "core/languages/TSynInnoSyn.h"
#include "core/languages/TSynJScriptSyn.h"
#include "core/languages/TSynJavaSyn.h"
#include "core/languages/TSynKixSyn.h"
#include "core/languages/TSynM3Syn.h"
#include "core/languages/TSynModelicaSyn.h"
#include "core/languages/TSynMsgSyn.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/TSynPHPSyn.h"
#include "core/languages/TSynPasSyn.h"
#include "core/languages/TSynPerlSyn.h"
#include "core/languages/TSynProgressSyn.h"
#include "core/languages/TSynPythonSyn.h"
#include "core/languages/TSynRubySyn.h"
#include "core/languages/TSynSDDSyn.h"
#include "core/languages/TSynSMLSyn.h"
#include "core/languages/TSynSQLSyn.h"
#include "core/languages/TSynTclTkSyn.h"
#include "core/languages/TSynTeXSyn.h"
#include "core/languages/TSynUNIXShellScriptSyn.h"
#include "core/languages/TSynUnrealSyn.h"
#include "core/languages/TSynVBScriptSyn.h"
#include "core/languages/TSynVBSyn.h"
#include "core/languages/TSynXMLSyn.h"
#include "core/languages/uHighlighterProcs.h"

#include <QHash>

namespace {
using TMaker = std::unique_ptr<TJexHighlighter> (*)();

// Wraps the construction of one highlighter class in a plain function, so that classes of
// different types share the single pointer type TMaker and can sit in one table. The new object
// converts to the base pointer on return, which requires T to derive from TJexHighlighter and to
// be constructible without arguments. CreateHighlighters calls the function later, so naming a
// class in the table creates no object.
template <class T> std::unique_ptr<TJexHighlighter> Make()
{
    return std::make_unique<T>();
}

// The languages with a tokenizer of their own, by component name.
const QHash<QString, TMaker>& Makers()
{
    // Built on the first call and shared by later ones. A key has to equal the catalogue's
    // component name letter for letter: a mistyped key raises no error, the language just falls
    // through to the plain highlighter. SynMultiSynHTML has no row because it is constructed from
    // four other highlighters, which a maker without parameters cannot supply.
    static const QHash<QString, TMaker> makers{
        {"SynBaanSyn1", &Make<TSynBaanSyn>},
        {"SynCacheSyn1", &Make<TSynCacheSyn>},
        {"SynCPMSyn1", &Make<TSynCPMSyn>},
        {"SynDmlSyn1", &Make<TSynDmlSyn>},
        {"SynMsgSyn1", &Make<TSynMsgSyn>},
        {"SynProgressSyn1", &Make<TSynProgressSyn>},
        {"SynSDDSyn1", &Make<TSynSDDSyn>},
        {"SynADSP21xxSyn1", &Make<TSynADSP21xxSyn>},
        {"SynAWKSyn1", &Make<TSynAWKSyn>},
        {"SynAutoItSyn1", &Make<TSynAutoItSyn>},
        {"SynAsmSyn1", &Make<TSynAsmSyn>},
        {"SynBatSyn1", &Make<TSynBatSyn>},
        {"SynCACSyn1", &Make<TSynCACSyn>},
        {"SynCSSyn1", &Make<TSynCSSyn>},
        {"SynCobolSyn1", &Make<TSynCobolSyn>},
        {"SynCppSyn1", &Make<TSynCppSyn>},
        {"SynGalaxySyn1", &Make<TSynGalaxySyn>},
        {"SynGWScriptSyn1", &Make<TSynGWScriptSyn>},
        {"SynHC11Syn1", &Make<TSynHC11Syn>},
        {"SynHTMLSyn1", &Make<TSynHTMLSyn>},
        {"SynDfmSyn1", &Make<TSynDfmSyn>},
        {"SynFortranSyn1", &Make<TSynFortranSyn>},
        {"SynFoxproSyn1", &Make<TSynFoxproSyn>},
        {"SynHaskellSyn1", &Make<TSynHaskellSyn>},
        {"SynIdlSyn1", &Make<TSynIdlSyn>},
        {"SynIniSyn1", &Make<TSynIniSyn>},
        {"SynInformSyn1", &Make<TSynInformSyn>},
        {"SynInnoSyn1", &Make<TSynInnoSyn>},
        {"SynJScriptSyn1", &Make<TSynJScriptSyn>},
        {"SynJavaSyn1", &Make<TSynJavaSyn>},
        {"SynKixSyn1", &Make<TSynKixSyn>},
        {"SynM3Syn1", &Make<TSynM3Syn>},
        {"SynModelicaSyn1", &Make<TSynModelicaSyn>},
        {"SynPHPSyn1", &Make<TSynPHPSyn>},
        {"SynPasSyn1", &Make<TSynPasSyn>},
        {"SynPerlSyn1", &Make<TSynPerlSyn>},
        {"SynPythonSyn1", &Make<TSynPythonSyn>},
        {"SynRubySyn1", &Make<TSynRubySyn>},
        {"SynSMLSyn1", &Make<TSynSMLSyn>},
        {"SynSQLSyn1", &Make<TSynSQLSyn>},
        {"SynTclTkSyn1", &Make<TSynTclTkSyn>},
        {"SynTeXSyn1", &Make<TSynTeXSyn>},
        {"SynUNIXShellScriptSyn1", &Make<TSynUNIXShellScriptSyn>},
        {"SynUnrealSyn1", &Make<TSynUnrealSyn>},
        {"SynVBScriptSyn1", &Make<TSynVBScriptSyn>},
        {"SynVBSyn1", &Make<TSynVBSyn>},
        {"SynXMLSyn1", &Make<TSynXMLSyn>},
    };
    return makers;
}

// The attributes of the plain highlighter a catalogue language gets when it has no maker
// above (every language has one today; a new catalogue row without a class still works).
QList<TSynHighlighterAttribute> PlainAttributes()
{
    // Keep the names distinct, since attributes are saved to and restored from a backup by name.
    // The list is built anew on each call, so plain highlighters do not start from a common
    // object.
    return {{QStringLiteral("Comment"), clNone, clGreen, TSynHighlighterAttribute::fsItalic},
            {QStringLiteral("Identifier"), clNone, clNone, 0},
            {QStringLiteral("Reserved Word"), clNone, clNone, TSynHighlighterAttribute::fsBold},
            {QStringLiteral("String"), clNone, clBlue, 0},
            {QStringLiteral("Number"), clNone, clRed, 0},
            {QStringLiteral("Space"), clNone, clNone, 0},
            {QStringLiteral("Symbol"), clNone, clNone, 0}};
}
} // namespace

// Works in two passes. The loop pushes exactly one entry per catalogue language, so entry i
// belongs to catalogue row i; the step after it fills the one slot that had to wait for the
// others. A new branch in the loop must push exactly one entry too, or the later languages shift
// against the catalogue.
std::vector<std::unique_ptr<TJexHighlighter>> CreateHighlighters()
{
    const QString multiHtml = QStringLiteral("SynMultiSynHTML");
    std::vector<std::unique_ptr<TJexHighlighter>> result;
    // Zero is also a valid position, so this value alone does not tell whether the row was met.
    // The null test on the slot after the loop decides that.
    size_t multiHtmlIndex = 0;
    for (const TJexCatalogueLanguage& language : CatalogueLanguages()) {
        const QString component = QString::fromLatin1(language.ComponentName);
        if (component == multiHtml) {
            // Made below, once the languages it embeds exist.
            multiHtmlIndex = result.size();
            // The empty pointer reserves the place in catalogue order. If this row is the fifth,
            // multiHtmlIndex becomes 4 and the next language still lands at 5.
            result.push_back(nullptr);
        } else if (const auto maker = Makers().constFind(component); maker != Makers().constEnd()) {
            // The iterator points at the table's value, a function pointer, hence the dereference
            // before the call. Each call yields a new instance, so two calls of CreateHighlighters
            // share no highlighters.
            result.push_back((*maker)());
        } else {
            // The fallback carries the catalogue's own name, component name and filter, so it can
            // still be found by component name like the others.
            result.push_back(std::make_unique<TJexPlainHighlighter>(
                QString::fromLatin1(language.LanguageName), component,
                QString::fromLatin1(language.DefaultFilter), PlainAttributes(),
                QStringLiteral("word 42 (symbol);")));
        }
    }
    // The embedded languages are the shared instances; one without a tokenizer of its own
    // would be left out.
    auto embedded = [&result](const char* component) -> TJexHighlighter* {
        // A plain fallback has the same component name as the language it stands in for, so the
        // search below would find it. Asking the maker table first turns that case into null.
        if (!Makers().contains(QString::fromLatin1(component)))
            return nullptr;
        // The multi-language slot is still null while this runs, hence the test of h before its
        // use. The pointer handed out is not owning: the object stays the property of result.
        for (const auto& h : result)
            if (h && h->ComponentName() == QLatin1String(component))
                return h.get();
        return nullptr;
    };
    // The bounds test covers an empty catalogue, where index 0 does not exist. The null test
    // covers a catalogue without the multi-language row: the index is then still 0, but entry 0
    // holds a finished highlighter that must not be overwritten.
    if (multiHtmlIndex < result.size() && !result[multiHtmlIndex])
        result[multiHtmlIndex] =
            std::make_unique<TSynMultiSynHTML>(embedded("SynHTMLSyn1"), embedded("SynJScriptSyn1"),
                                               embedded("SynVBScriptSyn1"), embedded("SynPHPSyn1"));
    // Returning the vector leaves the highlighters where they are on the heap, so the raw pointers
    // passed to the combined highlighter stay valid. They do so only as long as the owner keeps
    // those four entries alive.
    return result;
}
