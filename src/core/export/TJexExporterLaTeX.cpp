// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/TJexExporterLaTeX.h"

#include "core/export/uExportText.h"

#include <algorithm>

namespace {

// Writes runs of text as LaTeX source, with a preamble that depends on what the runs held.
// BeginDocument prepares the commands that open each style and the number of braces that close it;
// WriteText then wraps each escaped run in them, and CloseLine picks the line ending. Escaping
// also records every valid character beyond ASCII in the members shared with EndDocument.
// EndDocument therefore comes last: it defines fallbacks and colours for what occurred and puts
// them in front of the body.
QByteArray ColorName(int style)
{
    return "a" + QByteArray::number(style);
}

// How each byte below 0x80 is written: Replacement (null: the byte itself); Pair: the byte would
// join with the same byte after it into one sign of the typewriter font (T1 encoding has the
// ligatures "--", "<<", ">>" and ",,").
struct TLaTeXBytes
{
    QByteArrayView Replacement[128] = {};
    bool Pair[128] = {};
};

// Runs at compile time. An entry left null lets its byte through unchanged, so only the exceptions
// are listed.
constexpr TLaTeXBytes MakeLaTeXBytes()
{
    TLaTeXBytes t;
    for (int c = 0; c < 0x20; ++c)
        t.Replacement[c] = "?";
    t.Replacement[0x7F] = "?";
    t.Replacement[int(' ')] = "~";
    t.Replacement[int('\\')] = "\\textbackslash{}";
    t.Replacement[int('{')] = "\\{";
    t.Replacement[int('}')] = "\\}";
    t.Replacement[int('$')] = "\\$";
    t.Replacement[int('&')] = "\\&";
    t.Replacement[int('#')] = "\\#";
    t.Replacement[int('_')] = "\\_";
    t.Replacement[int('%')] = "\\%";
    t.Replacement[int('^')] = "\\textasciicircum{}";
    t.Replacement[int('~')] = "\\textasciitilde{}";
    // The font would make these typographic quotes, and "!`" or "?`" inverted marks.
    t.Replacement[int('\'')] = "\\textquotesingle{}";
    t.Replacement[int('`')] = "\\textasciigrave{}";
    for (const char c : {'-', '<', '>', ','})
        t.Pair[int(c)] = true;
    return t;
}

constexpr TLaTeXBytes kBytes = MakeLaTeXBytes();

} // namespace

// Copies unchanged stretches in one piece: `chunk` is the first byte not yet written, and each
// replacement flushes up to `p` first. "a_b" goes out as "a", "\_", "b". BeginDocument must have
// sized m_seen before the first call.
template <typename TOut> void TJexExporterLaTeX::AppendEscaped(TOut& out, QByteArrayView text)
{
    const char* const data = text.data();
    const qsizetype size = text.size();
    qsizetype chunk = 0;
    for (qsizetype p = 0; p < size;) {
        const auto c = static_cast<unsigned char>(data[p]);
        if (c >= 0x80) {
            const TUtf8Char u = ReadUtf8Char(text, p);
            if (u.Length > 0) {
                // A valid character stays in the pending stretch and is copied as it is; m_seen
                // keeps the list free of duplicates.
                if (!m_seen[u.CodePoint]) {
                    m_seen[u.CodePoint] = true;
                    m_nonAscii.push_back(u.CodePoint);
                }
                p += u.Length;
                continue;
            }
            out.append(data + chunk, p - chunk);
            out.append('?');
            chunk = ++p;
            continue;
        }
        if (const QByteArrayView replacement = kBytes.Replacement[c]; !replacement.isNull()) {
            out.append(data + chunk, p - chunk);
            out.append(replacement);
            chunk = ++p;
            continue;
        }
        // Stepping on first makes data[p] the following byte. That byte is left for the next
        // round, so "---" becomes "-{}-{}-".
        ++p;
        if (kBytes.Pair[c] && p < size && data[p] == static_cast<char>(c)) {
            out.append(data + chunk, p - chunk);
            out.append(QByteArrayView("{}"));
            chunk = p;
        }
    }
    out.append(data + chunk, size - chunk);
}

