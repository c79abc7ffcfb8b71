// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/uSynEditSearchReplace.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {
using S = QsciScintillaBase;

// Backwards, the pre-filter looks at blocks of about this many bytes, nearest to the end of
// the scope first; lines of a block without a candidate are never decoded.
constexpr long kBackwardBlock = 1 << 20;
// Forwards, the pre-filter looks at blocks of at least this many bytes (up to a line end);
// progress is told between blocks, and between this many bytes of lines searched one by one.
constexpr long kForwardBlock = 16L << 20;
constexpr long kProgressStep = 4L << 20;

// One run of SearchReplace. Positions are Scintilla's byte positions. The text is read
// through range pointers, which stay valid only until the next change; a range that lies
// behind the last change does not move Scintilla's gap, so a forward run over a huge document
// costs one pass.
class TSearchRun
{
public:
    TSearchRun(const TSynEditDocument& document, const QString& search, const QString& replace,
               TSynSearchOptions options, TSynEditSearchCustom& engine,
               const TSynReplaceTextEvent& onReplaceText, const TSynSearchProgressEvent& onProgress)
        : m_doc(document), m_search(search), m_replaceText(replace), m_options(options),
          m_engine(engine), m_onReplaceText(onReplaceText), m_onProgress(onProgress)
    {}
    ~TSearchRun() { EndGroup(); }

    int Run(TSynSearchError& error);
    int Replaced() const { return m_replaced; }

private:
    long Sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const
    {
        return m_doc.Control().SendScintilla(message, wParam, lParam);
    }
    const char* Range(long pos, long length) const { return m_doc.RangePointer(pos, length); }
    long LineOf(long pos) const { return m_doc.LineOf(pos); }
    long LineStart(long line) const { return m_doc.LineStart(line); }
    long LineEnd(long line) const { return m_doc.LineEnd(line); }
    long LineCount() const { return m_doc.LineCount(); }
    bool SelAvail() const
    {
        const long n = Sci(S::SCI_GETSELECTIONS);
        for (long i = 0; i < n; ++i)
            if (Sci(S::SCI_GETSELECTIONNSTART, i) != Sci(S::SCI_GETSELECTIONNEND, i))
                return true;
        return false;
    }

    std::vector<std::pair<long, long>> Scope();
    void ForwardRange(long start, long end, long& shift);
    void ForwardCandidates(long start, long end, long& shift);
    void ForwardEveryLine(long start, long end, long& shift);
    long SearchLine(const char* text, long lineStart, long lineEnd, long from, long end);
    void BackwardRange(long start, long end);
    void BackwardLine(long line, long start, long end, long firstLine);
    long Visit(long at, long length, int index);
    long Replace(long at, long length, int index);
    void Select(long start, long end);
    void BeginGroup();
    void EndGroup();
    // Tells the progress when `done` (bytes into the scope) moved on by a step since last time.
    void Progress(long done);

    const TSynEditDocument m_doc;
    const QString& m_search;
    const QString& m_replaceText;
    const TSynSearchOptions m_options;
    TSynEditSearchCustom& m_engine;
    const TSynReplaceTextEvent& m_onReplaceText;
    const TSynSearchProgressEvent& m_onProgress;

    bool m_replace = false;
    bool m_prompt = false;
    bool m_replaceAllOption = false;
    bool m_backwards = false;
    bool m_filter = false;
    // No selecting or scrolling per occurrence: an unprompted replace-all, or the rest of a run
    // after a replace-all answer.
    bool m_quiet = false;
    bool m_replaceAllAnswered = false;
    bool m_grouped = false;
    bool m_stop = false;
    // A pure search from the caret passes over an empty occurrence here.
    long m_skipEmptyAt = -1;
    int m_count = 0;
    int m_replaced = 0;
    // Bytes of the scope, and how far the last progress report had come.
    long m_total = 0;
    long m_reported = 0;
    // The first and the last replacement (after replacing), for the caret of a quiet run.
    long m_firstStart = -1;
    long m_lastStart = -1;
    long m_lastEnd = -1;
};

