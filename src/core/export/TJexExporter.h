// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/TJexOutputBuffer.h"
#include "core/highlight/TJexToken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QPalette>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class TJexHighlighter;

// The part of a text an export covers: lines FirstLine to LastLine (from 0, both included; -1:
// up to the text's last line), the first from byte FirstColumn of its UTF-8 text, the last up to
// byte EndColumn (excluded; -1: to the line's end). StartState is the highlighter's state at the
// start of FirstLine (0 at the text's start; for a later line, the end state of the line before,
// as the edit control keeps it).
struct TJexExportRange
{
    int FirstLine = 0;
    int FirstColumn = 0;
    int LastLine = -1;
    int EndColumn = -1;
    TJexLineState StartState = 0;
};

// Turns a text with the colours and font styles of its highlighter into a document of another
// format (HTML, RTF, LaTeX): one complete document, UTF-8 where the format takes it.
//
// The base walks the lines of the range with the highlighter, joins neighbouring tokens that look
// the same, expands tabs to spaces (TabWidth) and hands the result to the format's writer in one
// shape: OpenLine, WriteText per run of text with its style, CloseLine. The writer appends to
// Body(); EndDocument puts the format's head (which lists the styles used) in front of it, in room
// kept there, so the lines are not copied again. A writer allocates nothing per character: it
// copies stretches that need no escaping as a whole into the one growing buffer.
//
// How a token looks comes from the highlighter's attributes at the time of the export: the text
// colour (a system colour resolved through Palette()) and bold, italic and underline. Attribute
// backgrounds and the edit control's background are left out: the output shows black text on the
// reader's own page where the attribute has no colour. Without a highlighter the text is exported
// plain.
class TJexExporter
{
public:
    // The title of a document that has no file name.
    static QString DefaultTitle() { return QStringLiteral("Untitled"); }

    virtual ~TJexExporter() = default;

    // Written where the format has a place for it (HTML's <title>, the RTF information group,
    // LaTeX's \title).
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    // The highlighter whose tokens and colours are exported; null: plain text. Not owned.
    const TJexHighlighter* Highlighter() const { return m_highlighter; }
    void SetHighlighter(const TJexHighlighter* highlighter) { m_highlighter = highlighter; }
    // Tab stops every this many characters (at least 1).
    int TabWidth() const { return m_tabWidth; }
    void SetTabWidth(int width) { m_tabWidth = width < 1 ? 1 : width; }
    // Where the system colours of attributes come from.
    const QPalette& Palette() const { return m_palette; }
    void SetPalette(const QPalette& palette) { m_palette = palette; }

    // The format's file-dialog filter pair, "Rich Text Format (*.rtf)|*.rtf".
    virtual QString DefaultFilter() const = 0;

    // The whole document for `range` of `text` (UTF-8; LF, CR LF and CR end lines, as the line
    // walker counts them). A range beyond the text gives a document without lines.
    QByteArray ExportText(QByteArrayView text, const TJexExportRange& range = {});

protected:
    // How a run of text looks. Plain: neither colour nor style.
    struct TJexExportStyle
    {
        QColor Foreground; // invalid: the document's text colour
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool IsPlain() const { return !Foreground.isValid() && !Bold && !Italic && !Underline; }
    };

    // The styles, one per token attribute of the highlighter (by attribute index); known from
    // BeginDocument on.
    const std::vector<TJexExportStyle>& Styles() const { return m_styles; }
    // Whether a style occurred in the lines written so far.
    bool StyleUsed(int style) const { return m_used[static_cast<size_t>(style)]; }
    // Where the writer puts the lines; EndDocument finishes it with the head and the end.
    TJexOutputBuffer& Body() { return *m_body; }

    // Before the first line: the writer prepares what it writes per style.
    virtual void BeginDocument() {}
    virtual void OpenLine() = 0;
    // A run of one line's text (never a line break, tabs already expanded) in one style: an
    // index into Styles(), or -1 for plain text.
    virtual void WriteText(QByteArrayView text, int style) = 0;
    // `last`: the range's last line, which no line follows.
    virtual void CloseLine(bool last) = 0;
    // The complete document: the format's head, the body written by the calls above, its end.
    virtual QByteArray EndDocument() = 0;

private:
    void PrepareStyles();
    // The style of a token attribute, -1 for a plain one (or one the highlighter does not have).
    int StyleOf(int attribute) const;
    // Bytes [from, to) of a line; tokens null: plain text.
    void ExportLine(QByteArrayView line, const TJexTokenList* tokens, qsizetype from, qsizetype to);
    // Writes a run, its tabs turned into spaces up to the next tab stop.
    void WriteRun(QByteArrayView run, int style, bool expandTabs, int& column);

    QString m_title = DefaultTitle();
    const TJexHighlighter* m_highlighter = nullptr;
    int m_tabWidth = 8;
    QPalette m_palette;
    std::vector<TJexExportStyle> m_styles;
    // The style of each token attribute: its index, or -1 for a plain one.
    std::vector<int> m_styleOf;
    std::vector<bool> m_used;
    std::unique_ptr<TJexOutputBuffer> m_body;
    // A run with its tabs expanded; kept between runs for its capacity.
    std::string m_expanded;
};
