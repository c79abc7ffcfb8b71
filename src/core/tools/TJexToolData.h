// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

#include <QString>
#include <QStringList>

#include <vector>

class TIniFile;

// The options of a tool; each flag's bit (1 << flag) is what the settings file stores.
enum TJexToolOption
{
    GotoActiveDir,       // 1: run in the active document's folder
    CatchOutput,         // 2: run in the capture window, which shows the output and takes input
    StoreOutput,         // 4: afterwards show the captured output in the output window
    WaitForKey,          // 8: the terminal waits for a key when the program has ended
    ChangeDosChars,      // 16: the captured output is in the DOS code page (CP850)
    AutoSaveBeforeStart, // 32: save the active document first when it is modified
};
using TJexToolOptions = TJexSet<TJexToolOption>;

// One external tool: its menu caption (also its key), the program, the parameter text with
// placeholders, a file run before it, a result file shown after it, and the options. Stored in
// the settings file in section "ToolData_<position>".
class TJexToolData
{
public:
    // The most tools the list holds.
    static constexpr int MaxTools = 15;

    TJexToolOptions Options;
    QString Parameters;
    QString ProgramName;
    QString StartBefore;
    QString MenuEntry;
    QString OutputAfterTool;

    // Copies all fields.
    void Assign(const TJexToolData& source) { *this = source; }
    // Reads the section's keys (missing ones read empty; an option value keeps only the six
    // flag bits); does nothing without a file or with an empty section name.
    void LoadFromIni(const TIniFile* ini, const QString& section);
    // Writes MenuEntry, ProgrammName, Parameters, StartBefore, Options, OutputAfterTool.
    void SaveToIni(TIniFile* ini, const QString& section) const;

    // "ToolData_<index>".
    static QString SectionName(int index);
    // The option set from a stored number (bits 1..32; others ignored) and back.
    static TJexToolOptions OptionsFromInt(int value);
    static int OptionsToInt(TJexToolOptions options);

    bool operator==(const TJexToolData&) const = default;
};

// The tools of the settings file in list order: one record per caption of `captions`, read from
// ToolData_0, ToolData_1, ...
std::vector<TJexToolData> LoadToolList(const TIniFile& ini, const QStringList& captions);
// Writes the tools to ToolData_0 .. ToolData_<n-1> and removes the sections of tools that no
// longer exist (ToolData_<n> and beyond), so that a stale section never comes back as a tool.
void SaveToolList(TIniFile& ini, const std::vector<TJexToolData>& tools);
// Why a tool list cannot be stored (empty or repeated captions, compared ignoring case, or
// more than MaxTools tools), as a message for the user; empty when it can.
QString CheckToolList(const std::vector<TJexToolData>& tools);

// Replaces the placeholders in `text` from the document's full path `fileName`, one after the
// other, each everywhere and ignoring case: %P% the folder (without its trailing "/", except
// the root "/"), %PD% the path without extension, %PDE% the path, %DE% the name, %E% the
// extension with its dot (the last dot after the last "/"), %D% the name without extension.
// Every other text, a single "%" too, stays as it is.
QString DoFileReplacements(const QString& text, const QString& fileName);

// The program's arguments from a parameter text: split first, then each argument expanded
// with DoFileReplacements, so that whatever a file name holds (blanks, quotes, "$", ";", a line
// break) stays inside its one argument and never becomes shell syntax. Splitting follows the
// shell's rules for words: blanks and tabs separate; "..." and '...' group (the quotes go);
// inside "..." and outside quotes a backslash takes the next character literally. An empty
// quoted word ("") is an argument of its own. An unclosed quote runs to the end of the text.
QStringList ToolArguments(const QString& parameters, const QString& fileName);
