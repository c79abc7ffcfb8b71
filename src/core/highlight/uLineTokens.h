// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"

#include <QStringList>

class TJexRuleHighlighter;

// Helpers for languages that tokenize parts of a line with the rule tokenizer and lay tokens of
// their own over the result: the column-bound fixed forms of COBOL and Fortran, the xBase
// dialects.

// Appends `part`, whose offsets count from `offset`, to `tokens`; a token that continues the
// last one's attribute joins it.
void AppendShifted(TJexTokenList& tokens, const TJexTokenList& part, int offset);

// The end of ".word." at p when the word is one of `words` (upper case, the list ends with a
// null pointer) without regard to case, or -1: .EQ., .T., .AND.
int DotWordEnd(const char* text, int length, int p, const char* const* words);

// Whether a ".word." that `dotWordEnd` (a DotWordEnd over a list) takes stands in the line:
// most lines hold none, and marking them can be skipped.
bool HasDotWord(const char* text, int length, int (*dotWordEnd)(const char*, int, int));

// The words and, for those longer than `minimum`, every abbreviation down to `minimum`
// letters: the xBase dialects take a command's first four letters for the command.
QStringList WithAbbreviations(const QStringList& words, int minimum);

// xBase comment lines: the offset of the line's first non-blank when it is '*' or the word
// NOTE (without regard to case), else -1.
int XBaseCommentLine(const char* text, int length);

// Tokenizes a line of an xBase dialect with the rules of `h`, which have no string in [ ]: a
// '[' that cannot be a subscript (one not directly after a name, ')' or ']') opens a string up
// to the next ']' or the line's end; so does one after a word whose attribute is in
// `wordsBefore` (a bit per attribute index: keywords, RETURN [text]). `symbol` is the attribute a
// '[' of code has, `string` the one of the string. Returns the state the rules give at the
// line's end.
quint32 TokenizeWithBracketStrings(const TJexRuleHighlighter& h, const char* text, int length,
                                   quint32 state, int symbol, int string, quint32 wordsBefore,
                                   TJexTokenList& tokens);
