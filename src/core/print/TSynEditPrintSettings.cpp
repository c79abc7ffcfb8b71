// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintSettings.h"

#include "core/settings/TIniFile.h"
#include "core/settings/TJexSettingRow.h"

namespace {

// Moves the print settings between a settings object and one section of an INI file. Loading
// overlays stored values on what the object already holds and collects a message for each
// unreadable one, so defaults have to be in place before it runs. Header and footer pass through
// the same pair of helpers, which tell them apart by a key prefix. Loading and saving build their
// keys from the same constants and tables and have to stay in step.
const QString kMain = QStringLiteral("Main");
const QString kPrefix = QStringLiteral("SynEditPrint_");

// Indexed by TMarginField, so the order must follow that enumeration. The strings are parts of
// stored keys: renaming one makes loading miss the values saved under the old name.
const QString kMarginNames[kMarginFieldCount] = {QStringLiteral("Left"),
                                                 QStringLiteral("Right"),
                                                 QStringLiteral("Top"),
                                                 QStringLiteral("Bottom"),
                                                 QStringLiteral("Gutter"),
                                                 QStringLiteral("Header"),
                                                 QStringLiteral("Footer"),
                                                 QStringLiteral("LeftHFTextIndent"),
                                                 QStringLiteral("RightHFTextIndent"),
                                                 QStringLiteral("HFInternalMargin")};

// Ties a key to the setting it stores through a member pointer, so that loading and saving run
// over one table and a further flag needs just one more row.
struct TFlag
{
    const char* Key;
    bool TSynEditPrintSettings::*Member;
};
const TFlag kFlags[] = {
    {"Colors", &TSynEditPrintSettings::Colors},
    {"LineNumbers", &TSynEditPrintSettings::LineNumbers},
    {"LineNumbersInMargin", &TSynEditPrintSettings::LineNumbersInMargin},
    {"Highlight", &TSynEditPrintSettings::Highlight},
    {"Wrap", &TSynEditPrintSettings::Wrap},
};

// The part's own type picks the key, not its place in the settings.
QString PartName(const THeaderFooter& part)
{
    return part.Type() == THeaderFooter::hftHeader ? QStringLiteral("Header")
                                                   : QStringLiteral("Footer");
}

// Reads one part. The default font comes before the items because an item that cannot be parsed is
// added in that font.
void LoadHeaderFooter(const TIniFile& ini, THeaderFooter& part, QStringList& errors)
{
    using namespace JexSettingRows;
    // For the header this gives "SynEditPrint_Header_", so its items are counted under
    // "SynEditPrint_Header_Items_Count".
    const QString key = kPrefix + PartName(part) + QLatin1Char('_');
    ReadFont(ini, kMain, key + QStringLiteral("DefaultFont"), part.DefaultFont);
    const QString frames = key + QStringLiteral("FrameTypes");
    if (ini.ValueExists(kMain, frames)) {
        const QString text = ini.ReadString(kMain, frames, QString());
        // An unknown name throws before the assignment takes place, which is why FrameTypes still
        // holds its earlier value in the handler.
        try {
            part.FrameTypes = TFrameTypes::FromBits(StringToSet(FrameTypesType(), text));
        } catch (const EJexSetError&) {
            errors << QStringLiteral("[%1] %2: unbekannte Rahmenart in \"%3\"; die bisherige "
                                     "bleibt.")
                          .arg(kMain, frames, text);
        }
    }
    ReadColor(ini, kMain, key + QStringLiteral("LineColor"), part.LineColor);
    ReadColor(ini, kMain, key + QStringLiteral("ShadedColor"), part.ShadedColor);
    ReadBool(ini, kMain, key + QStringLiteral("MirrorPosition"), part.MirrorPosition);

    // Without a stored count the present items stay, while a stored count of 0 removes them all.
    // The early return skips everything below it, so settings other than items must be read above.
    const QString items = key + QStringLiteral("Items");
    if (!ini.ValueExists(kMain, items + QStringLiteral("_Count")))
        return;
    const int count = ini.ReadInteger(kMain, items + QStringLiteral("_Count"), 0);
    part.Clear();
    for (int i = 0; i < count; ++i) {
        const QString name = items + QString::number(i);
        const QString text = ini.ReadString(kMain, name, QString());
        if (const std::optional<THeaderFooterItem> item = HeaderFooterItemFromText(text)) {
            part.Add(item->Text, item->Font, item->Alignment, item->LineNumber);
            continue;
        }
        errors << QStringLiteral("[%1] %2: \"%3\" ist keine Kopf- oder Fußzeile (Zeile;"
                                 "Ausrichtung;Schrift;Größe;Farbe;Stil;Text); sie wird als Text "
                                 "gedruckt.")
                      .arg(kMain, name, text);
        // Kept whole on a line of its own, so that the user sees it and nothing is lost.
        part.Add(text, part.DefaultFont, taLeftJustify, part.LineCount() + 1);
    }
}

void SaveHeaderFooter(TIniFile& ini, const THeaderFooter& part)
{
    using namespace JexSettingRows;
    const QString key = kPrefix + PartName(part) + QLatin1Char('_');
    WriteFont(ini, kMain, key + QStringLiteral("DefaultFont"), part.DefaultFont);
    ini.WriteString(kMain, key + QStringLiteral("FrameTypes"),
                    SetToString(FrameTypesType(), part.FrameTypes.Bits()));
    ini.WriteInteger(kMain, key + QStringLiteral("LineColor"), part.LineColor);
    ini.WriteInteger(kMain, key + QStringLiteral("ShadedColor"), part.ShadedColor);
    ini.WriteBool(kMain, key + QStringLiteral("MirrorPosition"), part.MirrorPosition);
    const QString items = key + QStringLiteral("Items");
    // The old count must be read before the next statement overwrites it; it tells how many item
    // keys an earlier save left behind.
    const int stored = ini.ReadInteger(kMain, items + QStringLiteral("_Count"), 0);
    ini.WriteInteger(kMain, items + QStringLiteral("_Count"), part.Count());
    for (int i = 0; i < part.Count(); ++i)
        ini.WriteString(kMain, items + QString::number(i),
                        HeaderFooterItemToText(part.Items().at(i)));
    // Removes the surplus keys of a longer earlier list: with 5 stored and 3 now, Items3 and
    // Items4 go.
    for (int i = part.Count(); i < stored; ++i)
        ini.DeleteKey(kMain, items + QString::number(i));
}

} // namespace

