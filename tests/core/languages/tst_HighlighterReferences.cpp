// SPDX-License-Identifier: GPL-3.0-or-later
// Every highlighter with a tokenizer of its own against its reference files: reference/
// <short name>.<ext> (the component name where there is no short name) is an input, <input>.tokens
// the tokens and line end states it must give. With JEX_REWRITE_REFERENCES=1 in the environment the
// references are written instead (scripts/rewrite-highlight-references.sh).
#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/TJexPlainHighlighter.h"
#include "core/highlight/uLineWalker.h"
#include "core/languages/uHighlighters.h"
#include "core/languages/uLangList.h"
#include "highlight/uHighlighterInvariants.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The name an input file is named by: the language's short name, or the component name for
// a highlighter without one (the extended HTML highlighter).
QString InputName(const TJexHighlighter& h)
{
    const QString shortName = GetLangShort(h.LanguageName());
    return shortName.isEmpty() ? h.ComponentName() : shortName;
}

// The scan takes the first match and passes over plain highlighters, so a name that only a plain
// one has gives nullptr. The pointer belongs to the vector and is valid only as long as the vector
// keeps its elements.
const TJexHighlighter*
FindByShortName(const std::vector<std::unique_ptr<TJexHighlighter>>& highlighters,
                const QString& shortName)
{
    for (const auto& h : highlighters)
        if (!dynamic_cast<const TJexPlainHighlighter*>(h.get()) && InputName(*h) == shortName)
            return h.get();
    return nullptr;
}

// A token's text in double quotes: quote, backslash and control bytes escaped, other bytes
// (UTF-8 included) as they are.
QByteArray Quoted(const QByteArray& text)
{
    QByteArray out = "\"";
    for (const char c : text) {
        // The range tests need the unsigned value: where char is signed, a UTF-8 byte such as 0xC3
        // is negative and would be escaped as a control byte.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            // Two digits are padded, so byte 1 becomes \x01. With line breaks escaped as well, a
            // token stays on one line of the reference, which is split at line feeds when read.
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out + '"';
}

// One line per token, "line:column Attribute "text"", and after each line of the input
// "line: end state 0x...".
QByteArrayList Describe(const TJexHighlighter& h, const QByteArray& text)
{
    const QList<QByteArray> lines = SplitLines(text);
    // The results run parallel to the lines: entry k holds the tokens and the end state of line k.
    const QList<TJexLineTokens> results = TokenizeLines(h, lines);
    QByteArrayList out;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QByteArray number = QByteArray::number(k + 1);
        for (const TJexToken& t : results[k].Tokens) {
            // An attribute number outside the highlighter's table is printed as a number, such as
            // "#99", instead of being used as an index.
            const QString name = t.Attribute >= 0 && t.Attribute < h.TokenAttributeCount()
                                     ? h.TokenAttribute(t.Attribute).Name
                                     : QStringLiteral("#%1").arg(t.Attribute);
            // Start counts bytes from 0 and the output counts from 1, so a token at Start 4 of the
            // first line is listed as "1:5".
            out.append(number + ':' + QByteArray::number(t.Start + 1) + ' ' + name.toUtf8() + ' ' +
                       Quoted(lines[k].mid(t.Start, t.Length)));
        }
        // The state is padded to eight hex digits, so 0x1f is written as 0x0000001f. It is listed
        // for lines without tokens too, which shows a change in what one line hands to the next.
        out.append(number + ": end state 0x" +
                   QByteArray::number(results[k].EndState, 16).rightJustified(8, '0'));
    }
    return out;
}

QStringList Inputs()
{
    // The pattern wants exactly one dot with text on both sides: "cpp.cpp" is an input, while its
    // reference "cpp.cpp.tokens" has two dots and is left out.
    return QDir(QStringLiteral(JEX_REFERENCE_DIR))
        .entryList({QStringLiteral("*")}, QDir::Files, QDir::Name)
        .filter(QRegularExpression(QStringLiteral("^[^.]+\\.[^.]+$")));
}

} // namespace

