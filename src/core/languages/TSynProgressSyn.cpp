// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynProgressSyn.h"

// Splits Progress source with the table-driven tokenizer of the base class and then corrects the
// numbers it returns. The constructor registers the attributes, fills a rule set with their
// indexes and passes it to SetRules, keeping the standard indexes in m_std for later. TokenizeLine
// lets the base cut a line into tokens and walks them once, joining the parts of a date and
// cutting a final period off a number. It changes the tokens of the current line and no member, so
// what carries over to the next line is the state the base returned.
TSynProgressSyn::TSynProgressSyn()
    : TJexRuleHighlighter(QStringLiteral("Progress"), QStringLiteral("SynProgressSyn1"),
                          QStringLiteral("Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    // Kept as a member because TokenizeLine recognises numbers and symbols by comparing token
    // attributes with these indexes.
    m_std = AddStandardAttributes(r);
    // Has to be set before r.Strings is filled, since the brace rule there takes this index.
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clTeal);
    const int dataType = AddAttribute(QStringLiteral("Data Type"), clNavy, A::fsBold);

    // Statements, phrases, options and the built-in functions and handles.
    r.Keywords.push_back(
        {QStringLiteral(
             "abstract accumulate add all alter ambiguous and any append apply as asc "
             "ascending assign at attr-space available avail average before-hide begins bell "
             "between blank break btos buffer buffer-copy buffer-compare by by-reference "
             "by-value call can-do can-find case case-sensitive catch center centered "
             "character-length chr class clear close code-page color column column-label "
             "columns compile connect connected constructor contains control count "
             "create current current-changed current-language current-value cursor "
             "database data-relation dataset day dbname dde decimals default "
             "default-button define delete delete-character delimiter descending destructor "
             "dictionary disable disconnect display distinct do down drop each editing "
             "else empty enable encode end end-error end-key endkey entry error "
             "error-status escape etime event events exclusive exclusive-lock except "
             "exists exit export extent false fetch field fields file fill find "
             "find-first find-last find-next find-prev finally first first-of "
             "font for form format frame frame-field frame-name from function "
             "get get-key-value global go-on go-pending grant group having help hide "
             "if import in index index-field initial input input-output insert integer "
             "interface into is is-attr-space join keep-messages key keycode keyfunction "
             "keylabel label last last-event last-key last-of lastkey leave like "
             "line-counter listing locked lookup lower matches memptr menu message method "
             "modulo month new next next-prompt no no-apply no-attr-space no-error "
             "no-fill no-help no-hide no-label no-labels no-lock no-map no-message "
             "no-pause no-prefetch no-undo no-validate no-wait not now null num-entries "
             "of off on open or otherwise output override page page-bottom page-number "
             "page-size page-top parameter pause persistent preselect primary private "
             "procedure prompt-for property protected public publish put query "
             "quit r-index rcode-information readkey recid record release repeat "
             "reposition retry return return-value returns rowid run save schema "
             "scroll search self session set share-lock shared short show skip "
             "source-procedure space static status stop stream string subscribe substitute "
             "substring super table target-procedure temp-table terminal then this-object "
             "this-procedure throw time to today top-only trans transaction trigger "
             "triggers trim true undo underline unformatted union unique unsubscribe up "
             "update use-index using validate value view view-as void wait-for when where "
             "while widget-handle window with work-table workfile write xcode year yes "
             "absolute accum add-interval ambiguous asc available can-query can-set caps "
             "date-format entered entry exp fill frame-db frame-file frame-index frame-line "
             "frame-row frame-value get-codepage gateways int64 integer keyword "
             "ldbname length library log-manager maximum minimum num-aliases num-dbs "
             "opsys os-getenv os-command os-delete os-dir progress propath r-index random "
             "replace round sdbname search sqrt string-value substring to-rowid "
             "truncate valid-handle weekday variable alert-box buttons yes-no yes-no-cancel "
             "ok-cancel question information warning browse button combo-box editor fill-in "
             "radio-set rectangle selection-list slider sub-menu menu-item toggle-box image "
             "query-off-end num-results buffer-field buffer-value default-frame side-labels "
             "down stream-io stream-handle handle-of input-output return-type")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // The literal is split at single blanks, so each piece but the last must end in one: without
    // it "datetime-tz" and "decimal" would become the single entry "datetime-tzdecimal". The final
    // false makes the match ignore case.
    r.Keywords.push_back(
        {QStringLiteral("blob character char clob com-handle date datetime datetime-tz "
                        "decimal handle int int64 integer logical longchar memptr raw recid "
                        "rowid widget-handle")
             .split(QLatin1Char(' ')),
         dataType, false});
    // The hyphen lets NO-LOCK reach the keyword table as one word. It also means that a-b without
    // blanks is one name, not a subtraction.
    r.IdentifierContinue = "-_#$%";
    r.LineComments = {"//"};
    r.BlockComments = {{"/*", "*/", true}};
    // Each row gives opener, closer, escape character (0 for none), whether it may run over lines,
    // and attribute. As a string, {src/common.i &Table=customer} is one token, so the slash in it
    // never reaches the date check.
    r.Strings = {{"\"", "\"", '~', true, m_std.String},
                 {"'", "'", '~', true, m_std.String},
                 {"{", "}", 0, true, r.PreprocessorAttribute}};
    // Dates need no form of their own: 12/31/2024 scans as three numbers and two slashes, which
    // TokenizeLine joins.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    r.DirectiveChar = '&';
    SetRules(r);

    // The entries go by position: comment, identifier, keyword, string, space, symbol.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // Covers the cases handled after the base scan: "0." and "12/31/2024." lose their period,
    // while 1.5 keeps its point because its last character is a digit.
    SetSampleSource(QStringLiteral("/* Syntax highlighting /* nested */ */\n"
                                   "&GLOBAL-DEFINE MaxRows 10\n"
                                   "{src/common.i &Table=customer}\n"
                                   "DEFINE VARIABLE dTotal AS DECIMAL NO-UNDO INITIAL 0.\n"
                                   "DEFINE VARIABLE dtStart AS DATE NO-UNDO INITIAL 12/31/2024.\n"
                                   "FOR EACH customer NO-LOCK WHERE customer.balance > 1.5:\n"
                                   "    dTotal = dTotal + customer.balance. // running sum\n"
                                   "END.\n"
                                   "&IF {&MaxRows} > 5 &THEN\n"
                                   "MESSAGE \"Total:~t\" dTotal 'rows ~'{&MaxRows}~''.\n"
                                   "&ENDIF\n"));
}

// The date step runs before the period step at the same index. If the last part of "12/31/2024."
// was scanned as "2024.", the join first gives one token of 11 characters, and the period step
// then leaves 10 and a separate period.
TJexLineState TSynProgressSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                            TJexTokenList& tokens) const
{
    // Digits inside strings and comments come back with those attributes, so the loop below leaves
    // them alone.
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // The length test rejects a slash that is part of a longer run of symbols.
    const auto isSlash = [&](const TJexToken& t) {
        return t.Attribute == m_std.Symbol && t.Length == 1 && text[t.Start] == '/';
    };
    // Goes by index and reads the size on each pass, because the body erases and inserts tokens.
    // The bound is written k + 4 < size, as size - 4 would wrap around on a list of fewer than
    // four tokens.
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        // A date: number/number/number with nothing between.
        if (k + 4 < tokens.size() && tokens[k].Attribute == m_std.Number &&
            isSlash(tokens[k + 1]) && tokens[k + 2].Attribute == m_std.Number &&
            isSlash(tokens[k + 3]) && tokens[k + 4].Attribute == m_std.Number) {
            // The new length reaches from the start of the first number to the end of the fifth
            // token, so it must be computed before that token is erased.
            tokens[k].Length = tokens[k + 4].Start + tokens[k + 4].Length - tokens[k].Start;
            // Removes the four tokens after k; the end of the range, k + 5, is exclusive.
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                         tokens.begin() + static_cast<std::ptrdiff_t>(k) + 5);
        }
        // "x = 5." ends a statement: the period is no part of the number.
        TJexToken& t = tokens[k];
        // The length test keeps a lone "." from shrinking to an empty token.
        if (t.Attribute == m_std.Number && t.Length > 1 && text[t.Start + t.Length - 1] == '.') {
            --t.Length;
            // Built from t before the insert below, which may move the elements and leave t
            // dangling.
            const TJexToken period{t.Start + t.Length, 1, m_std.Symbol};
            if (k + 1 < tokens.size() && tokens[k + 1].Attribute == m_std.Symbol) {
                // Lets the following symbol token take in the period instead of placing two symbol
                // tokens side by side. This relies on that token starting exactly where the number
                // ended.
                --tokens[k + 1].Start;
                ++tokens[k + 1].Length;
            } else {
                // The loop visits the inserted token next and passes over it, as it is a symbol
                // and not a number.
                tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1, period);
            }
        }
    }
    return state;
}
