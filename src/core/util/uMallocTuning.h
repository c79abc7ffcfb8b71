// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets glibc's malloc back large blocks with transparent huge pages (the tunable
// glibc.malloc.hugetlb=1). The edit control keeps a document in two buffers as large as the
// file, zero-filled when they are made; with 4 KiB pages, faulting in 400 MB for a 200 MB file
// takes about a second on a virtual machine, with huge pages a fraction of it.
//
// Tunables are read only when a process starts, so the first call re-executes the program with
// the tunable added to GLIBC_TUNABLES (same process id, same arguments) and does not return;
// when it is already set, or JEXEDITOR_NO_MALLOC_TUNING is set, or the re-execution fails, it
// returns and the program goes on as it is. Call it first thing in main(), before any thread
// exists.
void EnableHugePageMalloc(char** argv);
