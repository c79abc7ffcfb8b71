// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's own icon (a document sheet with the letter J), drawn at the usual sizes. The
// application object sets it as every window's icon.
QIcon JexProgramIcon();