int TSearchRun::Run(TSynSearchError& error)
{
    if (m_search.isEmpty())
        return 0;
    m_engine.SetPattern(m_search);
    m_engine.SetOptions(m_options);
    // A rejected pattern ends the run before anything changed.
    error = m_engine.Prepare();
    if (error.Failed())
        return 0;
    m_filter = m_engine.HasCandidateFilter();

    m_replace = (m_options.Contains(ssoReplace) || m_options.Contains(ssoReplaceAll)) &&
                Sci(S::SCI_GETREADONLY) == 0;
    m_replaceAllOption = m_options.Contains(ssoReplaceAll);
    m_prompt = m_options.Contains(ssoPrompt);
    m_backwards = m_options.Contains(ssoBackwards);

    const std::vector<std::pair<long, long>> segments = Scope();
    for (const auto& [start, end] : segments)
        m_total += end - start;

    // Replacing everything unasked gives the same text in either direction; forwards the gap
    // follows the changes.
    const bool quietFromStart = m_replace && m_replaceAllOption && !m_prompt;
    if (quietFromStart) {
        m_quiet = true;
        BeginGroup();
    }
    if (!m_backwards || quietFromStart) {
        long shift = 0;
        for (const auto& [start, end] : segments) {
            ForwardRange(start + shift, end + shift, shift);
            if (m_stop)
                break;
        }
    } else {
        for (auto it = segments.rbegin(); it != segments.rend() && !m_stop; ++it)
            BackwardRange(it->first, it->second);
    }
    EndGroup();

    if (m_quiet && m_lastStart >= 0) {
        const long caret = !m_backwards ? m_lastEnd : quietFromStart ? m_firstStart : m_lastStart;
        Sci(S::SCI_GOTOPOS, caret);
    }
    return m_count;
}

std::vector<std::pair<long, long>> TSearchRun::Scope()
{
    std::vector<std::pair<long, long>> segments;
    if (m_options.Contains(ssoSelectedOnly) && SelAvail()) {
        if (Sci(S::SCI_SELECTIONISRECTANGLE) || Sci(S::SCI_GETSELECTIONS) > 1) {
            // A column block is one selection per line, each its own scope.
            const long n = Sci(S::SCI_GETSELECTIONS);
            for (long i = 0; i < n; ++i)
                segments.emplace_back(Sci(S::SCI_GETSELECTIONNSTART, i),
                                      Sci(S::SCI_GETSELECTIONNEND, i));
            std::sort(segments.begin(), segments.end());
            return segments;
        }
        long start = Sci(S::SCI_GETSELECTIONSTART);
        long end = Sci(S::SCI_GETSELECTIONEND);
        if (Sci(S::SCI_GETSELECTIONMODE) == S::SC_SEL_LINES) {
            const long first = LineOf(start);
            long last = LineOf(end);
            if (last > first && end == LineStart(last))
                --last; // reached only at its start: the break of the line before
            start = LineStart(first);
            end = LineEnd(last);
        }
        segments.emplace_back(start, end);
        return segments;
    }
    const long caret = Sci(S::SCI_GETCURRENTPOS);
    const long length = m_doc.Length();
    if (m_options.Contains(ssoEntireScope))
        segments.emplace_back(0, length);
    else if (m_backwards)
        segments.emplace_back(0, caret);
    else
        segments.emplace_back(caret, length);
    if (!m_replace && !m_options.Contains(ssoEntireScope))
        m_skipEmptyAt = caret;
    return segments;
}

// Visits the occurrences in [start, end) in document order; `shift` grows by the bytes the
// replacements added.
void TSearchRun::ForwardRange(long start, long end, long& shift)
{
    if (m_filter)
        ForwardCandidates(start, end, shift);
    else
        ForwardEveryLine(start, end, shift);
}

