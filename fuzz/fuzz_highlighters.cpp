// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tokenizers. Input: one byte that picks a highlighter of the
// catalogue, four bytes of start state for the first line (little-endian), then the text.
// Aborts with a message when a line's tokens leave a gap, overlap or name an attribute the
// highlighter does not have, when tokenizing a line again from its start state gives other
// tokens, or when CR LF line breaks give other tokens than LF.

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/uLineWalker.h"
#include "core/languages/uHighlighters.h"
#include "core/languages/uLangList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const std::vector<std::unique_ptr<TJexHighlighter>>& Highlighters()
{
    static const auto highlighters = CreateHighlighters();
    return highlighters;
}

[[noreturn]] void Fail(const TJexHighlighter& h, qsizetype line, const char* what)
{
    std::fprintf(stderr, "fuzz_highlighters: %s, line %lld: %s\n",
                 h.LanguageName().toUtf8().constData(), static_cast<long long>(line + 1), what);
    std::abort();
}

void CheckCoverage(const TJexHighlighter& h, qsizetype index, const QByteArray& line,
                   const TJexTokenList& tokens)
{
    int next = 0;
    for (const TJexToken& t : tokens) {
        if (t.Start != next)
            Fail(h, index, "token does not start where the one before ends");
        if (t.Length <= 0)
            Fail(h, index, "empty or negative token");
        if (t.Attribute < 0 || t.Attribute >= h.TokenAttributeCount())
            Fail(h, index, "attribute index out of range");
        next += t.Length;
    }
    if (next != line.size())
        Fail(h, index, "tokens do not end at the line's end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    const auto& highlighters = Highlighters();
    const TJexHighlighter& h = *highlighters[data[0] % highlighters.size()];
    const TJexLineState startState = TJexLineState(data[1]) | TJexLineState(data[2]) << 8 |
                                     TJexLineState(data[3]) << 16 | TJexLineState(data[4]) << 24;
    const QByteArray text(reinterpret_cast<const char*>(data + 5),
                          static_cast<qsizetype>(size - 5));

    const QList<QByteArray> lines = SplitLines(text);
    const QList<TJexLineTokens> results = TokenizeLines(h, lines, startState);
    for (qsizetype k = 0; k < lines.size(); ++k)
        CheckCoverage(h, k, lines[k], results[k].Tokens);

    // Again from each line's stored start state, last line first, into a list that still
    // holds another line's tokens.
    TJexTokenList tokens{{99, 99, 99}};
    for (qsizetype k = lines.size() - 1; k >= 0; --k) {
        const TJexLineTokens& r = results[k];
        const TJexLineState end = h.TokenizeLine(
            lines[k].constData(), static_cast<int>(lines[k].size()), r.StartState, tokens);
        if (tokens != r.Tokens || end != r.EndState)
            Fail(h, k, "tokenizing again from the same state gives other tokens");
    }

    // The same text with CR LF breaks.
    QByteArray crlf = lines.join('\n');
    crlf.replace("\n", "\r\n");
    const QList<TJexLineTokens> crlfResults = TokenizeText(h, crlf, {0, -1, startState});
    if (crlfResults.size() != results.size())
        Fail(h, 0, "CR LF gives another number of lines");
    for (qsizetype k = 0; k < results.size(); ++k)
        if (crlfResults[k].Tokens != results[k].Tokens ||
            crlfResults[k].EndState != results[k].EndState)
            Fail(h, k, "CR LF gives other tokens than LF");
    return 0;
}

// With JEX_FUZZ_SEED_DIR set, writes seed inputs there before fuzzing: each highlighter's
// sample text and, from the reference folder, every input for the highlighter of its short name.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray seedDir = qgetenv("JEX_FUZZ_SEED_DIR");
    if (seedDir.isEmpty())
        return 0;
    const QDir out(QString::fromLocal8Bit(seedDir));
    const QDir references(QStringLiteral(JEX_REFERENCE_DIR));
    const auto& highlighters = Highlighters();
    auto write = [&](const QString& name, size_t index, const QByteArray& text) {
        QFile file(out.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return;
        QByteArray bytes(5, '\0');
        bytes[0] = char(index);
        file.write(bytes + text);
    };
    for (size_t i = 0; i < highlighters.size(); ++i) {
        const TJexHighlighter& h = *highlighters[i];
        const QString shortName = GetLangShort(h.LanguageName());
        write(QStringLiteral("sample-%1").arg(i), i, h.SampleSource().toUtf8());
        if (shortName.isEmpty())
            continue;
        const QStringList inputs =
            references.entryList({shortName + QStringLiteral(".*")}, QDir::Files);
        for (const QString& input : inputs) {
            if (input.endsWith(QStringLiteral(".tokens")))
                continue;
            QFile file(references.filePath(input));
            if (file.open(QIODevice::ReadOnly))
                write(QStringLiteral("reference-") + input, i, file.readAll());
        }
    }
    return 0;
}
