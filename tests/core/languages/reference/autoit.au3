; AutoIt v3 reference input
#include <MsgBoxConstants.au3>
#include-once
#RequireAdmin
#Region Main
#cs ----------------------------------
  An outer comment block
  #comments-start
    nested, "not a string
  #comments-end
  still inside; $notAVariable
#CE ----------------------------------
Global Const $MAX = 0x7FFF, $PI = 3.14159
Local $aList[3] = [1, 2, 3]

Func Main($sName, ByRef $iCount)
    If $iCount >= 10 And Not @error Then
        ConsoleWrite("Hello, " & $sName & "! Said ""hi""" & @CRLF) ; trailing comment
    ElseIf $iCount = 0 Then
        MsgBox($MB_OK, 'Title', 'It''s ' & @ScriptDir & _
                "\sub")
    EndIf
    For $i = 1 To UBound($aList) - 1 Step 2
        ContinueLoop
    Next
    Switch $sName
        Case "a" To "m"
            Return True
        Case Else
            Return SetError(1, 0, Null)
    EndSwitch
    $s = "unterminated
EndFunc
#EndRegion
#ce stray closer
