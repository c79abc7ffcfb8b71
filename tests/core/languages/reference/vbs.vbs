' Syntax highlighting
Option Explicit

Dim shell, count
Set shell = CreateObject("WScript.Shell")
count = 3.5 * 2
If count > 6 Then
    WScript.Echo "Say ""hello""" ' a comment
End If

' comments and strings
Rem a remark line
Dim s, n
s = "It said ""hello"" twice"
n = &HFF + &O17 + 1.5E3
If n > 10 Then
    MsgBox "big: " & n, vbInformation, "Title"
ElseIf IsEmpty(s) Then
    s = Chr(13) & vbCrLf
End If
Function Twice(x)
    Twice = x * 2 ' trailing comment
End Function
Set obj = CreateObject("Scripting.FileSystemObject")
s = "continued" & _
    " line"
s = "unterminated
