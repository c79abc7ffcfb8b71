// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

#include <QString>

class TIniFile;

// Settings-file forms shared by the settings units: blank-keeps-default strings, sets by
// property name, numbered lists and toolbar placements. Every function does nothing (or gives
// the default) without an INI file.

// The value read with the default, then trimmed; a blank value gives the default too.
QString ReadEmptyIniString(const TIniFile* ini, const QString& section, const QString& key,
                           const QString& def);
// Writes the set property `property` of the component as member names ("a,b"). Does nothing
// when the INI file or the component is missing; an unknown property throws EJexSetError.
void IniWriteSet(TIniFile* ini, const QString& section, const QString& key,
                 const TJexSetProperties* component, const QString& property);
// Reads it back; an empty value leaves the property unchanged. A member name the set does not
// have throws EJexSetError (the property is then unchanged).
void IniReadSet(const TIniFile* ini, const QString& section, const QString& key,
                const TJexSetProperties* component, const QString& property);
// The highest index i below `count` for which the key name + i exists in the section, or -1.
// Readers of numbered lists stop there, so that a damaged, huge count cannot stall them.
int IniLastNumberedKey(const TIniFile* ini, const QString& section, const QString& name, int count);
// A multi-line text as name + "_Count" and the keys name + "0", name + "1", ...
void IniSaveStringAsList(TIniFile* ini, const QString& section, const QString& name,
                         const QString& text);
// The lines read back, each followed by CR LF.
QString IniLoadStringAsList(const TIniFile* ini, const QString& section, const QString& name);

// The placement of a toolbar, as the settings file keeps it under the toolbar's name followed
// by "_Floating", "_Left", "_Top", "_Height", "_Width" and "_Visible".
struct TJexDockableState
{
    bool Floating = false;
    int Left = -1; // floating: window position on the screen; docked: position in its dock
    int Top = -1;
    int Height = 0;
    int Width = 0;
    bool Visible = true;
};
void SaveDockableControlToIni(TIniFile* ini, const QString& section, const QString& name,
                              const TJexDockableState* state);
// Reads the stored placement over `state` (which holds the toolbar's current one). When
// _Left or _Top is missing or negative, nothing changes and the result is false.
bool LoadDockableControlFromIni(const TIniFile* ini, const QString& section, const QString& name,
                                TJexDockableState& state);
