// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/TJexExporterRTF.h"

#include "core/export/uExportText.h"

namespace {

// Writes runs of text as RTF, escaped to plain ASCII. BeginDocument resets the colour table and
// the style prefixes; WriteText builds a prefix when its style first occurs, which may add a
// colour through ColorIndex. The indexes written into the body must match the table, so
// EndDocument writes the table from the same list once all runs are done.
template <typename TOut> void AppendUnicode(TOut& out, char32_t cp)
{
    // \uN takes a signed 16-bit number; beyond the BMP, a surrogate pair.
    const auto unit = [&out](int value) {
        out.append(QByteArrayView("\\u"));
        AppendNumber(out, value > 32767 ? value - 65536 : value);
        out.append('?');
    };
    if (cp > 0xFFFF) {
        cp -= 0x10000;
        unit(static_cast<int>(0xD800 + (cp >> 10)));
        unit(static_cast<int>(0xDC00 + (cp & 0x3FF)));
    } else {
        unit(static_cast<int>(cp));
    }
}

// Printable ASCII gathers in the stretch from `chunk` to `p`; any other byte flushes it, is
// written in its escaped form, and starts a new stretch behind itself.
template <typename TOut> void AppendEscaped(TOut& out, QByteArrayView text)
{
    static const char kHex[] = "0123456789abcdef";
    const char* const data = text.data();
    const qsizetype size = text.size();
    qsizetype chunk = 0;
    for (qsizetype p = 0; p < size;) {
        const auto c = static_cast<unsigned char>(data[p]);
        if (c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}') {
            ++p;
            continue;
        }
        out.append(data + chunk, p - chunk);
        if (c == '\\' || c == '{' || c == '}') {
            out.append('\\');
            out.append(static_cast<char>(c));
            // Below 0x80 the default TUtf8Char has length 0, so control characters take the last
            // branch without being decoded.
            ++p;
        } else if (const TUtf8Char u = c >= 0x80 ? ReadUtf8Char(text, p) : TUtf8Char();
                   u.Length > 0) {
            AppendUnicode(out, u.CodePoint);
            p += u.Length;
        } else {
            // A control character, or a byte that is no UTF-8: as a byte of the code page.
            out.append(QByteArrayView("\\'"));
            out.append(kHex[c >> 4]);
            out.append(kHex[c & 15]);
            ++p;
        }
        chunk = p;
    }
    out.append(data + chunk, size - chunk);
}

} // namespace

// Compares by rgb(), which leaves out alpha, so colours that differ only in transparency share an
// entry. The result is the list position plus one: black is 1, the first other colour 2.
int TJexExporterRTF::ColorIndex(const QColor& color)
{
    const QRgb rgb = color.rgb();
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        if (m_colors[i].rgb() == rgb)
            return static_cast<int>(i) + 1;
    m_colors.append(color);
    return static_cast<int>(m_colors.size());
}

void TJexExporterRTF::BeginDocument()
{
    // Black must stay first: the head selects it with \cf1 as the default text colour.
    m_colors = {QColor(Qt::black)};
    m_open.assign(Styles().size(), QByteArray());
}

void TJexExporterRTF::WriteText(QByteArrayView text, int style)
{
    TJexOutputBuffer& out = Body();
    if (style < 0) {
        AppendEscaped(out, text);
        return;
    }
    QByteArray& open = m_open[static_cast<size_t>(style)];
    // Empty means that the style has not occurred in this document yet; later runs reuse the
    // stored prefix and its colour index.
    if (open.isEmpty()) {
        const TJexExportStyle& s = Styles()[static_cast<size_t>(style)];
        open = "{";
        if (s.Foreground.isValid()) {
            open += "\\cf";
            AppendNumber(open, ColorIndex(s.Foreground));
        }
        if (s.Bold)
            open += "\\b";
        if (s.Italic)
            open += "\\i";
        if (s.Underline)
            open += "\\ul";
        open += ' ';
    }
    out.append(open);
    AppendEscaped(out, text);
    out.append('}');
}

void TJexExporterRTF::CloseLine(bool last)
{
    if (!last)
        Body().append(QByteArrayView("\\par\n"));
}

QByteArray TJexExporterRTF::EndDocument()
{
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                      "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\n"
                      "{\\colortbl ;";
    for (const QColor& color : std::as_const(m_colors)) {
        head += "\\red";
        AppendNumber(head, color.red());
        head += "\\green";
        AppendNumber(head, color.green());
        head += "\\blue";
        AppendNumber(head, color.blue());
        head += ';';
    }
    head += "}\n{\\info{\\title ";
    AppendEscaped(head, Title().toUtf8());
    // \fs counts half points, so 20 is 10 points.
    head += "}}\n"
            "\\pard\\plain\\f0\\fs20\\cf1\n";
    return Body().Finish(head, "\n}\n");
}
