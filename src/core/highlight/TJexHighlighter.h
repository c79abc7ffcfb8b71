// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/highlight/TSynHighlighterAttribute.h"

#include <QList>
#include <QString>

#include <functional>

// A language: its description (names, file filter, attributes, sample text) and its tokenizer.
//
// The tokenizer takes one line (UTF-8, without its line break) and the state at the end of the
// previous line, fills `tokens` (cleared first) with tokens that cover the line byte by byte,
// and returns the state at the end of the line. It never sees colours, keeps no state of its
// own between calls and may be called for any line in any order: tokenizing a text line by
// line with the carried state gives the same tokens whatever was tokenized before.
//
// One instance per language lives for the whole run and is shared by every document that uses
// it; a change of its colours or filter shows in all of them.
class TJexHighlighter
{
public:
    // The attributes a highlighter has in every language, by role; -1 where a language has
    // none of that role.
    struct TDefaultAttributes
    {
        int Comment = -1;
        int Identifier = -1;
        int Keyword = -1;
        int String = -1;
        int Whitespace = -1;
        int Symbol = -1;
    };

    virtual ~TJexHighlighter() = default;

    // "Python", "C++": the name the catalogue and the language table use.
    const QString& LanguageName() const { return m_languageName; }
    // "SynPythonSyn1": the settings file's section for this highlighter.
    const QString& ComponentName() const { return m_componentName; }
    // A file-dialog filter pair, "Python files (*.py)|*.py"; also the list of the language's
    // file extensions. Settable by the user.
    const QString& DefaultFilter() const { return m_defaultFilter; }
    void SetDefaultFilter(const QString& filter) { m_defaultFilter = filter; }

    // In their fixed order; a token's Attribute indexes this list.
    const QList<TSynHighlighterAttribute>& Attributes() const { return m_attributes; }
    TSynHighlighterAttribute& Attribute(int index) { return m_attributes[index]; }
    // The index of the attribute with the storage name (case-insensitive), or -1.
    int AttributeIndex(const QString& name) const;
    const TDefaultAttributes& DefaultAttributes() const { return m_defaults; }

    // A text that shows every attribute of the language.
    const QString& SampleSource() const { return m_sampleSource; }

    virtual TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const = 0;

    // What a token's attribute index stands for. For most languages the token indexes are the
    // attribute list; a composite language (HTML with embedded scripts) maps its token indexes
    // onto the live attributes of the languages it embeds, so a colour change there shows here.
    virtual int TokenAttributeCount() const { return static_cast<int>(m_attributes.size()); }
    virtual const TSynHighlighterAttribute& TokenAttribute(int index) const
    {
        return m_attributes[index];
    }
    // Whether a bracket in a token of this attribute is a bracket of the code (for bracket
    // matching): symbols, and whatever else a language marks brackets with.
    virtual bool IsBracketToken(int attribute) const
    {
        return attribute >= 0 && attribute == m_defaults.Symbol;
    }
    // Whether a token of this attribute is text of a string or comment, which bracket matching
    // passes over.
    virtual bool IsStringOrCommentToken(int attribute) const
    {
        return attribute >= 0 &&
               (attribute == m_defaults.String || attribute == m_defaults.Comment);
    }

    // The attributes as the highlighter was made, before the user changed any.
    const QList<TSynHighlighterAttribute>& BuiltInAttributes() const { return m_builtIn; }

protected:
    TJexHighlighter(const QString& languageName, const QString& componentName,
                    const QString& defaultFilter);
    // Appends an attribute and returns its index; call in the language's fixed order.
    int AddAttribute(const QString& name, TColor foreground = clNone, int style = 0,
                     TColor background = clNone);

    // The indexes of the attributes AddStandardAttributes adds.
    struct TStandardAttributes
    {
        int Comment = -1;
        int Identifier = -1;
        int Keyword = -1;
        int String = -1;
        int Number = -1;
        int Space = -1;
        int Symbol = -1;
    };
    // Adds the attributes nearly every language has: Comment (green, italic), Identifier,
    // Reserved Word (bold), String (blue), Number (red), Space and Symbol, in this order, which
    // the settings files keep. A language with attributes of its own between them adds those in
    // `afterKeyword` (an assembler's registers and labels) or `afterString` (Char), called at
    // their place, so that its order stays as it was.
    TStandardAttributes AddStandardAttributes(const std::function<void()>& afterKeyword = {},
                                              const std::function<void()>& afterString = {});
    void SetDefaultAttributes(const TDefaultAttributes& defaults) { m_defaults = defaults; }
    void SetSampleSource(const QString& text) { m_sampleSource = text; }

private:
    QString m_languageName;
    QString m_componentName;
    QString m_defaultFilter;
    QList<TSynHighlighterAttribute> m_attributes;
    QList<TSynHighlighterAttribute> m_builtIn;
    TDefaultAttributes m_defaults;
    QString m_sampleSource;
};
