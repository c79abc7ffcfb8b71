// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/languages/TIniStrings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Lines written as one string, "|" between them; an empty string is an empty document.
QStringList Lines(const char* text)
{
    const QString s = QString::fromUtf8(text);
    // Splitting an empty text would give one empty line instead of none. A document of one empty
    // line therefore has to be written as QStringList{QString()}.
    return s.isEmpty() ? QStringList() : s.split(QLatin1Char('|'));
}

TIniStrings Document(const QStringList& lines)
{
    // TIniStrings is itself a list of strings, so lines can be appended and the whole document
    // compared with a QStringList without going through a file.
    TIniStrings ini;
    ini.append(lines);
    return ini;
}

void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // A failure here marks the test as failed but returns only from this helper. On success the
    // file is closed when f goes out of scope, so the bytes are there for the caller to load.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A small language options file: a key-replacement section with a blank line inside and an
// empty line before the next section, a word list, and a switch section.
const char* const kFixture = "[KeyReplace]\n"
                             "#10=x\n"
                             "\n"
                             "#1=y\n"
                             "\n"
                             "[IgnoreWords]\n"
                             "Jex\n"
                             "  \n"
                             "Qt\n"
                             "[Spell]\n"
                             "Check=yes\n";
} // namespace

// Most tests are tables: a document, the arguments of one call, and the result or the document
// expected after it. They pin down that the methods do not agree on where a section's body ends:
// ReadString reads on over blank lines and indented headers, while WriteString and EraseSection
// stop at them. They also fix which calls change the document, since reading a section as a list
// compacts it.
class TestIniStrings : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and each data row, so no test works with a
    // temporary directory that could not be made.
    void init() { QVERIFY(m_dir.isValid()); }
    void readString_data();
    void readString();
    void writeString_data();
    void writeString();
    void readBool_data();
    void readBool();
    void writeBool();
    void readSection_data();
    void readSection();
    void readWholeSection_data();
    void readWholeSection();
    void readSections_data();
    void readSections();
    void eraseSection_data();
    void eraseSection();
    void findSectionStartCompactsOnlyItsSection();
    void compactionIsIdempotent();
    void eraseAndRewriteKeepsWrittenOrder();
    void missingHeaderIndexTouchesNothing();
    void load_data();
    void load();
    void loadCompactSaveRoundTrip();
    void unreadableFileLeavesDocument();
    void failedSaveKeepsOldFile();

private:
    QString Name(const char* n) const { return m_dir.filePath(QString::fromLatin1(n)); }
    // One directory serves all tests of the object and is removed with it. Tests that need a file
    // to be absent must pick a name no other test writes.
    QTemporaryDir m_dir;
};

