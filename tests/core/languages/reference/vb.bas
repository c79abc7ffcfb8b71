' Syntax highlighting
Option Explicit

#Const DEBUG_MODE = 1

Public Function Area(ByVal Radius As Double) As Double
    Dim Text As String
    Area = 3.14159 * Radius ^ 2
#If DEBUG_MODE Then
    Text = "Say ""hello""" ' a comment
    Debug.Print Text, 42
#End If
End Function

' comments and strings
Rem a remark line
Option Explicit
Private Declare Function GetTickCount Lib "kernel32" () As Long
Dim s As String, n As Long
s = "It said ""hello"" twice"
n = &HFF& + &O17 + 1.5E3 + 10#
Select Case n
    Case 1 To 5: s = "low"
    Case Else: s = "high" ' trailing comment
End Select
#If Win32 Then
    n = 32
#End If
s = "continued" & _
    " line"
s = "unterminated
