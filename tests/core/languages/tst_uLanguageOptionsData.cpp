// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TIniStrings.h"
#include "core/languages/uLanguageOptionsData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks that language options, code templates and highlighter settings come back unchanged, or in
// a defined normal form, after being written and read. Options travel between TLanguageOptionsData
// and the lines of a TIniStrings, templates between a list and text lines or a file, and
// highlighter settings through a backup document. TThreeAttributes is a small highlighter for the
// backup test and produces no tokens. Document builds an ini text from literal lines, so the tests
// can compare the exact layout, blank lines included.
class TThreeAttributes : public TJexHighlighter
{
public:
    TThreeAttributes()
        : TJexHighlighter(QStringLiteral("Object Pascal"), QStringLiteral("SynPasSyn1"),
                          QStringLiteral("Pascal Files (*.pas)|*.pas"))
    {
        // The longer name comes before "String", so a restore that matched names by their
        // beginning would mix the two up. The three attributes also differ in colour and style.
        AddAttribute(QStringLiteral("String Escape"), clRed);
        AddAttribute(QStringLiteral("String"), clBlue, TSynHighlighterAttribute::fsItalic);
        AddAttribute(QStringLiteral("Comment"), clNone, TSynHighlighterAttribute::fsBold, clWindow);
    }
    // The tests look at attributes and filter, so a line yields no tokens and the state passes
    // through unchanged.
    TJexLineState TokenizeLine(const char*, int, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        tokens.clear();
        return state;
    }
};

TIniStrings Document(const QStringList& lines)
{
    TIniStrings document;
    document.append(lines);
    return document;
}
} // namespace

// Lets QList<TCodeTemplate> serve as a test data column. It has to stand at global scope and ahead
// of the first use.
Q_DECLARE_METATYPE(TCodeTemplate)

class tst_uLanguageOptionsData : public QObject
{
    Q_OBJECT

private slots:
    void newFileLayout();
    void rewriteKeepsOtherSections();
    void readRows();
    void templates_data();
    void templates();
    void templateFileMadeWithFolder();
    void backupRestores();
};

// The file a new language gets: the three sections in the documented order and layout.
void tst_uLanguageOptionsData::newFileLayout()
{
    TLanguageOptionsData data;
    // The blank word is dropped on writing, so it is missing when the document is read back.
    data.IgnoreWords = {QStringLiteral("foo"), QStringLiteral("  "), QStringLiteral("bar")};
    data.SpecialAttribs = true;
    data.Attributes = {QStringLiteral("Comment"), QStringLiteral("Reserved Word")};
    data.AutoReplaceOnlyInFile = true;
    // A key that is "=" would be taken for the separator, so it is trimmed and written by its
    // code, "#61". The repeated ä and the empty row, written as "=", are kept: the grid's rows
    // survive one by one.
    data.KeyReplace = {{QStringLiteral("ä"), QStringLiteral("&auml;")},
                       {QStringLiteral(" = "), QStringLiteral("&#61;")},
                       {QStringLiteral("ä"), QStringLiteral("again")},
                       {QString(), QString()}};
    TIniStrings document;
    WriteLanguageOptions(data, document);
    QCOMPARE(QStringList(document),
             (QStringList{"[IgnoreWords]", "foo", "bar", "", "[Spellcheck]", "SpecialAttribs=1",
                          "Attributes=Comment,\"Reserved Word\"", "ReverseAutoReplace=0",
                          "AutoReplaceOnlyInFile=1", "", "[KeyReplace]", "ä=&auml;", "#61=&#61;",
                          "ä=again", "="}));

    // Read back: the "=" key as "#61", blank words gone, every row there.
    TLanguageOptionsData expected = data;
    expected.IgnoreWords = {QStringLiteral("foo"), QStringLiteral("bar")};
    expected.KeyReplace[1].Key = QStringLiteral("#61");
    QCOMPARE(ReadLanguageOptions(document), expected);
}

// Sections stay where they are. The bodies of [KeyReplace] and [IgnoreWords] are exchanged as a
// whole, while [Spellcheck] is merged: a known key changes in place, "Other=x" stays, and missing
// keys are added behind it, before [Tail].
void tst_uLanguageOptionsData::rewriteKeepsOtherSections()
{
    TIniStrings document =
        Document({"[Mine]", "keep=me", "", "[KeyReplace]", "a=b", "c=d", "", "[IgnoreWords]", "",
                  "old", "", "[Spellcheck]", "SpecialAttribs=1", "Other=x", "[Tail]", "t"});
    TLanguageOptionsData data = ReadLanguageOptions(document);
    QCOMPARE(data.IgnoreWords, QStringList{"old"});
    QVERIFY(data.SpecialAttribs);
    data.KeyReplace = {{QStringLiteral("x"), QStringLiteral("y")}};
    data.IgnoreWords = {QStringLiteral("new1"), QStringLiteral("new2")};
    data.SpecialAttribs = false;
    WriteLanguageOptions(data, document);
    // An exchanged section ends with a line of one blank, not with an empty line as in a new file.
    QCOMPARE(QStringList(document),
             (QStringList{"[Mine]", "keep=me", "", "[KeyReplace]", "x=y", " ", "[IgnoreWords]",
                          "new1", "new2", " ", "[Spellcheck]", "SpecialAttribs=0", "Other=x",
                          "Attributes=", "ReverseAutoReplace=0", "AutoReplaceOnlyInFile=0",
                          "[Tail]", "t"}));
}

