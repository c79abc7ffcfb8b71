// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

enum class TJexExportFormat
{
    HTML,
    RTF,
    LaTeX,
};

// The format a file is exported in, by its name's extension compared exactly: ".rtf" RTF, ".tex"
// LaTeX, anything else HTML (".html", ".htm", no extension, but also ".RTF" and ".TEX").
TJexExportFormat ExportFormatOfFile(const QString& fileName);
