// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uMallocTuning.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

// Adds a malloc setting to the environment and replaces the running process image with a fresh
// start that reads it.
void EnableHugePageMalloc(char** argv)
{
    static const char* const kTunable = "glibc.malloc.hugetlb=1";
    if (std::getenv("JEXEDITOR_NO_MALLOC_TUNING"))
        return;
    const char* current = std::getenv("GLIBC_TUNABLES");
    if (current && std::strstr(current, "glibc.malloc.hugetlb"))
        return;
    // Entries are joined by a colon, so existing tunables survive.
    std::string value = current && *current ? std::string(current) + ":" + kTunable : kTunable;
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0)
        return;
    // A second start after a failed exec must not try again.
    setenv("JEXEDITOR_NO_MALLOC_TUNING", "1", 1);
    execv("/proc/self/exe", argv);
    // Reached only when execv fails; child processes then do not inherit the marker.
    unsetenv("JEXEDITOR_NO_MALLOC_TUNING");
}
