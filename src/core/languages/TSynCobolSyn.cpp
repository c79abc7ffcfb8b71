// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCobolSyn.h"

#include "core/highlight/uLineTokens.h"
#include "core/highlight/uTokenRanges.h"

#include <algorithm>
#include <array>

namespace {

// Byte offsets of the fixed reference format.
constexpr int kIndicator = 6; // column 7
constexpr int kAreaA = 7;     // column 8
// Area A is the half-open range from kAreaA to kAreaB, offsets 7 to 10, so a name at offset 11 is
// already outside it.
constexpr int kAreaB = 11;    // column 12
// An exclusive end: offset 71 holds the last byte of code, and an 80-byte line has 8 more bytes
// after it.
constexpr int kCodeEnd = 72;  // columns 73 on are not code

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether [start, end) is `word` (upper case) without regard to case.
bool IsWord(const char* text, int start, int end, const char* word)
{
    int i = 0;
    for (; word[i]; ++i)
        if (start + i >= end || Upper(text[start + i]) != word[i])
            return false;
    // A longer range has to fail too: PICTURE passes the loop for "PIC" on its first three
    // letters, but start + 3 is not its end.
    return start + i == end;
}

// A "number" of the rule tokenizer that is really a word starting with digits (100-MAIN).
bool IsDigitWord(const char* text, int start, int end)
{
    for (int p = start; p < end; ++p) {
        const char c = text[p];
        // 100-MAIN is recognized here by its hyphen. The sign of an exponent does not get this
        // far, because the branch below steps over it.
        if (c == '-' || c == '_')
            return true;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // The exponent of 1.5E+3 or 2E3.
            const bool exponent = (c == 'e' || c == 'E') && p + 1 < end &&
                                  (text[p + 1] == '+' || text[p + 1] == '-' ||
                                   (text[p + 1] >= '0' && text[p + 1] <= '9'));
            // An E with no sign or digit after it inside the range is a letter of a name, so 2E
            // counts as a word and 2E3 as a number.
            if (!exponent)
                return true;
            // Step over the sign or digit just examined; otherwise the '-' of 1.5E-3 would turn
            // the number into a word.
            ++p;
        }
    }
    return false;
}

} // namespace