void TestIniStrings::readString_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Has to be the same text that readString() passes as the default.
    const QString def = QStringLiteral("def");
    // Only the first equals sign divides the line, and nothing is trimmed: the value keeps its
    // leading blank, its trailing blank and the second "=".
    QTest::newRow("value after the first equals sign, verbatim")
        << Lines("[A]|Attributes= Comment=x ") << "A"
        << "Attributes"
        << " Comment=x ";
    QTest::newRow("section name without case") << Lines("[Main]|k=v") << "MAIN"
                                               << "k"
                                               << "v";
    // The section name is compared without case, but the key is not: "key" does not find "Key".
    QTest::newRow("key with case") << Lines("[A]|Key=v") << "A"
                                   << "key" << def;
    // A line matches when it begins with the key. "Extensions=pas" begins with "Ext" and stands
    // first, so its value is returned and "Ext=inc" is never reached.
    QTest::newRow("key matches a longer key first") << Lines("[A]|Extensions=pas|Ext=inc") << "A"
                                                    << "Ext"
                                                    << "pas";
    // The same prefix rule with numbered keys: "#10=x" begins with "#1". The order of the lines
    // decides the answer.
    QTest::newRow("#1 reads the value of #10 above it") << Lines("[K]|#10=x|#1=y") << "K"
                                                        << "#1"
                                                        << "x";
    QTest::newRow("first of two lines for one key") << Lines("[A]|k=1|k=2") << "A"
                                                    << "k"
                                                    << "1";
    // The search stays in the first section whose name fits. "[A]" fits "a" but has no k, and the
    // later "[a]" is not tried.
    QTest::newRow("first of two sections") << Lines("[A]|x=0|[a]|k=2") << "a"
                                           << "k" << def;
    QTest::newRow("indented key line never found") << Lines("[A]|  k=v|x=1") << "A"
                                                   << "k" << def;
    // "kOnly" begins with "k" and is taken as the match. As it has no "=", the default is returned
    // although "k=v" follows.
    QTest::newRow("matching line without equals sign ends the search")
        << Lines("[A]|kOnly|k=v") << "A"
        << "k" << def;
    // Every line begins with the empty key, but an empty line is passed over, so "first=1" is the
    // match.
    QTest::newRow("empty key reads the first non-empty line") << Lines("[A]||first=1|k=2") << "A"
                                                              << ""
                                                              << "1";
    // A line of two blanks is not empty, so it matches the empty key, and without an equals sign
    // it gives the default.
    QTest::newRow("blank line is not skipped: empty key stops at it")
        << Lines("[A]||  |first=1") << "A"
        << "" << def;
    QTest::newRow("empty and blank lines do not end the body") << Lines("[A]||   |k=v") << "A"
                                                               << "k"
                                                               << "v";
    QTest::newRow("next header ends the body") << Lines("[A]|[B]|k=v") << "A"
                                               << "k" << def;
    // Only a "[" in the first column ends the body here, so k is found below " [B]" as part of
    // section A.
    QTest::newRow("indented header does not end the body") << Lines("[A]| [B]|k=v") << "A"
                                                           << "k"
                                                           << "v";
    QTest::newRow("missing section") << Lines("[A]|k=v") << "B"
                                     << "k" << def;
    // The trailing blank makes "[A] " differ from "[A]", so the section does not exist for this
    // call.
    QTest::newRow("header compared as the whole line") << Lines("[A] |k=v") << "A"
                                                       << "k" << def;
    QTest::newRow("blanks inside the brackets count") << Lines("[ A ]|k=v") << " A "
                                                      << "k"
                                                      << "v";
    // A line shorter than the key is no match, even though it agrees as far as it goes.
    QTest::newRow("line shorter than the key") << Lines("[A]|ke") << "A"
                                               << "key" << def;
}

void TestIniStrings::readString()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const TIniStrings ini = Document(lines);
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("def")), expected);
    // Unlike ReadSection, ReadString must leave the document as it was, empty lines included.
    QCOMPARE(ini, lines);
}

void TestIniStrings::writeString_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    // The separating empty line is written before a new header even when nothing stands above it.
    QTest::newRow("empty document: empty line, header, key line") << Lines("") << "S"
                                                                  << "k" << Lines("|[S]|k=v");
    QTest::newRow("missing section appended at the end") << Lines("[A]|x=1") << "S"
                                                         << "k" << Lines("[A]|x=1||[S]|k=v");
    // WriteString compares the whole key and ignores ASCII case, where ReadString takes a prefix
    // and heeds case. The line is built anew from the key given, so "KEY=old" becomes "Key=v".
    QTest::newRow("replaced ignoring ASCII case, spelled as given")
        << Lines("[a]|KEY=old|z=1") << "A"
        << "Key" << Lines("[a]|Key=v|z=1");
    QTest::newRow("first of two key lines replaced") << Lines("[A]|k=1|k=2") << "A"
                                                     << "k" << Lines("[A]|k=v|k=2");
    // A key in a second section of the same name is not seen: the first section gets a new line
    // and "k=1" stays.
    QTest::newRow("first of two sections") << Lines("[A]|x=1|[A]|k=1") << "A"
                                           << "k" << Lines("[A]|x=1|k=v|[A]|k=1");
    // Leading blanks are ignored when comparing, and the whole line is replaced, so the blanks on
    // both sides are lost.
    QTest::newRow("indented key line replaced unindented") << Lines("[A]|  k=old  |z=1") << "A"
                                                           << "k" << Lines("[A]|k=v|z=1");
    // The text before the equals sign is "k " here, which is not "k", so a second line is added.
    QTest::newRow("blank before the equals sign keeps keys apart")
        << Lines("[A]|k =old") << "A"
        << "k" << Lines("[A]|k =old|k=v");
    // Only ASCII letters are compared without case. The key differs from the one in the document
    // only in the case of its umlaut and gets a line of its own.
    QTest::newRow("non-ASCII letters keep their case")
        << Lines("[A]|\xC3\x84=1") << "A"
        << "\xC3\xA4" << Lines("[A]|\xC3\x84=1|\xC3\xA4=v");
    QTest::newRow("line without equals sign never matches") << Lines("[A]|k|x") << "A"
                                                            << "k" << Lines("[A]|k|x|k=v");
    QTest::newRow("empty key never matches a line without equals sign")
        << Lines("[A]|word") << "A"
        << "" << Lines("[A]|word|=v");
    // For writing, the body ends at the first empty line. "k=old" behind it is not found, and the
    // new line goes in before the gap, where ReadString meets it first.
    QTest::newRow("inserted before the empty line ending the body")
        << Lines("[A]|x=1||k=old|[B]") << "A"
        << "k" << Lines("[A]|x=1|k=v||k=old|[B]");
    QTest::newRow("inserted before a blank line") << Lines("[A]|x=1| \t|[B]") << "A"
                                                  << "k" << Lines("[A]|x=1|k=v| \t|[B]");
    // An indented header also ends the body for writing, though ReadString would read on past it.
    QTest::newRow("inserted before an indented header") << Lines("[A]|x=1|  [B]|k=old") << "A"
                                                        << "k" << Lines("[A]|x=1|k=v|  [B]|k=old");
    QTest::newRow("appended when the section runs to the end") << Lines("[A]|x=1") << "a"
                                                               << "k" << Lines("[A]|x=1|k=v");
}

