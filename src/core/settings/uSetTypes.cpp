// SPDX-License-Identifier: GPL-3.0-or-later
// The set types the program writes to settings files by name. Listing them here makes sure
// they are registered before the first look-up by name, whoever used them first.
#include "core/settings/uSetTypes.h"

#include "core/search/TSynSearchOptions.h"
#include "core/settings/TFormPlacementOptions.h"
#include "core/settings/TSynEditorOptions.h"
#include "core/settings/TSpellCheckOptions.h"

namespace {

void RegisterBuiltinSetTypes()
{
    static const bool done = [] {
        SynSearchOptionsType();
        SynEditorOptionsType();
        FormPlacementOptionsType();
        SpellCheckOptionsType();
        return true;
    }();
    (void)done;
}

} // namespace

const TJexSetType* FindSetType(const QString& name)
{
    RegisterBuiltinSetTypes();
    return TJexSetTypes::Find(name);
}

QStringList SetTypeNames()
{
    RegisterBuiltinSetTypes();
    return TJexSetTypes::Names();
}
