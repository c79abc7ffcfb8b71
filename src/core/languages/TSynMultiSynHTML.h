// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexMultiHighlighter.h"

// HTML with what it embeds: style sheets (marked only), JavaScript and VBScript in <script>
// blocks, and PHP between <?php and ?>. The HTML highlighter takes everything else. Any of the
// embedded highlighters may be null; its scheme then only marks its delimiters.
class TSynMultiSynHTML : public TJexMultiHighlighter
{
public:
    enum
    {
        kCssFull,
        kCssStyle,
        kJsFull,
        kScript,
        kVbsFull,
        kJsAlmostFull,
        kVbsAlmostFull,
        kPhp
    };

    TSynMultiSynHTML(TJexHighlighter* html, TJexHighlighter* javaScript, TJexHighlighter* vbScript,
                     TJexHighlighter* php);
};

// The language of plain <script> blocks: "MS VB-Script" (exactly so) for VBScript, anything
// else for JavaScript.
void SetMultiSynScript(TJexMultiHighlighter& multi, const QString& scriptLanguage);