void TestIniStrings::writeString()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    TIniStrings ini = Document(lines);
    // Each row writes the value "v", which is why it has no column of its own.
    ini.WriteString(section, key, QStringLiteral("v"));
    QCOMPARE(ini, expected);
}

void TestIniStrings::readBool_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    // In the rows where the key exists, the default is the opposite of the expected result, so a
    // ReadBool that just returned its default would fail them.
    QTest::newRow("yes") << Lines("[S]|b=yes") << false << true;
    QTest::newRow("YES") << Lines("[S]|b=YES") << false << true;
    QTest::newRow("On") << Lines("[S]|b=On") << false << true;
    QTest::newRow("1 with blanks around") << Lines("[S]|b= 1 ") << false << true;
    // The words that count as true are yes, on and 1. Any other value tried here is false, and the
    // default plays no part once the key is found.
    QTest::newRow("true is false") << Lines("[S]|b=true") << true << false;
    QTest::newRow("2 is false") << Lines("[S]|b=2") << true << false;
    QTest::newRow("empty value is false") << Lines("[S]|b=") << true << false;
    QTest::newRow("missing key, default true") << Lines("[S]|c=0") << true << true;
    QTest::newRow("missing key, default false") << Lines("[S]|c=1") << false << false;
    QTest::newRow("missing section, default true") << Lines("[T]|b=0") << true << true;
}

void TestIniStrings::readBool()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    QCOMPARE(Document(lines).ReadBool(QStringLiteral("S"), QStringLiteral("b"), def), expected);
}

void TestIniStrings::writeBool()
{
    TIniStrings ini;
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("on"), true);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("off"), false);
    // The values are stored as 1 and 0. The first call creates the section behind an empty line,
    // the second finds it and adds its line at the end.
    QCOMPARE(ini, Lines("|[S]|on=1|off=0"));
}

void TestIniStrings::readSection_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("keys");
    // Reading the keys compacts the section in the document, so each row also gives the lines
    // expected afterwards.
    QTest::addColumn<QStringList>("after");
    QTest::newRow("keys up to the first equals sign, untrimmed")
        << Lines("[A]| k =v|x=1=2") << "A" << Lines(" k |x") << Lines("[A]| k =v|x=1=2");
    // A line without an equals sign is its own key, which lets the same call read a plain word
    // list.
    QTest::newRow("word list lines taken whole")
        << Lines("[W]|alpha|beta") << "w" << Lines("alpha|beta") << Lines("[W]|alpha|beta");
    // The empty line, the blank line and the gap before "[B]" all go, then one line holding a
    // single blank is put before the next header. That separator is not among the keys.
    QTest::newRow("blank lines removed, one separator before the next section")
        << Lines("[A]|a=1|| \t|b=2||[B]|c=3") << "A" << Lines("a|b")
        << Lines("[A]|a=1|b=2| |[B]|c=3");
    // With no header behind it, the section gets no separator, and its trailing blank lines are
    // dropped.
    QTest::newRow("last section ends without separator")
        << Lines("[A]|a=1||  ") << "A" << Lines("a") << Lines("[A]|a=1");
    QTest::newRow("only the read section is compacted")
        << Lines("[A]||a=1||[B]||b=2|") << "B" << Lines("b") << Lines("[A]||a=1||[B]|b=2");
    // A second header of the same name ends the section like any other, so a separator goes
    // between the two.
    QTest::newRow("first of two sections")
        << Lines("[A]|a=1|[A]|b=2") << "A" << Lines("a") << Lines("[A]|a=1| |[A]|b=2");
    // Compaction stops at an indented header, reading only at a "[" in the first column.
    QTest::newRow("indented header is read as a body line")
        << Lines("[A]|a=1|  [B]|b=2|[C]") << "A" << Lines("a|  [B]|b")
        << Lines("[A]|a=1| |  [B]|b=2|[C]");
    QTest::newRow("missing section leaves the target")
        << Lines("[A]|a=1") << "B" << Lines("untouched") << Lines("[A]|a=1");
}

