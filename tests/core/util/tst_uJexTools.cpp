// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uJexTools.h"

#include <QTemporaryDir>
#include <QtTest>

// Pins down the small text, number, file name and character helpers, mostly at their edges: empty
// input, lone quotes, overflow, umlauts and characters of two UTF-16 units. The larger groups are
// tables whose rows go through one call, the rest are direct comparisons. Two tests change state
// of the whole process, the current folder and environment variables, because the functions under
// test read it.
class TestJexTools : public QObject
{
    Q_OBJECT

private slots:
    void withoutQuotes_data();
    void withoutQuotes();
    void stringToInt_data();
    void stringToInt();
    void intVal_data();
    void intVal();
    void words_data();
    void words();
    void capitalize_data();
    void capitalize();
    void startsTextAndFillEmpty();
    void fileNameParts();
    void characters();
    void commandLine();
    void absoluteFileName_data();
    void absoluteFileName();
    void applicationPath();
};

void TestJexTools::withoutQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The lone quote is first and last character at once and must be taken off just once.
    QTest::newRow("only one quote") << "\""
                                    << "";
    QTest::newRow("trailing only") << "abc\""
                                   << "abc";
    QTest::newRow("both") << "\"a b\""
                          << "a b";
    QTest::newRow("inner kept") << "a\"b"
                                << "a\"b";
    // At most one quote goes from each end, so the inner pair stays.
    QTest::newRow("one pair of two removed") << "\"\"x\"\""
                                             << "\"x\"";
}

void TestJexTools::withoutQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(WithoutQuotes(text), expected);
}

void TestJexTools::absoluteFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "@" stands for the current folder
    QTest::newRow("relative") << "sub/a.txt"
                              << "@/sub/a.txt";
    // The folder sub does not exist, so the dots are resolved on the text of the path and not on
    // the disk.
    QTest::newRow("dot and dot-dot") << "./sub/../b.txt"
                                     << "@/b.txt";
    QTest::newRow("absolute, doubled slashes") << "/x//y/../z.txt"
                                               << "/x/z.txt";
    // Joining an empty name to the current folder would give the folder itself, which is not
    // wanted.
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestJexTools::absoluteFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The temporary path may lead through a symbolic link, while the current folder is reported
    // with links resolved; comparing needs the resolved form.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    const QString result = AbsoluteFileName(name);
    // Goes back before the comparison, since a failing QCOMPARE leaves the function at once.
    QDir::setCurrent(before);
    QCOMPARE(result, QString(expected).replace(QLatin1Char('@'), folder));
}

// An expected 7 means that the text was refused, as that is the default handed in by the test.
void TestJexTools::stringToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("blanks around") << " 42 " << 42;
    QTest::newRow("trailing garbage") << "4x" << 7;
    QTest::newRow("empty") << "" << 7;
    QTest::newRow("negative colour") << "-2147483635" << -2147483635;
    QTest::newRow("dollar hex") << "$FF" << 255;
    QTest::newRow("0x hex") << "0x1f" << 31;
    // Hex fills all 32 bits and may come out negative, whereas decimal 2147483648, one above the
    // largest int, is refused.
    QTest::newRow("hex word wraps") << "$FFFFFFFF" << -1;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("overflow") << "2147483648" << 7;
    QTest::newRow("sign alone") << "-" << 7;
    QTest::newRow("inner blank") << "1 2" << 7;
}

void TestJexTools::stringToInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(StringToInt(text, 7), expected);
}

// Unlike StringToInt, IntVal keeps the digits read so far: "12ab" gives 12, and no digits at all
// give 0.
void TestJexTools::intVal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("trailing blanks") << "12  " << 12;
    QTest::newRow("leading blanks") << "  12" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("stops at letter") << "12ab" << 12;
    QTest::newRow("no number") << "ab" << 0;
    QTest::newRow("hex") << "$10" << 16;
}

void TestJexTools::intVal()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // A value that no row expects, so a call that leaves the variable untouched is noticed.
    int value = -99;
    IntVal(text, value);
    QCOMPARE(value, expected);
}

// Positions count from 1, and 0 means there is no such word. In "  a  bb " the a is at 3 and bb
// starts at 6.
void TestJexTools::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("secondPosition");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::newRow("blanks around") << "  a  bb " << 2 << 6 << "bb"
                                   << "";
    QTest::newRow("empty") << "" << 0 << 0 << ""
                           << "";
    QTest::newRow("only delimiters") << "   " << 0 << 0 << ""
                                     << "";
    QTest::newRow("three words") << "x y z" << 3 << 3 << "y"
                                 << "z";
    // 300 letters and one blank put the second word at 302, which a length or position kept in one
    // byte could not hold.
    QString longText = QString(300, QLatin1Char('a')) + QStringLiteral(" tail");
    QTest::newRow("beyond 255 characters") << longText << 2 << 302 << "tail"
                                           << "";
}

void TestJexTools::words()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, secondPosition);
    QFETCH(QString, second);
    QFETCH(QString, third);
    const TJexCharSet blank(" ");
    QCOMPARE(WordCount(text, blank), count);
    QCOMPARE(WordPosition(2, text, blank), secondPosition);
    QCOMPARE(ExtractWord(2, text, blank), second);
    // Asking for a word past the last one gives an empty string.
    QCOMPARE(ExtractWord(3, text, blank), third);
}

