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
    // Attribute -1 shows it as CommentAttribute. An opener directly followed by NotBefore
    // does not count ("/**" of a documentation comment in the empty comment "/**/").
    struct TBlockComment
    {
        std::string Open;
        std::string Close;
        bool Nested = false;
        int Attribute = -1;
        char NotBefore = 0;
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
        // The attribute when the string (or its prefix) is the first non-blank of its line, as
        // a docstring is; -1 for Attribute.
        int LeadingAttribute = -1;
        // The closer written twice stands for itself inside the string ("" in @"a""b").
        bool DoubledCloseEscapes = false;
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
    // The attribute of each line comment by its index; missing or -1 for CommentAttribute.
    // List a longer opener before its prefix ("///" before "//"): the first match wins.
    std::vector<int> LineCommentAttributes;
    // Words (without regard to case) that start a comment up to the line's end, as Rem does;
    // only a whole word counts. With LineCommentsFirstNonBlankOnly only as the line's first
    // word, which CommentWordLeaders may precede ('@' of "@rem").
    std::vector<std::string> CommentWords;
    std::string CommentWordLeaders;
    // Line comments only where the comment opener is the line's first non-blank.
    bool LineCommentsFirstNonBlankOnly = false;
    // A line comment whose line ends in '\\' goes on in the next line, as C splices lines.
    bool LineCommentsSpliced = false;
    std::vector<TBlockComment> BlockComments; // at most 8
    std::vector<TString> Strings;             // at most 8

    int NumberForms = nfDecimal | nfHex | nfFloat;
    // A separator inside a number's digits ('\'' in 1'000'000), 0 for none.
    char DigitSeparator = 0;
    // Prefixes (without regard to case) of hexadecimal and octal numbers that do not start
    // with a digit: "$" for $FF, "&H" for &HFF, "&O" for &O17.
    std::string HexPrefix;
    std::string OctalPrefix;
    // Characters that may end a number as a type suffix (& in 12&, # in 1.5#).
    std::string NumberSuffixes;
    // A character code such as #13 or #$0D, shown in the attribute of Strings[0]; 0 for none.
    char CharCodeChar = 0;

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

    // Regular expression literals /.../flags, in the attribute of Strings[0], where a '/'
    // cannot be a division: at the line's start, after a keyword or after a symbol other than
    // those of RegexNotAfter (")]}": (a + b) / 2 divides). A '/' with no closing one on its
    // line is a symbol.
    bool RegexLiterals = false;
    std::string RegexNotAfter = ")]}";
    // Quote-like operators, in the attribute of Strings[0]: a word of QuoteOperators (q, qw)
    // or of SubstituteOperators (s, tr, with a second part) directly followed by a delimiter,
    // any punctuation or a bracket pair that nests ( q{a{b}c}, s{a}{b}, s/a/b/g ). Not after
    // a sigil or "->" ($s, ->y), nor before "=>" or a closing bracket. They end with their
    // line: one left open there shows as a string to the line's end.
    std::vector<std::string> QuoteOperators;
    std::vector<std::string> SubstituteOperators;

    // Here-documents: after a line with "<<WORD" (or <<'WORD', <<"WORD", <<`WORD`) the lines
    // up to the one that is WORD show in the attribute of Strings[0], as does the opener. A
    // character of HeredocModifiers after "<<" ("-", "~") lets the closing WORD be indented.
    // A bare word must start with a letter or '_' (so 1 << 2 is a shift). Blanks may stand
    // before a quoted word with HeredocBlankBeforeQuoted (arr << "x" appends in Ruby), before a
    // bare one with HeredocBlankBeforeWord. With
    // HeredocUpperCaseWord a bare word without a modifier must start with a capital (a << b is
    // no here-document). Several openers on one line: the last one counts.
    bool Heredocs = false;
    std::string HeredocModifiers;
    bool HeredocBlankBeforeQuoted = false;
    bool HeredocBlankBeforeWord = false;
    bool HeredocUpperCaseWord = false;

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
