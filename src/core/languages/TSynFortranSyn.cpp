// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynFortranSyn.h"

#include "core/highlight/uLineTokens.h"
#include "core/highlight/uSigilVariables.h"

#include <algorithm>

namespace {

// Colours fixed-form Fortran one line at a time. TokenizeLine cuts the line by column into label
// field, continuation mark, code and ignored tail, and passes just the code to TokenizeCode, which
// runs the inherited rules on it and then recolours the dot words. The state between lines stands
// for a string left open: comment lines, blank lines and continuation lines hand it on, and a line
// that starts a new statement drops it. Tokens are appended from left to right with positions
// counted from the start of the whole line.
constexpr int kContinuation = 5; // column 6
constexpr int kCodeStart = 6;    // column 7
// With code starting at index 6 the field ends before index 72; in the tab form the same width is
// counted from where the code starts.
constexpr int kCodeWidth = 66;   // columns 7-72

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words stand without their dots, and nullptr ends each table because DotWordEnd is given no
// count.
const char* const kOperators[] = {"EQ", "NE",  "LT",  "LE",   "GT",  "GE",   "AND",
                                  "OR", "NOT", "EQV", "NEQV", "XOR", nullptr};
const char* const kConstants[] = {"TRUE", "FALSE", nullptr};

// HasDotWord and MarkSigilVariables take a matcher without a word table, so each table has its own
// small function. A result above 0 is the end of a match.
int OperatorEnd(const char* text, int length, int p)
{
    return DotWordEnd(text, length, p, kOperators);
}

int ConstantEnd(const char* text, int length, int p)
{
    return DotWordEnd(text, length, p, kConstants);
}

} // namespace