void TestIniStrings::readSection()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, section);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, after);
    TIniStrings ini = Document(lines);
    // The old entry shows both cases: it is replaced when the section exists and kept when it does
    // not. A caller that reuses a list cannot tell a missing section from the list alone.
    QStringList target = Lines("untouched");
    ini.ReadSection(section, target);
    QCOMPARE(target, keys);
    QCOMPARE(ini, after);
}

void TestIniStrings::readWholeSection_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("after");
    // The section is compacted first and then copied whole. Indentation is kept, and the separator
    // comes along as a last line of one blank, which ReadSection leaves out.
    QTest::newRow("body lines and the separator")
        << Lines("[T]|begin||  end|| |[U]") << "T" << Lines("begin|  end| ")
        << Lines("[T]|begin|  end| |[U]");
    QTest::newRow("last section without separator")
        << Lines("[T]|x|  ") << "t" << Lines("x") << Lines("[T]|x");
    // Even a section without lines gets a separator before the next header, so its body is read as
    // one line with a blank.
    QTest::newRow("header right before the next one")
        << Lines("[T]|[U]") << "T" << Lines(" ") << Lines("[T]| |[U]");
    QTest::newRow("missing section leaves the target")
        << Lines("[T]|x") << "U" << Lines("untouched") << Lines("[T]|x");
}

void TestIniStrings::readWholeSection()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, section);
    QFETCH(QStringList, body);
    QFETCH(QStringList, after);
    TIniStrings ini = Document(lines);
    QStringList target = Lines("untouched");
    ini.ReadWholeSection(section, target);
    QCOMPARE(target, body);
    QCOMPARE(ini, after);
}

void TestIniStrings::readSections_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("names");
    // Blanks outside the brackets are ignored and those inside are kept. An indented header is
    // listed here, although ReadString does not treat it as a start or end of a section, and names
    // that differ only in case are both listed.
    QTest::newRow("names between the brackets, untrimmed")
        << Lines("[A]|x=1|  [ B ]  |[a]") << Lines("A| B |a");
    // Written out because Lines("") would mean no names at all.
    QTest::newRow("empty brackets give an empty name") << Lines("[]|x") << QStringList{QString()};
    // The bars split this into five lines, among them "[C", "D]" and a lone "[". A header must
    // begin with "[" and end with "]", so none of them counts.
    QTest::newRow("lines that are no headers") << Lines("[C|D]|k=[v]|[|;[E]") << QStringList();
    QTest::newRow("empty document") << Lines("") << QStringList();
}

void TestIniStrings::readSections()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, names);
    // The stale entry must go even when the document has no headers, whereas ReadSection keeps its
    // target for a missing section.
    QStringList target = Lines("stale");
    Document(lines).ReadSections(target);
    QCOMPARE(target, names);
}

void TestIniStrings::eraseSection_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("body removed, header kept")
        << Lines("[A]|a=1|b|[B]|c=3") << "a" << Lines("[A]|[B]|c=3");
    // What stands behind the empty line survives the erasing. ReadString would still find "b=2"
    // there, as empty lines do not end the body for it.
    QTest::newRow("stops at the empty line, which stays")
        << Lines("[A]|a=1||b=2") << "A" << Lines("[A]||b=2");
    // The gap before the next header is left standing, so erasing a section and filling it again
    // does not join it to its neighbour.
    QTest::newRow("stops at a blank line") << Lines("[A]|a=1|  |[B]") << "A" << Lines("[A]|  |[B]");
    QTest::newRow("stops at an indented header")
        << Lines("[A]|a=1|  [B]") << "A" << Lines("[A]|  [B]");
    QTest::newRow("section at the end") << Lines("x|[A]|a|b") << "A" << Lines("x|[A]");
    QTest::newRow("first of two sections") << Lines("[A]|a|[A]|b") << "A" << Lines("[A]|[A]|b");
    QTest::newRow("missing section") << Lines("[A]|a") << "B" << Lines("[A]|a");
}

