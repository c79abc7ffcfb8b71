// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A place named by a line of tool output.
struct TOutputLocation
{
    QString FileName; // empty: the line names no file (the number is a line of the active document)
    int Line = -1;    // -1: the line holds no number at all
};

// Finds the first "file and line" a line of output names, in these forms:
//   gcc/clang   "src/a.cpp:12:5: error: ..."     grep -n   "src/a.cpp:12:text"
//   Python      'File "x.py", line 12, in f'    Perl      "... at x.pl line 12."
//   bracketed   "main.pas(120): Fehler"
// Without any of them the first run of decimal digits is the line number (a run too large
// for an int counts as 0) and FileName stays empty.
TOutputLocation ParseOutputLine(const QString& line);
