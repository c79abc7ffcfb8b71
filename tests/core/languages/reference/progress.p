/* Order totals
   /* nested comment */ still a comment
*/
// a line comment
&GLOBAL-DEFINE MaxRows 10
&SCOPED-DEFINE Table customer
{src/common.i &Table="customer"}
DEFINE VARIABLE dTotal AS DECIMAL NO-UNDO INITIAL 0.
DEFINE VARIABLE dtStart AS DATE NO-UNDO INITIAL 12/31/2024.
DEFINE VARIABLE cName AS CHARACTER NO-UNDO.
DEFINE TEMP-TABLE ttLine NO-UNDO
    FIELD line-num AS INTEGER
    FIELD amount AS DECIMAL.

FOR EACH customer NO-LOCK WHERE customer.balance > 1.5
    BY customer.cust-num:
    dTotal = dTotal + customer.balance / 2.
    FIND FIRST order OF customer NO-LOCK NO-ERROR.
    IF AVAILABLE order THEN
        ASSIGN cName = customer.name + "~"quoted~"".
END.
&IF {&MaxRows} > 5 &THEN
MESSAGE "Total:~t" dTotal 'rows ~'{&MaxRows}~'' VIEW-AS ALERT-BOX.
&ELSE
MESSAGE "a string
that spans lines".
&ENDIF
RUN proc.p (INPUT dtStart, OUTPUT dTotal) NO-ERROR.
PROCEDURE doIt:
    DEFINE INPUT PARAMETER piCount AS INT64 NO-UNDO.
    RETURN.
END PROCEDURE.
/* unterminated /* nested
comment */
