// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintMargins.h"

// Names the margin units and converts lengths through millimetres, with 25.4 millimetres to the
// inch. The names also go into the settings file and are matched there on loading.
QString UnitSystemName(TUnitSystem unit)
{
    switch (unit) {
    case usMM:
        return QStringLiteral("mm");
    case usCM:
        return QStringLiteral("cm");
    case usInch:
        return QStringLiteral("Inches");
    case muThousandthsOfInches:
        return QStringLiteral("Thousandths Of Inches");
    }
    return QString();
}

// A length of 25.4 mm gives 2.54 cm, 1 inch or 1000 thousandths.
double TSynEditPrintMargins::FromMillimetres(double mm, TUnitSystem unit)
{
    switch (unit) {
    case usMM:
        return mm;
    case usCM:
        return mm / 10;
    case usInch:
        return mm / 25.4;
    case muThousandthsOfInches:
        return mm * 1000 / 25.4;
    }
    return mm;
}

// The inverse of FromMillimetres, so a factor changed in one must change in the other.
double TSynEditPrintMargins::ToMillimetres(double value, TUnitSystem unit)
{
    switch (unit) {
    case usMM:
        return value;
    case usCM:
        return value * 10;
    case usInch:
        return value * 25.4;
    case muThousandthsOfInches:
        return value * 25.4 / 1000;
    }
    return value;
}