void tst_uLanguageOptionsData::readRows()
{
    // Each row keeps the value of its own line (a look-up by key prefix would give "#1" the
    // value of "#10"); values stay untrimmed; a line without "=" is a key without value.
    TIniStrings document = Document({"[KeyReplace]", "#10=x", "#1=y", "#61= = ", "k", "=",
                                     "[Spellcheck]", "Attributes=Comment,\"Reserved Word\""});
    // The first "=" splits a line, so "#61= = " gives the key "#61" and the value " = ".
    const TLanguageOptionsData data = ReadLanguageOptions(document);
    QCOMPARE(data.KeyReplace, (QList<TKeyReplaceRow>{
                                  {"#10", "x"}, {"#1", "y"}, {"#61", " = "}, {"k", ""}, {"", ""}}));
    QCOMPARE(data.Attributes, (QStringList{"Comment", "Reserved Word"}));
}

// The written column differs from lines where the text was not in normal form, so it shows what
// saving changes.
void tst_uLanguageOptionsData::templates_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<TCodeTemplate>>("expected");
    QTest::addColumn<QStringList>("written");

    // A blank line belongs to the body above it, even just before the next header. The bar in
    // "{|}" is body text, since the line is no header.
    QTest::newRow("blank lines inside and at the end of a body")
        << QStringList{"[for | for loop]", "for (;;)", "", "{|}", "", "[if | ]", "if"}
        << QList<TCodeTemplate>{{"for", "for loop", {"for (;;)", "", "{|}", ""}},
                                {"if", "", {"if"}}}
        << QStringList{"[for | for loop]", "for (;;)", "", "{|}", "", "[if | ]", "if"};
    // The first bar ends the name, so "[ x |y|z ]" gives "x" and "y|z", both trimmed. "stray" has
    // no header to belong to and is lost.
    QTest::newRow("header without bar, text before the first header")
        << QStringList{"stray", "[while]", "w", "[ x |y|z ]"}
        << QList<TCodeTemplate>{{"while", "", {"w"}}, {"x", "y|z", {}}}
        << QStringList{"[while | ]", "w", "[x | y|z]"};
}

void tst_uLanguageOptionsData::templates()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<TCodeTemplate>, expected);
    QFETCH(QStringList, written);
    const QList<TCodeTemplate> parsed = ParseTemplates(lines);
    QCOMPARE(parsed, expected);
    QCOMPARE(TemplateLines(parsed), written);
}

void tst_uLanguageOptionsData::templateFileMadeWithFolder()
{
    QTemporaryDir dir;
    // Neither "templates" nor "sub" exists yet; saving must create both.
    const QString fileName = dir.filePath(QStringLiteral("templates/sub/pas.txt"));
    const QList<TCodeTemplate> items{{"b", "begin", {"begin", "", "  |", "end;"}}};
    QString error;
    QVERIFY2(SaveTemplateFile(fileName, items, error), qPrintable(error));
    QCOMPARE(LoadTemplateFile(fileName), items);
    // A file that is not there reads as an empty list, with no error to check.
    QVERIFY(LoadTemplateFile(dir.filePath(QStringLiteral("missing.txt"))).isEmpty());

    // Saving no templates over the earlier ones must leave a file of zero bytes.
    QVERIFY(SaveTemplateFile(fileName, {}, error));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 0);
}

void tst_uLanguageOptionsData::backupRestores()
{
    TThreeAttributes highlighter;
    TIniStrings backup;
    BackupHighlighter(highlighter, backup);
    // Taken before the changes below, as the state the restore must reach.
    const QList<TSynHighlighterAttribute> before = highlighter.Attributes();

    for (int i = 0; i < 3; ++i) {
        // No attribute started with any of these values, so a field that the restore left out
        // would show in the compare.
        highlighter.Attribute(i).Foreground = clYellow;
        highlighter.Attribute(i).Background = SystemColor(COLOR_MENU);
        highlighter.Attribute(i).Style = TSynHighlighterAttribute::fsStrikeOut;
    }
    // The filter is part of the backup too, not just the attributes.
    highlighter.SetDefaultFilter(QString());
    RestoreHighlighter(backup, highlighter);
    QCOMPARE(highlighter.Attributes(), before);
    QCOMPARE(highlighter.DefaultFilter(), QStringLiteral("Pascal Files (*.pas)|*.pas"));
}

QTEST_GUILESS_MAIN(tst_uLanguageOptionsData)
#include "tst_uLanguageOptionsData.moc"
