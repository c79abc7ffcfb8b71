// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynHC11Syn.h"

#include "core/highlight/uTokenRanges.h"
#include "core/languages/uAsmTokens.h"

#include <algorithm>
#include <cstring>

// Colours 68HC11 assembler by running the rule tokenizer and correcting its result where the
// column or a neighbour decides. TokenizeLine handles a '*' comment line by itself; other lines go
// through the rules, then a word in column 1 becomes a label, and last a '%' with binary digits
// becomes one number. Both corrections need the finished token list, so they have to follow the
// rules.
TSynHC11Syn::TSynHC11Syn()
    : TJexRuleHighlighter(
          QStringLiteral("68HC11 Assembler"), QStringLiteral("SynHC11Syn1"),
          QStringLiteral("68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    // The callback registers the directive and label colours in the course of the standard ones.
    // Directives are used by the rules, labels only by TokenizeLine.
    m_std = AddStandardAttributes(r, [&] {
        m_directive = AddAttribute(QStringLiteral("Directive"), clNavy, A::fsBold);
        m_label = AddAttribute(QStringLiteral("Label"), clMaroon);
    });

    // The 68HC11 instruction set, as the reference manual lists it.
    r.Keywords.push_back(
        {QStringLiteral(
             "aba abx aby adca adcb adda addb addd anda andb asl asla aslb asld asr asra asrb "
             "bcc bclr bcs beq bge bgt bhi bhs bita bitb ble blo bls blt bmi bne bpl bra brclr "
             "brn brset bset bsr bvc bvs cba clc cli clr clra clrb clv cmpa cmpb com coma comb "
             "cpd cpx cpy daa dec deca decb des dex dey eora eorb fdiv idiv inc inca incb ins "
             "inx iny jmp jsr ldaa ldab ldd lds ldx ldy lsl lsla lslb lsld lsr lsra lsrb lsrd "
             "mul neg nega negb nop oraa orab psha pshb pshx pshy pula pulb pulx puly rol rola "
             "rolb ror rora rorb rti rts sba sbca sbcb sec sei sev staa stab std stop sts stx "
             "sty suba subb subd swi tab tap tba test tpa tst tsta tstb tsx tsy txs tys wai "
             "xgdx xgdy")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // The Motorola directives, the conditional and macro ones of the usual assemblers, and
    // the DB/DW/DS spellings many of them accept.
    r.Keywords.push_back(
        {QStringLiteral("bsz db dc.b dc.w ds ds.b ds.w dw else end endc endif endm equ fcb fcc "
                        "fdb fill if ifdef ifeq ifndef ifne include list macro mexit nam name "
                        "nolist opt org page rmb rmw set spc ttl xdef xref zmb")
             .split(QLatin1Char(' ')),
         m_directive, false});
    r.LineComments = {";"};
    r.Strings = {{"\"", "\"", 0, false, m_std.String}, {"'", "'", 0, false, m_std.String}};
    // Decimal numbers and the two prefixes cover 13, $1004 and @17. There is no entry for '%', so
    // binary numbers are put together in TokenizeLine.
    r.NumberForms = TJexRuleSet::nfDecimal;
    r.HexPrefix = "$";
    r.OctalPrefix = "@";
    // DC.B, loop.1: dots go on inside names.
    r.IdentifierContinue = "_.";
    SetRules(r);

    SetDefaultAttributes({m_std.Comment, m_std.Identifier, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("* Syntax highlighting\n"
                                   "PORTB   EQU   $1004     ; output port\n"
                                   "        ORG   $E000\n"
                                   "START:  LDS   #$00FF\n"
                                   "        LDAA  #%10100101\n"
                                   "LOOP    STAA  PORTB\n"
                                   "        LDX   #@17\n"
                                   "        BRCLR 0,X,$80,LOOP\n"
                                   "        BRA   START\n"
                                   "MSG     FCC   \"Hello\"\n"
                                   "        FCB   13,10,0\n"
                                   "        END\n"));
}

TJexLineState TSynHC11Syn::TokenizeLine(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    // A '*' in column 1 makes the whole line a comment; elsewhere it is the location counter
    // or a product.
    if (length > 0 && text[0] == '*') {
        // The rules are skipped on this path, so the list must be emptied here; it may still hold
        // the tokens of another line.
        tokens.clear();
        tokens.push_back({0, length, m_std.Comment});
        // No comment or string of this language goes on into the next line, so the state starts
        // from 0 again.
        return 0;
    }
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // Every word in column 1 is a label, be it spelled like an instruction or not.
    MarkLeadingLabel(text, length, tokens, m_label,
                     (1u << m_std.Identifier) | (1u << m_std.Keyword) | (1u << m_directive), true,
                     false);

    // %0101: a binary number, which the rules see as '%' and a decimal one.
    if (std::memchr(text, '%', static_cast<std::size_t>(length))) {
        // The bound keeps text[p + 1] inside the line; a '%' as the last character stays a symbol.
        for (int p = 0; p + 1 < length; ++p) {
            if (text[p] != '%' || (text[p + 1] != '0' && text[p + 1] != '1'))
                continue;
            // The token is looked up afresh for each '%', because retagging an earlier number can
            // change the list and its indices.
            const int k = TokenAt(tokens, p);
            // A '%' in a string or comment is not a symbol token and is passed over.
            if (tokens[k].Attribute != m_std.Symbol)
                continue;
            int end = p + 1;
            while (end < length && (text[end] == '0' || text[end] == '1'))
                ++end;
            const int after = TokenAt(tokens, p + 1);
            // The range is widened to the end of the token after the '%', so that no number is
            // split: in %102 the binary digits stop after "10", but the rules made one token of
            // "102" and all of it is retagged.
            end = std::max(end, tokens[after].Start + tokens[after].Length);
            // For "        LDAA  #%10100101" the '%' is at 15 and end is 24. The range starts at
            // the '%', so the '#' before it is left out.
            RetagTokenRange(tokens, p, end, m_std.Number);
            // The loop adds one, so the search goes on exactly at end.
            p = end - 1;
        }
    }
    return state;
}