void TJexExporterLaTeX::BeginDocument()
{
    m_open.clear();
    m_closeCount.clear();
    for (size_t i = 0; i < Styles().size(); ++i) {
        const TJexExportStyle& s = Styles()[i];
        QByteArray open;
        // Counts only the braces still open after the prefix: "\textcolor{a3}{\textbf{" needs two,
        // since the one around the colour name is already closed.
        int count = 0;
        if (s.Foreground.isValid()) {
            open += "\\textcolor{" + ColorName(static_cast<int>(i)) + "}{";
            ++count;
        }
        const auto add = [&](bool on, const char* command) {
            if (on) {
                open += command;
                ++count;
            }
        };
        add(s.Bold, "\\textbf{");
        add(s.Italic, "\\textit{");
        add(s.Underline, "\\underline{");
        m_open.push_back(open);
        m_closeCount.push_back(count);
    }
    m_lines = 0;
    // One flag per code point up to U+10FFFF, the highest ReadUtf8Char returns, so the lookup
    // needs no range check.
    m_seen.assign(0x110000, false);
    m_nonAscii.clear();
}

void TJexExporterLaTeX::OpenLine()
{
    // Something to stand on: TeX drops the spaces at the start of a line after a line break,
    // and "\\" on an empty line is an error.
    Body().append(QByteArrayView("\\mbox{}"));
}

// A negative style means plain text without a group; any other value indexes the lists made in
// BeginDocument.
void TJexExporterLaTeX::WriteText(QByteArrayView text, int style)
{
    TJexOutputBuffer& out = Body();
    if (style < 0) {
        AppendEscaped(out, text);
        return;
    }
    out.append(m_open[static_cast<size_t>(style)]);
    AppendEscaped(out, text);
    for (int i = m_closeCount[static_cast<size_t>(style)]; i > 0; --i)
        out.append('}');
}

void TJexExporterLaTeX::CloseLine(bool last)
{
    if (last)
        Body().append('\n');
    else if (++m_lines % LinesPerParagraph == 0)
        Body().append(QByteArrayView("\\par\n"));
    else
        Body().append(QByteArrayView("\\\\\n"));
}

QByteArray TJexExporterLaTeX::EndDocument()
{
    // Escaped before the preamble is built, because the title's characters must be in m_nonAscii
    // when the fallbacks are written.
    QByteArray title;
    AppendEscaped(title, Title().toUtf8());

    QByteArray head = "\\documentclass[10pt]{article}\n"
                      "\\usepackage[T1]{fontenc}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage{xcolor}\n"
                      "\\IfFileExists{geometry.sty}{\\usepackage[margin=2cm]{geometry}}{}\n"
                      "\\IfFileExists{pcrr8t.tfm}{\\renewcommand{\\ttdefault}{pcr}}{}\n";
    if (!m_nonAscii.empty()) {
        // "@" counts as a letter in command names only between \makeatletter and \makeatother,
        // which \@ifundefined needs.
        head += "% A character without a definition is shown as \"?\".\n"
                "\\makeatletter\n"
                "\\newcommand*{\\jexfallback}[2]{\\@ifundefined{u8:\\detokenize{#2}}"
                "{\\DeclareUnicodeCharacter{#1}{?}}{}}\n"
                "\\makeatother\n";
        std::sort(m_nonAscii.begin(), m_nonAscii.end());
        for (const char32_t cp : m_nonAscii) {
            // At least four hex digits: U+00E9 is written as 00E9, while U+1F600 keeps its five.
            head += "\\jexfallback{" +
                    QByteArray::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, '0') +
                    "}{" + QString::fromUcs4(&cp, 1).toUtf8() + "}\n";
        }
    }
    for (size_t i = 0; i < Styles().size(); ++i) {
        const TJexExportStyle& s = Styles()[i];
        // ColorName gives the same name here as in the \textcolor prefix, so each used colour has
        // its definition.
        if (!StyleUsed(static_cast<int>(i)) || !s.Foreground.isValid())
            continue;
        head += "\\definecolor{" + ColorName(static_cast<int>(i)) + "}{RGB}{";
        AppendNumber(head, s.Foreground.red());
        head += ',';
        AppendNumber(head, s.Foreground.green());
        head += ',';
        AppendNumber(head, s.Foreground.blue());
        head += "}\n";
    }
    head += "\\title{" + title +
            "}\n"
            "\\begin{document}\n"
            "\\ttfamily\\setlength{\\parindent}{0pt}\\setlength{\\parskip}{0pt}%\n";
    static const QByteArrayView tail = "\\end{document}\n";
    return Body().Finish(head, tail);
}
