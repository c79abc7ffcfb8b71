// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks that hold for every highlighter, whatever its language:
//  - the tokens of a line cover its bytes exactly once, in order, with valid attributes;
//  - a text gives the same tokens and states with LF and with CR LF line breaks;
//  - tokenizing a line again from its stored start state gives the same tokens and end
//    state, whatever was tokenized in between (no hidden state).
// Each returns an empty string or a description of the first fault.

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/uLineWalker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace HighlighterInvariants {

inline QString CheckCoverage(const TJexHighlighter& h, const QByteArray& line,
                             const TJexTokenList& tokens)
{
    int next = 0;
    for (const TJexToken& t : tokens) {
        if (t.Start != next || t.Length <= 0)
            return QStringLiteral("token at %1 length %2, expected start %3")
                .arg(t.Start)
                .arg(t.Length)
                .arg(next);
        if (t.Attribute < 0 || t.Attribute >= h.TokenAttributeCount())
            return QStringLiteral("token at %1 has attribute %2").arg(t.Start).arg(t.Attribute);
        next += t.Length;
    }
    if (next != line.size())
        return QStringLiteral("tokens end at %1 of %2 bytes").arg(next).arg(line.size());
    return {};
}

// All three checks over a text with LF line breaks.
inline QString Check(const TJexHighlighter& h, const QByteArray& text)
{
    const QList<QByteArray> lines = SplitLines(text);
    const QList<TJexLineTokens> results = TokenizeLines(h, lines);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString fault = CheckCoverage(h, lines[k], results[k].Tokens);
        if (!fault.isEmpty())
            return QStringLiteral("line %1: %2").arg(k + 1).arg(fault);
    }

    QByteArray crlf = text;
    crlf.replace("\n", "\r\n");
    const QList<TJexLineTokens> crlfResults = TokenizeText(h, crlf);
    if (crlfResults.size() != results.size())
        return QStringLiteral("%1 lines with CR LF, %2 with LF")
            .arg(crlfResults.size())
            .arg(results.size());
    for (qsizetype k = 0; k < results.size(); ++k)
        if (crlfResults[k].Tokens != results[k].Tokens ||
            crlfResults[k].EndState != results[k].EndState)
            return QStringLiteral("line %1 differs with CR LF").arg(k + 1);

    // Backwards, so that each line follows a different one than in the first pass.
    TJexTokenList tokens{{99, 99, 99}};
    for (qsizetype k = lines.size() - 1; k >= 0; --k) {
        const TJexLineState end = h.TokenizeLine(
            lines[k].constData(), static_cast<int>(lines[k].size()), results[k].StartState, tokens);
        if (tokens != results[k].Tokens || end != results[k].EndState)
            return QStringLiteral("line %1 differs when tokenized again").arg(k + 1);
    }
    return {};
}

// The name of a token's attribute, empty for an invalid one.
inline QString TokenAttributeName(const TJexHighlighter& h, int attribute)
{
    return attribute >= 0 && attribute < h.TokenAttributeCount() ? h.TokenAttribute(attribute).Name
                                                                 : QString();
}

// The tokens as "Attribute:text" pieces, for table tests.
inline QStringList Pieces(const TJexHighlighter& h, const QByteArray& line,
                          const TJexTokenList& tokens)
{
    QStringList pieces;
    for (const TJexToken& t : tokens)
        pieces.append(TokenAttributeName(h, t.Attribute) + QLatin1Char(':') +
                      QString::fromUtf8(line.mid(t.Start, t.Length)));
    return pieces;
}

// The names of the attributes that occur in a text.
inline QStringList AttributesUsed(const TJexHighlighter& h, const QByteArray& text)
{
    QStringList used;
    for (const TJexLineTokens& r : TokenizeText(h, text))
        for (const TJexToken& t : r.Tokens) {
            const QString name = TokenAttributeName(h, t.Attribute);
            if (!used.contains(name))
                used.append(name);
        }
    return used;
}

// Inputs that have broken tokenizers before: unterminated and nested constructs, escapes and
// continuations at a line's end, empty lines, lone quotes, non-ASCII text, a very long line.
inline QList<QByteArray> TrickyTexts()
{
    QByteArray longLine;
    for (int i = 0; i < 5000; ++i)
        longLine += "x_" + QByteArray::number(i) + " = \"s\\\"\" + 0x1F /* c */ - 'q'; ";
    return {
        "",
        "\n\n\n",
        "/* open\n\nstill open",
        "/* a /* b */ c */ d",
        "(* a (* b *) c *) d\n{ x { y } z }",
        "\"abc\\\ndef\" tail",
        "\"abc\\",
        "\"",
        "'",
        "\"\"\"\n",
        "'''x\n\ny'''",
        "größe = 1; Ärger_2 += größe;\n日本語 = \"テキスト\"",
        "\xff\xfe\x80 broken utf-8 \xc3",
        "#define A \\\n  B \\\n\nint x;",
        "#if X /* open\n close */ y\nz",
        "R\"xy(raw\n)x\" )xy\" after",
        "u8R\"(\n)\"",
        "1'000 0b1011 .5e+3 1e 0x 12abc 1.2.3",
        "[sect\nkey = value ; text\n  ; comment\n=\n[a] b",
        "\t \t\n",
        longLine,
    };
}

// Check over the language's sample text, the tricky texts and the language's own inputs: an
// empty string or the first fault, naming the input.
inline QString CheckAll(const TJexHighlighter& h, const QList<QByteArray>& ownTexts = {})
{
    QString fault = Check(h, h.SampleSource().toUtf8());
    if (!fault.isEmpty())
        return QStringLiteral("sample: ") + fault;
    for (const QByteArray& text : TrickyTexts() + ownTexts) {
        fault = Check(h, text);
        if (!fault.isEmpty())
            return fault + QStringLiteral(" in ") + QString::fromUtf8(text.left(60));
    }
    return QString();
}

} // namespace HighlighterInvariants