// Adds to the items already there without clearing them, so a second call would add the same lines
// again. Called before LoadPrintSettings, its items give way to stored ones.
void AddDefaultHeaderFooter(TSynEditPrintSettings& settings)
{
    THeaderFooter& header = settings.Header;
    // A copy, so the smaller size applies to the date line and leaves the header's default font as
    // it is.
    TJexFontSettings small = header.DefaultFont;
    small.Size = 6;
    header.Add(QStringLiteral("Seite: $PAGENUM$ of $PAGECOUNT$"), header.DefaultFont,
               taRightJustify, 1);
    header.Add(QStringLiteral("$TITLE$"), header.DefaultFont, taLeftJustify, 2);
    header.Add(QStringLiteral("Druckdatum: $DATE$. Uhrzeit: $TIME$"), small, taRightJustify, 2);
    settings.Footer.Add(QStringLiteral("$PAGENUM$/$PAGECOUNT$"), settings.Footer.DefaultFont,
                        taRightJustify, 1);
}

// Each value is applied as soon as it is read, and a bad one does not stop the rest. The settings
// are therefore already changed when messages come back; a caller wanting all or nothing must load
// into a copy.
QStringList LoadPrintSettings(const TIniFile& ini, TSynEditPrintSettings& settings)
{
    QStringList errors;
    LoadHeaderFooter(ini, settings.Header, errors);
    LoadHeaderFooter(ini, settings.Footer, errors);

    TSynEditPrintMargins& margins = settings.Margins;
    const QString margin = kPrefix + QStringLiteral("Margins_");
    const QString unitKey = margin + QStringLiteral("UnitSystem");
    // An absent key is no error, so presence is tested before the name is looked up. The unit
    // affects only how margins are shown: the lengths below are millimetres whatever it is.
    if (ini.ValueExists(kMain, unitKey)) {
        const QString unit = ini.ReadString(kMain, unitKey, QString());
        bool known = false;
        for (int u = 0; u < kUnitSystemCount; ++u) {
            if (UnitSystemName(TUnitSystem(u)).compare(unit, Qt::CaseInsensitive) == 0) {
                margins.SetUnitSystem(TUnitSystem(u));
                known = true;
            }
        }
        if (!known)
            errors << QStringLiteral("[%1] %2: unbekannte Einheit \"%3\"; die bisherige bleibt.")
                          .arg(kMain, unitKey, unit);
    }
    for (int f = 0; f < kMarginFieldCount; ++f) {
        const QString key = margin + kMarginNames[f];
        if (!ini.ValueExists(kMain, key))
            continue;
        const QString text = ini.ReadString(kMain, key, QString());
        bool ok = false;
        const double mm = text.toDouble(&ok);
        // Zero is allowed; negative lengths and those from 10000 mm up are refused. A NaN fails
        // both comparisons and an infinity the second, so neither reaches the layout.
        if (ok && mm >= 0 && mm < 10000)
            margins.SetMillimetres(TMarginField(f), mm);
        else
            errors << QStringLiteral("[%1] %2: \"%3\" ist keine Länge in Millimetern; der "
                                     "bisherige Rand bleibt.")
                          .arg(kMain, key, text);
    }
    margins.MirrorMargins =
        ini.ReadBool(kMain, margin + QStringLiteral("MirrorMargins"), margins.MirrorMargins);

    for (const TFlag& flag : kFlags)
        settings.*flag.Member =
            ini.ReadBool(kMain, kPrefix + QLatin1String(flag.Key), settings.*flag.Member);
    return errors;
}

// Writes every key LoadPrintSettings looks for. Copies, TabWidth, Font, Title and Color are not
// stored.
void SavePrintSettings(TIniFile& ini, const TSynEditPrintSettings& settings)
{
    SaveHeaderFooter(ini, settings.Header);
    SaveHeaderFooter(ini, settings.Footer);
    const TSynEditPrintMargins& margins = settings.Margins;
    const QString margin = kPrefix + QStringLiteral("Margins_");
    ini.WriteString(kMain, margin + QStringLiteral("UnitSystem"),
                    UnitSystemName(margins.UnitSystem()));
    // Millimetres are written directly, not through the chosen unit. QString::number uses a
    // decimal point in every locale, as the reading side needs, and 15 significant digits keep
    // binary rounding noise out of the file.
    for (int f = 0; f < kMarginFieldCount; ++f)
        ini.WriteString(kMain, margin + kMarginNames[f],
                        QString::number(margins.Millimetres(TMarginField(f)), 'g', 15));
    ini.WriteBool(kMain, margin + QStringLiteral("MirrorMargins"), margins.MirrorMargins);
    for (const TFlag& flag : kFlags)
        ini.WriteBool(kMain, kPrefix + QLatin1String(flag.Key), settings.*flag.Member);
}