void TestIniStrings::eraseSection()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, section);
    QFETCH(QStringList, after);
    TIniStrings ini = Document(lines);
    ini.EraseSection(section);
    QCOMPARE(ini, after);
}

void TestIniStrings::findSectionStartCompactsOnlyItsSection()
{
    TIniStrings ini = Document(Lines("[A]||a=1|[B]||b=2||[C]"));
    QCOMPARE(ini.FindSectionStart(QStringLiteral("b")), 3);
    // The empty line in "[A]" stays. In "[B]" the two empty lines go and one separator is added
    // before "[C]".
    QCOMPARE(ini, Lines("[A]||a=1|[B]|b=2| |[C]"));
    // A missing section gives -1 and changes nothing, as the next comparison shows.
    QCOMPARE(ini.FindSectionStart(QStringLiteral("D")), -1);
    QCOMPARE(ini, Lines("[A]||a=1|[B]|b=2| |[C]"));
}

void TestIniStrings::compactionIsIdempotent()
{
    TIniStrings ini = Document(Lines("[A]| |a=1| |word|k==2|  |[B]"));
    // The argument is the line index of the header, not of the first body line.
    ini.RemoveEmptySectionLines(0);
    const QStringList once = ini;
    QCOMPARE(once, Lines("[A]|a=1|word|k==2| |[B]"));
    // The second pass removes the separator of the first and puts the same one back, so repeated
    // reads do not pile up blank lines.
    ini.RemoveEmptySectionLines(0);
    QCOMPARE(ini, once);
    QStringList values;
    ini.ReadSectionKeysOrValues(TIniStrings::TKeysOrValues::Values, values, 0);
    // Values: the text after the first "=", lines without one skipped.
    QCOMPARE(values, Lines("1|=2"));
}

void TestIniStrings::eraseAndRewriteKeepsWrittenOrder()
{
    // How a dialog stores its grid: erase the body, then write every row in order.
    TIniStrings ini = Document(Lines("[KeyReplace]|b=2|a=1||[Spell]|Check=1"));
    // The header and the empty line behind the body remain. Each write below finds no such key and
    // inserts before that empty line, so the rows end up in the order written, not sorted.
    ini.EraseSection(QStringLiteral("KeyReplace"));
    ini.WriteString(QStringLiteral("KeyReplace"), QStringLiteral("z"), QStringLiteral("26"));
    ini.WriteString(QStringLiteral("KeyReplace"), QStringLiteral("a"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("KeyReplace"), QStringLiteral("m"), QStringLiteral("13"));
    QCOMPARE(ini, Lines("[KeyReplace]|z=26|a=1|m=13||[Spell]|Check=1"));
}

void TestIniStrings::missingHeaderIndexTouchesNothing()
{
    // -1, the answer for a missing section, must not be taken as "before the first line": the
    // lines above the first header would be compacted and read as a section.
    TIniStrings ini = Document(Lines("top=1||[A]|a=1"));
    ini.RemoveEmptySectionLines(-1);
    QCOMPARE(ini, Lines("top=1||[A]|a=1"));
    QStringList keys = Lines("stale");
    // The list is emptied even for index -1, while ReadSection leaves its target alone when the
    // section is missing.
    ini.ReadSectionKeysOrValues(TIniStrings::TKeysOrValues::Keys, keys, -1);
    QCOMPARE(keys, QStringList());
}

void TestIniStrings::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Lines("a|b");
    QTest::newRow("LF") << QByteArray("a\nb\n") << Lines("a|b");
    QTest::newRow("CR") << QByteArray("a\rb\r") << Lines("a|b");
    // The first CR ends "a", and the CR LF after it ends an empty line. The last line counts
    // although no break follows it.
    QTest::newRow("mixed, CR CR LF is two breaks") << QByteArray("a\r\r\nb\nc") << Lines("a||b|c");
    // A final break ends the last line and does not begin another, so two breaks after "a" give
    // two lines, not three.
    QTest::newRow("empty last line before the final break")
        << QByteArray("a\n\n") << QStringList{QStringLiteral("a"), QString()};
    QTest::newRow("only a line break") << QByteArray("\n") << QStringList{QString()};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // The byte order mark must not stay in the first line, or a header there would no longer equal
    // its name in brackets.
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF[\xC3\x84]\n") << Lines("[\xC3\x84]");
    // These bytes are not valid UTF-8, so they are read as Windows-1252. The byte 0x80 is the euro
    // sign there but a control character in Latin-1, which tells the two apart.
    QTest::newRow("Windows-1252") << QByteArray("Gr\xFC\xDF\x80\n") << Lines("Grüß€");
}

