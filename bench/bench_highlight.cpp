// SPDX-License-Identifier: GPL-3.0-or-later
// Tokenizer throughput: every line of a ~20 MB C-like text tokenized with the carried state,
// as a full rescan after loading a file does. Lines are found once, outside the timing.
#include "core/highlight/TJexPlainHighlighter.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynHTMLSyn.h"
#include "core/languages/TSynIniSyn.h"
#include "core/languages/TSynInnoSyn.h"
#include "core/languages/TSynJScriptSyn.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/TSynVBScriptSyn.h"
#include "core/languages/uHighlighters.h"
#include "uBenchSource.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

constexpr qsizetype kTextSize = 20 * 1024 * 1024;

// A ~20 MB HTML page: markup, entities, comments and a script block in every section.
QByteArray MakeHtmlSource()
{
    const QByteArray section =
        "<div class=\"section\" id='s'>\n"
        "  <p>Text &amp; more text with <b>bold</b> and <a href=\"x.html\">a link</a>.</p>\n"
        "  <!-- a comment\n"
        "       over two lines -->\n"
        "  <script>\n"
        "    var total = 0; // sum\n"
        "    for (var i = 0; i < 10; i++) { total += i * 2.5; }\n"
        "  </script>\n"
        "  <img src=\"a.png\" alt=\"picture\"/>\n"
        "</div>\n";
    QByteArray text;
    text.reserve(kTextSize + section.size());
    while (text.size() < kTextSize)
        text += section;
    return text;
}

void TokenizeAll(benchmark::State& state, const TJexHighlighter& h,
                 const QByteArray& text = MakeBenchSource(kTextSize))
{
    const std::vector<std::pair<int, int>> lines = [&text] {
        std::vector<std::pair<int, int>> result;
        int start = 0;
        for (int i = 0; i < text.size(); ++i)
            if (text[i] == '\n') {
                result.emplace_back(start, i - start);
                start = i + 1;
            }
        return result;
    }();
    TJexTokenList tokens;
    size_t count = 0;
    for (auto _ : state) {
        TJexLineState lineState = 0;
        for (const auto& [start, length] : lines) {
            lineState = h.TokenizeLine(text.constData() + start, length, lineState, tokens);
            count += tokens.size();
        }
        benchmark::DoNotOptimize(lineState);
    }
    benchmark::DoNotOptimize(count);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}

void BM_HighlightCpp(benchmark::State& state)
{
    TSynCppSyn h;
    TokenizeAll(state, h);
}
BENCHMARK(BM_HighlightCpp)->Unit(benchmark::kMillisecond);

void BM_HighlightPlain(benchmark::State& state)
{
    TJexPlainHighlighter h("Plain", "SynPlainSyn1", "",
                           {{"Identifier"}, {"Number"}, {"Symbol"}, {"Space"}}, "");
    TokenizeAll(state, h);
}
BENCHMARK(BM_HighlightPlain)->Unit(benchmark::kMillisecond);

void BM_HighlightIni(benchmark::State& state)
{
    TSynIniSyn h;
    TokenizeAll(state, h);
}
BENCHMARK(BM_HighlightIni)->Unit(benchmark::kMillisecond);

// The same text as the [Code] section of an Inno Setup script: all of it through the Pascal
// rules, which BM_Language's input (no section header) never reaches.
void BM_HighlightInnoCode(benchmark::State& state)
{
    TSynInnoSyn h;
    TokenizeAll(state, h, "[Code]\n" + MakeBenchSource(kTextSize));
}
BENCHMARK(BM_HighlightInnoCode)->Unit(benchmark::kMillisecond);

void BM_HighlightHTML(benchmark::State& state)
{
    TSynHTMLSyn h;
    TokenizeAll(state, h, MakeHtmlSource());
}
BENCHMARK(BM_HighlightHTML)->Unit(benchmark::kMillisecond);

void BM_HighlightMultiHTML(benchmark::State& state)
{
    TSynHTMLSyn html;
    TSynJScriptSyn js;
    TSynVBScriptSyn vbs;
    TSynMultiSynHTML h(&html, &js, &vbs, nullptr);
    TokenizeAll(state, h, MakeHtmlSource());
}
BENCHMARK(BM_HighlightMultiHTML)->Unit(benchmark::kMillisecond);

// Every language with a tokenizer of its own on the same C-like text: what a rescan costs per
// language ("BM_Language/Perl"). The extended HTML highlighter embeds the catalogue's shared
// instances, as in the program.
const bool kLanguagesRegistered = [] {
    static const auto highlighters = CreateHighlighters();
    for (const auto& h : highlighters) {
        const TJexHighlighter* language = h.get();
        if (dynamic_cast<const TJexPlainHighlighter*>(language))
            continue;
        const std::string name = "BM_Language/" + language->LanguageName().toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [language](benchmark::State& state) {
            TokenizeAll(state, *language);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
