// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynRubySyn.h"

#include "core/highlight/uSigilVariables.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// States of our own, beside those of the rule tokenizer (whose "open" field never holds
// these values): inside =begin ... =end, after __END__.
constexpr TJexLineState kBlockComment = 0xF;
constexpr TJexLineState kData = 0xE;

// "=begin", "=end" at the start of a line, followed by a blank or the line's end.
bool StartsWithWord(const char* text, int length, std::string_view word)
{
    const int n = static_cast<int>(word.size());
    return length >= n && std::memcmp(text, word.data(), n) == 0 &&
           (length == n || text[n] == ' ' || text[n] == '\t');
}

// The end of the variable whose sigil is at p, or -1.
int VariableEnd(const char* text, int length, int p)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    if (s[p] == '@' && q < length && s[q] == '@')
        ++q;
    if (q < length && IsWordStart(s[q])) {
        while (q < length && IsWordChar(s[q]))
            ++q;
        return q;
    }
    if (s[p] == '$' && q < length && s[q] != 0 && std::strchr("!@&+~=/\\,;.<>*$?:0123456789", s[q]))
        return q + 1;
    return -1;
}

} // namespace

TSynRubySyn::TSynRubySyn()
    : TJexRuleHighlighter(QStringLiteral("Ruby"), QStringLiteral("SynRubySyn1"),
                          QStringLiteral("Ruby Files (*.rb,*.rbw)|*.rb;*.rbw"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);

    r.Keywords.push_back(
        {QStringLiteral(
             // Reserved words.
             "__ENCODING__ __END__ __FILE__ __LINE__ BEGIN END alias and begin break case class "
             "def defined do else elsif end ensure false for if in module next nil not or redo "
             "rescue retry return self super then true undef unless until when while yield "
             // Kernel and Module methods that read like keywords.
             "attr attr_accessor attr_reader attr_writer block_given catch extend include "
             "lambda loop module_function prepend private proc protected public raise require "
             "require_relative throw")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    r.LineComments = {"#"};
    r.Strings = {{"\"", "\"", '\\', true, m_std.String},
                 {"'", "'", '\\', true, m_std.String},
                 {"`", "`", '\\', true, m_std.String}};
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    r.DigitSeparator = '_';
    // <<~EOF and <<-EOF (indented terminator), <<EOF with a capital, and their quoted forms;
    // a << b and class << self stay operators.
    // /.../flags after an operator, '(' or a keyword.
    r.RegexLiterals = true;
    r.Heredocs = true;
    r.HeredocModifiers = "-~";
    r.HeredocUpperCaseWord = true;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("# Syntax highlighting\n"
                                   "=begin\n"
                                   "A block comment\n"
                                   "=end\n"
                                   "require 'set'\n"
                                   "\n"
                                   "class Counter\n"
                                   "  @@instances = 0\n"
                                   "  attr_reader :count\n"
                                   "\n"
                                   "  def initialize(start = 1_000)\n"
                                   "    @count = start + 0x1F * 2.5e-3\n"
                                   "    $stderr.puts \"Counter #{@count}\\n\" if $DEBUG\n"
                                   "  end\n"
                                   "end\n"));
}

TJexLineState TSynRubySyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    if (state == kBlockComment || state == kData ||
        (state == 0 && StartsWithWord(text, length, "=begin"))) {
        tokens.clear();
        AppendToken(tokens, 0, length, m_std.Comment);
        if (state == kData)
            return kData;
        return state == kBlockComment && StartsWithWord(text, length, "=end") ? 0 : kBlockComment;
    }
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    if (state == 0 && std::string_view(text, length) == "__END__")
        return kData;

    MarkVariables(text, length, tokens);
    return state;
}

void TSynRubySyn::MarkVariables(const char* text, int length, TJexTokenList& tokens) const
{
    // A variable lies over code only: no string or comment inside.
    MarkSigilVariables(text, length, tokens, "$@", VariableEnd, m_std.Symbol, m_variable,
                       (1u << m_std.Symbol) | (1u << m_std.Identifier) | (1u << m_std.Keyword) |
                           (1u << m_std.Number) | (1u << m_variable));
}
