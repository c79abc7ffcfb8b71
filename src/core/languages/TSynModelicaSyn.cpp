// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynModelicaSyn.h"

// Sets up Modelica purely as data for the rule tokenizer of the base class, which does all the
// scanning. Attributes are registered first, since each word list and string rule carries the
// index of the attribute it is shown in. The filled rule set goes to the base class in one call,
// and the default attributes and the sample complete the setup. Two word lists keep the language's
// reserved words apart from its predefined names.
TSynModelicaSyn::TSynModelicaSyn()
    : TJexRuleHighlighter(QStringLiteral("Modelica"), QStringLiteral("SynModelicaSyn1"),
                          QStringLiteral("Modelica files (*.mo)|*.mo"))
{
    TJexRuleSet r;
    int standard = -1;
    // The callback fills `standard` through the reference while the standard attributes are being
    // added, before the second word list copies it.
    const TStandardAttributes attrs = AddStandardAttributes(
        r, [&] { standard = AddAttribute(QStringLiteral("Standard Identifier"), clNavy); });

    // The true makes case count. It matters in the second list, where the type Integer and the
    // function integer are separate entries, and a name such as Model stays an identifier.
    r.Keywords.push_back(
        {QStringLiteral("algorithm and annotation block break class connect connector constant "
                        "constrainedby der discrete each else elseif elsewhen encapsulated end "
                        "enumeration equation expandable extends external false final flow for "
                        "function if import impure in initial inner input loop model not "
                        "operator or outer output package parameter partial protected public "
                        "pure record redeclare replaceable return stream then true type when "
                        "while within")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    // The predefined types, the built-in operators and functions and "time".
    r.Keywords.push_back(
        {QStringLiteral(
             "Real Integer Boolean String Clock ExternalObject StateSelect AssertionLevel "
             "time abs sign sqrt div mod rem ceil floor integer sin cos tan "
             "asin acos atan atan2 sinh cosh tanh exp log log10 pre edge change "
             "reinit terminal noEvent smooth sample delay cardinality homotopy "
             "semiLinear inStream actualStream spatialDistribution getInstanceName "
             "assert terminate ndims size scalar vector matrix identity diagonal "
             "zeros ones fill linspace min max sum product transpose outerProduct "
             "symmetric cross skew cat array previous hold subSample superSample "
             "shiftSample backSample noClock interval firstTick transition "
             "initialState activeState ticksInState timeInState")
             .split(QLatin1Char(' ')),
         standard, true});
    r.LineComments = {"//"};
    r.BlockComments = {{"/*", "*/", false}};
    // Strings may span lines; a quoted identifier ('x y') is a name.
    r.Strings = {{"\"", "\"", '\\', true, attrs.String},
                 {"'", "'", '\\', false, r.IdentifierAttribute}};
    // The float form covers a point and a signed exponent, as in 1.5e-3. No hexadecimal or binary
    // form is enabled.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // The string rule for quoted names reads r.IdentifierAttribute, which AddStandardAttributes
    // has put into the set, so neither step may move behind this call.
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // The description of the model breaks over two lines on purpose: it shows a string that goes
    // on past the end of its line.
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "model Tank \"A tank that drains\n"
                                   "  through a valve\"\n"
                                   "  parameter Real area = 0.5 \"m2\";\n"
                                   "  parameter Real k = 1.5e-3;\n"
                                   "  Real level(start = 2);\n"
                                   "  /* The mass balance */\n"
                                   "equation\n"
                                   "  area * der(level) = -k * sqrt(max(level, 0));\n"
                                   "  annotation(Documentation(info = \"<html>Tank</html>\"));\n"
                                   "end Tank;\n"));
}
