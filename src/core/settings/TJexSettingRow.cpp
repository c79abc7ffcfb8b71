// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TJexSettingRow.h"

#include "core/settings/TIniFile.h"
#include "core/settings/uJexIniTools.h"
#include "core/util/uJexTools.h"

namespace {
// Reads and writes single setting values for the row loops in the header, one function per stored
// form. Most readers take the record's current value as the default and assign the result back, so
// a missing key changes nothing. Lists of lines pass through one text in which each line ends with
// CR LF; HistoryLines and JoinLines are each other's inverse and must change together.
QStringList HistoryLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The last line's CR LF leaves an empty piece after the split: "a\r\nb\r\n" gives "a", "b" and
    // "", and the last is dropped. Empty text likewise gives an empty list. Only one piece goes,
    // so a blank last line of the list survives.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return text;
}
} // namespace

namespace JexSettingRows {

void ReadBool(const TIniFile& ini, const QString& section, const QString& key, bool& value)
{
    value = ini.ReadBool(section, key, value);
}

void ReadInt(const TIniFile& ini, const QString& section, const QString& key, int& value, int min,
             int max)
{
    // A number outside the range is ignored, not clamped: with a current size of 8 and limits 1 to
    // 1000, a stored 2000 leaves 8.
    const int v = ini.ReadInteger(section, key, value);
    if (v >= min && v <= max)
        value = v;
}

void ReadColor(const TIniFile& ini, const QString& section, const QString& key, int& value)
{
    value = ini.ReadInteger(section, key, value);
}

void ReadString(const TIniFile& ini, const QString& section, const QString& key, QString& value)
{
    value = ini.ReadString(section, key, value);
}

void ReadNonBlank(const TIniFile& ini, const QString& section, const QString& key, QString& value,
                  const QString& blankValue)
{
    // Copied first: blankValue may be the value itself.
    const QString def = blankValue;
    value = ReadEmptyIniString(&ini, section, key, def);
}

void ReadLines(const TIniFile& ini, const QString& section, const QString& key, QStringList& value)
{
    // The current list is not offered as a default; whatever is loaded replaces it.
    value = HistoryLines(IniLoadStringAsList(&ini, section, key));
}

void ReadFont(const TIniFile& ini, const QString& section, const QString& prefix,
              TJexFontSettings& font)
{
    // The inner default covers a missing key, FillEmptyDefault a key whose value is blank.
    font.Name = FillEmptyDefault(
        ini.ReadString(section, prefix + QStringLiteral("Name"), font.Name), font.Name);
    ReadInt(ini, section, prefix + QStringLiteral("Size"), font.Size, 1, 1000);
    ReadColor(ini, section, prefix + QStringLiteral("Color"), font.Color);
    // Read through a local so that the bits go through the setter. With the key missing, a current
    // style of 3 comes back as 3 and is applied unchanged.
    int style = GetFontStyleFromInt(font);
    ReadInt(ini, section, prefix + QStringLiteral("Style"), style, 0, 15);
    SetFontStyleFromInt(font, style);
}

void ReadSet(const TIniFile& ini, const QString& section, const QString& key,
             const TJexSetProperties& props, QStringList& errors)
{
    // Caught for each set, so one wrong member name adds a message and the remaining rows are
    // still read.
    try {
        IniReadSet(&ini, section, key, &props, key);
    } catch (const EJexSetError& e) {
        // One arg() call with all four texts fills the places in a single pass, so a "%1" inside a
        // name or message is not replaced again.
        errors << QStringLiteral("%1: [%2] %3: %4").arg(ini.FileName(), section, key, e.Message());
    }
}

void WriteLines(TIniFile& ini, const QString& section, const QString& key, const QStringList& value)
{
    IniSaveStringAsList(&ini, section, key, JoinLines(value));
}

void WriteFont(TIniFile& ini, const QString& section, const QString& prefix,
               const TJexFontSettings& font)
{
    ini.WriteString(section, prefix + QStringLiteral("Name"), font.Name);
    ini.WriteInteger(section, prefix + QStringLiteral("Size"), font.Size);
    ini.WriteInteger(section, prefix + QStringLiteral("Color"), font.Color);
    // Masked to the low four bits, so the number written is within the 0 to 15 that ReadFont
    // accepts.
    ini.WriteInteger(section, prefix + QStringLiteral("Style"), GetFontStyleFromInt(font));
}

void WriteSet(TIniFile& ini, const QString& section, const QString& key,
              const TJexSetProperties& props)
{
    IniWriteSet(&ini, section, key, &props, key);
}

// These plain forwarders let the templates in the header work with TIniFile declared but not
// defined there.
void WriteInteger(TIniFile& ini, const QString& section, const QString& key, int value)
{
    ini.WriteInteger(section, key, value);
}

void WriteBool(TIniFile& ini, const QString& section, const QString& key, bool value)
{
    ini.WriteBool(section, key, value);
}

void WriteString(TIniFile& ini, const QString& section, const QString& key, const QString& value)
{
    ini.WriteString(section, key, value);
}

void EraseSection(TIniFile& ini, const QString& section)
{
    ini.EraseSection(section);
}

} // namespace JexSettingRows
