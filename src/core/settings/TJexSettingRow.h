// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TJexFontSettings.h"
#include "core/util/TJexSet.h"

#include <QString>
#include <QStringList>

#include <span>
#include <variant>

class TIniFile;

// How a settings row is stored and read back.
enum class TJexSettingKind
{
    Bool,     // 1 or 0; read as a number, not a number keeps the current value
    Int,      // decimal; a stored number outside [Min, Max] keeps the current value
    Color,    // a colour number, any value
    String,   // as it is; only a missing key keeps the current value
    NonBlank, // trimmed; a blank value gives the Blank rule's value
    Font,     // the keys Key + "Name" (blank keeps), "Size" (1..1000), "Color", "Style" (0..15)
    Set,      // the member names of the record's set property named Key; a wrong name is
              // reported and keeps the set
    Lines,    // a list of lines as Key + "_Count" and Key + "0", Key + "1", ...
};

// What a blank NonBlank value gives.
enum class TJexBlankRule
{
    KeepCurrent,  // the value the record holds
    FreshDefault, // the value of a default-constructed record
};

// A value that the record holds as an enumeration: read and written as its number.
template <class R> struct TJexEnumField
{
    int (*Get)(const R&);
    void (*Set)(R&, int);
};

// One value of a settings record: where it is stored, how, and which member of the record
// holds it. A record's table lists its rows in the order they are written; LoadSettingRows and
// SaveSettingRows are the one loop that reads and writes them, and the options dialog binds to
// the same rows.
template <class R> struct TJexSettingRow
{
    using Field =
        std::variant<bool& (*)(R&), int& (*)(R&), QString& (*)(R&), QStringList& (*)(R&),
                     TJexFontSettings& (*)(R&), TJexSetProperties (*)(R&), TJexEnumField<R>>;

    QString Section; // empty: the section the caller names
    QString Key;
    TJexSettingKind Kind;
    Field Member;
    int Min = 0; // Int and enumeration rows
    int Max = 0;
    TJexBlankRule Blank = TJexBlankRule::KeepCurrent;
};

// The value-kind loops, one per stored form (TJexSettingRow.cpp).
namespace JexSettingRows {
void ReadBool(const TIniFile& ini, const QString& section, const QString& key, bool& value);
void ReadInt(const TIniFile& ini, const QString& section, const QString& key, int& value, int min,
             int max);
void ReadColor(const TIniFile& ini, const QString& section, const QString& key, int& value);
void ReadString(const TIniFile& ini, const QString& section, const QString& key, QString& value);
void ReadNonBlank(const TIniFile& ini, const QString& section, const QString& key, QString& value,
                  const QString& blankValue);
void ReadLines(const TIniFile& ini, const QString& section, const QString& key, QStringList& value);
void ReadFont(const TIniFile& ini, const QString& section, const QString& prefix,
              TJexFontSettings& font);
void ReadSet(const TIniFile& ini, const QString& section, const QString& key,
             const TJexSetProperties& props, QStringList& errors);

void WriteLines(TIniFile& ini, const QString& section, const QString& key,
                const QStringList& value);
void WriteFont(TIniFile& ini, const QString& section, const QString& prefix,
               const TJexFontSettings& font);
void WriteSet(TIniFile& ini, const QString& section, const QString& key,
              const TJexSetProperties& props);
void WriteInteger(TIniFile& ini, const QString& section, const QString& key, int value);
void WriteBool(TIniFile& ini, const QString& section, const QString& key, bool value);
void WriteString(TIniFile& ini, const QString& section, const QString& key, const QString& value);
void EraseSection(TIniFile& ini, const QString& section);
} // namespace JexSettingRows

