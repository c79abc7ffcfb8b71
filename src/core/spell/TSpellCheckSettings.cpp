// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spell/TSpellCheckSettings.h"

namespace {
const QString kMain = QStringLiteral("Main");
const QString kOptions = QStringLiteral("SynSpellCheck_Options");

using K = TJexSettingKind;
using R = TSpellCheckSettings;

// The unary plus turns the captureless lambda into a plain function pointer, and the auto& return
// gives a row the member itself, not a copy.
#define JEX_MEMBER(member) (+[](R & r) -> auto& { return r.member; })

// The option set is reached through a property list instead of a member reference, because its
// switches need the names from SpellCheckOptionsType.
TJexSetProperties OptionsProperty(R& r)
{
    TJexSetProperties props;
    props.Add(kOptions, SpellCheckOptionsType(), r.Options);
    return props;
}
} // namespace

std::span<const TJexSettingRow<TSpellCheckSettings>> SpellCheckSettingRows()
{
    // Static because the returned span only points at the rows; an ordinary local array would be
    // gone after the return.
    static const TJexSettingRow<R> rows[] = {
        {kMain, kOptions, K::Set, &OptionsProperty},
        {kMain, QStringLiteral("SynSpellCheck_PenColor"), K::Color, JEX_MEMBER(PenColor)},
        {kMain, QStringLiteral("SynSpellCheck_UnderlineStyle"), K::Int, JEX_MEMBER(UnderlineStyle),
         0, 1},
        {kMain, QStringLiteral("SynSpellCheck_DictionaryPath"), K::String,
         JEX_MEMBER(DictionaryPath)},
        {kMain, QStringLiteral("SynSpellCheck_UseUserDictionary"), K::Bool,
         JEX_MEMBER(UseUserDictionary)},
        {kMain, QStringLiteral("SynSpellCheck_Apostrophes"), K::String, JEX_MEMBER(Apostrophes)},
    };
    return rows;
}
