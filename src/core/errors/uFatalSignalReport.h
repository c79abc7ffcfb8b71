// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The error log's entry for a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, ...),
// written from inside the signal handler. The handler may have interrupted malloc or Qt, so
// this path uses async-signal-safe calls only: no allocation, no locale, no Qt, no demangling.
//
// The entry has the log's layout with the report cut down to what is safe to learn:
//
//   (empty line, unless the file is empty)
//   ==========...
//   = 2024-05-03 12:22:05 +00:00        =     (UTC: local time needs the time-zone database)
//   ==========...
//   Fatal signal 11 (SIGSEGV).
//
//   Exception class: SIGSEGV
//   ----------...
//   Stack list, generated 2024-05-03 12:22:05 +00:00
//   [00007F3A5C2D1A2B] _ZN7TSynEdit5PaintEv + 0x1B   (mangled names; module base name and
//   ----------...                                     offset where no symbol is known)

// Call once at start, before installing the handler: backtrace() loads its unwinder on first
// use, which must not happen inside a signal handler.
void PrepareFatalSignalReport();

// Appends the entry for `signal` to `fd`, an already opened file (O_APPEND) or pipe. Lines end
// in CRLF like the rest of the log. Preserves errno; write errors are ignored. Uses about 3 KiB
// of stack besides the unwinder's: an alternate signal stack of 64 KiB leaves ample room.
void WriteFatalSignalReport(int fd, int signal);
