// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/uHighlighterProcs.h"

#include <QString>

class TIniFile;
class TJexHighlighter;
struct TSynHighlighterAttribute;

// The colours, styles and filter of the highlighters in a settings file: one section per
// highlighter, named after its component name, with one key per attribute (its storage name)
// holding "background;foreground;style" and the key "Filter". The program writes its built-in
// state to defaults.ini at every start, reads the user's state from jexeditor.ini and writes it
// back there at exit.

// One attribute's value, "background;foreground;style" in signed decimals.
QString AttributeValueText(const TSynHighlighterAttribute& attribute);
// Sets the attribute from such a value. A value that is not three fields (runs of ";" count as
// one) is ignored whole; a field that is no integer leaves its part. False when ignored.
bool ReadAttributeValue(const QString& value, TSynHighlighterAttribute& attribute);

// Writes every catalogue highlighter, in catalogue order; other keys stay.
void SaveHighlighterConfig(TIniFile& ini, const TJexCatalogue& catalogue);
// Reads one highlighter. An attribute value that is missing, "?", or not three fields (runs of
// ";" count as one) leaves the attribute as it is; a field that is no integer leaves its part.
// The filter is read with the current one as default and taken even when empty.
void LoadHighlighterConfig(const TIniFile& ini, TJexHighlighter& highlighter);
void LoadAllHighlighterConfigs(const TIniFile& ini, const TJexCatalogue& catalogue);

// The same on a file: one pass, written at once. False with the system's error text when the
// file cannot be written.
bool SaveHighlighterConfigFile(const QString& fileName, const TJexCatalogue& catalogue,
                               QString& error);
