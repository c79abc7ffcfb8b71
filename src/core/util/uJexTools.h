// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>

// The program's free functions for strings, file names, numbers and the command line.
// Stateless; every function is told by what it returns.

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
// The name as an absolute, clean path (relative names count from the current folder); an empty
// name stays empty. Every file name that enters the program goes through it, so that a later
// change of the current folder cannot redirect it.
QString AbsoluteFileName(const QString& name);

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
