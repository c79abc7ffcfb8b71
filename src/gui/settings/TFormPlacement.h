// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TFormPlacementOptions.h"

class QWidget;
class TIniFile;

// The stored placement of the main window, in section "Main" of the settings file:
//
//   PlacementVersion  format of the keys below, 1
//   WindowState       0 normal, 1 minimised, 2 maximised (full screen is stored as maximised)
//   WindowLeft        normal position of the client area, in screen coordinates
//   WindowTop
//   WindowWidth       normal size of the client area, in pixels
//   WindowHeight
//
// The normal rectangle is the one the window returns to from maximised or minimised, so that a
// window saved maximised comes back maximised over its old normal place.
class TFormPlacement
{
public:
    static constexpr int Version = 1;

    // Writes the keys above; the settings file reaches the disk when its owner updates it.
    static void Save(const QWidget& window, TIniFile& ini);
    // Restores what options name: fpState the window state, fpPosition the normal position and
    // size. Call before the first show. A value that is missing or broken (not a number, a size
    // of 0 or less, an unknown state, a newer PlacementVersion) keeps the window's current
    // placement for that part. A rectangle that would show less than a grip of the window on
    // any screen is moved onto the nearest screen and shrunk to fit it.
    static void Restore(QWidget& window, const TIniFile& ini, TFormPlacementOptions options);
};
