{ Syntax highlighting }
unit Sample;

interface

(* A block comment
   over two lines *)
function Area(Radius: Double): Double;

implementation

function Area(Radius: Double): Double;
begin
  // Pi times the square
  Result := 3.14159 * Radius * Radius;
  WriteLn('Don''t panic: ', Result, ' of ', 2);
end;

end.

{ brace comment (* with a paren comment inside *) still? }
(* paren comment { with a brace } inside *)
{$IFDEF DEBUG} {$R+} {$ENDIF}
procedure Demo;
var
  S: string;
  C: Char;
  H: Integer;
begin
  S := 'It''s a string with '' quotes';
  C := #13; C := #$0A; C := ^M;
  H := $FF + %1010 + &17 + 1.5E-3;
  S := 'unterminated string
  asm mov eax, 1 end;
end;
{ unterminated brace comment
  over two lines
(* and an unterminated paren comment
