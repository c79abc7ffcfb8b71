(* Copyright notice (* with a nested comment *) and more text *)
UNSAFE MODULE Stack EXPORTS Main;

IMPORT IO, Fmt, Text, Thread;

<*PRAGMA LL*>
<*FATAL ANY*>

CONST
  Max = 16_FF;
  Mask = 2_1010;
  Octal = 8_777;
  Pi = 3.14159;
  Tiny = 1.0E-10;
  Long = 2.5D0;
  LongNeg = 1.0D-3;
  Ext = 7.0X+2;
  NotReal = 7D-1;

TYPE
  Index = [1..10];
  Node = REF RECORD value: INTEGER; next: Node END;
  T = OBJECT
    items: ARRAY Index OF CHAR;
    mu: MUTEX;
  METHODS
    push (c: CHAR) := Push;
  OVERRIDES
    init := Init;
  END;
  Packed = BITS 8 FOR [0..255];
  Branded = BRANDED "stack" REF INTEGER;

EXCEPTION Overflow;

VAR top: CARDINAL := 0; flag := TRUE; nothing: REFANY := NIL;

PROCEDURE Push (self: T; c: CHAR) RAISES {Overflow} =
  BEGIN
    LOCK self.mu DO
      IF top >= LAST(Index) THEN RAISE Overflow ELSIF top < 0 THEN EVAL 0 END;
      INC(top);
      self.items[top] := c;
    END;
  END Push;

PROCEDURE Init (self: T): T = BEGIN RETURN self END Init;

PROCEDURE Demo () =
  VAR s := NEW(T); ch := 'a'; q := '\''; nl := '\n';
  BEGIN
    TRY
      FOR i := FIRST(Index) TO LAST(Index) BY 2 DO s.push(ch) END;
      WHILE top > 0 AND NOT FALSE OR flag DO DEC(top) END;
      REPEAT EXIT UNTIL TRUE;
      LOOP EXIT END;
      WITH x = top DIV 2 MOD 3 DO IO.Put(Fmt.Int(x)) END;
      TYPECASE nothing OF NULL => | REFANY => END;
      CASE top OF 0 => | 1..5 => ELSE END;
    EXCEPT
      Overflow => IO.Put("overflow: \"full\" stack\n");
    FINALLY
      IO.Put("done\t(* not a comment *)\n");
    END;
    IO.Put("unterminated text
  END Demo;

begin (* lower case is no reserved word *)
BEGIN
  Demo();
END Stack.
(* unterminated comment (* nested *)
   still open at the end
