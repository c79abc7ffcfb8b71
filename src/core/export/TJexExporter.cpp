// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/TJexExporter.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/uLineWalker.h"
#include "core/settings/uJexColors.h"

#include <algorithm>
#include <cstring>

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
int CharCount(QByteArrayView text)
{
    int count = 0;
    // Continuation bytes have the top bits 10, so a two-byte letter such as C3 A9 counts once.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Empty text counts as blank.
bool IsBlank(QByteArrayView text)
{
    for (const char c : text)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

} // namespace

// Every attribute gets an entry in m_styles, plain ones too, so that a style index equals its
// attribute index; m_styleOf maps the plain ones to -1. Clearing first lets one exporter serve
// several exports.
void TJexExporter::PrepareStyles()
{
    m_styles.clear();
    m_styleOf.clear();
    const int count = m_highlighter ? m_highlighter->TokenAttributeCount() : 0;
    for (int i = 0; i < count; ++i) {
        const TSynHighlighterAttribute& a = m_highlighter->TokenAttribute(i);
        TJexExportStyle style;
        style.Foreground = ColorToQColor(a.Foreground, m_palette);
        style.Bold = a.Style & TSynHighlighterAttribute::fsBold;
        style.Italic = a.Style & TSynHighlighterAttribute::fsItalic;
        style.Underline = a.Style & TSynHighlighterAttribute::fsUnderline;
        m_styleOf.push_back(style.IsPlain() ? -1 : i);
        m_styles.push_back(style);
    }
    m_used.assign(m_styles.size(), false);
}

// The order matters: the styles determine the head room, and the buffer must exist before
// BeginDocument, as the writer may already use Body().
QByteArray TJexExporter::ExportText(QByteArrayView text, const TJexExportRange& range)
{
    PrepareStyles();
    // Room for the longest head a writer makes of this title and these styles. Markup makes the
    // body of a whole text longer than the text; a part of it starts small (three lines of a
    // huge file must not take memory for all of it).
    const qsizetype headRoom = 4096 + 24 * m_title.size() + 256 * qsizetype(m_styles.size());
    const bool whole = range.FirstLine <= 0 && range.FirstColumn <= 0 && range.LastLine < 0;
    m_body =
        std::make_unique<TJexOutputBuffer>(headRoom, whole ? text.size() + text.size() / 2 : 65536);
    BeginDocument();

    const int first = std::max(0, range.FirstLine);
    const int last = range.LastLine;
    bool open = false;
    const auto line = [&](int index, QByteArrayView bytes, const TJexTokenList* tokens) {
        const qsizetype size = bytes.size();
        const qsizetype from =
            index == first ? std::clamp<qsizetype>(range.FirstColumn, 0, size) : 0;
        // The lower bound is from, so an EndColumn before FirstColumn on the same line gives an
        // empty piece: columns 5 and 3 give 5 to 5, not a negative length.
        const qsizetype to = index == last && range.EndColumn >= 0
                                 ? std::clamp<qsizetype>(range.EndColumn, from, size)
                                 : size;
        // A line is closed once it is known whether another follows.
        if (open)
            CloseLine(false);
        ExportLine(bytes, tokens, from, to);
        open = true;
    };
    // A range whose last line lies before its first writes no lines, only what BeginDocument and
    // EndDocument produce.
    if (last < 0 || last >= first) {
        if (m_highlighter) {
            const TJexLineRange lines{first, last < 0 ? -1 : last - first + 1, range.StartState};
            WalkLines(
                *m_highlighter, text,
                [&](const TJexWalkedLine& walked) {
                    line(walked.Index, walked.Text, &walked.Tokens);
                    return true;
                },
                lines);
        } else {
            // A negative position means that no line follows. If that happens while skipping, the
            // range starts beyond the text and the second loop does not run.
            qsizetype p = 0;
            for (int skipped = 0; skipped < first && p >= 0; ++skipped)
                p = LineAt(text, p).Next;
            for (int index = first; p >= 0 && (last < 0 || index <= last); ++index) {
                const TJexLineSpan span = LineAt(text, p);
                line(index, text.sliced(span.Start, span.Length), nullptr);
                p = span.Next;
            }
        }
    }
    if (open)
        CloseLine(true);

    // Must come before the reset, because EndDocument works on the buffer behind Body().
    QByteArray document = EndDocument();
    m_body.reset();
    return document;
}

int TJexExporter::StyleOf(int attribute) const
{
    return attribute >= 0 && attribute < static_cast<int>(m_styleOf.size())
               ? m_styleOf[static_cast<size_t>(attribute)]
               : -1;
}

// Keeps one pending run, from runStart in runStyle, and writes it only when the style changes or
// the line ends. Text that no token covers therefore stays in the pending run.
void TJexExporter::ExportLine(QByteArrayView line, const TJexTokenList* tokens, qsizetype from,
                              qsizetype to)
{
    OpenLine();
    int column = 0;
    // Checked once per line, so that runs of a line without tabs go to the writer uncopied.
    const bool tabs = to > from && std::memchr(line.data() + from, '\t', to - from) != nullptr;
    qsizetype runStart = from;
    int runStyle = -1;
    const size_t count = tokens ? tokens->size() : 0;
    for (size_t k = 0; k < count; ++k) {
        const TJexToken& t = (*tokens)[k];
        // Tokens are clipped to the exported part; one wholly outside it becomes empty and is
        // skipped.
        const qsizetype start = std::max<qsizetype>(t.Start, from);
        const qsizetype end = std::min<qsizetype>(t.Start + t.Length, to);
        if (start >= end)
            continue;
        const int style = StyleOf(t.Attribute);
        // Past this test a plain token implies that runStyle is not -1, which makes it a valid
        // index into m_styles below.
        if (style == runStyle)
            continue;
        // Blanks between two tokens of one style join its run: they look the same there (unless
        // it is underlined) and spare the markup of a second run.
        if (style < 0 && k + 1 < count && (*tokens)[k + 1].Start < to &&
            StyleOf((*tokens)[k + 1].Attribute) == runStyle &&
            !m_styles[static_cast<size_t>(runStyle)].Underline &&
            IsBlank(line.sliced(start, end - start)))
            continue;
        if (start > runStart)
            WriteRun(line.sliced(runStart, start - runStart), runStyle, tabs, column);
        runStart = start;
        runStyle = style;
    }
    // Writes the last run, or the whole piece when there are no tokens.
    if (to > runStart)
        WriteRun(line.sliced(runStart, to - runStart), runStyle, tabs, column);
}

// The column is shared by all runs of a line, so a tab in a later run still reaches the right
// stop.
void TJexExporter::WriteRun(QByteArrayView run, int style, bool expandTabs, int& column)
{
    if (style >= 0)
        m_used[static_cast<size_t>(style)] = true;
    if (!expandTabs) {
        WriteText(run, style);
        return;
    }
    m_expanded.clear();
    qsizetype p = 0;
    while (p < run.size()) {
        const qsizetype tab = run.indexOf('\t', p);
        const QByteArrayView piece = run.sliced(p, (tab < 0 ? run.size() : tab) - p);
        m_expanded.append(piece.data(), static_cast<size_t>(piece.size()));
        column += CharCount(piece);
        if (tab < 0)
            break;
        // With a width of 8, a tab at column 2 gives 6 spaces; at column 8, already a stop, it
        // gives a full 8.
        const int spaces = m_tabWidth - column % m_tabWidth;
        m_expanded.append(static_cast<size_t>(spaces), ' ');
        column += spaces;
        p = tab + 1;
    }
    WriteText(QByteArrayView(m_expanded.data(), static_cast<qsizetype>(m_expanded.size())), style);
}
