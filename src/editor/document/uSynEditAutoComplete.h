// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TJexAutoComplete;
class TSynEdit;

// Replaces the word before the caret with the body of the template it names (see
// TJexAutoComplete) as one undoable step, the following body lines indented to the word's
// column, and puts the caret where the body's "|" stood. Nothing happens in a read-only
// control, with the caret beyond the line's end, without a word or when the word names no
// single template. True when a template was expanded.
bool ExecuteAutoCompletion(TSynEdit& editor, const TJexAutoComplete& engine);
