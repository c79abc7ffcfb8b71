// SPDX-License-Identifier: GPL-3.0-or-later
// Key replacement over a 50 MB text with a typical HTML list (umlauts and sharp s to entities):
// the forward direction runs on every save in file-only mode, the reverse on every load.
#include "core/languages/uKeyReplaceList.h"

#include <benchmark/benchmark.h>

namespace {
TKeyReplaceList HtmlList()
{
    TKeyReplaceList list;
    const std::pair<char16_t, const char*> rows[] = {
        {u'ä', "&auml;"}, {u'ö', "&ouml;"}, {u'ü', "&uuml;"},  {u'Ä', "&Auml;"},
        {u'Ö', "&Ouml;"}, {u'Ü', "&Uuml;"}, {u'ß', "&szlig;"}, {u'€', "&euro;"}};
    for (const auto& [key, value] : rows)
        list.Add({QChar(key), QString::fromLatin1(value), TKeyReplaceKind::Replace});
    return list;
}

// 50 MB of German-looking text: one umlaut about every 40 characters.
const QString& PlainText()
{
    static const QString text = [] {
        const QString line = QStringLiteral("Die Größe der Übergänge hängt vom Maß ab, sagt er.\n");
        QString t;
        const qsizetype size = 50LL << 20;
        t.reserve(size + line.size());
        while (t.size() < size)
            t += line;
        return t;
    }();
    return text;
}

void BM_DoKeyReplacementInStr(benchmark::State& state)
{
    const TKeyReplaceList list = HtmlList();
    const QString& text = PlainText();
    for (auto _ : state) {
        QString out = list.DoKeyReplacementInStr(text);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_ReverseKeyReplacement(benchmark::State& state)
{
    const TKeyReplaceList list = HtmlList();
    const QString replaced = list.DoKeyReplacementInStr(PlainText());
    for (auto _ : state) {
        QString out = list.ReverseKeyReplacement(replaced);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetBytesProcessed(state.iterations() * replaced.size() * 2);
}
} // namespace

BENCHMARK(BM_DoKeyReplacementInStr)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReverseKeyReplacement)->Unit(benchmark::kMillisecond)->Iterations(3);
