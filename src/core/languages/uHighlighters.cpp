// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighters.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uHighlighterProcs.h"

namespace {
// A language whose tokenizer is still to come: words, numbers, symbols and spaces.
class TWordHighlighter : public TJexHighlighter
{
public:
    explicit TWordHighlighter(const TJexCatalogueLanguage& language)
        : TJexHighlighter(QString::fromLatin1(language.LanguageName),
                          QString::fromLatin1(language.ComponentName),
                          QString::fromLatin1(language.DefaultFilter))
    {
        TDefaultAttributes defaults;
        defaults.Identifier = AddAttribute(QStringLiteral("Identifier"));
        AddAttribute(QStringLiteral("Number"), clNavyBlue);
        defaults.Whitespace = AddAttribute(QStringLiteral("Space"));
        defaults.Symbol = AddAttribute(QStringLiteral("Symbol"));
        SetDefaultAttributes(defaults);
        SetSampleSource(QStringLiteral("word 42 (symbol);"));
    }

    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        tokens.clear();
        int i = 0;
        while (i < length) {
            const int start = i;
            const unsigned char c = static_cast<unsigned char>(text[i]);
            int attribute = 3;
            if (c == ' ' || c == '\t') {
                attribute = 2;
                while (i < length && (text[i] == ' ' || text[i] == '\t'))
                    ++i;
            } else if (c >= '0' && c <= '9') {
                attribute = 1;
                while (i < length && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
                    ++i;
            } else if (c == '_' || c >= 0x80 || (c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
                attribute = 0;
                while (i < length) {
                    const unsigned char d = static_cast<unsigned char>(text[i]);
                    if (!(d == '_' || d >= 0x80 || (d >= '0' && d <= '9') ||
                          ((d | 0x20) >= 'a' && (d | 0x20) <= 'z')))
                        break;
                    ++i;
                }
            } else {
                ++i;
            }
            if (!tokens.empty() && tokens.back().Attribute == attribute &&
                tokens.back().Start + tokens.back().Length == start)
                tokens.back().Length += i - start;
            else
                tokens.push_back(TJexToken{start, i - start, attribute});
        }
        return state;
    }

private:
    static constexpr TColor clNavyBlue = 0x800000;
};
} // namespace

std::vector<std::unique_ptr<TJexHighlighter>> CreateHighlighters()
{
    std::vector<std::unique_ptr<TJexHighlighter>> result;
    for (const TJexCatalogueLanguage& language : CatalogueLanguages())
        result.push_back(std::make_unique<TWordHighlighter>(language));
    return result;
}
