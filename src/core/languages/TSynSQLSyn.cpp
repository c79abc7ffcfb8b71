// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynSQLSyn.h"

// Sets up SQL colouring entirely through the rule set; the class's constructor fills it and the
// base tokenizer does the scanning. Statement words and data types share one table and the keyword
// colour, while the predefined @@ names have a second table with the variable colour. That second
// table depends on the identifier rules further down, which let a word begin with @. Both tables
// ignore case, so SELECT and select match the same entry.
TSynSQLSyn::TSynSQLSyn()
    : TJexRuleHighlighter(QStringLiteral("SQL"), QStringLiteral("SynSQLSyn1"),
                          QStringLiteral("SQL files (*.sql)|*.sql"))
{
    TJexRuleSet r;
    // Must come before the string rules, which read r.IdentifierAttribute to show a bracketed name
    // such as [order id] like any other identifier.
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int variable = AddAttribute(QStringLiteral("Variable"), clGray);

    // Reserved words, then data types.
    r.Keywords.push_back(
        {QStringLiteral(
             "add all alter and any arith_overflow as asc at authorization avg begin between "
             "break browse bulk by cascade case char_convert check checkpoint close clustered "
             "coalesce commit compute confirm connect constraint continue controlrow convert "
             "count count_big create current cursor database dbcc deallocate declare decrypt "
             "default delete desc deterministic disk distinct double drop dummy dump else "
             "encrypt end endtran errlock errordata errorexit escape except exclusive exec "
             "execute exists exit exp_row_size external fetch fillfactor for foreign from func "
             "goto grant group having holdlock identity identity_gap identity_insert "
             "identity_start if in index inout insensitive insert install intersect into is "
             "isolation jar join key kill level like lineno load lock materialized max "
             "max_rows_per_page min mirror mirrorexit modify national new noholdlock "
             "nonclustered nonscrollable non_sensitive not null nullif numeric_truncation of "
             "off offsets on once online only open option or order out output over partition "
             "perm permanent plan prepare primary print privileges proc procedure processexit "
             "proxy_table public quiesce raiserror read readpast readtext reconfigure "
             "references remove reorg replace replication reservepagegap return returns "
             "revoke role rollback rowcount rows rule save schema scroll scrollable select "
             "semi_sensitive set setuser shared shutdown some statistics stringsize stripe sum "
             "syb_identity syb_restree syb_terminate table temp temporary textsize to "
             "tracefile tran transaction trigger truncate tsequal union unique unpartition "
             "update use user user_id user_name using values varying view waitfor when where "
             "while with work writetext "
             "bigdatetime bigint bigtime binary bit char character date datetime dec decimal "
             "float image int integer money nchar numeric nvarchar precision real "
             "smalldatetime smallint smallmoney sysname text time timestamp tinyint unichar "
             "unitext univarchar unsigned varbinary varchar")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    // These entries match because '@' is among the IdentifierStart characters, so @@error arrives
    // as one word. A local such as @total is not listed and keeps the identifier colour. A new
    // global has to be added here with both @ signs.
    r.Keywords.push_back(
        {QStringLiteral("@@boottime @@char_convert @@cis_version @@client_csname @@connections "
                        "@@cpu_busy @@datefirst @@dbts @@error @@identity @@idle @@io_busy "
                        "@@isolation @@langid @@language @@maxcharlen @@max_connections "
                        "@@ncharsize @@nestlevel @@options @@pack_received @@pack_sent "
                        "@@packet_errors @@parallel_degree @@procid @@rowcount "
                        "@@scan_parallel_degree @@servername @@spid @@sqlstatus @@textsize "
                        "@@thresh_hysteresis @@timeticks @@total_errors @@total_read "
                        "@@total_write @@tranchained @@trancount @@transtate @@unicharsize "
                        "@@version")
             .split(QLatin1Char(' ')),
         variable, false});
    r.LineComments = {"--"};
    r.BlockComments = {{"/*", "*/", false}};
    // A doubled quote inside a string closes it and opens the next one at once; the two
    // halves merge into one token.
    r.Strings = {{"'", "'", 0, true, attrs.String},
                 {"\"", "\"", 0, true, attrs.String},
                 {"[", "]", 0, false, r.IdentifierAttribute}};
    // Hexadecimal makes 0x1F one number, and the float form does the same for 1.5e2.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    // @local and @@global variables, #temporary tables.
    r.IdentifierStart = "_@#";
    // '$' may continue a word but is not among the start characters, so a$b is one name while a
    // leading '$' does not begin one.
    r.IdentifierContinue = "_@#$";
    // Both tables, the delimiters and the identifier characters have to be in r by this call.
    SetRules(r);

    // Given by position as comment, identifier, keyword, string, space and symbol; two entries
    // swapped would trade their roles without a compile error.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // Sets the two kinds of variable against each other: @@error takes the variable colour from
    // its table, @total stays an identifier. The 'O''Brien%' literal shows the doubled quote, and
    // the comment over two lines shows state carried from one line to the next.
    SetSampleSource(QStringLiteral("-- Syntax highlighting\n"
                                   "/* A block comment\n"
                                   "   over two lines */\n"
                                   "declare @total money\n"
                                   "select @total = sum(price * 1.5e2), [order id] = 0x1F\n"
                                   "  from #orders\n"
                                   " where name like 'O''Brien%' and code <> \"x\"\n"
                                   "if @@error <> 0\n"
                                   "    rollback transaction\n"
                                   "go\n"));
}
