// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynMultiSynHTML.h"

// Divides a page among several highlighters by pairs of opening and closing delimiters. The
// constructor makes the HTML highlighter the default, adds one scheme for each form of embedded
// block and takes the common attribute roles from the HTML highlighter. SetMultiSynScript can
// later change which highlighter plain script blocks use, by copying it from one of the other
// schemes. Schemes are addressed by index, so the order of the AddScheme calls has to match the
// enum in the header.
TSynMultiSynHTML::TSynMultiSynHTML(TJexHighlighter* html, TJexHighlighter* javaScript,
                                   TJexHighlighter* vbScript, TJexHighlighter* php)
    : TJexMultiHighlighter(QStringLiteral("General Multi-Highlighter"),
                           QStringLiteral("SynMultiSynHTML"), QString())
{
    SetDefaultHighlighter(html);
    // Index 0, kCssFull. A scheme inserted or moved here shifts the numbers behind it, and
    // SetMultiSynScript would then read or change the wrong one.
    AddScheme(QStringLiteral("CSS Full"), QStringLiteral("<style type=\"text/css\">"),
              QStringLiteral("</style>"), false, nullptr, clPurple);
    AddScheme(QStringLiteral("CSS Style"), QStringLiteral("<style>"), QStringLiteral("</style>"),
              false, nullptr, clFuchsia);
    AddScheme(QStringLiteral("JS Full"),
              QStringLiteral("<script language=\"JavaScript\" type=\"text/javascript\">"),
              QStringLiteral("</script>"), false, javaScript, clMaroon);
    AddScheme(QStringLiteral("Script"), QStringLiteral("<script>"), QStringLiteral("</script>"),
              false, javaScript, clRed);
    AddScheme(QStringLiteral("VBS Full"),
              QStringLiteral("<script language=\"JavaScript\" type=\"text/vbscript\">"),
              QStringLiteral("</script>"), false, vbScript, clMaroon);
    AddScheme(QStringLiteral("JS Almost Full"), QStringLiteral("<script language=\"JavaScript\">"),
              QStringLiteral("</script>"), false, javaScript, clNone);
    AddScheme(QStringLiteral("VBS Almost Full"), QStringLiteral("<script language=\"VBScript\">"),
              QStringLiteral("</script>"), false, vbScript, clNone);
    // The delimiters are patterns: the backslash keeps '?' a literal character, where a bare one
    // would make the '<' before it optional.
    AddScheme(QStringLiteral("php"), QStringLiteral("<\\?php"), QStringLiteral("\\?>"), true, php,
              clNone);

    // The roles are those of the HTML text, in token attribute indexes.
    if (html) {
        const int offset = TokenAttributeOffset(html);
        // A role that is not set stays -1. With an offset of 10, attribute 2 becomes 12, but -1
        // must not turn into 9, which would point at an unrelated attribute.
        auto shift = [offset](int attribute) { return attribute < 0 ? -1 : attribute + offset; };
        const TDefaultAttributes& d = html->DefaultAttributes();
        SetDefaultAttributes({shift(d.Comment), shift(d.Identifier), shift(d.Keyword),
                              shift(d.String), shift(d.Whitespace), shift(d.Symbol)});
    }
    SetSampleSource(QStringLiteral("<html>\n"
                                   "<head>\n"
                                   "<style type=\"text/css\">\n"
                                   "  body { color: navy; }\n"
                                   "</style>\n"
                                   "<style>p { margin: 0; }</style>\n"
                                   "<script language=\"JavaScript\" type=\"text/javascript\">\n"
                                   "  var greeting = \"Hallo\"; // Syntax highlighting\n"
                                   "</script>\n"
                                   "<script>alert(greeting);</script>\n"
                                   "<script language=\"JavaScript\" type=\"text/vbscript\">\n"
                                   "  MsgBox \"Hallo\"\n"
                                   "</script>\n"
                                   "<script language=\"JavaScript\">var n = 42;</script>\n"
                                   "<script language=\"VBScript\">Dim n</script>\n"
                                   "</head>\n"
                                   "<body><?php echo \"Hallo\"; ?> &amp; mehr</body>\n"
                                   "</html>\n"));
}

void SetMultiSynScript(TJexMultiHighlighter& multi, const QString& scriptLanguage)
{
    // The two full script schemes hold the highlighters to choose from, so none has to be passed
    // in. A spelling such as "ms vb-script" selects JavaScript.
    const int source = scriptLanguage == QLatin1String("MS VB-Script") ? TSynMultiSynHTML::kVbsFull
                                                                       : TSynMultiSynHTML::kJsFull;
    // Only the highlighter is replaced, the delimiters stay. `multi` must have the scheme layout
    // of TSynMultiSynHTML, although the parameter type admits any multi-highlighter.
    multi.SetSchemeHighlighter(TSynMultiSynHTML::kScript, multi.Scheme(source).Highlighter);
}
