// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TSynMacro;

// Macro files: the macro text in UTF-8, CR LF after every line, named "<macro name>.macro" in
// the macro folder (GetMacroPath).

// The largest macro file that is read; anything bigger is no macro.
constexpr qint64 kMaxMacroFileSize = 16 * 1024 * 1024;

// "<folder>/<name>.macro".
QString MacroFileName(const QString& folder, const QString& macroName);

// Reads a macro file. The macro is replaced only when the whole file was read and its text has
// no fault (CheckMacroText); then its name is the file name without ".macro". Otherwise false
// with a German message naming the file: unreadable, too big, not UTF-8 text (NUL bytes or
// invalid sequences), or the faults of the text line by line.
bool LoadMacroFile(const QString& path, TSynMacro& macro, QString& error);
// Writes the macro text atomically (the old file stays on failure); false with the message.
bool SaveMacroFile(const QString& path, const TSynMacro& macro, QString& error);
