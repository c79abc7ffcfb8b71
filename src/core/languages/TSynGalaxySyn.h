// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexRuleHighlighter.h"

// Order files and turn reports of Galaxy, the play-by-e-mail strategy game: "#GALAXY game
// race password" and "#END" lines around the orders, ';' comments, an order line's one-letter
// command (d for a ship design, p for production, s to send a group, ...) without regard to
// case, names of planets, races and ship types, and the integer and decimal numbers of the
// report tables.
class TSynGalaxySyn : public TJexRuleHighlighter
{
public:
    TSynGalaxySyn();

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override;

private:
    int m_identifier = -1;
    int m_space = -1;
    int m_keyword = -1;
};
