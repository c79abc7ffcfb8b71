// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text transformations of the Edit menu's block commands, on plain strings. Line breaks
// are read as CR LF, LF or CR; the commands that write lines end each line with the line
// break they are given, so their result ends with one.

// The word-wrap constants of the block commands: breaks after backspace (code 8), blank, "+",
// "," and "-"; the character with code 1 opens and closes a stretch that is never broken.
QString JexWrapBreakChars();
inline constexpr QChar kJexWrapQuoteChar = QChar(1);

// Breaks lines longer than `maxColumn` after the last break character that fits, inserting
// `breakString`. The break character stays at the end of the broken line; a word longer than
// the limit is not split; existing `breakString` breaks stay and restart the column count;
// break characters (and `breakString` pairs) right after a break are not counted in the new
// line's column but are still copied at its start. A surrogate pair is never split; it
// counts as two columns, its length in code units.
QString JexWrapText(const QString& text, const QString& breakString, const QString& breakChars,
                    int maxColumn);

// The lines sorted ascending (or descending) under the user's locale, ignoring case; the order
// of lines that compare equal is not fixed. Each line is followed by `lineBreak`.
QString SortTextLines(const QString& text, bool descending, const QString& lineBreak);

// The lines that hold more than blanks and control characters, each followed by `lineBreak`.
QString DeleteEmptyTextLines(const QString& text, const QString& lineBreak);

// Every `lineBreak` replaced by one blank (in place when the text is not shared).
QString RemoveTextLineBreaks(QString text, const QString& lineBreak);
