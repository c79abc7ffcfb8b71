// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCACSyn.h"

#include "core/highlight/uLineTokens.h"
#include "core/highlight/uSigilVariables.h"

namespace {

// What the rules leave open at a line's end (TJexRuleHighlighter's line state, bits 0-3).
constexpr TJexLineState kOpenMask = 0xF;

const char* const kOperators[] = {"AND", "OR", "NOT", nullptr};
const char* const kConstants[] = {"T", "F", "Y", "N", nullptr};

int OperatorEnd(const char* text, int length, int p)
{
    return DotWordEnd(text, length, p, kOperators);
}

int ConstantEnd(const char* text, int length, int p)
{
    return DotWordEnd(text, length, p, kConstants);
}

} // namespace

TSynCACSyn::TSynCACSyn()
    : TJexRuleHighlighter(QStringLiteral("CA-Clipper"), QStringLiteral("SynCACSyn1"),
                          QStringLiteral("CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clGreen);
    m_function = AddAttribute(QStringLiteral("Function"), clNavy);
    m_constant = AddAttribute(QStringLiteral("Constant"), clPurple);

    // Statements and commands; the ones of five letters or more also by their first four.
    const QStringList words =
        QStringLiteral(
            // Statements and declarations.
            "ANNOUNCE BEGIN BREAK CASE DECLARE ELSE ELSEIF ENDCASE ENDDO ENDIF EXIT EXTERNAL "
            "FIELD FUNCTION LOCAL MEMVAR OTHERWISE PARAMETERS PRIVATE PROCEDURE PUBLIC RECOVER "
            "REQUEST RETURN SEQUENCE STATIC USING WHILE "
            // Commands of the standard header and their clauses.
            "ACCEPT ADDITIVE ALIAS APPEND AVERAGE BLANK BOTTOM CANCEL CLEAR CLOSE COLOR COMMIT "
            "CONTINUE COUNT CREATE DELETE DISPLAY DOUBLE EJECT ERASE EXCLUSIVE INDEX INPUT "
            "KEYBOARD LABEL LOCATE MENU PICTURE PROMPT READONLY RECALL REINDEX RELEASE RENAME "
            "REPLACE REPORT RESTORE SCREEN SELECT SHARED SINGLE STORE STRUCTURE TOTAL UNIQUE "
            "UNLOCK UPDATE VALID")
            .split(QLatin1Char(' '));
    r.Keywords.push_back(
        {WithAbbreviations(words, 4) +
             QStringLiteral("ALL AND BOX CALL COPY DIR DO END FILE FIND FOR FORM FROM GET GO "
                            "GOTO IF IN INIT JOIN LIST LOOP NEW NEXT NOT NOTE OFF ON OR PACK "
                            "QUIT READ REST RUN SAVE SAY SEEK SET SKIP SORT STEP SUM TEXT "
                            "ENDTEXT TO TOP TYPE USE WAIT WHEN WITH ZAP")
                 .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    r.Keywords.push_back(
        {QStringLiteral(
             "AADD ABS ACHOICE ACLONE ACOPY ADEL AEVAL AFILL AINS ALERT ALLTRIM ARRAY ASC ASCAN "
             "ASIZE ASORT AT ATAIL BOF CDOW CHR CMONTH COL CTOD CURDIR DATE DAY DBAPPEND "
             "DBCLOSEALL DBCLOSEAREA DBCOMMIT DBCREATE DBEDIT DBEVAL DBGOBOTTOM DBGOTO DBGOTOP "
             "DBSEEK DBSELECTAREA DBSKIP DBSTRUCT DBUSEAREA DELETED DESCEND DEVPOS DIRECTORY DOW "
             "DTOC DTOS EMPTY EOF ERRORBLOCK EVAL EXP FCLOSE FCOUNT FCREATE FERASE FERROR "
             "FIELDGET FIELDPUT FOPEN FOUND FREAD FSEEK FWRITE GETENV HARDCR IIF INKEY INT "
             "ISALPHA ISDIGIT LASTKEY LEFT LEN LOWER LTRIM MAX MEMOEDIT MEMOREAD MEMOWRIT MIN MOD "
             "MONTH PADC PADL PADR PCOUNT PROCNAME QOUT QQOUT RAT RECCOUNT RECNO REPLICATE "
             "RESTSCREEN RIGHT ROUND ROW RTRIM SAVESCREEN SECONDS SETCOLOR SETCURSOR SETKEY "
             "SETPOS SPACE SQRT STR STRTRAN STUFF SUBSTR TIME TONE TRANSFORM TRIM UPPER USED VAL "
             "VALTYPE WORD YEAR")
             .split(QLatin1Char(' ')),
         m_function, false});
    r.Keywords.push_back({{QStringLiteral("NIL")}, m_constant, false});
    r.LineComments = {"//", "&&"};
    r.BlockComments = {{"/*", "*/"}};
    // Strings in [ ] are found by the tokenizer below.
    r.Strings = {{"\"", "\"", 0, false, m_std.String}, {"'", "'", 0, false, m_std.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat | TJexRuleSet::nfHex;
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes(
        {m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String, m_std.Space, m_std.Symbol});
    SetSampleSource(QStringLiteral("* Syntax highlighting\n"
                                   "#include \"inkey.ch\"\n"
                                   "/* A block\n"
                                   "   comment */\n"
                                   "FUNCTION Main( cName )\n"
                                   "   LOCAL aRows := { 1, 2.5, 0x1F }, lOk := .T.\n"
                                   "   IF cName == NIL .OR. Empty( cName ) // inline\n"
                                   "      cName := [it's ] + \"Jex\" && also inline\n"
                                   "   ENDIF\n"
                                   "   ? aRows[1], Upper( cName )\n"
                                   "   RETURN lOk\n"));
}

TJexLineState TSynCACSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    if ((state & kOpenMask) == 0) {
        const int comment = XBaseCommentLine(text, length);
        if (comment >= 0) {
            tokens.clear();
            AppendToken(tokens, 0, comment, m_std.Space);
            AppendToken(tokens, comment, length - comment, m_std.Comment);
            return 0;
        }
    }
    state = TokenizeWithBracketStrings(*this, text, length, state, m_std.Symbol, m_std.String,
                                       (1u << m_std.Keyword), tokens);
    const quint32 code = (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                         (1u << m_function) | (1u << m_std.Number) | (1u << m_constant);
    if (HasDotWord(text, length, OperatorEnd))
        MarkSigilVariables(text, length, tokens, ".", OperatorEnd, m_std.Symbol, m_std.Keyword,
                           code);
    if (HasDotWord(text, length, ConstantEnd))
        MarkSigilVariables(text, length, tokens, ".", ConstantEnd, m_std.Symbol, m_constant, code);
    return state;
}
