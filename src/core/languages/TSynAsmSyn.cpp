// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynAsmSyn.h"

#include "core/languages/uAsmTokens.h"

// Colours x86 assembler source, accepting the words of MASM and NASM side by side without a choice
// of dialect. Nearly all the work is in the constructor: it registers the attributes, fills a rule
// set with instructions, registers, directives and the forms of strings, numbers and names, and
// passes it to the base class. TokenizeLine then runs those rules over a line and adds the one
// thing they do not cover, the label at its start. It relies on m_std and m_label, which the
// constructor sets and nothing here changes afterwards.
TSynAsmSyn::TSynAsmSyn()
    : TJexRuleHighlighter(QStringLiteral("x86 Assembly"), QStringLiteral("SynAsmSyn1"),
                          QStringLiteral("x86 Assembly Files (*.asm)|*.asm"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    // The word lists below take these indexes by value, so the callback of AddStandardAttributes
    // must have filled them first. They are not needed after the constructor, unlike m_label,
    // which TokenizeLine uses for every line.
    int registers = -1;
    int directive = -1;
    m_std = AddStandardAttributes(r, [&] {
        registers = AddAttribute(QStringLiteral("Register"), clTeal);
        directive = AddAttribute(QStringLiteral("Directive"), clNavy, A::fsBold);
        r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clOlive);
        m_label = AddAttribute(QStringLiteral("Label"), clMaroon);
    });

    // The pieces are joined into one string and split at single blanks, so each piece but the last
    // must end with a blank: without it "bsf" and "bsr" would become the single word "bsfbsr". The
    // word cmpsd stands in two groups, as string compare and as SSE2 compare; both give the
    // keyword attribute, so the repetition changes nothing. Operators such as "and", "or" and
    // "shl" in a MASM expression are coloured as instructions, being the same words.
    r.Keywords.push_back(
        {QStringLiteral(
             // General-purpose instructions.
             "aaa aad aam aas adc adcx add adox and andn arpl bextr blsi blsmsk blsr bound bsf "
             "bsr bswap bt btc btr bts bzhi call cbw cdq cdqe clc cld clflush cli clts cmc "
             "cmova cmovae cmovb cmovbe cmovc cmove cmovg cmovge cmovl cmovle cmovna cmovnae "
             "cmovnb cmovnbe cmovnc cmovne cmovng cmovnge cmovnl cmovnle cmovno cmovnp cmovns "
             "cmovnz cmovo cmovp cmovpe cmovpo cmovs cmovz cmp cmps cmpsb cmpsd cmpsq cmpsw "
             "cmpxchg cmpxchg8b cmpxchg16b cpuid cqo crc32 cwd cwde daa das dec div enter hlt "
             "idiv imul in inc ins insb insd insw int int3 into invd invlpg iret iretd iretq ja "
             "jae jb jbe jc jcxz je jecxz jg jge jl jle jmp jna jnae jnb jnbe jnc jne jng jnge "
             "jnl jnle jno jnp jns jnz jo jp jpe jpo jrcxz js jz lahf lar lds lea leave les "
             "lfence lfs lgdt lgs lidt lldt lmsw lock lods lodsb lodsd lodsq lodsw loop loope "
             "loopne loopnz loopz lsl lss ltr lzcnt mfence mov movbe movs movsb movsd movsq "
             "movsw movsx movsxd movzx mul mulx neg nop not or out outs outsb outsd outsw pause "
             "pdep pext pop popa popad popcnt popf popfd popfq prefetch prefetchnta prefetcht0 "
             "prefetcht1 prefetcht2 push pusha pushad pushf pushfd pushfq rcl rcr rdmsr rdpmc "
             "rdrand rdseed rdtsc rdtscp rep repe repne repnz repz ret retf retn rol ror rorx "
             "rsm sahf sal sar sarx sbb scas scasb scasd scasq scasw seta setae setb setbe setc "
             "sete setg setge setl setle setna setnae setnb setnbe setnc setne setng setnge "
             "setnl setnle setno setnp setns setnz seto setp setpe setpo sets setz sfence sgdt "
             "shl shld shlx shr shrd shrx sidt sldt smsw stc std sti stos stosb stosd stosq "
             "stosw str sub swapgs syscall sysenter sysexit sysret test tzcnt ud2 verr verw "
             "wait wbinvd wrmsr xadd xchg xgetbv xlat xlatb xor "
             // x87.
             "f2xm1 fabs fadd faddp fbld fbstp fchs fclex fcmovb fcmovbe fcmove fcmovnb "
             "fcmovnbe fcmovne fcmovnu fcmovu fcom fcomi fcomip fcomp fcompp fcos fdecstp fdiv "
             "fdivp fdivr fdivrp ffree fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit "
             "fist fistp fisttp fisub fisubr fld fld1 fldcw fldenv fldl2e fldl2t fldlg2 fldln2 "
             "fldpi fldz fmul fmulp fnclex fninit fnop fnsave fnstcw fnstenv fnstsw fpatan "
             "fprem fprem1 fptan frndint frstor fsave fscale fsin fsincos fsqrt fst fstcw "
             "fstenv fstp fstsw fsub fsubp fsubr fsubrp ftst fucom fucomi fucomip fucomp "
             "fucompp fwait fxam fxch fxrstor fxsave fxtract fyl2x fyl2xp1 "
             // MMX.
             "emms movd movq packssdw packsswb packuswb paddb paddd paddq paddsb paddsw paddusb "
             "paddusw paddw pand pandn pcmpeqb pcmpeqd pcmpeqw pcmpgtb pcmpgtd pcmpgtw pmaddwd "
             "pmulhw pmullw por pslld psllq psllw psrad psraw psrld psrlq psrlw psubb psubd "
             "psubq psubsb psubsw psubusb psubusw psubw punpckhbw punpckhdq punpckhwd punpcklbw "
             "punpckldq punpcklwd pxor "
             // SSE and SSE2.
             "addpd addps addsd addss andnpd andnps andpd andps cmppd cmpps cmpsd cmpss comisd "
             "comiss cvtdq2pd cvtdq2ps cvtpd2dq cvtpd2ps cvtps2dq cvtps2pd cvtsd2si cvtsd2ss "
             "cvtsi2sd cvtsi2ss cvtss2sd cvtss2si cvttpd2dq cvttps2dq cvttsd2si cvttss2si divpd "
             "divps divsd divss ldmxcsr maskmovdqu maxpd maxps maxsd maxss minpd minps minsd "
             "minss movapd movaps movdqa movdqu movhlps movhpd movhps movlhps movlpd movlps "
             "movmskpd movmskps movntdq movnti movntpd movntps movss movupd movups mulpd mulps "
             "mulsd mulss orpd orps pavgb pavgw pextrw pinsrw pmaxsw pmaxub pminsw pminub "
             "pmovmskb pmulhuw pmuludq psadbw pshufd pshufhw pshuflw pslldq psrldq punpckhqdq "
             "punpcklqdq rcpps rcpss rsqrtps rsqrtss shufpd shufps sqrtpd sqrtps sqrtsd sqrtss "
             "stmxcsr subpd subps subsd subss ucomisd ucomiss unpckhpd unpckhps unpcklpd "
             "unpcklps xorpd xorps")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // Whole words are compared, so each width of a register needs an entry of its own: "r8" does
    // not cover "r8d", "r8w" or "r8b". The bare "st" is there for the form ST(1), where the number
    // stands apart from the name.
    r.Keywords.push_back(
        {QStringLiteral(
             "al ah ax eax rax bl bh bx ebx rbx cl ch cx ecx rcx dl dh dx edx rdx si esi rsi "
             "sil di edi rdi dil bp ebp rbp bpl sp esp rsp spl ip eip rip "
             "r8 r9 r10 r11 r12 r13 r14 r15 r8d r9d r10d r11d r12d r13d r14d r15d "
             "r8w r9w r10w r11w r12w r13w r14w r15w r8b r9b r10b r11b r12b r13b r14b r15b "
             "cs ds es fs gs ss cr0 cr2 cr3 cr4 cr8 dr0 dr1 dr2 dr3 dr6 dr7 "
             "st st0 st1 st2 st3 st4 st5 st6 st7 mm0 mm1 mm2 mm3 mm4 mm5 mm6 mm7 "
             "xmm0 xmm1 xmm2 xmm3 xmm4 xmm5 xmm6 xmm7 xmm8 xmm9 xmm10 xmm11 xmm12 xmm13 "
             "xmm14 xmm15")
             .split(QLatin1Char(' ')),
         registers, false});
    // Words of both assemblers share one list, so a directive of one is coloured in source written
    // for the other as well. The entries with a dot rely on IdentifierStart below, and ".data?"
    // also needs the "?" in IdentifierContinue; without these characters the word would be broken
    // up before it could be looked up.
    r.Keywords.push_back(
        {QStringLiteral(
             // MASM.
             ".386 .386p .486 .486p .586 .586p .686 .686p .code .const .data .data? .fardata "
             ".model .mmx .stack .xmm align assume byte comm comment db dd df dq dt dw dword "
             "echo else elseif end endif endm endp ends equ even extern externdef far fword "
             "if ifdef ifndef include includelib invoke label local macro near offset option "
             "org proc ptr public qword real4 real8 real10 record sbyte sdword segment short "
             "sizeof struc struct tbyte textequ typedef union uses word "
             // NASM.
             "absolute alignb at bits common cpu default do dy global iend incbin istruc "
             "endstruc oword reso resb resd resq rest resw resy rel section seg times use16 "
             "use32 use64 wrt yword")
             .split(QLatin1Char(' ')),
         directive, false});
    r.LineComments = {";"};
    // 'it''s': a doubled quote stands for itself, as MASM has it.
    r.Strings = {{"\"", "\"", 0, false, m_std.String, -1, true},
                 {"'", "'", 0, false, m_std.String, -1, true},
                 {"`", "`", '\\', false, m_std.String}};
    // Binary numbers are a form of their own here, for values such as 1010b in the sample.
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfBinary | TJexRuleSet::nfFloat;
    // Makes $FF a hexadecimal number. This works together with the name rules below: "$" may
    // continue a name but not begin one, so a leading "$" remains free for the number.
    r.HexPrefix = "$";
    // NASM's preprocessor lines begin with "%", as in "%define COUNT 10", and get the Preprocessor
    // attribute registered above.
    r.DirectiveChar = '%';
    // .data, .loop (local labels), ?var, @@ and @F of MASM.
    r.IdentifierStart = "_.?@";
    // With the dot allowed inside, "rec.ax" is one name and its "ax" is not coloured as a
    // register. "$" is added only here, so "a$b" stays in one piece. Adding a character to either
    // set changes which words the lists above can match.
    r.IdentifierContinue = "_.?@$";
    // Has to come after the last change to r; the next call only reads attribute indexes from it.
    SetRules(r);

    // The order decides the meaning: comment, identifier, keyword, string, space, symbol.
    SetDefaultAttributes({r.CommentAttribute, m_std.Identifier, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // The lines are chosen to show the attributes at work: a comment, a preprocessor line,
    // directives, strings, several ways to write numbers, registers, and a plain and a local
    // label. A new rule is easiest to see when it has an example here.
    SetSampleSource(QStringLiteral("; Syntax highlighting\n"
                                   "%define COUNT 10\n"
                                   "section .data\n"
                                   "msg:    db \"Hello\", 0Dh, 0Ah, 0\n"
                                   "mask    dd 0x0F0F, 1010b, $FF, 1.5\n"
                                   "section .text\n"
                                   "global _start\n"
                                   "_start: mov ecx, COUNT\n"
                                   ".loop:  movaps xmm0, [rsi + rcx*4]\n"
                                   "        dec ecx\n"
                                   "        jnz .loop\n"
                                   "        mov al, 'x'\n"
                                   "        ret\n"));
}

TJexLineState TSynAsmSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    // The label step reads the attributes this call assigns, so the order cannot be turned round.
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // The mask has the single bit of the identifier attribute. In "_start: mov ecx, COUNT" the
    // first token is an identifier and becomes a label; a line beginning with "ret" starts with a
    // keyword token and stays as it is. ".loop:" is covered with its dot, because the dot belongs
    // to the name by IdentifierStart.
    MarkLeadingLabel(text, length, tokens, m_label, 1u << m_std.Identifier, false, true);
    return state;
}
