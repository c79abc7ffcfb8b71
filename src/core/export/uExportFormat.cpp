// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/uExportFormat.h"

#include <QFileInfo>

// Chooses the export format by what follows the last dot: "a.tex.rtf" is RTF, "a.rtf.bak" is HTML.
TJexExportFormat ExportFormatOfFile(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    if (extension == QLatin1String("rtf"))
        return TJexExportFormat::RTF;
    if (extension == QLatin1String("tex"))
        return TJexExportFormat::LaTeX;
    return TJexExportFormat::HTML;
}
