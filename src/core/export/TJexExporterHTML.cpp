// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/TJexExporterHTML.h"

#include "core/export/uExportText.h"
#include "core/highlight/TJexHighlighter.h"

namespace {

template <typename TOut> void AppendEscaped(TOut& out, QByteArrayView text)
{
    const char* chunk = text.data();
    const char* const end = chunk + text.size();
    for (const char* p = chunk; p < end; ++p) {
        const char c = *p;
        // Most bytes are above '>', which is the last of the three.
        if (static_cast<unsigned char>(c) > '>' || (c != '&' && c != '<' && c != '>'))
            continue;
        out.append(chunk, p - chunk);
        out.append(c == '&'   ? QByteArrayView("&amp;")
                   : c == '<' ? QByteArrayView("&lt;")
                              : QByteArrayView("&gt;"));
        chunk = p + 1;
    }
    out.append(chunk, end - chunk);
}

QByteArray ClassName(int style)
{
    return "a" + QByteArray::number(style);
}

} // namespace

void TJexExporterHTML::BeginDocument()
{
    m_open.clear();
    for (size_t i = 0; i < Styles().size(); ++i)
        m_open.push_back("<span class=\"" + ClassName(static_cast<int>(i)) + "\">");
}

void TJexExporterHTML::WriteText(QByteArrayView text, int style)
{
    TJexOutputBuffer& out = Body();
    if (style < 0) {
        AppendEscaped(out, text);
        return;
    }
    out.append(m_open[static_cast<size_t>(style)]);
    AppendEscaped(out, text);
    out.append(QByteArrayView("</span>"));
}

void TJexExporterHTML::CloseLine(bool last)
{
    if (!last)
        Body().append('\n');
}

QByteArray TJexExporterHTML::EndDocument()
{
    QByteArray head = "<!DOCTYPE html>\n"
                      "<html>\n"
                      "<head>\n"
                      "<meta charset=\"utf-8\">\n"
                      "<meta name=\"generator\" content=\"Jex Editor\">\n"
                      "<title>";
    AppendEscaped(head, Title().toUtf8());
    head += "</title>\n"
            "<style>\n"
            "pre { font-family: 'Courier New', monospace; font-size: 10pt; color: #000000; }\n";
    for (size_t i = 0; i < Styles().size(); ++i) {
        const int style = static_cast<int>(i);
        if (!StyleUsed(style))
            continue;
        const TJexExportStyle& s = Styles()[i];
        head += '.' + ClassName(style) + " {";
        if (s.Foreground.isValid()) {
            head += " color: ";
            AppendHexColor(head, s.Foreground);
            head += ';';
        }
        if (s.Bold)
            head += " font-weight: bold;";
        if (s.Italic)
            head += " font-style: italic;";
        if (s.Underline)
            head += " text-decoration: underline;";
        head += " } /* " + Highlighter()->TokenAttribute(style).Name.toUtf8() + " */\n";
    }
    // The parser drops a line break right after <pre>: this one, so that an empty first line of
    // the text stays.
    head += "</style>\n"
            "</head>\n"
            "<body>\n"
            "<pre>\n";
    // Nothing after the end tag: some readers (Qt's among them) make a line break there a
    // space at the end of the text.
    static const QByteArrayView tail = "</pre></body>\n"
                                       "</html>";
    return Body().Finish(head, tail);
}