// Inputs() drives both tests. The first compares the file names with the highlighters in both
// directions, the second gets a row for each file, so a new input file is tested without a change
// here.
class tst_HighlighterReferences : public QObject
{
    Q_OBJECT

private slots:
    void everyTokenizerHasAnInput();
    void tokensMatchTheReference_data();
    void tokensMatchTheReference();
};

void tst_HighlighterReferences::everyTokenizerHasAnInput()
{
    const auto highlighters = CreateHighlighters();
    QStringList shortNames;
    for (const QString& input : Inputs())
        shortNames.append(input.section(QLatin1Char('.'), 0, 0));
    QStringList missing;
    for (const auto& h : highlighters) {
        // A plain highlighter needs no reference, and FindByShortName would not return it either.
        if (dynamic_cast<const TJexPlainHighlighter*>(h.get()))
            continue;
        const QString shortName = InputName(*h);
        if (!shortNames.contains(shortName))
            missing.append(h->LanguageName() + QStringLiteral(" (") + shortName +
                           QStringLiteral(")"));
    }
    // The missing names are collected first, so that one failure lists them all.
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("no reference input for ") + missing.join(", ")));
    // The other direction: an input whose name fits no tokenizer, for example after a language was
    // renamed, fails here.
    for (const QString& shortName : shortNames)
        QVERIFY2(FindByShortName(highlighters, shortName),
                 qPrintable(shortName + QStringLiteral(": no tokenizer has this short name")));
}

void tst_HighlighterReferences::tokensMatchTheReference_data()
{
    QTest::addColumn<QString>("input");
    for (const QString& input : Inputs())
        QTest::newRow(qPrintable(input)) << input;
}

void tst_HighlighterReferences::tokensMatchTheReference()
{
    QFETCH(QString, input);
    // Built once and shared by the rows. Being static, it also outlives h, which points into it.
    static const auto highlighters = CreateHighlighters();
    const TJexHighlighter* h = FindByShortName(highlighters, input.section(QLatin1Char('.'), 0, 0));
    QVERIFY(h);

    const QDir dir(QStringLiteral(JEX_REFERENCE_DIR));
    QFile file(dir.filePath(input));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    // This runs before the rewrite branch, so a tokenizer that breaks an invariant cannot write a
    // new reference.
    const QString fault = HighlighterInvariants::CheckAll(*h, {text});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const QByteArrayList actual = Describe(*h, text);
    QFile reference(dir.filePath(input + QStringLiteral(".tokens")));
    // In this mode the row ends after writing and compares nothing.
    if (qEnvironmentVariableIntValue("JEX_REWRITE_REFERENCES") == 1) {
        QVERIFY(reference.open(QIODevice::WriteOnly | QIODevice::Truncate));
        reference.write(actual.join('\n') + '\n');
        return;
    }
    QVERIFY2(reference.open(QIODevice::ReadOnly),
             qPrintable(reference.fileName() +
                        QStringLiteral(" is missing; write it with "
                                       "scripts/rewrite-highlight-references.sh")));
    // The file ends in a line feed, so "a\nb\n" splits into "a", "b" and an empty entry. That last
    // entry is dropped to match the list from Describe.
    QByteArrayList expected = reference.readAll().split('\n');
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    // Running to the longer of the two lists makes missing or surplus lines at the end count as
    // differences, shown as "(nothing)".
    for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QByteArray a = actual.value(i, "(nothing)");
        const QByteArray e = expected.value(i, "(nothing)");
        // The first difference ends the row. The last two texts go into one arg call, so that a
        // "%4" inside a token's text is not taken for a placeholder.
        QVERIFY2(a == e,
                 qPrintable(QStringLiteral("%1.tokens line %2:\n  expected: %3\n  actual:   %4")
                                .arg(input)
                                .arg(i + 1)
                                .arg(QString::fromUtf8(e), QString::fromUtf8(a))));
    }
}

QTEST_GUILESS_MAIN(tst_HighlighterReferences)
#include "tst_HighlighterReferences.moc"