void TestIniStrings::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString name = Name("load.txt");
    WriteAll(name, bytes);
    // Starts with lines of its own to show that loading replaces the document and does not append
    // to it.
    TIniStrings ini = Document(Lines("old|lines"));
    QString error;
    QVERIFY(ini.LoadFromFile(name, error));
    QCOMPARE(ini, lines);
}

void TestIniStrings::loadCompactSaveRoundTrip()
{
    const QString name = Name("lang/python.txt");
    // The folder has to exist before WriteAll, which only opens the file.
    QVERIFY(QDir().mkpath(Name("lang")));
    WriteAll(name, QByteArray(kFixture).replace("\n", "\r\n"));
    TIniStrings ini;
    QString error;
    QVERIFY(ini.LoadFromFile(name, error));
    // The value is that of "#10", by the prefix rule. ReadString and ReadBool do not compact, so
    // the first save still has the empty lines of the fixture. A ReadSection placed before that
    // save would change them.
    QCOMPARE(ini.ReadString(QStringLiteral("KeyReplace"), QStringLiteral("#1"), QString()),
             QStringLiteral("x"));
    QVERIFY(ini.ReadBool(QStringLiteral("Spell"), QStringLiteral("Check"), false));

    // Untouched lines come back as they were, only with LF.
    QVERIFY(ini.SaveToFile(name, error));
    QCOMPARE(ReadAll(name), QByteArray(kFixture));

    QStringList words;
    // Compacts only this section: the line of two blanks goes, and a separator appears before
    // "[Spell]", where the fixture had none.
    ini.ReadSection(QStringLiteral("IgnoreWords"), words);
    QCOMPARE(words, Lines("Jex|Qt"));
    QStringList keys;
    ini.ReadSection(QStringLiteral("KeyReplace"), keys);
    QCOMPARE(keys, Lines("#10|#1"));
    // The letter is saved as the two UTF-8 bytes C3 A4 in the text below.
    ini.WriteString(QStringLiteral("Spell"), QStringLiteral("Check"), QStringLiteral("ä"));
    QVERIFY(ini.SaveToFile(name, error));
    // Both sections that were read now end in a line of one blank, and the empty lines inside and
    // behind them are gone.
    QCOMPARE(ReadAll(name), QByteArray("[KeyReplace]\n#10=x\n#1=y\n \n"
                                       "[IgnoreWords]\nJex\nQt\n \n"
                                       "[Spell]\nCheck=\xC3\xA4\n"));

    TIniStrings again;
    QVERIFY(again.LoadFromFile(name, error));
    // Loading keeps the separator lines as they are, so the saved document and the reloaded one
    // are equal line by line.
    QCOMPARE(again, ini);
}

void TestIniStrings::unreadableFileLeavesDocument()
{
    // A directory with the name of a file exists but cannot be read as one, a different failure
    // from a missing file.
    QVERIFY(QDir().mkpath(Name("folder.txt")));
    for (const char* n : {"missing.txt", "folder.txt"}) {
        TIniStrings ini = Document(Lines("[A]|k=v"));
        QString error;
        QVERIFY2(!ini.LoadFromFile(Name(n), error), n);
        QVERIFY2(!error.isEmpty(), n);
        // A failed load must not leave the document empty or half filled.
        QCOMPARE(ini, Lines("[A]|k=v"));
    }
}

void TestIniStrings::failedSaveKeepsOldFile()
{
    // The folder cannot be made because a plain file has its name.
    WriteAll(Name("plain"), "x");
    const TIniStrings ini = Document(Lines("[A]|k=v"));
    QString error;
    // The path needs "plain" to be a directory, but it is a file, so saving has to fail with a
    // message.
    QVERIFY(!ini.SaveToFile(Name("plain") + QStringLiteral("/a.txt"), error));
    QVERIFY(!error.isEmpty());
    // The file in the way must keep its content and not be replaced by a folder.
    QCOMPARE(ReadAll(Name("plain")), QByteArray("x"));
}

QTEST_GUILESS_MAIN(TestIniStrings)
#include "tst_TIniStrings.moc"
