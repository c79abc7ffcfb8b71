// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TfrmLanguageOptions.h"

#include "core/highlight/TJexHighlighter.h"

TfrmLanguageOptions::TfrmLanguageOptions(const TLanguageDialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setWindowTitle(QStringLiteral("Sprachspezifische Einstellungen"));
}

TfrmLanguageOptions::~TfrmLanguageOptions() = default;

void TfrmLanguageOptions::SetSelectedHighlighter(TJexHighlighter& highlighter)
{
    m_highlighter = &highlighter;
    setWindowTitle(QStringLiteral("Sprachspezifische Einstellungen: ") +
                   highlighter.LanguageName());
}