// Reads every row into the record. Each value is read with the record's current value as the
// default. Returns one message per set value naming a member its set does not have.
template <class R>
QStringList LoadSettingRows(const TIniFile& ini, const QString& section,
                            std::span<const TJexSettingRow<R>> rows, R& record)
{
    using namespace JexSettingRows;
    QStringList errors;
    for (const TJexSettingRow<R>& row : rows) {
        const QString& s = row.Section.isEmpty() ? section : row.Section;
        switch (row.Kind) {
        case TJexSettingKind::Bool:
            ReadBool(ini, s, row.Key, std::get<bool& (*)(R&)>(row.Member)(record));
            break;
        case TJexSettingKind::Int:
            if (const auto* e = std::get_if<TJexEnumField<R>>(&row.Member)) {
                int v = e->Get(record);
                ReadInt(ini, s, row.Key, v, row.Min, row.Max);
                e->Set(record, v);
            } else {
                ReadInt(ini, s, row.Key, std::get<int& (*)(R&)>(row.Member)(record), row.Min,
                        row.Max);
            }
            break;
        case TJexSettingKind::Color:
            ReadColor(ini, s, row.Key, std::get<int& (*)(R&)>(row.Member)(record));
            break;
        case TJexSettingKind::String:
            ReadString(ini, s, row.Key, std::get<QString& (*)(R&)>(row.Member)(record));
            break;
        case TJexSettingKind::NonBlank: {
            const auto member = std::get<QString& (*)(R&)>(row.Member);
            QString& value = member(record);
            if (row.Blank == TJexBlankRule::FreshDefault) {
                R fresh{};
                ReadNonBlank(ini, s, row.Key, value, member(fresh));
            } else {
                ReadNonBlank(ini, s, row.Key, value, value);
            }
            break;
        }
        case TJexSettingKind::Lines:
            ReadLines(ini, s, row.Key, std::get<QStringList& (*)(R&)>(row.Member)(record));
            break;
        case TJexSettingKind::Font:
            ReadFont(ini, s, row.Key, std::get<TJexFontSettings& (*)(R&)>(row.Member)(record));
            break;
        case TJexSettingKind::Set:
            ReadSet(ini, s, row.Key, std::get<TJexSetProperties (*)(R&)>(row.Member)(record),
                    errors);
            break;
        }
    }
    return errors;
}

// Writes every row in table order. A section of `rewritten` is erased just before the first row
// is written to it, so that the table's rows are all it holds afterwards.
template <class R>
void SaveSettingRows(TIniFile& ini, const QString& section, std::span<const TJexSettingRow<R>> rows,
                     const R& record, QStringList rewritten = {})
{
    using namespace JexSettingRows;
    // The members are only read here; the accessors are shared with loading.
    R& r = const_cast<R&>(record);
    for (const TJexSettingRow<R>& row : rows) {
        const QString& s = row.Section.isEmpty() ? section : row.Section;
        if (rewritten.removeAll(s) > 0)
            EraseSection(ini, s);
        switch (row.Kind) {
        case TJexSettingKind::Bool:
            WriteBool(ini, s, row.Key, std::get<bool& (*)(R&)>(row.Member)(r));
            break;
        case TJexSettingKind::Int:
        case TJexSettingKind::Color:
            if (const auto* e = std::get_if<TJexEnumField<R>>(&row.Member))
                WriteInteger(ini, s, row.Key, e->Get(r));
            else
                WriteInteger(ini, s, row.Key, std::get<int& (*)(R&)>(row.Member)(r));
            break;
        case TJexSettingKind::String:
        case TJexSettingKind::NonBlank:
            WriteString(ini, s, row.Key, std::get<QString& (*)(R&)>(row.Member)(r));
            break;
        case TJexSettingKind::Lines:
            WriteLines(ini, s, row.Key, std::get<QStringList& (*)(R&)>(row.Member)(r));
            break;
        case TJexSettingKind::Font:
            WriteFont(ini, s, row.Key, std::get<TJexFontSettings& (*)(R&)>(row.Member)(r));
            break;
        case TJexSettingKind::Set:
            WriteSet(ini, s, row.Key, std::get<TJexSetProperties (*)(R&)>(row.Member)(r));
            break;
        }
    }
}