// Sets up colours and rules for the code field alone. Labels and logical constants have colours
// but no rule, since they depend on the column or on the dots and are marked by the two tokenizing
// methods.
TSynFortranSyn::TSynFortranSyn()
    : TJexRuleHighlighter(QStringLiteral("Fortran"), QStringLiteral("SynFortranSyn1"),
                          QStringLiteral("Fortran Files (*.for)|*.for"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_label = AddAttribute(QStringLiteral("Label"), clNavy, A::fsBold);
    m_constant = AddAttribute(QStringLiteral("Constant"), clPurple);

    r.Keywords.push_back(
        {QStringLiteral(
             // FORTRAN 77 and its usual extensions.
             "ASSIGN BACKSPACE BLOCK BLOCKDATA BYTE CALL CHARACTER CLOSE COMMON COMPLEX CONTINUE "
             "DATA DIMENSION DO DOUBLE DOUBLECOMPLEX DOUBLEPRECISION ELSE ELSEIF END ENDDO "
             "ENDFILE ENDIF ENTRY EQUIVALENCE EXTERNAL FORMAT FUNCTION GO GOTO IF IMPLICIT "
             "INCLUDE INQUIRE INTEGER INTRINSIC LOGICAL NONE OPEN PARAMETER PAUSE PRECISION "
             "PRINT PROGRAM READ REAL RETURN REWIND SAVE STOP SUBROUTINE THEN TO WHILE WRITE "
             // Fortran 90 and the structures of VAX compilers.
             "ALLOCATABLE ALLOCATE ASSIGNMENT CASE CONTAINS CYCLE DEALLOCATE DEFAULT ELEMENTAL "
             "ELSEWHERE ENDBLOCKDATA ENDFUNCTION ENDINTERFACE ENDMODULE ENDPROGRAM ENDSELECT "
             "ENDSUBROUTINE ENDTYPE ENDWHERE EXIT FORALL IN INOUT INTENT INTERFACE KIND LEN MAP "
             "MODULE NAMELIST NULLIFY ONLY OPERATOR OPTIONAL OUT POINTER PRIVATE PROCEDURE "
             "PUBLIC PURE RECORD RECURSIVE RESULT SELECT SEQUENCE STRUCTURE TARGET TYPE UNION "
             "USE WHERE")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // This serves '!' inside the code field. In column 1 TokenizeLine catches it earlier, and in
    // column 6 it is a continuation mark like other characters.
    r.LineComments = {"!"};
    // Strings carry into a continuation line; the tokenizer below drops them elsewhere.
    r.Strings = {{"'", "'", 0, true, m_std.String, -1, true},
                 {"\"", "\"", 0, true, m_std.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    r.IdentifierContinue = "_$";
    SetRules(r);

    SetDefaultAttributes(
        {m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String, m_std.Space, m_std.Symbol});
    SetSampleSource(QStringLiteral("C     Syntax highlighting\n"
                                   "      PROGRAM DEMO\n"
                                   "      IMPLICIT NONE\n"
                                   "      DOUBLE PRECISION X\n"
                                   "      LOGICAL DONE\n"
                                   "      X = 1.0D0 + 2.5E-3\n"
                                   "      DONE = .TRUE.\n"
                                   "      IF (X .GT. 0 .AND. DONE) GOTO 100\n"
                                   "      WRITE (*,*) 'A STRING THAT GOES ON ',\n"
                                   "     &            X ! inline comment\n"
                                   "  100 CONTINUE\n"
                                   "      STOP\n"
                                   "      END\n"));
}

TJexLineState TSynFortranSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                           TJexTokenList& tokens) const
{
    tokens.clear();
    // An empty line counts as blank, so an open string stays open across it.
    if (length <= 0)
        return state;
    const char c = text[0];
    // A comment line may stand between a statement and its continuation.
    if (c == 'C' || c == 'c' || c == '*' || c == '!') {
        AppendToken(tokens, 0, length, m_std.Comment);
        return state;
    }
    // The label field ends at column 6 or at a tab.
    int field = std::min(length, kContinuation);
    for (int p = 0; p < field; ++p)
        if (text[p] == '\t') {
            // The field shrinks to the tab's index: in a line of "10", a tab and "X = 1" it
            // becomes 2, and the code starts at 3.
            field = p;
            break;
        }
    for (int p = 0; p < field; ++p)
        AppendToken(tokens, p, 1, IsBlank(text[p]) ? m_std.Space : m_label);

    int codeStart;
    bool continued;
    // The loop above looks at columns 1-5 only; when it finds no tab, field is 5 and this test
    // covers a tab in column 6.
    if (field < length && text[field] == '\t') {
        AppendToken(tokens, field, 1, m_std.Space);
        codeStart = field + 1;
        continued = codeStart < length && text[codeStart] >= '1' && text[codeStart] <= '9';
        if (continued)
            AppendToken(tokens, codeStart++, 1, m_std.Symbol);
    } else if (length > kContinuation) {
        const char mark = text[kContinuation];
        // A '0' in column 6 marks a first line just as a blank does, but it is visible and so gets
        // the label colour.
        continued = !IsBlank(mark) && mark != '0';
        AppendToken(tokens, kContinuation, 1,
                    continued       ? m_std.Symbol
                    : IsBlank(mark) ? m_std.Space
                                    : m_label);
        codeStart = kCodeStart;
    } else {
        // Nothing but a label field: a blank line leaves an open string open.
        bool blank = true;
        for (int p = 0; p < length; ++p)
            blank = blank && IsBlank(text[p]);
        // A line with just a label begins a new statement, so the open string is dropped.
        return blank ? state : 0;
    }

    // For an 80-byte line in column form this is 72, and the last 8 bytes become comment. It never
    // exceeds length, so the tail below cannot have a negative size.
    const int codeEnd = std::min(length, codeStart + kCodeWidth);
    // A blank line leaves an open string open; any other line that does not continue the
    // statement starts afresh.
    bool blank = !continued;
    // The scan starts at column 1 so that a label makes the line count as not blank, and stops at
    // codeEnd so that ignored text in the tail does not.
    for (int p = 0; p < codeEnd && blank; ++p)
        blank = IsBlank(text[p]);
    if (blank)
        AppendToken(tokens, codeStart, codeEnd - codeStart, m_std.Space);
    else if (codeStart < codeEnd)
        state = TokenizeCode(text, codeStart, codeEnd, continued ? state : 0, tokens);
    else if (!continued)
        state = 0;
    AppendToken(tokens, codeEnd, length - codeEnd, m_std.Comment);
    return state;
}

TJexLineState TSynFortranSyn::TokenizeCode(const char* text, int from, int end, TJexLineState state,
                                           TJexTokenList& tokens) const
{
    // One buffer per thread keeps concurrent calls on the same highlighter apart. Each round of
    // the loop reuses it, so its tokens must be copied out before the next one.
    thread_local TJexTokenList part;
    const bool operators = HasDotWord(text, end, OperatorEnd);
    const bool constants = HasDotWord(text, end, ConstantEnd);
    for (;;) {
        // The rules see a piece that starts at from, so the positions in part are relative to it
        // and need from added.
        state = TJexRuleHighlighter::TokenizeLine(text + from, end - from, state, part);
        // A number that runs into a dot operator ends before it; the rest is code again.
        int cut = -1;
        for (const TJexToken& t : part) {
            if (t.Attribute != m_std.Number || !(operators || constants))
                continue;
            // The match is tried against the whole line up to end, because the dot word runs on
            // past the number. If "1." of 1.EQ.2 was taken as a number, the cut falls on the dot:
            // "1" is kept and the next round starts at ".EQ.2". The loop ends because a number
            // does not begin with a dot word, so each cut lies beyond from.
            for (int p = from + t.Start; p < from + t.Start + t.Length && cut < 0; ++p)
                if (OperatorEnd(text, end, p) > 0 || ConstantEnd(text, end, p) > 0)
                    cut = p;
            if (cut >= 0)
                break;
        }
        if (cut < 0) {
            AppendShifted(tokens, part, from);
            break;
        }
        for (const TJexToken& t : part) {
            if (from + t.Start >= cut)
                break;
            // The number that holds the cut is shortened to end there; tokens before it are copied
            // whole.
            AppendToken(tokens, from + t.Start, std::min(t.Length, cut - from - t.Start),
                        t.Attribute);
        }
        from = cut;
        // The cut was inside a number, so no string can be open at this point.
        state = 0;
    }
    // The dot operators and logical constants, where they stand in code.
    const quint32 code = (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                         (1u << m_std.Number) | (1u << m_constant);
    // String and comment are missing from the mask, so .AND. inside quotes stays text. Labels are
    // missing too, though the list already holds them.
    if (operators)
        MarkSigilVariables(text, end, tokens, ".", OperatorEnd, m_std.Symbol, m_std.Keyword, code);
    if (constants)
        MarkSigilVariables(text, end, tokens, ".", ConstantEnd, m_std.Symbol, m_constant, code);
    return state;
}
