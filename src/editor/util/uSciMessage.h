// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/util/ISynEditControl.h"

#include <Qsci/qsciscintillabase.h>

#include <type_traits>

// Sci: how the editor layer's helper units send a Scintilla message to the control they work
// on. The editing commands are the control's own implementation and talk to Scintilla directly;
// styles, line states and indicators go through TSynEditDocument instead. Inline: the commands
// send many of these per key.

inline long Sci(const ISynEditControl& editor, unsigned int message, long wParam = 0,
                long lParam = 0)
{
    return editor.Control().SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
}

// With a text (const char*) or a buffer that Scintilla fills (char*) as lParam. A template, so
// that a literal 0 stays a number.
template <typename Char>
inline long Sci(const ISynEditControl& editor, unsigned int message, long wParam, Char* text)
{
    static_assert(std::is_same_v<std::remove_const_t<Char>, char>, "a text or a char buffer");
    return Sci(editor, message, wParam, reinterpret_cast<long>(text));
}
