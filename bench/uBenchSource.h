// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The C-like text the benchmarks work on: ten template lines repeated, optionally with a
// special line spread evenly through the text `count` times (search and replace targets).
inline QByteArray MakeBenchSource(qsizetype size, const QByteArray& lineBreak = "\n",
                                  const QByteArray& special = QByteArray(), int count = 0)
{
    static const char* const lines[] = {"static int CountTokens(const char* text, int length)",
                                        "{",
                                        "    int count = 0; // tokens seen so far",
                                        "    for (int i = 0; i < length; ++i) {",
                                        "        if (text[i] == ' ' || text[i] == '\\t')",
                                        "            ++count;",
                                        "    }",
                                        "    return count;",
                                        "}",
                                        ""};
    constexpr int kTemplates = sizeof(lines) / sizeof(lines[0]);
    qsizetype templateBytes = 0;
    for (const char* line : lines)
        templateBytes += qstrlen(line) + lineBreak.size();
    // The estimate uses the mean template length: with one-byte breaks the ten templates take 230
    // bytes, 23 a line, so a size of 2300 gives 100 lines.
    const qsizetype totalLines = size / (templateBytes / kTemplates);
    // A count above the estimated lines would divide to 0; then no special line would be placed
    // and the loop below would never end, hence the minimum of 1.
    const qsizetype every = count > 0 ? qMax<qsizetype>(1, totalLines / count) : 0;
    QByteArray text;
    text.reserve(size + 4096);
    int placed = 0;
    for (qsizetype line = 0; text.size() < size || placed < count; ++line) {
        if (every > 0 && line % every == every / 2 && placed < count) {
            text += special;
            ++placed;
        } else {
            text += lines[line % kTemplates];
        }
        text += lineBreak;
    }
    return text;
}
