// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TLanguageExtensionsPage.h"

TLanguageExtensionsPage::TLanguageExtensionsPage(TJexExtensionMap& map, QWidget* parent)
    : QWidget(parent), m_map(map)
{}

TLanguageExtensionsPage::~TLanguageExtensionsPage() = default;

void TLanguageExtensionsPage::SetHighlighter(const TJexHighlighter& highlighter)
{
    m_highlighter = &highlighter;
}

void TLanguageExtensionsPage::Apply() {}
