// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The hour-glass for the time of a long operation; the previous cursor comes back however the
// operation ends.
class TWaitCursor
{
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};
