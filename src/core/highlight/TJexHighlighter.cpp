// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"

// Holds a language's names and builds its attribute list, in which the position of an attribute is
// the index that tokens refer to. The order of the adding calls therefore decides the indexes.
TJexHighlighter::TJexHighlighter(const QString& languageName, const QString& componentName,
                                 const QString& defaultFilter)
    : m_languageName(languageName), m_componentName(componentName), m_defaultFilter(defaultFilter)
{}

// Returns the first match in list order.
int TJexHighlighter::AttributeIndex(const QString& name) const
{
    for (int i = 0; i < m_attributes.size(); ++i)
        if (m_attributes[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TJexHighlighter::AddAttribute(const QString& name, TColor foreground, int style,
                                  TColor background)
{
    m_attributes.append(TSynHighlighterAttribute{name, background, foreground, style});
    // The copy sits at the same index and keeps the original values when the live attribute is
    // changed.
    m_builtIn.append(m_attributes.last());
    return static_cast<int>(m_attributes.size()) - 1;
}

TJexHighlighter::TStandardAttributes
TJexHighlighter::AddStandardAttributes(const std::function<void()>& afterKeyword,
                                       const std::function<void()>& afterString)
{
    using A = TSynHighlighterAttribute;
    TStandardAttributes added;
    added.Comment = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    added.Identifier = AddAttribute(QStringLiteral("Identifier"));
    added.Keyword = AddAttribute(QStringLiteral("Reserved Word"), clNone, A::fsBold);
    // An empty std::function would throw when called. On an empty list, a hook adding two
    // attributes here gives them 3 and 4, and String becomes 5.
    if (afterKeyword)
        afterKeyword();
    added.String = AddAttribute(QStringLiteral("String"), clBlue);
    if (afterString)
        afterString();
    added.Number = AddAttribute(QStringLiteral("Number"), clRed);
    added.Space = AddAttribute(QStringLiteral("Space"));
    added.Symbol = AddAttribute(QStringLiteral("Symbol"));
    return added;
}
