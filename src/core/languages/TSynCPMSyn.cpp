// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynCPMSyn.h"

TSynCPMSyn::TSynCPMSyn()
    : TJexRuleHighlighter(
          QStringLiteral("COAS Product Manager Report"), QStringLiteral("SynCPMSyn1"),
          QStringLiteral("CPM Reports (*.rdf,*.rif,*.rmf,*.rxf)|*.rdf;*.rif;*.rmf;*.rxf"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int section = AddAttribute(QStringLiteral("Section"), clNavy, A::fsBold);

    // The parts of a report and their ends.
    r.Keywords.push_back(
        {QStringLiteral("report endreport definition enddefinition parameters endparameters "
                        "variables endvariables query endquery layout endlayout reportheader "
                        "reportfooter pageheader pagefooter groupheader groupfooter detail "
                        "enddetail section endsection totals endtotals")
             .split(QLatin1Char(' ')),
         section, false});
    // Statements, field options, the aggregate and built-in functions, the operators as words.
    r.Keywords.push_back(
        {QStringLiteral(
             "align and as ascending at average avg begin between bold break by call case "
             "center column count date decimals default define descending do else elseif end "
             "endcase endfor endif endwhile false field file font for format from function "
             "group if in include integer italic left length let like line lines lower max min "
             "newline newpage not now null number on or order page pagesize print printer "
             "return right round select skip sort string substr sum text then title to today "
             "total trim true underline upper using where while width")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    r.LineComments = {"//"};
    r.BlockComments = {{"{", "}"}};
    r.Strings = {{"\"", "\"", 0, false, attrs.String, -1, true},
                 {"'", "'", 0, false, attrs.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("{ Syntax highlighting:\n"
                                   "  open items by customer }\n"
                                   "REPORT OpenItems\n"
                                   "  TITLE \"Open items of \"\"today\"\"\"\n"
                                   "  PAGESIZE 66\n"
                                   "QUERY\n"
                                   "  SELECT cust_no, name, amount FROM items\n"
                                   "    WHERE amount > 0.005 ORDER BY cust_no\n"
                                   "ENDQUERY\n"
                                   "PAGEHEADER\n"
                                   "  PRINT 'Customer' AT 1, 'Amount' AT 40\n"
                                   "DETAIL\n"
                                   "  FIELD amount AT 40 WIDTH 12 DECIMALS 2 // right aligned\n"
                                   "GROUPFOOTER cust_no\n"
                                   "  TOTAL SUM(amount) AT 40\n"
                                   "ENDREPORT\n"));
}
