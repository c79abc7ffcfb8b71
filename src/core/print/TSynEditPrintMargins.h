// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The units the page margins are shown and entered in, in the order of the page setup's list.
enum TUnitSystem
{
    usMM,
    usCM,
    usInch,
    muThousandthsOfInches,
};
inline constexpr int kUnitSystemCount = 4;

// The list entry of a unit: "mm", "cm", "Inches", "Thousandths Of Inches".
QString UnitSystemName(TUnitSystem unit);

// The ten lengths of a printed page, in the order the page setup reads them.
enum TMarginField
{
    mfLeft,   // paper's left edge to the text (odd pages when mirrored)
    mfRight,  // text to the paper's right edge
    mfTop,    // paper's top edge to the first text line
    mfBottom, // last text line to the paper's bottom edge
    mfGutter, // added to the binding side: left, on even pages right when mirrored
    mfHeader, // paper's top edge to the header's bottom (its frame line)
    mfFooter, // footer's top (its frame line) to the paper's bottom edge
    mfLeftHFTextIndent,
    mfRightHFTextIndent,
    mfHFInternalMargin, // between a header's or footer's frame and its text
};
inline constexpr int kMarginFieldCount = 10;

// The margins of a printed page. They are kept in millimetres; Value and SetValue convert
// from and to the unit system on every read and write (cm: mm / 10, inches: mm / 25.4,
// thousandths of inches: mm * 1000 / 25.4), so changing the unit never changes a length.
class TSynEditPrintMargins
{
public:
    TUnitSystem UnitSystem() const { return m_unit; }
    void SetUnitSystem(TUnitSystem unit) { m_unit = unit; }

    // In the unit system.
    double Value(TMarginField field) const { return FromMillimetres(m_mm[field], m_unit); }
    void SetValue(TMarginField field, double value) { m_mm[field] = ToMillimetres(value, m_unit); }
    double Millimetres(TMarginField field) const { return m_mm[field]; }
    void SetMillimetres(TMarginField field, double mm) { m_mm[field] = mm; }

    // Even pages swap the left and right margins (and the gutter goes right).
    bool MirrorMargins = false;

    static double FromMillimetres(double mm, TUnitSystem unit);
    static double ToMillimetres(double value, TUnitSystem unit);

    bool operator==(const TSynEditPrintMargins&) const = default;

private:
    TUnitSystem m_unit = usMM;
    std::array<double, kMarginFieldCount> m_mm{25, 15, 18, 25, 0, 15, 17, 2, 2, 0.5};
};
