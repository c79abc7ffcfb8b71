// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/TJexKeywordTable.h"

// HTML 4 and HTML5 as browsers read it: tags with the known element names as reserved words
// (case-insensitive), attributes with quoted or bare values, "&amp;"-style character
// references in text, <!-- comments -->, <!DOCTYPE> and other declarations. Comments, tags and
// quoted values may span lines; the bodies of <script> and <style> are plain text up to their
// end tag. A start tag's name must be on the line of its '<'.
class TSynHTMLSyn : public TJexHighlighter
{
public:
    TSynHTMLSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    TJexKeywordTable m_tags{false};
    int m_comment = -1;
    int m_escape = -1;
    int m_identifier = -1;
    int m_key = -1;
    int m_keyword = -1;
    int m_space = -1;
    int m_string = -1;
    int m_symbol = -1;
    int m_text = -1;
};
