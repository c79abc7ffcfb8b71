; x86 reference input: NASM and MASM forms side by side
%define  COUNT 16               ; a comment in a preprocessor line
%macro   PRINT 1
         mov  rsi, %1
%endmacro
         bits 64
         default rel
         section .data
msg:     db   "Hello, world", 0Dh, 0Ah, 0
quote    db   'it''s', `tab\t\`q\``, 0
bad      db   "no end ; in the string
table:   dd   0x0000FFFF, 1010b, 0b1100, 17q, $ABCD, 1.5e3
         times 4 db 0
         section .bss
buffer   resb 256
         section .text
         global _start
         extern printf
_start:  xor  eax, eax
         mov  ecx, COUNT
.loop:   movaps xmm0, [rsi + rcx*4 - 16]
         addps  xmm0, xmm1
         movdqu [rdi], xmm0
         fld  st0
         fstp qword [rbp-8]
         paddd mm0, mm1
         lea  r8d, [rax+rbx]
         mov  al, byte [es:di]
         dec  ecx
         jnz  .loop
         cmp  eax, $
         je   $$
         syscall
         ret

; MASM
         .686p
         .model flat, stdcall
_TEXT    SEGMENT
main     PROC uses ebx esi
@@:      mov  eax, OFFSET msg
         loop @B
         invoke ExitProcess, 0
main     ENDP
_TEXT    ENDS
         END  main