// Only the lines that hold a candidate are searched. The filter is given whole lines, also
// where the scope starts or ends inside one, so that the text around the scope's edges still
// counts for it. The lines' bounds come from the bytes around the candidate, which is cheaper
// than asking Scintilla for the line of a position; a line holding a CR (which Scintilla also
// takes for a line break) is left to Scintilla.
void TSearchRun::ForwardCandidates(long start, long end, long& shift)
{
    long pos = LineStart(LineOf(start)); // always the start of a line
    long scanEnd = std::max(end, LineEnd(LineOf(end)));
    while (!m_stop && pos <= end) {
        Progress(pos - start);
        // A block of whole lines: it ends at a line feed (not taken) or at scanEnd.
        long blockEnd = scanEnd;
        if (scanEnd - pos > kForwardBlock) {
            const char* tail = Range(pos + kForwardBlock, scanEnd - pos - kForwardBlock);
            if (const auto* lf = static_cast<const char*>(
                    std::memchr(tail, '\n', scanEnd - pos - kForwardBlock)))
                blockEnd = pos + kForwardBlock + (lf - tail);
        }
        const char* block = Range(pos, blockEnd - pos);
        const long candidate = m_engine.FindCandidate(block, blockEnd - pos);
        if (candidate < 0) {
            if (blockEnd >= scanEnd)
                break;
            pos = blockEnd + 1;
            continue;
        }
        const auto* before = static_cast<const char*>(memrchr(block, '\n', candidate));
        const auto* after = static_cast<const char*>(
            std::memchr(block + candidate, '\n', blockEnd - pos - candidate));
        long lineStart = before ? pos + (before - block) + 1 : pos;
        // The last line of a block that is not the last one ends at the block's line feed.
        long lineEnd = after ? pos + (after - block) : blockEnd < scanEnd ? blockEnd : -1;
        const char* text = lineEnd >= 0 ? Range(lineStart, lineEnd - lineStart) : nullptr;
        // Past the scanned text's end, or a CR in the line: Scintilla knows the line.
        const bool byScintilla = !text || std::memchr(text, '\r', lineEnd - lineStart);
        bool lastLine = false;
        if (byScintilla) {
            const long line = LineOf(pos + candidate);
            lineStart = LineStart(line);
            lineEnd = LineEnd(line);
            lastLine = line + 1 >= LineCount();
            text = Range(lineStart, lineEnd - lineStart);
        }
        if (lineStart >= end && lineStart > start)
            break; // a scope that ends at the start of a line does not take that line
        const long lineDelta =
            SearchLine(text, lineStart, lineEnd, std::max(start, lineStart), end);
        end += lineDelta;
        scanEnd += lineDelta;
        shift += lineDelta;
        if (m_stop || lastLine)
            break;
        // Go on behind the old line's end; a replacement may have brought line breaks.
        pos = byScintilla ? LineStart(LineOf(lineEnd + lineDelta) + 1) : lineEnd + lineDelta + 1;
    }
}

// Every line is searched; lines are counted, never looked up by position.
void TSearchRun::ForwardEveryLine(long start, long end, long& shift)
{
    const long firstLine = LineOf(start);
    for (long line = firstLine; !m_stop;) {
        const long lineStart = LineStart(line);
        // A scope that ends at the start of a line does not take that line.
        if (line != firstLine && lineStart >= end)
            break;
        Progress(lineStart - start);
        const long lineEnd = LineEnd(line);
        const long linesBefore = LineCount();
        const long lineDelta = SearchLine(Range(lineStart, lineEnd - lineStart), lineStart, lineEnd,
                                          std::max(start, lineStart), end);
        end += lineDelta;
        shift += lineDelta;
        // Line breaks a replacement brought belong to this line.
        line += 1 + (LineCount() - linesBefore);
        if (line >= LineCount())
            break;
    }
}

// Searches one line from `from` and visits its occurrences that end by `end`, in order.
// Returns the bytes the replacements added.
long TSearchRun::SearchLine(const char* text, long lineStart, long lineEnd, long from, long end)
{
    const long limit = std::min(lineEnd, end) - lineStart;
    if (from - lineStart > limit)
        return 0;
    m_engine.FindAll(text, lineEnd - lineStart, from - lineStart);
    const std::vector<TSynSearchMatch>& results = m_engine.Results();
    long lineDelta = 0;
    for (int i = 0; i < static_cast<int>(results.size()) && !m_stop; ++i) {
        const TSynSearchMatch match = results[i];
        if (match.Start + match.Length > limit)
            break;
        const long at = lineStart + match.Start;
        if (match.Length == 0 && at == m_skipEmptyAt)
            continue;
        lineDelta += Visit(at + lineDelta, match.Length, i);
    }
    return lineDelta;
}

// Visits the occurrences in [start, end) from the end towards the start. Changes lie behind
// everything still to be visited, so no position needs to move.
void TSearchRun::BackwardRange(long start, long end)
{
    const long firstLine = LineOf(start);
    long line = LineOf(end);
    if (line != firstLine && LineStart(line) >= end)
        --line;
    while (!m_stop && line >= firstLine) {
        Progress(end - LineEnd(line));
        long lowLine = line;
        if (m_filter) {
            // Whole lines, as forwards.
            const long blockEnd = LineEnd(line);
            const long blockLine =
                std::max(firstLine, LineOf(std::max(start, blockEnd - kBackwardBlock)));
            const long blockStart = LineStart(blockLine);
            const long candidate = m_engine.FindCandidate(Range(blockStart, blockEnd - blockStart),
                                                          blockEnd - blockStart);
            if (candidate < 0) {
                line = blockLine - 1;
                continue;
            }
            lowLine = LineOf(blockStart + candidate);
        }
        for (; line >= lowLine && !m_stop; --line)
            BackwardLine(line, start, end, firstLine);
    }
}