// The first letter of each word is raised and the others are lowered; besides blanks, also minus,
// underscore, brackets, bar and line break start a new word.
void TestJexTools::capitalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank and minus") << "hello wORLD-foo"
                                     << "Hello World-Foo";
    QTest::newRow("umlaut and underscore") << "über_alles"
                                           << "Über_Alles";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("brackets and line break") << "a(b)\nc{d|e}"
                                             << "A(B)\nC{D|E}";
    // Full upper case would turn ß into SS; here the text keeps its 8 characters.
    QTest::newRow("sharp s keeps length") << "straße x"
                                          << "Straße X";
}

void TestJexTools::capitalize()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CapitalizeString(text), expected);
}

void TestJexTools::startsTextAndFillEmpty()
{
    QVERIFY(JexStartsText(QStringLiteral("##Regex:"), QStringLiteral("##regex:x")));
    // A text shorter than the prefix does not match, although it agrees as far as it goes.
    QVERIFY(!JexStartsText(QStringLiteral("##Regex:"), QStringLiteral("##Reg")));
    QVERIFY(JexStartsText(QStringLiteral("ÄB"), QStringLiteral("äbc")));
    QCOMPARE(FillEmptyDefault(QStringLiteral("  "), QStringLiteral("def")), QStringLiteral("def"));
    // The text is returned trimmed, not just tested for blanks.
    QCOMPARE(FillEmptyDefault(QStringLiteral(" x "), QStringLiteral("def")), QStringLiteral("x"));

    QStringList list{QStringLiteral("a"), QStringLiteral(" "), QString(), QStringLiteral("b")};
    // Works on the list itself and treats an entry of blanks like an empty one.
    RemoveEmptyEntriesFromStringList(list);
    QCOMPARE(list, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

void TestJexTools::fileNameParts()
{
    // Only the last dot of the name counts, and dots in folder names are left alone.
    QCOMPARE(ExtractFileNameWithoutExt(QStringLiteral("/a.b/c.tar.gz")), QStringLiteral("c.tar"));
    QCOMPARE(ExtractFileNameWithoutExt(QStringLiteral("/a.b/noext")), QStringLiteral("noext"));
    QCOMPARE(ExtractFileNamePath(QStringLiteral("/a.b/c.txt")), QStringLiteral("/a.b/c"));
    QCOMPARE(ExtractFileNamePath(QStringLiteral("/a.b/c")), QStringLiteral("/a.b/c"));
    QCOMPARE(MakePath(QStringLiteral("/x")), QStringLiteral("/x/"));
    QCOMPARE(MakePath(QStringLiteral("/x/")), QStringLiteral("/x/"));
    // Adding a slash to an empty path would turn it into the root folder.
    QCOMPARE(MakePath(QString()), QString());
}

void TestJexTools::characters()
{
    // The emoji takes two UTF-16 units, so with positions from 1 it is at 2 and b at 4.
    const QString text = QStringLiteral("a\U0001F600b");
    QCOMPARE(JexCharLength(text, 1), 1);
    QCOMPARE(JexCharLength(text, 2), 2);
    // The pointer counts from 0, so + 1 is the same emoji as position 2 above.
    QCOMPARE(StrCharLength(text.constData() + 1), 2);
    QCOMPARE(JexCharLength(text, 4), 1);

    // CP850: 0x81 ü, 0x84 ä, 0xE1 ß, 0xB3 a box-drawing bar; one character per byte.
    QCOMPARE(OemToStr(QByteArray("\x81\x84\xE1\xB3", 4)), QStringLiteral("üäß│"));

    QChar key = QLatin1Char('5');
    QVERIFY(NumericOnly(key));
    key = QLatin1Char('\b');
    QVERIFY(NumericOnly(key));
    key = QLatin1Char('x');
    QVERIFY(!NumericOnly(key));
    // The key is passed by reference and a refused one is cleared, so the caller has nothing left
    // to insert.
    QCOMPARE(key, QChar(0));
    QCOMPARE(UpCaseChar(QChar(0xE4)), QChar(0xC4));
}

void TestJexTools::commandLine()
{
    QStringList seen;
    // The registration switches are left out whatever their case and with either lead character;
    // the other arguments reach the callback in order.
    WorkCommandLine({QStringLiteral("a.txt"), QStringLiteral("-embedding"),
                     QStringLiteral("/RegServer"), QStringLiteral("/UNREGSERVER"),
                     QStringLiteral("b c.txt")},
                    [&seen](const QString& s) { seen << s; });
    QCOMPARE(seen, QStringList({QStringLiteral("a.txt"), QStringLiteral("b c.txt")}));
    WorkCommandLine({QStringLiteral("x")}, nullptr); // no callback: nothing happens
}

void TestJexTools::applicationPath()
{
    QTemporaryDir home;
    // This variable names the folder itself; without it the path is jexeditor below
    // XDG_CONFIG_HOME, as checked further down.
    qputenv("JEXEDITOR_HOME", home.path().toUtf8());
    QCOMPARE(GetApplicationPath(), home.path() + QLatin1Char('/'));

    QTemporaryDir config;
    qunsetenv("JEXEDITOR_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCOMPARE(GetApplicationPath(), config.path() + QStringLiteral("/jexeditor/"));
    // The configuration folder was new and empty, so the call itself must have created the
    // subfolder.
    QVERIFY(QFileInfo(config.path() + QStringLiteral("/jexeditor")).isDir());
}

QTEST_GUILESS_MAIN(TestJexTools)
#include "tst_uJexTools.moc"
