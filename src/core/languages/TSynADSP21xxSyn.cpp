// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynADSP21xxSyn.h"

#include "core/highlight/uTokenRanges.h"
#include "core/languages/uAsmTokens.h"

#include <cstring>

namespace {

// Colours ADSP-21xx assembler source one line at a time. The constructor fills a rule set with
// words, comments, strings and number forms and hands it to the base class, keeping the attribute
// indexes that are needed later. TokenizeLine lets the base class split the line by these rules,
// then corrects the token list twice: for a label at the start and for numbers written with H# or
// B#. Both corrections go by the identifier attribute the rules have given, so they have to come
// after the base call.
bool IsHexDigitByte(char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

bool IsNameByte(char c)
{
    // The cast is needed where char is signed: bytes from 0x80 up would be negative there and fail
    // the last test, cutting names at non-ASCII characters.
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || u == '_' ||
           u >= 0x80;
}

} // namespace

TSynADSP21xxSyn::TSynADSP21xxSyn()
    : TJexRuleHighlighter(QStringLiteral("ADSP21xx"), QStringLiteral("SynADSP21xxSyn1"),
                          QStringLiteral("DSP files (*.dsp,*.inc)|*.DSP;*.INC"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    // These indexes are only needed for the word lists below, so they are locals; m_label is a
    // member because TokenizeLine uses it.
    int registers = -1;
    int condition = -1;
    int directive = -1;
    m_std = AddStandardAttributes(r, [&] {
        registers = AddAttribute(QStringLiteral("Register"), clTeal);
        condition = AddAttribute(QStringLiteral("Condition"), clPurple);
        directive = AddAttribute(QStringLiteral("Directive"), clNavy, A::fsBold);
        r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clOlive);
        m_label = AddAttribute(QStringLiteral("Label"), clMaroon);
    });

    // Instruction words, the operators and options written as words, and the mode names of
    // ENA and DIS.
    r.Keywords.push_back(
        {QStringLiteral(
             "abs and ashift by call clear clrbit dis divq divs dm do ena exp expadj hi hix "
             "idle if io jump lo lshift modify nop norm not of or pass pm pop push rnd rti rts "
             "sat set setbit ss su tglbit toggle tstbit until us uu xor "
             "ar_sat av_latch bit_rev g_mode go_mode m_mode sec_reg timer ints")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // Data, address generator, program control and system control registers.
    r.Keywords.push_back(
        {QStringLiteral(
             "ax0 ax1 ay0 ay1 ar af mx0 mx1 my0 my1 mr mr0 mr1 mr2 mf si se sr sr0 sr1 sb px "
             "i0 i1 i2 i3 i4 i5 i6 i7 m0 m1 m2 m3 m4 m5 m6 m7 l0 l1 l2 l3 l4 l5 l6 l7 "
             "astat mstat sstat imask icntl ifc cntr loop pc sts owrcntr rx0 rx1 tx0 tx1 "
             "flag_out fl0 fl1 fl2 dmovlay pmovlay toppcstack")
             .split(QLatin1Char(' ')),
         registers, false});
    // Condition codes; "not" before some of them is a reserved word.
    r.Keywords.push_back({QStringLiteral("eq ne gt ge lt le neg pos av ac mv ce forever flag_in")
                              .split(QLatin1Char(' ')),
                          condition, false});
    // The words carry their dot, so they match only because IdentifierStart below lets a name
    // begin with ".".
    r.Keywords.push_back(
        {QStringLiteral(".const .dmseg .endmacro .endmod .entry .external .global .include "
                        ".indent .init .init24 .leftmargin .local .macro .module .nepage "
                        ".newpage .pagelength .pagewidth .pmseg .port .var")
             .split(QLatin1Char(' ')),
         directive, false});
    // A brace comment may stay open at the line's end; the line state carries it into the next
    // line.
    r.BlockComments = {{"{", "}"}};
    r.LineComments = {"!"};
    r.Strings = {{"\"", "\"", 0, false, m_std.String}, {"'", "'", 0, false, m_std.String}};
    // Fractions of the 1.15 format (0.5r) as well.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    r.DirectiveChar = '#';
    // .MODULE: a directive's dot belongs to its word.
    r.IdentifierStart = "_.";
    // The rules must be complete here; further down r is only read for its attribute indexes.
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, m_std.Identifier, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    // The two-line comment, the label "start:" and H#1F show the parts that need the line state or
    // the corrections in TokenizeLine.
    SetSampleSource(QStringLiteral("{ Syntax highlighting:\n"
                                   "  a block comment over two lines }\n"
                                   "#include \"def2181.h\"\n"
                                   ".MODULE/RAM/ABS=0 fir_filter;\n"
                                   ".CONST taps = 0x20;\n"
                                   ".VAR/DM/CIRC delay[taps];\n"
                                   "start:  I0 = ^delay; M1 = 1; L0 = %delay;\n"
                                   "        CNTR = H#1F;  ! load the loop count\n"
                                   "        DO sop UNTIL CE;\n"
                                   "sop:    MR = MR + MX0 * MY0 (SS), AX0 = DM(I0, M1);\n"
                                   "        IF NOT AV JUMP start;\n"
                                   "        RTS;\n"
                                   ".INIT msg: 'Hi';\n"
                                   ".ENDMOD;\n"));
}

TJexLineState TSynADSP21xxSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                            TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    MarkLeadingLabel(text, length, tokens, m_label, 1u << m_std.Identifier, false, true);

    // H#1F and B#0101: a number whose prefix the rules see as a name and a symbol.
    if (std::memchr(text, '#', static_cast<std::size_t>(length))) {
        // Starting at 1 and stopping before the last byte keeps text[p - 1] and text[p + 1] inside
        // the line.
        for (int p = 1; p + 1 < length; ++p) {
            if (text[p] != '#')
                continue;
            // Setting bit 0x20 turns "H" into "h" and "B" into "b", so one comparison serves both
            // cases.
            const char prefix = static_cast<char>(text[p - 1] | 0x20);
            // The prefix must be a name of its own: in "ABH#1F" the "B" before the "H" rules it
            // out. At least one hex digit has to follow the "#".
            if ((prefix != 'h' && prefix != 'b') || (p >= 2 && IsNameByte(text[p - 2])) ||
                !IsHexDigitByte(text[p + 1]))
                continue;
            // In a comment or string the prefix has another attribute, so an H#1F written there
            // keeps the colour of its surroundings.
            const int k = TokenAt(tokens, p - 1);
            if (tokens[k].Attribute != m_std.Identifier)
                continue;
            // In "CNTR = H#1F;" the "#" is at 8, end runs from 9 to 11 and stops at the ";", and
            // the range from 7 to 11 becomes one number. Every name byte is taken, not just the
            // digits valid for the prefix.
            int end = p + 1;
            while (end < length && IsNameByte(text[end]))
                ++end;
            RetagTokenRange(tokens, p - 1, end, m_std.Number);
            // The loop then steps over text[end], which is no name byte and so cannot be the
            // prefix of another number.
            p = end;
        }
    }
    // The corrections change only tokens; the state for the next line is the one the base class
    // returned.
    return state;
}
