// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynEditSearchCustom.h"

#include <QRegularExpression>

// The regular-expression engine on QRegularExpression (PCRE2, compiled with JIT).
//
// Modifiers, in the letters of the modifier strings the settings keep ("gi-smxr"):
//   i  ignore case. SetOptions sets it from ssoMatchCase (case-insensitive unless given);
//      SetModifiers may set it too; whichever was called last wins.
//   s  a dot also matches line separators (on by default)
//   g  greedy repetition (on); off turns every quantifier lazy and every lazy one greedy
//   m  ^ and $ also match at inner line separators (off)
//   x  extended syntax: blanks and # comments in the pattern are ignored (off)
//   r  range rules (on): in a character class, а-я also takes ё, А-Я takes Ё, and а-Я (or
//      А-я) takes every Russian letter.
// \w, \d, \b and the POSIX classes always follow Unicode properties, so that letters of any
// script count as word characters. ssoWholeWord has no effect on this engine.
//
// A pattern without a leading literal is still filtered over blocks of lines when it allows:
// the block is decoded at once and matched with ^ and $ at every line break, which finds every
// line's occurrence (or one further left), as long as the pattern has no assertion that a
// neighbouring line could make fail: no look-around, \A \z \Z \G \B \K, atomic group,
// possessive quantifier, (*verb) or inline (?...) other than (?:, and no repeated group.
//
// Replacement: $0 and $& insert the whole occurrence; $1 .. $14 a group (two digits are read
// when they make a number up to 14, so $15 is group 1 followed by "5"); ${n} group n of any
// number. A group that did not take part inserts nothing. A backslash takes the next character
// literally ("\$" is a dollar sign, "\\" a backslash); any other "$" is literal.
class TSynEditRegexSearch : public TSynEditSearchCustom
{
public:
    TSynEditRegexSearch();

    // Sets modifiers from a string such as "gi-smxr": letters before a minus sign are
    // switched on, letters after it off, letters not named keep their state; upper case is
    // accepted. False, and nothing changed, when the string holds any other character.
    bool SetModifiers(const QString& modifiers);
    // The current state, switched-on letters first: "isgr-mx".
    QString Modifiers() const;

    QByteArray Replacement(int index, const QString& replace) override;

    // The pattern as given to PCRE after the range rules were applied (for diagnostics).
    QString CompiledPattern() const { return m_regex.pattern(); }

protected:
    void OptionsChanged() override;
    TSynSearchError DoPrepare() override;
    void DoFindAll(const char* line, qsizetype length, qsizetype from,
                   std::vector<TSynSearchMatch>& results) override;
    qsizetype DoFindBlockCandidate(const char* text, qsizetype length) override;

private:
    bool m_ignoreCase = true;
    bool m_dotAll = true;
    bool m_greedy = true;
    bool m_multiLine = false;
    bool m_extended = false;
    bool m_rangeRules = true;

    QRegularExpression m_regex;
    std::vector<QRegularExpressionMatch> m_matches;
    QString m_text;
    std::vector<qsizetype> m_byteOfUnit;
    // The block filter: the pattern with ^ and $ at line breaks.
    QRegularExpression m_blockRegex;
    QString m_block;
    std::vector<qsizetype> m_byteOfBlockUnit;
    qsizetype m_blockHint = 512;
    int m_unfilteredCalls = 0;
};
