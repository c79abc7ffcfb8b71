// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/base/uMenuNames.h"

#include <iterator>

namespace {
struct TMenuRow
{
    const char* Name;
    TJexMenuId Parent;
    const char* Caption;
};

// The enum is generated from the same list, so a menu's id is also its index here. Reordering the
// list keeps both in step.
constexpr TMenuRow kMenus[] = {
#define JEX_MENU_ROW(id, parent, caption) {#id, parent, caption},
    JEX_MENU_NAMES(JEX_MENU_ROW)
#undef JEX_MENU_ROW
};
static_assert(std::size(kMenus) == std::size_t(mnuCount));

// mnuNone (-1) and mnuCount lie outside the table and give null, which the callers turn into an
// empty text or mnuNone.
const TMenuRow* Row(TJexMenuId menu)
{
    return menu > mnuNone && menu < mnuCount ? &kMenus[menu] : nullptr;
}
} // namespace

QString MenuObjectName(TJexMenuId menu)
{
    const TMenuRow* row = Row(menu);
    return row ? QString::fromLatin1(row->Name) : QString();
}

TJexMenuId MenuParent(TJexMenuId menu)
{
    const TMenuRow* row = Row(menu);
    return row ? row->Parent : mnuNone;
}

QString MenuCaption(TJexMenuId menu)
{
    const TMenuRow* row = Row(menu);
    return row ? QString::fromUtf8(row->Caption) : QString();
}

// Climbs by recursion until a menu has no parent: mnuFileHistory first yields "&Datei" for
// mnuFile, then adds "/&History".
QString MenuPath(TJexMenuId menu)
{
    const TJexMenuId parent = MenuParent(menu);
    return parent == mnuNone ? MenuCaption(menu) : MenuPath(parent) + u'/' + MenuCaption(menu);
}

// Compares whole paths exactly, including case and the "&" signs.
TJexMenuId MenuOfPath(const QString& path)
{
    for (int i = 0; i < mnuCount; ++i)
        if (MenuPath(TJexMenuId(i)) == path)
            return TJexMenuId(i);
    return mnuNone;
}
