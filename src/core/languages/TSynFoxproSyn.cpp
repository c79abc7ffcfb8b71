// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynFoxproSyn.h"

#include "core/highlight/uLineTokens.h"
#include "core/highlight/uSigilVariables.h"

namespace {

// The line after a comment line that ends in ';' is a comment too. The rules never give this
// state: nothing of theirs spans lines.
constexpr TJexLineState kCommentContinued = 0x100;

// Both tables end with nullptr, since DotWordEnd gets no count, and hold the words without their
// dots. They are separate because operators take the keyword colour and constants have their own.
const char* const kOperators[] = {"AND", "OR", "NOT", nullptr};
const char* const kConstants[] = {"T", "F", "Y", "N", "NULL", nullptr};

// This and ConstantEnd tie one table each to the matcher signature that HasDotWord and
// MarkSigilVariables expect.
int OperatorEnd(const char* text, int length, int p)
{
    return DotWordEnd(text, length, p, kOperators);
}

int ConstantEnd(const char* text, int length, int p)
{
    return DotWordEnd(text, length, p, kConstants);
}

} // namespace

// Fills the rules for what can be told word by word. Comment lines, strings in brackets and dot
// words depend on their surroundings and are left to TokenizeLine, which is why the constant
// colour has no rule.
TSynFoxproSyn::TSynFoxproSyn()
    : TJexRuleHighlighter(QStringLiteral("Foxpro"), QStringLiteral("SynFoxproSyn1"),
                          QStringLiteral("Foxpro Files (*.prg)|*.prg"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    // This colour belongs with DirectiveChar below: together they give lines such as #DEFINE their
    // look, so both must be set before SetRules.
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clGreen);
    m_function = AddAttribute(QStringLiteral("Function"), clNavy);
    m_constant = AddAttribute(QStringLiteral("Constant"), clPurple);

    // Commands and their clauses; the ones of five letters or more also by their first four.
    const QStringList commands =
        QStringLiteral(
            "ACCEPT ACTIVATE ADDITIVE ALIAS ALTER APPEND ASSIST AVERAGE BLANK BROWSE BUILD "
            "CALCULATE CALL CANCEL CASE CATCH CHANGE CLEAR CLOSE COMMAND COMPILE CONTINUE COPY "
            "COUNT "
            "CREATE DEACTIVATE DEBUG DECLARE DEFINE DELETE DIMENSION DIRECTORY DISPLAY DODEFAULT "
            "EACH EDIT EJECT ELSE ENDCASE ENDDEFINE ENDDO ENDFOR ENDFUNC ENDIF ENDPRINTJOB "
            "ENDPROC ENDSCAN ENDTEXT ENDTRY ENDWITH ERASE EXCLUSIVE EXIT EXPORT EXTERNAL FIELDS "
            "FILER FINALLY FIND FLUSH FUNCTION GATHER GETEXPR HIDE IMPORT INDEX INPUT INSERT "
            "KEYBOARD LABEL LIST LOCAL LOCATE LOOP LPARAMETERS MENU MODIFY NODEFAULT NOTE "
            "NOUPDATE OTHERWISE PACK PARAMETERS PRINTJOB PRIVATE PROCEDURE PUBLIC QUIT READ "
            "RECALL REINDEX RELEASE RENAME REPLACE REPORT RESTORE RESUME RETRY RETURN SCATTER "
            "SCROLL SEEK SELECT SHARED STORE SUSPEND THROW TOTAL UNLOCK UPDATE VALIDATE WHILE "
            "WINDOW ZOOM")
            .split(QLatin1Char(' '));
    // The first list also yields short forms, REPL for REPLACE; the second is taken as it stands.
    // A new command goes into the first list only if its four-letter form should be coloured as
    // well, since that form then stops being an ordinary name.
    r.Keywords.push_back(
        {WithAbbreviations(commands, 4) +
             QStringLiteral(
                 // Short commands, clauses, SQL, classes and the common SET options.
                 "ADD AGAIN ALL AND AS BAR BY CD CLASS DESC DIR DO ENDI FOR FORM FROM GO GOTO "
                 "GROUP HAVING IF IN INTO IS JOIN LEFT LIKE MD NEXT NOT OBJECT OF OFF ON OR ORDER "
                 "OUTER "
                 "PAD POP POPUP PUSH REST RIGHT RUN SAVE SCAN SCREEN SET SKIP SORT STEP SUM TAG "
                 "TEXT THIS THISFORM THISFORMSET TO TOP TRY TYPE UNION USE VALUES WAIT WHERE WITH "
                 "ZAP ASCENDING CENTURY CLASSLIB CURSOR DATE DEFAULT DELETED DESCENDING DISTINCT "
                 "ECHO ESCAPE EXACT INNER LIBRARY NOWAIT OLEPUBLIC PATH PROGRAM PROMPT SAFETY "
                 "STATUS TABLE TALK TIMEOUT")
                 .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    r.Keywords.push_back(
        {QStringLiteral(
             "ABS ACOPY ADDBS ADEL ADIR AELEMENT AFIELDS AINS ALEN ALLTRIM ASC ASCAN ASORT AT ATC "
             "BETWEEN BOF CDOW CEILING CHR CHRTRAN CMONTH CREATEOBJECT CTOD CURDIR DATETIME DAY "
             "DBF DOW DTOC DTOS EMPTY EOF EVALUATE FCLOSE FCOUNT FCREATE FGETS FILE FLOOR "
             "FOPEN FOUND FPUTS FREAD FWRITE GETENV GETFILE GETOBJECT IIF INLIST INT ISALPHA "
             "ISDIGIT ISNULL LEN LOWER LTRIM MAX MESSAGEBOX MIN MOD MONTH NEWOBJECT NVL OCCURS "
             "PADC PADL PADR PCOUNT PROPER PUTFILE RAT RECCOUNT RECNO REPLICATE ROUND RTRIM "
             "SECONDS SPACE SQRT STR STRTRAN STUFF SUBSTR SYS TIME TRANSFORM TRIM UPPER USED VAL "
             "VARTYPE YEAR")
             .split(QLatin1Char(' ')),
         m_function, false});
    // Only the trailing comment is a rule. Lines that begin with '*' or NOTE never reach the
    // rules, because '*' is also a product and the place decides.
    r.LineComments = {"&&"};
    // Strings in [ ] are found by the tokenizer below.
    r.Strings = {{"\"", "\"", 0, false, m_std.String}, {"'", "'", 0, false, m_std.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat | TJexRuleSet::nfHex;
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes(
        {m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String, m_std.Space, m_std.Symbol});
    SetSampleSource(QStringLiteral("* Syntax highlighting\n"
                                   "#DEFINE MAX_ROWS 100\n"
                                   "LOCAL lnTotal, laRows[MAX_ROWS]\n"
                                   "lnTotal = 0.5\n"
                                   "USE customer ALIAS cust SHARED\n"
                                   "SCAN FOR cust.active = .T. AND NOT EMPTY(cust.name)\n"
                                   "    REPL cust.note WITH [it's ] + \"done\" && abbreviated\n"
                                   "ENDSCAN\n"
                                   "? 'Total: ' + STR(lnTotal)\n"));
}

// Settles comment lines first, then splits code and recolours it in steps that each work on the
// token list of the one before. The two comment branches return early and must clear the list
// themselves.
TJexLineState TSynFoxproSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                          TJexTokenList& tokens) const
{
    // Only the very last byte counts: a blank after the ';' ends the comment with this line. The
    // length test keeps an empty line from reading text[-1].
    const bool continuesComment = length > 0 && text[length - 1] == ';';
    // This comes before all other tests because the line is comment whatever it looks like, even
    // "USE customer". It can pass the comment on in turn, so a chain lasts until a line without a
    // final ';', which may be an empty one.
    if (state == kCommentContinued) {
        tokens.clear();
        AppendToken(tokens, 0, length, m_std.Comment);
        return continuesComment ? kCommentContinued : 0;
    }
    const int comment = XBaseCommentLine(text, length);
    if (comment >= 0) {
        tokens.clear();
        // The result is the index where the comment starts, after any indent, or negative for a
        // code line. For "  * note" it is 2: two blanks as space, the rest as comment.
        AppendToken(tokens, 0, comment, m_std.Space);
        AppendToken(tokens, comment, length - comment, m_std.Comment);
        return continuesComment ? kCommentContinued : 0;
    }
    // Brackets have to be dealt with while the line is split, not recoloured later: in WITH [it's
    // ] the apostrophe would otherwise open a string and swallow the rest of the line.
    state = TokenizeWithBracketStrings(*this, text, length, state, m_std.Symbol, m_std.String,
                                       (1u << m_std.Keyword), tokens);
    // These are the colours a dot word may have at this point. String, comment and preprocessor
    // are absent, so '.T.' in quotes is left alone.
    const quint32 code = (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                         (1u << m_function) | (1u << m_std.Number) | (1u << m_constant);
    // The quick test spares lines without dot words, most of them in usual code, the walk over the
    // tokens.
    if (HasDotWord(text, length, OperatorEnd))
        MarkSigilVariables(text, length, tokens, ".", OperatorEnd, m_std.Symbol, m_std.Keyword,
                           code);
    if (HasDotWord(text, length, ConstantEnd))
        MarkSigilVariables(text, length, tokens, ".", ConstantEnd, m_std.Symbol, m_constant, code);
    // A word after the dot of a name is a field or property (cust.note, THIS.Caption), not a
    // command.
    for (TJexToken& t : tokens)
        if ((t.Attribute == m_std.Keyword || t.Attribute == m_function) && t.Start >= 2 &&
            text[t.Start - 1] == '.' && IsWordChar(static_cast<unsigned char>(text[t.Start - 2])))
            t.Attribute = m_std.Identifier;
    // A ';' at the end of a code line leaves no mark in this state, so the next line is read as
    // code again; only the comment branches above return kCommentContinued.
    return state;
}
