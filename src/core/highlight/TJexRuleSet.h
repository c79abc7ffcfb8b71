// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <string>
#include <vector>

// A language for TJexRuleHighlighter, as a table over the shared rule kinds. Attributes are
// indexes into the highlighter's attribute list; -1 where the language has none of that kind
// (numbers, symbols and spaces then fall back to identifiers).
struct TJexRuleSet
{
    struct TKeywordList
    {
        QStringList Words;
        int Attribute = -1;
        bool CaseSensitive = true;
    };

    // "/*" ... "*/"; a nested comment counts its openers and ends at the matching closer.
    struct TBlockComment
    {
        std::string Open;
        std::string Close;
        bool Nested = false;
    };

    // A string or character literal. Escape 0 for none. A string that may not span lines ends
    // at the end of its line, unless the line ends in the escape character (a continuation).
    struct TString
    {
        std::string Open;
        std::string Close;
        char Escape = '\\';
        bool MultiLine = false;
        int Attribute = -1;
    };

    // Words that, directly before a string's opener, belong to the string (L"", u8'x').
    std::vector<std::string> StringPrefixes;

    enum TNumberForm
    {
        nfDecimal = 1, // 42, 017
        nfHex = 2,     // 0x2A
        nfFloat = 4,   // 4.2, .5, 1e-3, 2.5E+10
        nfBinary = 8   // 0b101
    };

    std::vector<TKeywordList> Keywords;
    std::vector<std::string> LineComments;
    // Line comments only where the comment opener is the line's first non-blank.
    bool LineCommentsFirstNonBlankOnly = false;
    // A line comment whose line ends in '\\' goes on in the next line, as C splices lines.
    bool LineCommentsSpliced = false;
    std::vector<TBlockComment> BlockComments; // at most 8
    std::vector<TString> Strings;             // at most 8

    int NumberForms = nfDecimal | nfHex | nfFloat;
    // A separator inside a number's digits ('\'' in 1'000'000), 0 for none.
    char DigitSeparator = 0;

    // Letters start identifiers, letters and digits continue them, and so does every byte of
    // a non-ASCII UTF-8 character; these list further ASCII characters.
    std::string IdentifierStart = "_";
    std::string IdentifierContinue = "_";

    // A line whose first non-blank is this character is a directive up to its end, continued
    // onto the next line by a final '\\'. Comments inside keep their own attribute, all else
    // shows as Preprocessor. 0 for none.
    char DirectiveChar = 0;

    // R"delim(...)delim" with its u8R, uR, UR and LR forms, in the attribute of Strings[0].
    bool RawStrings = false;

    // Line-oriented languages (INI files): a line whose first non-blank is SectionOpen is a
    // section header; otherwise a line with KeyValueSeparator is "key = value", its value
    // shown as text. Each line stands alone. Setting KeyValueSeparator switches the highlighter
    // to this form; only line comments, sections, keys and text apply then.
    char SectionOpen = 0;
    char SectionClose = 0;
    char KeyValueSeparator = 0;

    int CommentAttribute = -1;
    int IdentifierAttribute = -1;
    int NumberAttribute = -1;
    int SpaceAttribute = -1;
    int SymbolAttribute = -1;
    int PreprocessorAttribute = -1;
    int SectionAttribute = -1;
    int KeyAttribute = -1;
    int TextAttribute = -1;
};
