// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings/TFormPlacement.h"

#include "core/settings/TIniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>
#include <optional>

namespace {

// Stores a window's state and normal rectangle as integers in the settings file and applies them
// again. Save writes all keys together; Restore first checks the version, then places the
// rectangle and only then sets the state. Reading goes through ReadNumber and ReadRect, which turn
// unusable values into an empty optional, and KeepOnScreen adapts a usable rectangle to the
// screens present now. The section and key names below are the file format, so changing one loses
// the stored value.
const QString kSection = QStringLiteral("Main");
const QString kVersion = QStringLiteral("PlacementVersion");
const QString kState = QStringLiteral("WindowState");
const QString kLeft = QStringLiteral("WindowLeft");
const QString kTop = QStringLiteral("WindowTop");
const QString kWidth = QStringLiteral("WindowWidth");
const QString kHeight = QStringLiteral("WindowHeight");

// These numbers are written to the settings file, so existing ones must keep their meaning.
enum StoredState
{
    StateNormal = 0,
    StateMinimized = 1,
    StateMaximized = 2
};

// Sizes beyond this are not a window someone ever had; they come from a broken file.
constexpr int kMaxExtent = 100000;
// How much of the window must lie on a screen for the user to reach and drag it.
constexpr int kGrip = 48;

std::optional<int> ReadNumber(const TIniFile& ini, const QString& key)
{
    if (!ini.ValueExists(kSection, key))
        return std::nullopt;
    // INT_MIN serves as the default that marks an unreadable value, so a stored INT_MIN counts as
    // missing too.
    const int value = ini.ReadInteger(kSection, key, INT_MIN);
    if (value == INT_MIN)
        return std::nullopt;
    return value;
}

std::optional<QRect> ReadRect(const TIniFile& ini)
{
    const auto left = ReadNumber(ini, kLeft);
    const auto top = ReadNumber(ini, kTop);
    const auto width = ReadNumber(ini, kWidth);
    const auto height = ReadNumber(ini, kHeight);
    // The rectangle is taken whole or not at all; one missing number discards the other three.
    if (!left || !top || !width || !height)
        return std::nullopt;
    if (*width <= 0 || *height <= 0 || *width > kMaxExtent || *height > kMaxExtent)
        return std::nullopt;
    // ReadNumber never yields INT_MIN, the one value qAbs cannot negate. With these limits an edge
    // stays within about 200000, far inside the int range.
    if (qAbs(*left) > kMaxExtent || qAbs(*top) > kMaxExtent)
        return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

bool IsReachable(const QRect& rect)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Each screen is judged alone; parts on two screens are not added up. With an area
        // starting at x = 0, a window 800 wide at x = -760 shows 40 pixels and fails the grip of
        // 48, while at x = -752 it shows 48 and passes. A window narrower than the grip must show
        // its full width.
        const QRect visible = rect.intersected(screen->availableGeometry());
        if (visible.width() >= qMin(kGrip, rect.width()) &&
            visible.height() >= qMin(kGrip, rect.height()))
            return true;
    }
    return false;
}

// Moves the rectangle onto the screen nearest to its centre and shrinks it to fit there.
QRect KeepOnScreen(const QRect& rect)
{
    if (IsReachable(rect))
        return rect;
    const QScreen* target = QGuiApplication::screenAt(rect.center());
    // The centre lies on no screen, so the one whose centre is nearest is taken.
    if (!target) {
        target = QGuiApplication::primaryScreen();
        qint64 best = LLONG_MAX;
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QPoint d = screen->availableGeometry().center() - rect.center();
            // Squared distances suffice for comparing. They need 64 bits: an offset of 150000
            // squared is 22500000000, too large for an int.
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (distance < best) {
                best = distance;
                target = screen;
            }
        }
    }
    // Without any screen there is nothing to fit to, and the rectangle passes unchanged.
    if (!target)
        return rect;
    const QRect area = target->availableGeometry();
    // The size is cut first. As it then fits the area, pulling in one edge cannot push the
    // opposite one out. For an area from 0 to 1919, a window 800 wide at x = 2500 has its right
    // edge at 3299; moving that to 1919 puts the left edge at 1120.
    QRect result(rect.topLeft(), rect.size().boundedTo(area.size()));
    if (result.right() > area.right())
        result.moveRight(area.right());
    if (result.bottom() > area.bottom())
        result.moveBottom(area.bottom());
    if (result.left() < area.left())
        result.moveLeft(area.left());
    if (result.top() < area.top())
        result.moveTop(area.top());
    return result;
}

} // namespace

void TFormPlacement::Save(const QWidget& window, TIniFile& ini)
{
    const Qt::WindowStates states = window.windowState();
    int state = StateNormal;
    // Minimised is tested first, so a window that is both minimised and maximised is stored as
    // minimised.
    if (states & Qt::WindowMinimized)
        state = StateMinimized;
    else if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        state = StateMaximized;

    QRect normal = window.normalGeometry();
    // An invalid rectangle has no positive size and ReadRect would refuse it later, so the current
    // geometry stands in.
    if (!normal.isValid())
        normal = window.geometry();

    ini.WriteInteger(kSection, kVersion, Version);
    ini.WriteInteger(kSection, kState, state);
    ini.WriteInteger(kSection, kLeft, normal.left());
    ini.WriteInteger(kSection, kTop, normal.top());
    ini.WriteInteger(kSection, kWidth, normal.width());
    ini.WriteInteger(kSection, kHeight, normal.height());
}

void TFormPlacement::Restore(QWidget& window, const TIniFile& ini, TFormPlacementOptions options)
{
    // A newer program may have stored the keys with another meaning.
    const auto version = ReadNumber(ini, kVersion);
    // A missing version is accepted and the keys are read as usual.
    if (version && *version > Version)
        return;

    if (options.Contains(fpPosition)) {
        if (const auto rect = ReadRect(ini)) {
            const QRect placed = KeepOnScreen(*rect);
            // Set in the normal state, so that a maximised window returns to this rectangle.
            const Qt::WindowStates states = window.windowState();
            if (states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
                window.setWindowState(Qt::WindowNoState);
                window.setGeometry(placed);
                window.setWindowState(states);
            } else {
                window.setGeometry(placed);
            }
        }
    }

    if (options.Contains(fpState)) {
        const auto state = ReadNumber(ini, kState);
        if (state) {
            // Only these three flags are cleared; others, such as the active flag, are carried
            // over into the new state.
            Qt::WindowStates states =
                window.windowState() &
                ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
            switch (*state) {
            case StateNormal:
                window.setWindowState(states);
                break;
            case StateMinimized:
                window.setWindowState(states | Qt::WindowMinimized);
                break;
            case StateMaximized:
                window.setWindowState(states | Qt::WindowMaximized);
                break;
            default:
                break; // unknown: keep the current state
            }
        }
    }
}
