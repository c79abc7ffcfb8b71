* Reference input: Clipper comments, strings, brackets and the preprocessor.
NOTE an old comment line
#include "inkey.ch"
#define K_SPACE 32 // the preprocessor line keeps its comment
#command CLS => Scroll() ; SetPos( 0, 0 )
#ifdef DEBUG
#endif
/* A block comment
* with a star line inside
   that ends here */
STATIC s_nCount := 0

FUNCTION Main( cName, nTimes )
   LOCAL aRows := { 1, 2.5, 0x1F }, lOk := .T., bBlock := {| x | x * 2 }
   LOCAL cText := [it's "bracketed"] + 'single "double"' + "double 'single'"
   MEMVAR nCount
   IF cName == NIL .OR. Empty( cName ) // inline comment
      cName := "World" && the other inline comment
   ELSEIF .NOT. lOk .AND. !.F.
      cName := Upper( cName )
   ENDIF
   aRows[1] := aRows[2] * 3 + Len( aRows )
   cText := "never closed
   cText := [never closed either
   DO WHILE nTimes > 0 .AND. LastKey() != K_ESC
      ? cName, Eval( bBlock, nTimes ) /* inline block */ , aRows[ 1 ]
      nTimes--
   ENDDO
   BEGIN SEQUENCE
      USE customer NEW SHARED ALIAS cust
   RECOVER USING oErr
      Alert( [Cannot open: ] + oErr:description )
   END SEQUENCE
   @ 10, 5 SAY "Name:" GET cName PICTURE "@!" VALID !Empty( cName )
   READ
   RETU lOk

PROC Helper
   * an indented star line
   RETURN