// Describes to the rule tokenizer what does not depend on columns; TokenizeLine and MarkCode add
// the rest. The attributes those two assign are kept in members, while the one for constants is
// needed only by the keyword table and stays local.
TSynCobolSyn::TSynCobolSyn()
    : TJexRuleHighlighter(QStringLiteral("COBOL"), QStringLiteral("SynCobolSyn1"),
                          QStringLiteral("COBOL Files (*.cbl, *.cob)|*.cbl;*.cob"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_sequence = AddAttribute(QStringLiteral("Sequence"), clGray);
    m_label = AddAttribute(QStringLiteral("Label"), clNavy, A::fsBold);
    m_level = AddAttribute(QStringLiteral("Level Number"), clMaroon);
    m_picture = AddAttribute(QStringLiteral("Picture"), clTeal);
    const int constant = AddAttribute(QStringLiteral("Constant"), clPurple);

    // The reserved words of COBOL-85 with the intrinsic function addendum's FUNCTION, then
    // the usual COMP-n usages and GOBACK.
    r.Keywords.push_back(
        {QStringLiteral(
             "ACCEPT ACCESS ADD ADVANCING AFTER ALL ALPHABET ALPHABETIC ALPHABETIC-LOWER "
             "ALPHABETIC-UPPER ALPHANUMERIC ALPHANUMERIC-EDITED ALSO ALTER ALTERNATE AND ANY "
             "ARE AREA AREAS ASCENDING ASSIGN AT AUTHOR BEFORE BINARY BLANK BLOCK BOTTOM BY CALL "
             "CANCEL CD CF CH CHARACTER CHARACTERS CLASS CLOCK-UNITS CLOSE COBOL CODE CODE-SET "
             "COLLATING COLUMN COMMA COMMON COMMUNICATION COMP COMPUTATIONAL COMPUTE "
             "CONFIGURATION CONTAINS CONTENT CONTINUE CONTROL CONTROLS CONVERTING COPY CORR "
             "CORRESPONDING COUNT CURRENCY DATA DATE DATE-COMPILED DATE-WRITTEN DAY DAY-OF-WEEK "
             "DE DEBUG-CONTENTS DEBUG-ITEM DEBUG-LINE DEBUG-NAME DEBUG-SUB-1 DEBUG-SUB-2 "
             "DEBUG-SUB-3 DEBUGGING DECIMAL-POINT DECLARATIVES DELETE DELIMITED DELIMITER "
             "DEPENDING DESCENDING DESTINATION DETAIL DISABLE DISPLAY DIVIDE DIVISION DOWN "
             "DUPLICATES DYNAMIC EGI ELSE EMI ENABLE END END-ADD END-CALL END-COMPUTE END-DELETE "
             "END-DIVIDE END-EVALUATE END-IF END-MULTIPLY END-OF-PAGE END-PERFORM END-READ "
             "END-RECEIVE END-RETURN END-REWRITE END-SEARCH END-START END-STRING END-SUBTRACT "
             "END-UNSTRING END-WRITE ENTER ENVIRONMENT EOP EQUAL ERROR ESI EVALUATE EVERY "
             "EXCEPTION EXIT EXTEND EXTERNAL FALSE FD FILE FILE-CONTROL FILLER FINAL FIRST "
             "FOOTING FOR FROM FUNCTION GENERATE GIVING GLOBAL GO GREATER GROUP HEADING "
             "I-O I-O-CONTROL IDENTIFICATION IF IN INDEX INDEXED INDICATE INITIAL INITIALIZE "
             "INITIATE INPUT INPUT-OUTPUT INSPECT INSTALLATION INTO INVALID IS JUST JUSTIFIED KEY "
             "LABEL LAST LEADING LEFT LENGTH LESS LIMIT LIMITS LINAGE LINAGE-COUNTER LINE "
             "LINE-COUNTER LINES LINKAGE LOCK MEMORY MERGE MESSAGE MODE MODULES MOVE MULTIPLE "
             "MULTIPLY NATIVE NEGATIVE NEXT NO NOT NUMBER NUMERIC NUMERIC-EDITED OBJECT-COMPUTER "
             "OCCURS OF OFF OMITTED ON OPEN OPTIONAL OR ORDER ORGANIZATION OTHER OUTPUT OVERFLOW "
             "PACKED-DECIMAL PADDING PAGE PAGE-COUNTER PERFORM PF PH PIC PICTURE PLUS POINTER "
             "POSITION POSITIVE PRINTING PROCEDURE PROCEDURES PROCEED PROGRAM PROGRAM-ID PURGE "
             "QUEUE RANDOM RD READ RECEIVE RECORD RECORDS REDEFINES REEL REFERENCE REFERENCES "
             "RELATIVE RELEASE REMAINDER REMOVAL RENAMES REPLACE REPLACING REPORT REPORTING "
             "REPORTS RERUN RESERVE RESET RETURN REVERSED REWIND REWRITE RF RH RIGHT ROUNDED RUN "
             "SAME SD SEARCH SECTION SECURITY SEGMENT SEGMENT-LIMIT SELECT SEND SENTENCE SEPARATE "
             "SEQUENCE SEQUENTIAL SET SIGN SIZE SORT SORT-MERGE SOURCE SOURCE-COMPUTER "
             "SPECIAL-NAMES STANDARD STANDARD-1 STANDARD-2 START STATUS STOP STRING SUB-QUEUE-1 "
             "SUB-QUEUE-2 SUB-QUEUE-3 SUBTRACT SUM SUPPRESS SYMBOLIC SYNC SYNCHRONIZED TABLE "
             "TALLYING TAPE TERMINAL TERMINATE TEST TEXT THAN THEN THROUGH THRU TIME TIMES TO TOP "
             "TRAILING TRUE TYPE UNIT UNSTRING UNTIL UP UPON USAGE USE USING VALUE VALUES VARYING "
             "WHEN WITH WORDS WORKING-STORAGE WRITE "
             "COMP-1 COMP-2 COMP-3 COMP-4 COMP-5 COMPUTATIONAL-1 COMPUTATIONAL-2 "
             "COMPUTATIONAL-3 COMPUTATIONAL-4 COMPUTATIONAL-5 GOBACK")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // A separate group, because each group carries one attribute. The false lets these words match
    // in either case, as in the group above.
    r.Keywords.push_back({QStringLiteral("ZERO ZEROS ZEROES SPACE SPACES HIGH-VALUE HIGH-VALUES "
                                         "LOW-VALUE LOW-VALUES QUOTE QUOTES NULL NULLS")
                              .split(QLatin1Char(' ')),
                          constant, false});
    r.LineComments = {"*>"};
    // Literals may go on in a continuation line: the tokenizer below decides whether an open
    // one does.
    r.Strings = {{"\"", "\"", 0, true, m_std.String, -1, true},
                 {"'", "'", 0, true, m_std.String, -1, true}};
    // Hexadecimal, national and null-terminated literals: X"0D0A", N"...", Z"...".
    r.StringPrefixes = {"X", "x", "N", "n", "Z", "z"};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // With '-' inside names, WS-TOTAL is one token and WORKING-STORAGE can match as a whole
    // keyword. MarkCode relies on this when it looks at the first token of a line.
    r.IdentifierContinue = "-_";
    SetRules(r);

    SetDefaultAttributes(
        {m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String, m_std.Space, m_std.Symbol});
    SetSampleSource(QStringLiteral(
        "000100* Syntax highlighting\n"
        "000200 IDENTIFICATION DIVISION.                                         SAMPLE\n"
        "000300 PROGRAM-ID. JEX-DEMO.\n"
        "000400 DATA DIVISION.\n"
        "000500 WORKING-STORAGE SECTION.\n"
        "000600 01  WS-TOTAL         PIC S9(7)V99 COMP-3 VALUE ZERO.\n"
        "000700 01  WS-TEXT          PIC X(40) VALUE \"A LITERAL THAT GOES ON IN THE\n"
        "000800-    \" NEXT LINE\".\n"
        "000900 PROCEDURE DIVISION.\n"
        "001000 100-MAIN.\n"
        "001100     ADD 1.5 TO WS-TOTAL *> inline comment\n"
        "001200D    DISPLAY 'TOTAL: ' WS-TOTAL\n"
        "001300     STOP RUN.\n"));
}

// Cuts the line by columns, gives only the code area to the rule tokenizer and lets MarkCode
// refine the result. Tokens are appended from left to right with offsets into the whole line. The
// state is the rule tokenizer's own; here it only matters whether it is zero, which means that no
// literal is open.
TJexLineState TSynCobolSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                         TJexTokenList& tokens) const
{
    tokens.clear();
    AppendToken(tokens, 0, std::min(length, kIndicator), m_sequence);
    // A line without code (blank, or a sequence number alone) leaves an open literal open.
    if (length <= kIndicator)
        return state;
    const char indicator = text[kIndicator];
    // The incoming state is returned as it is, so comment lines may stand between an open literal
    // and its continuation.
    if (indicator == '*' || indicator == '/') {
        AppendToken(tokens, kIndicator, length - kIndicator, m_std.Comment);
        return state;
    }
    // From here on only '-' changes how the code is read. A 'D' line is tokenized like any other.
    AppendToken(tokens, kIndicator, 1, IsBlank(indicator) ? m_std.Space : m_std.Symbol);
    const int codeEnd = std::min(length, kCodeEnd);
    int first = kAreaA;
    while (first < codeEnd && IsBlank(text[first]))
        ++first;
    // This also covers a line that ends with its indicator: with 7 bytes, codeEnd and first are
    // both 7.
    if (first >= codeEnd) {
        AppendToken(tokens, kAreaA, codeEnd - kAreaA, m_std.Space);
        AppendToken(tokens, codeEnd, length - codeEnd, m_std.Comment);
        return state;
    }

    // A continuation line goes on with a literal left open after the quote that resumes it.
    int from = kAreaA;
    // Stays zero unless the line resumes the literal. An open literal is thus dropped at the next
    // line with code that lacks the '-' or the quote, instead of colouring the rest of the text as
    // a string.
    TJexLineState carried = 0;
    if (indicator == '-' && state != 0 && (text[first] == '"' || text[first] == '\'')) {
        AppendToken(tokens, kAreaA, first - kAreaA, m_std.Space);
        AppendToken(tokens, first, 1, m_std.String);
        from = first + 1;
        carried = state;
    }
    // One list for each thread, kept between calls, so this const method needs no mutable member
    // for its scratch tokens.
    thread_local TJexTokenList part;
    // The tokenizer sees nothing from column 73 on; a quote there would otherwise open a literal
    // that runs into the following lines.
    state = TJexRuleHighlighter::TokenizeLine(text + from, codeEnd - from, carried, part);
    // The offsets in part count from `from`. They must be shifted before MarkCode runs, since it
    // compares them with column positions and reads text through them.
    AppendShifted(tokens, part, from);
    MarkCode(text, kAreaA, codeEnd, indicator != '-', tokens);
    AppendToken(tokens, codeEnd, length - codeEnd, m_std.Comment);
    return state;
}

// A second pass that corrects attributes by position and context, which the rule tokenizer does
// not know. statementStart is false for a continuation line, whose first word goes on with an
// earlier line and so is neither a level number nor a label.
void TSynCobolSyn::MarkCode(const char* text, int codeStart, int codeEnd, bool statementStart,
                            TJexTokenList& tokens) const
{
    // Ranges that get an attribute of their own once the tokens are walked: PICTURE strings,
    // the period after a number.
    struct TOverlay
    {
        int Start;
        int Length;
        int Attribute;
    };
    // Changing the attribute of part of a token means splitting it, which must not happen while
    // the loop below walks the list. After eight entries further ranges are left out, and their
    // tokens keep the attributes they have.
    std::array<TOverlay, 8> overlays{};
    std::size_t overlayCount = 0;
    bool first = statementStart;
    for (TJexToken& t : tokens) {
        // Skipping blanks as well as the columns before the code makes `first` stand for the first
        // visible token of the code area.
        if (t.Start < codeStart || t.Attribute == m_std.Space)
            continue;
        const int end = t.Start + t.Length;
        // This must come before the tests below: 100-MAIN has to be an identifier by the time it
        // is considered for a label.
        if (t.Attribute == m_std.Number && IsDigitWord(text, t.Start, end))
            t.Attribute = m_std.Identifier;
        // A numeric literal never ends in its decimal point: "VALUE 0." ends a sentence.
        if (t.Attribute == m_std.Number && t.Length > 1 && text[end - 1] == '.' &&
            overlayCount < overlays.size())
            overlays[overlayCount++] = {end - 1, 1, m_std.Symbol};
        // Reserved words in area A, such as PROCEDURE, are keywords by now and match neither case.
        // In "01  WS-TOTAL" the 01 becomes the level, and the name after it is no longer first.
        if (first) {
            // A level number (01, 77, 88) opens a data description entry; a name in area A
            // is a paragraph or section.
            if (t.Attribute == m_std.Number && t.Length <= 2)
                t.Attribute = m_level;
            else if (t.Attribute == m_std.Identifier && t.Start < kAreaB)
                t.Attribute = m_label;
            first = false;
        }
        // The picture is found in the text, not in the tokens, because the tokenizer may have
        // split it into names, numbers and symbols. For "PIC S9(7)V99 COMP-3" the range is the
        // eight bytes S9(7)V99.
        if (t.Attribute == m_std.Keyword && overlayCount < overlays.size() &&
            (IsWord(text, t.Start, end, "PIC") || IsWord(text, t.Start, end, "PICTURE"))) {
            int q = end;
            while (q < codeEnd && IsBlank(text[q]))
                ++q;
            // The optional IS is skipped only when a blank follows; the check of q + 2 against
            // codeEnd keeps that read inside the code area.
            if (q + 2 < codeEnd && IsWord(text, q, q + 2, "IS") && IsBlank(text[q + 2])) {
                q += 2;
                while (q < codeEnd && IsBlank(text[q]))
                    ++q;
            }
            int e = q;
            while (e < codeEnd && !IsBlank(text[e]))
                ++e;
            // The period, comma or semicolon that ends the clause.
            if (e > q && (text[e - 1] == '.' || text[e - 1] == ',' || text[e - 1] == ';'))
                --e;
            // Nothing is recorded when PIC ends the code area, as e equals q then, or when a
            // literal follows.
            if (e > q && text[q] != '"' && text[q] != '\'')
                overlays[overlayCount++] = {q, e - q, m_picture};
        }
    }
    for (std::size_t i = 0; i < overlayCount; ++i)
        RetagTokenRange(tokens, overlays[i].Start, overlays[i].Start + overlays[i].Length,
                        overlays[i].Attribute);
}
