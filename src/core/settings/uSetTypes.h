// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

#include <QString>
#include <QStringList>

// The set types the program writes to settings files, by name. Each registers itself with
// TJexSetTypes when it is first used; these look-ups register every one of them first, so the
// answer does not depend on which were used before.

// The type with that name (compared ignoring case), or nullptr.
const TJexSetType* FindSetType(const QString& name);
QStringList SetTypeNames();
