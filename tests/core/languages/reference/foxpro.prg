* Reference input: FoxPro comments, strings, brackets and directives.
*-- a comment line that ends in a semicolon ;
    goes on in the next line
NOTE the old comment word
#DEFINE MAX_ROWS 100 && the directive keeps its comment
#INCLUDE "foxpro.h"
#IF MAX_ROWS > 10
#ENDIF
LOCAL lnTotal, lnRate, laRows[MAX_ROWS], lcText
lnTotal = 0
lnRate = 1.5 * 2 && star inside code multiplies
lcText = [it's "bracketed"] + 'single "double"' + "double 'single'"
laRows[1] = laRows[2] + m.lnTotal
lcText = "never closed
lcText = [never closed either
SET TALK OFF
SET SAFETY OFF
USE customer IN 0 ALIAS cust SHARED AGAIN
SELECT cust
SCAN FOR cust.active = .T. AND NOT EMPTY(cust.name)
    REPL cust.note WITH ALLTRIM(cust.note) + [ ok]
    lnTotal = lnTotal + 1
ENDSCAN
IF lnTotal > 0 .AND. !.F. .OR. ISNULL(.NULL.)
    WAIT WINDOW 'Rows: ' + TRANSFORM(lnTotal) NOWAIT
ELSE
    MESSAGEBOX("none", 0x40, "Jex")
ENDIF
modi comm main
DEFINE CLASS jexForm AS Form
    PROCEDURE Init
        THIS.Caption = [Jex] ;
            + " demo"
        RETURN DODEFAULT()
    ENDPROC
ENDDEFINE
