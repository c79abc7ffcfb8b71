// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"

// XML 1.0 and 1.1 documents (also XSD, XSLT): elements, attributes with quoted values,
// character and entity references, <!-- comments -->, <![CDATA[ sections ]]>, processing
// instructions <?xml ... ?> and <!DOCTYPE ...> with an internal subset in [ ]; all but
// references may span lines. Brackets in text are text: no bracket matching.
class TSynXMLSyn : public TJexHighlighter
{
public:
    TSynXMLSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;
    bool IsBracketToken(int) const override { return false; }

private:
    int m_comment = -1;
    int m_cdata = -1;
    int m_doctype = -1;
    int m_element = -1;
    int m_escape = -1;
    int m_key = -1;
    int m_instruction = -1;
    int m_space = -1;
    int m_string = -1;
    int m_symbol = -1;
    int m_text = -1;
};