void TSearchRun::BackwardLine(long line, long start, long end, long firstLine)
{
    const long lineStart = LineStart(line);
    const long lineEnd = LineEnd(line);
    const long from = line == firstLine ? start - lineStart : 0;
    const long limit = std::min(lineEnd, end) - lineStart;
    if (limit < from)
        return;
    m_engine.FindAll(Range(lineStart, lineEnd - lineStart), lineEnd - lineStart, from);
    const std::vector<TSynSearchMatch>& results = m_engine.Results();
    for (int i = static_cast<int>(results.size()) - 1; i >= 0 && !m_stop; --i) {
        const TSynSearchMatch match = results[i];
        if (match.Start + match.Length > limit)
            continue;
        const long at = lineStart + match.Start;
        if (match.Length == 0 && at == m_skipEmptyAt)
            continue;
        Visit(at, match.Length, i);
    }
}

// Counts, shows, asks and replaces one occurrence; returns the bytes its replacement added.
long TSearchRun::Visit(long at, long length, int index)
{
    ++m_count;
    if (!m_replace) {
        Select(at, at + length);
        m_stop = true;
        return 0;
    }
    if (m_prompt && !m_replaceAllAnswered) {
        Select(at, at + length);
        const long line = LineOf(at);
        const long column = Sci(S::SCI_COUNTCHARACTERS, LineStart(line), at) + 1;
        const TSynReplaceAction action =
            m_onReplaceText ? m_onReplaceText(m_search, m_replaceText, static_cast<int>(line) + 1,
                                              static_cast<int>(column))
                            : raCancel;
        switch (action) {
        case raCancel:
            m_stop = true;
            return 0;
        case raSkip:
            if (!m_replaceAllOption)
                m_stop = true;
            return 0;
        case raReplace:
            break;
        case raReplaceAll:
            m_replaceAllAnswered = true;
            m_quiet = true;
            BeginGroup();
            break;
        }
    }
    const long delta = Replace(at, length, index);
    if (!m_replaceAllOption && !m_replaceAllAnswered)
        m_stop = true;
    return delta;
}

long TSearchRun::Replace(long at, long length, int index)
{
    const QByteArray bytes = m_engine.Replacement(index, m_replaceText);
    const long newLength = bytes.size();
    // A text replaced by itself is counted but leaves the document (and its undo) untouched.
    const bool same = newLength == length && std::memcmp(Range(at, length), bytes.constData(),
                                                         static_cast<size_t>(length)) == 0;
    if (!same) {
        const bool ownStep = !m_grouped;
        if (ownStep)
            Sci(S::SCI_BEGINUNDOACTION);
        Sci(S::SCI_SETTARGETRANGE, at, at + length);
        m_doc.Control().SendScintilla(S::SCI_REPLACETARGET, static_cast<unsigned long>(newLength),
                                      bytes.constData());
        if (ownStep)
            Sci(S::SCI_ENDUNDOACTION);
    }
    ++m_replaced;
    if (m_firstStart < 0)
        m_firstStart = at;
    m_lastStart = at;
    m_lastEnd = at + newLength;
    if (!m_quiet)
        Sci(S::SCI_GOTOPOS, m_backwards ? at : at + newLength);
    return newLength - length;
}

void TSearchRun::Select(long start, long end)
{
    const long anchor = m_backwards ? end : start;
    const long caret = m_backwards ? start : end;
    // An empty selection first drops a column or line mode: the occurrence is a plain range.
    Sci(S::SCI_SETEMPTYSELECTION, caret);
    Sci(S::SCI_SETSEL, anchor, caret);
    Sci(S::SCI_SCROLLRANGE, anchor, caret);
}

void TSearchRun::Progress(long done)
{
    if (!m_onProgress || done - m_reported < kProgressStep)
        return;
    m_reported = done;
    m_onProgress(std::min(done, m_total), m_total);
}

void TSearchRun::BeginGroup()
{
    if (m_grouped)
        return;
    Sci(S::SCI_BEGINUNDOACTION);
    m_grouped = true;
}

void TSearchRun::EndGroup()
{
    if (!m_grouped)
        return;
    Sci(S::SCI_ENDUNDOACTION);
    m_grouped = false;
}
} // namespace

TSynSearchReplaceResult SearchReplace(const TSynEditDocument& document, const QString& search,
                                      const QString& replace, TSynSearchOptions options,
                                      TSynEditSearchCustom& engine,
                                      const TSynReplaceTextEvent& onReplaceText,
                                      const TSynSearchProgressEvent& onProgress)
{
    TSynSearchReplaceResult result;
    TSearchRun run(document, search, replace, options, engine, onReplaceText, onProgress);
    result.Count = run.Run(result.Error);
    result.Replaced = run.Replaced();
    return result;
}
