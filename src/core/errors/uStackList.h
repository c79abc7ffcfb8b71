// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The call stack of the current thread, as the error report shows it.

struct TStackList
{
    QDateTime TimeStamp; // when the list was taken (local time)
    QStringList Lines;   // innermost frame first, one line per frame
};

// The caller's stack: the first line is the function that called CaptureStackList, after
// dropping `skip` further frames (for helpers that capture on behalf of their caller). Frames
// are named from the dynamic symbol table, so functions of the executable only get names when
// it is linked with -rdynamic; otherwise they show as the module name and an offset.
// Not for signal handlers: it allocates.
TStackList CaptureStackList(int skip = 0);

// One line of backtrace_symbols() ("/path/module(symbol+0x1a) [0x4011a2]") in the report's
// form: "[00000000004011A2] demangled::symbol() + 0x1A". Without a symbol the module's base
// name stands in its place, with the offset into the module; the module's path never appears.
// A line that does not have the expected form is kept as it is, after the address.
QString FormatStackFrame(const QByteArray& symbolLine, quintptr address);

// A code address in upper-case hexadecimal: 8 digits when it fits 32 bits, else 16 digits,
// so that addresses of 32-bit programs keep their familiar form and 64-bit ones stay aligned.
QString FormatCodeAddress(quintptr address);
