// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/uJexIniTools.h"

#include "core/settings/TIniFile.h"
#include "core/util/uJexTools.h"

#include <algorithm>

// Reads and writes the compound values of the settings file on top of the plain string, number and
// flag calls of TIniFile. Sets pass through their member names, texts through a count and numbered
// keys, and toolbar placements through six keys sharing a prefix. Loading a list asks for the last
// numbered key first, so the loop length depends on keys that exist and not on the stored count
// alone.
QString ReadEmptyIniString(const TIniFile* ini, const QString& section, const QString& key,
                           const QString& def)
{
    if (!ini)
        return def;
    // The default is needed twice: ReadString uses it for a missing key, FillEmptyDefault for a
    // key that is there but blank.
    return FillEmptyDefault(ini->ReadString(section, key, def), def);
}

void IniWriteSet(TIniFile* ini, const QString& section, const QString& key,
                 const TJexSetProperties* component, const QString& property)
{
    if (!ini || !component)
        return;
    const TJexSetProperties::Entry& p = component->Property(property);
    ini->WriteString(section, key, SetToString(*p.Type, *p.Bits));
}

// The component is const, yet the set changes: its entry points at the bits of the object that
// owns them.
void IniReadSet(const TIniFile* ini, const QString& section, const QString& key,
                const TJexSetProperties* component, const QString& property)
{
    if (!ini || !component)
        return;
    const TJexSetProperties::Entry& p = component->Property(property);
    // The current members serve as the default, so a missing key leaves the set as it was.
    const QString value = ini->ReadString(section, key, SetToString(*p.Type, *p.Bits)).trimmed();
    if (value.isEmpty())
        return;
    *p.Bits = StringToSet(*p.Type, value);
}

namespace {
QStringList SplitLines(const QString& text)
{
    // Splitting an empty text would give one empty line; the stored count should be 0.
    if (text.isEmpty())
        return {};
    QString t = text;
    // CR LF goes first; otherwise the next step would turn each pair into two breaks. "a\r\nb\r"
    // becomes the lines "a" and "b".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (t.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}
} // namespace

void IniSaveStringAsList(TIniFile* ini, const QString& section, const QString& name,
                         const QString& text)
{
    if (!ini)
        return;
    const QStringList lines = SplitLines(text);
    // Keys left from a longer text are not erased here; the new count keeps IniLoadStringAsList
    // from reading them.
    ini->WriteInteger(section, name + QStringLiteral("_Count"), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        ini->WriteString(section, name + QString::number(i), lines.at(i));
}

int IniLastNumberedKey(const TIniFile* ini, const QString& section, const QString& name, int count)
{
    if (!ini)
        return -1;
    int last = -1;
    for (const QString& key : ini->ReadSection(section)) {
        // A key equal to the bare name has no number. With an empty name, the whole key is the
        // number.
        if (!JexStartsText(name, key) || key.size() == name.size())
            continue;
        const QString digits = key.mid(name.size());
        int index = -1;
        // Digits only, which rules out name + "_Count" and signed numbers.
        bool ok = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        // With count 5 and the numbers 0, 1, 3 and 7 the result is 3: gaps do not matter, and 7 is
        // beyond the count.
        if (ok && TryStringToInt(digits, index) && index < count)
            last = std::max(last, index);
    }
    return last;
}

QString IniLoadStringAsList(const TIniFile* ini, const QString& section, const QString& name)
{
    if (!ini)
        return QString();
    const int count = ini->ReadInteger(section, name + QStringLiteral("_Count"), 0);
    const int last = IniLastNumberedKey(ini, section, name, count);
    QString text;
    // A missing number below the last one becomes an empty line, so the later lines keep their
    // positions.
    for (int i = 0; i <= last; ++i)
        text +=
            ini->ReadString(section, name + QString::number(i), QString()) + QStringLiteral("\r\n");
    return text;
}

void SaveDockableControlToIni(TIniFile* ini, const QString& section, const QString& name,
                              const TJexDockableState* state)
{
    if (!ini || !state || name.isEmpty())
        return;
    ini->WriteBool(section, name + QStringLiteral("_Floating"), state->Floating);
    ini->WriteInteger(section, name + QStringLiteral("_Left"), state->Left);
    ini->WriteInteger(section, name + QStringLiteral("_Top"), state->Top);
    ini->WriteInteger(section, name + QStringLiteral("_Height"), state->Height);
    ini->WriteInteger(section, name + QStringLiteral("_Width"), state->Width);
    ini->WriteBool(section, name + QStringLiteral("_Visible"), state->Visible);
}

bool LoadDockableControlFromIni(const TIniFile* ini, const QString& section, const QString& name,
                                TJexDockableState& state)
{
    if (!ini || name.isEmpty())
        return false;
    const bool floating = ini->ReadBool(section, name + QStringLiteral("_Floating"), false);
    // -1 stands for a missing key and fails the check below, which runs before anything is written
    // to the state.
    const int left = ini->ReadInteger(section, name + QStringLiteral("_Left"), -1);
    const int top = ini->ReadInteger(section, name + QStringLiteral("_Top"), -1);
    if (left < 0 || top < 0)
        return false;
    state.Floating = floating;
    state.Left = left;
    state.Top = top;
    // A missing size or visibility keeps the value the toolbar has now.
    state.Height = ini->ReadInteger(section, name + QStringLiteral("_Height"), state.Height);
    state.Width = ini->ReadInteger(section, name + QStringLiteral("_Width"), state.Width);
    state.Visible = ini->ReadBool(section, name + QStringLiteral("_Visible"), state.Visible);
    return true;
}
