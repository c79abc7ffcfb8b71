// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>

class TIniFile;

// The program's free functions for strings, file names, numbers, settings-file formats and the
// rules of its message boxes. Stateless; every function is told by what it returns.

// ---- Files and paths -------------------------------------------------------------------------

// The application folder, ending in "/": $JEXEDITOR_HOME; else the executable's folder when
// jexeditor.ini stands there and the folder is writable (a portable copy); else
// $XDG_CONFIG_HOME/jexeditor/ (created when missing).
QString GetApplicationPath();
// The path with "/" appended when it is not empty and does not end in "/" already.
QString MakePath(const QString& path);
// The file-name part without its extension (from the last point on).
QString ExtractFileNameWithoutExt(const QString& path);
// The whole path without the file's extension.
QString ExtractFileNamePath(const QString& path);
// Without one leading and (independently) one trailing double quote.
QString WithoutQuotes(const QString& text);

// ---- Numbers and characters ------------------------------------------------------------------

// The integer in the trimmed text (decimal with optional sign, hexadecimal with "$" or "0x"),
// or false when the trimmed text is not one complete integer that fits 32 bits.
bool TryStringToInt(const QString& text, int& value);
// The integer in the trimmed text, or the default.
int StringToInt(const QString& text, int def);
// 0 for an empty text; otherwise the integer at the start of the text after skipping leading
// blanks (trailing blanks removed). For a text that holds no valid integer the conversion stops
// at the first character that does not belong to the number: "12ab" gives 12, "ab" gives 0.
void IntVal(const QString& text, int& value);
// Key filter for number fields: backspace, blank and 0..9 pass. Any other key becomes NUL and
// the function returns false, so that the caller sounds the beep.
bool NumericOnly(QChar& key);
QChar UpCaseChar(QChar c);
// The text converted from the DOS code page 850 (console output); one character per byte.
QString OemToStr(const QByteArray& text);
// The number of UTF-16 code units of the character at `p` (2 for a surrogate pair, else 1).
int StrCharLength(const QChar* p);
// The same for the character at the 1-based position; the position must lie in the text.
int JexCharLength(const QString& text, int position);

// ---- Text ------------------------------------------------------------------------------------

// A set of delimiter characters (8-bit characters; other characters are never delimiters).
class TJexCharSet
{
public:
    TJexCharSet() = default;
    TJexCharSet(const char* chars);
    explicit TJexCharSet(const QString& chars);
    bool Contains(QChar c) const { return c.unicode() < 256 && m_bits.test(c.unicode()); }
    void Include(QChar c)
    {
        if (c.unicode() < 256)
            m_bits.set(c.unicode());
    }

private:
    std::bitset<256> m_bits;
};

// Words are maximal runs of characters that are not delimiters. Positions are 1-based and not
// limited in length.
int WordCount(const QString& text, const TJexCharSet& delimiters);
int WordPosition(int n, const QString& text, const TJexCharSet& delimiters);
QString ExtractWord(int n, const QString& text, const TJexCharSet& delimiters);
// Lower case, then upper case at the start and after every separator
// (LF, CR, blank and ( ) , - . : ; [ ] _ { | }).
QString CapitalizeString(const QString& text);
// True when the text starts with the prefix, ignoring case.
bool JexStartsText(const QString& prefix, const QString& text);
// The text trimmed of blanks; the default when that is empty.
QString FillEmptyDefault(const QString& text, const QString& def);
void RemoveEmptyEntriesFromStringList(QStringList& list);
void DelimitedStringToStringList(QChar delimiter, const QString& text, QStringList& list);
QString StringListToDelimitedString(QChar delimiter, const QStringList& list);
// Passes every argument (the program name not included) to the callback, skipping
// "-EMBEDDING", "/REGSERVER" and "/UNREGSERVER" in any letter case.
void WorkCommandLine(const QStringList& arguments,
                     const std::function<void(const QString&)>& callback);

// ---- Settings files --------------------------------------------------------------------------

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

// ---- Messages --------------------------------------------------------------------------------

enum TMsgDlgType
{
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4
};
// Button bits.
enum TMsgDlgBtn
{
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64
};
// Results, as the message box reports the pressed button.
enum TModalResult
{
    idOK = 1,
    idCancel = 2,
    idAbort = 3,
    idRetry = 4,
    idIgnore = 5,
    idYes = 6,
    idNo = 7
};
// The button rows a message box can show.
enum class TJexMsgButtons
{
    OK,
    OKCancel,
    YesNo,
    YesNoCancel,
    AbortRetryIgnore,
    RetryCancel
};

QString JexApplicationTitle(); // "Jex Editor"
// "Jex Editor - Warnung" with title, "Warnung" without; the title alone for mtCustom.
QString JexMessageDlgCaption(TMsgDlgType kind, bool withTitle);
// The row shown for a button bit set: the first rule that fits wins.
TJexMsgButtons JexMessageDlgButtons(int buttons);
// The text of the "not available" information box.
QString NichtDaText();
