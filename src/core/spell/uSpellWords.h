// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// How the spell checker cuts the words to look up out of a text.
//
// A word is a run of letters of any script (with their combining marks), digits and the
// apostrophe characters of the rules. Everything else separates words, so a hyphenated word is
// checked by its parts ("E-Mail-Adresse": "E", "Mail", "Adresse") and so is a name with
// underscores. Words written the way code names things are checked by their parts as well: a
// capital after a small letter starts a new part ("zaehleWoerter": "zaehle", "Woerter"), and so
// does the last capital of a run of capitals before small letters ("HTTPServer": "HTTP",
// "Server"). A leading apostrophe is a quotation mark, never part of a word.
//
// Text that is no prose is skipped as a whole: between two blanks, anything that looks like a
// URL ("https://...", "www...."), an e-mail address (name@host.domain) or a file path ("/usr/x",
// "./run.sh", "~/.config", "C:\Windows", "src/main.cpp", "a/b/c").
struct TSpellWordRules
{
    // The characters that belong to a word inside it.
    QString Apostrophes = QStringLiteral("'`\u00B4");
    // Apostrophes at a word's end are cut off as well.
    bool TrimApostrophes = false;
    // Words of one letter are not checked.
    bool IgnoreSingleChars = true;
    // Words with a digit are not checked (without this rule they are looked up as they are).
    bool IgnoreWordsWithNumbers = true;
};

// One word of a UTF-8 text, in bytes.
struct TSpellWordSpan
{
    qsizetype Start = 0;
    qsizetype Length = 0;
    // The bytes of an apostrophe right after the word that may belong to it ("Hans'"), when
    // TrimApostrophes is off; 0 when none follows. Without it, it is a closing quotation mark.
    int ApostropheFollows = 0;
    // A "." follows the word directly ("usw."): abbreviations are looked up with it.
    bool DotFollows = false;
    // The whole word a part of a code name belongs to ("QScintilla" for "Scintilla"); the
    // span itself when it was not cut into parts. A whole word that is known makes its parts
    // known.
    qsizetype WordStart = 0;
    qsizetype WordLength = 0;
};

// Calls `visit(span)` for every word to check in `text`, in order; `visit` returns false to stop.
// Returns false when it was stopped.
template <class Visit>
bool ForEachSpellWord(QByteArrayView text, const TSpellWordRules& rules, Visit&& visit);

// The same without templates, for callers that keep the visitor.
bool ForEachSpellWordFn(QByteArrayView text, const TSpellWordRules& rules,
                        bool (*visit)(void* context, const TSpellWordSpan& span), void* context);

template <class Visit>
bool ForEachSpellWord(QByteArrayView text, const TSpellWordRules& rules, Visit&& visit)
{
    return ForEachSpellWordFn(
        text, rules,
        [](void* context, const TSpellWordSpan& span) -> bool {
            return (*static_cast<std::remove_reference_t<Visit>*>(context))(span);
        },
        &visit);
}
