// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TSynPasSyn.h"

#include <array>

// Inno Setup scripts: section headers ([Setup], [Files], ...), "Key=Value" lines of the
// setting sections, "Name: value; Name: value" parameter lists of the entry sections with
// quoted strings that double their quote, constants ({app}, {code:Func|{pf}}, "{{" for a
// brace), ';' comment lines and '#' preprocessor lines. The [Code] section is Pascal Script,
// tokenized by the Pascal rules up to the next section header.
class TSynInnoSyn : public TJexHighlighter
{
public:
    TSynInnoSyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    // Appends [start, end) as `attribute`, its constants as constants.
    void EmitValue(const char* s, int start, int end, int attribute, TJexTokenList& tokens) const;
    // The parameters of an entry line from p on.
    void EmitParameters(const char* s, int length, int p, TJexTokenList& tokens) const;

    TSynPasSyn m_pascal;
    // Our attribute for each attribute of the Pascal rules.
    std::array<int, 16> m_fromPascal{};
    TStandardAttributes m_std;
    int m_section = -1;
    int m_key = -1;
    int m_text = -1;
    int m_constant = -1;
    int m_preprocessor = -1;
};
