* 68HC11 reference input: labels, directives, every number form
*        a star comment line, even with "quotes
PORTB   EQU     $1004           ; port B data register
BAUD    equ     $102B
RAMTOP:  EQU    $00FF
        ORG     $E000
START   LDS     #RAMTOP         ; stack to the top of RAM
        LDX     #$1000
        LDAA    #%00110000      ; binary immediate
        STAA    BAUD-$1000,X
        LDAB    #@17            ; octal
        ldd     #1234
LOOP:   BRCLR   $2E,X,$20,LOOP  ; wait for receive data
        BSET    0,X,%10000000
        BRA     *
nop
 nop
LOCAL.1 DEC     COUNT
        BNE     LOCAL.1
MSG     FCC     "Hello, 68HC11"
MSG2    FCC     'single quoted'
BAD     FCC     "no end ; not a comment
        FCB     13,10,0
        FDB     START,$FFFE
COUNT   RMB     1
        FCB     %,%2,%1x
        END     START
