// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TJexSearchSettings.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/TJexSettingRow.h"
#include "core/settings/TSynEditorOptionsContainer.h"

#include <QString>
#include <QStringList>

class TIniFile;

// Reading and writing the sections of jexeditor.ini that hold the application options, the
// editor options with their keystrokes, the folder settings and the session. Each function
// works on an open TIniFile; the caller opens the file for one pass and closes it.
//
// Every value is read with the current value as default, so missing keys keep what the object
// holds. A value that is not a number where a number belongs, or lies outside its range, also
// keeps the current value. Loaders return one message per set value naming a member its set
// does not have; that set keeps its value and the other values are still read.

// The settings file: the application folder followed by "jexeditor.ini".
QString SettingsFileName();

// Every "%APP%" (any letter case) replaced by the application folder, then made to end in "/".
// A backslash in a value that uses "%APP%" counts as "/".
QString ReplaceAppPath(const QString& path);
// The resolved template / language-options folder + the language's short name + ".txt";
// empty for a language without a short name.
QString GetTemplateFileName(const TJexAppOptions& options, const QString& shortName);
QString GetLangOptionsFileName(const TJexAppOptions& options, const QString& shortName);
QString GetMacroPath(const TJexAppOptions& options);

// The stored values of each record, in the order they are written: the one description that
// loading, saving and the options dialog share.
// Editor (application part), Main from RecentDocs to OneInstance, SearchReplace's history length.
std::span<const TJexSettingRow<TJexAppOptions>> AppOptionRows();
// SearchReplace: the option sets and the search and replace histories.
std::span<const TJexSettingRow<TJexSearchSettings>> SearchSettingRows();
// The editor options of one section (the caller's); the keystrokes are stored apart.
std::span<const TJexSettingRow<TSynEditorOptionsContainer>> EditorOptionRows();
// The folders and the shell of section Main.
std::span<const TJexSettingRow<TJexAppOptions>> FolderSettingRows();

// Section Editor (application part), Main from RecentDocs to OneInstance, SearchReplace.
// Clears DocumentListSaved first. The stored search and replace option sets take effect.
QStringList LoadAppOptions(const TIniFile& ini, TJexAppOptions& options,
                           TJexSearchSettings& search);
// Erases and rewrites SearchReplace; writes the rest key by key.
void SaveAppOptions(TIniFile& ini, const TJexAppOptions& options, const TJexSearchSettings& search);

// The editor options of `section` and the keystrokes of section + "_Keystrokes". A keystroke
// section with a Count of 0 or less keeps the container's keystrokes; entries with a missing
// or negative command are skipped, and so are entries whose keys another entry already binds.
QStringList LoadOptionsSettings(const TIniFile& ini, const QString& section,
                                TSynEditorOptionsContainer& container);
void SaveOptionsSettings(TIniFile& ini, const QString& section,
                         const TSynEditorOptionsContainer& container);

// TemplateDir, LangOptionsDir, MacroDir and DosPromptLink of section Main: a blank value keeps
// the current one; a blank DosPromptLink becomes `defaultShell`.
void LoadFolderSettings(const TIniFile& ini, TJexAppOptions& options, const QString& defaultShell);
void SaveFolderSettings(TIniFile& ini, const TJexAppOptions& options);

// Section Session: the full file names of the open documents, empty entries skipped.
QStringList LoadSession(const TIniFile& ini);
void SaveSession(TIniFile& ini, const QStringList& fileNames);

// The toolbars, in the order their placements are read and written.
const QStringList& ToolbarNames();
