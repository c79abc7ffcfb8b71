// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keys/TSynEditKeyStrokes.h"
#include "core/settings/TJexFontSettings.h"
#include "core/settings/TSynEditorOptions.h"
#include "core/settings/uJexColors.h"

// Caret shapes, in the order the settings file numbers them.
enum TSynEditCaretType
{
    ctVerticalLine = 0,
    ctHorizontalLine = 1,
    ctHalfBlock = 2,
    ctBlock = 3
};

struct TSynGutterOptions
{
    bool Visible = true;
    bool AutoSize = false;
    bool ShowLineNumbers = false;
    bool LeadingZeros = false;
    bool ZeroStart = false;
    TColor Color = clBtnFace;
    TJexFontSettings Font;

    bool operator==(const TSynGutterOptions&) const = default;
};

struct TSynBookMarkOptions
{
    bool EnableKeys = true;    // the bookmark keys are active
    bool GlyphsVisible = true; // bookmarks are shown in the gutter

    bool operator==(const TSynBookMarkOptions&) const = default;
};

// The editor settings shared by every document window: one object, kept by the main window,
// loaded and saved with the settings file and applied to each edit control. The initial
// values are the defaults of a fresh start.
class TSynEditorOptionsContainer
{
public:
    TSynEditorOptionsContainer();

    bool HideSelection = false;
    bool WantTabs = true;
    int MaxUndo = 1024;
    int ExtraLineSpacing = 0;
    int TabWidth = 8;
    int MaxScrollWidth = 1024; // stored as MaxLineWidth
    int RightEdge = 80;
    TColor SelectedColorFG = clHighlightText;
    TColor SelectedColorBG = clHighlight;
    TColor RightEdgeColor = clSilver;
    TJexFontSettings Font;
    TSynBookMarkOptions BookMarkOptions;
    TSynEditCaretType OverwriteCaret = ctBlock;
    TSynEditCaretType InsertCaret = ctVerticalLine;
    TColor Color = clWindow;
    TSynGutterOptions Gutter;
    TSynEditorOptions Options = kDefaultSynEditorOptions;
    TSynEditKeyStrokes Keystrokes;

    // The set properties by name ("Options"), for reading and writing them by name.
    TJexSetProperties SetProperties();

    bool operator==(const TSynEditorOptionsContainer&) const = default;
};
