// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/settings/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Stores the bytes exactly as given, without text mode, so that CR LF line ends and non-UTF-8
// bytes reach the disk. An existing file is replaced.
void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // QVERIFY() leaves only this helper on failure: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// A TIniFile works on values in memory and saves them in UpdateFile() or when it is destroyed;
// many tests therefore close one in an inner block and then look at the file. All tests share one
// temporary folder, so each uses a path of its own.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row, so a folder that could not be
    // made fails here and not in a confusing later step.
    void init() { QVERIFY(m_dir.isValid()); }
    void lettersCaseAndDefaults();
    void booleans_data();
    void booleans();
    void writeReachesDiskOnClose();
    void rewriteKeepsCommentsAndUnknownLines();
    void sections();
    void sectionHeaderWithTrailingText();
    void keysFoundAfterEdits();
    void windows1252File();
    void valueCannotBreakTheFile();
    void failedWriteKeepsOldFile();
    void unreadableFileIsNotOverwritten();

private:
    QString Name(const char* n) const { return m_dir.filePath(QString::fromLatin1(n)); }
    // Deletes the folder and everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestIniFile::lettersCaseAndDefaults()
{
    WriteAll(Name("a.ini"),
             "[Editor]\r\nOverwriteCaret = 2\r\nFontName=Courier New\r\nHex=$10\r\n");
    const TIniFile ini(Name("a.ini"));
    // Sections and keys are found in any letter case, and the blanks around "=" do not become part
    // of the name or value.
    QCOMPARE(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("overwritecaret"), 3), 2);
    QCOMPARE(ini.ReadString(QStringLiteral("EDITOR"), QStringLiteral("fontname"), QString()),
             QStringLiteral("Courier New"));
    // A leading "$" marks a hexadecimal number, so "$10" is 16.
    QCOMPARE(ini.ReadInteger(QStringLiteral("Editor"), QStringLiteral("Hex"), 0), 16);
    // The key exists, but its text is not a number, so the default is returned.
    QCOMPARE(ini.ReadInteger(QStringLiteral("Editor"), QStringLiteral("FontName"), 5), 5);
    QCOMPARE(
        ini.ReadString(QStringLiteral("Editor"), QStringLiteral("Missing"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Nowhere"), QStringLiteral("X"), 9), 9);
    QVERIFY(ini.ValueExists(QStringLiteral("editor"), QStringLiteral("HEX")));
    QVERIFY(!ini.ValueExists(QStringLiteral("editor"), QStringLiteral("Nope")));

    // A file that does not exist is no read error, just an empty set of sections. One that exists
    // but cannot be read is treated differently, see unreadableFileIsNotOverwritten().
    const TIniFile missing(Name("does-not-exist.ini"));
    QVERIFY(missing.ReadError().isEmpty());
    QVERIFY(missing.ReadSections().isEmpty());
}

void TestIniFile::booleans_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    // In the three rows with numbers the default is the opposite of the expected value, so a
    // result that merely echoes the default fails.
    QTest::newRow("0 is false") << "0" << true << false;
    QTest::newRow("1 is true") << "1" << false << true;
    QTest::newRow("any other number is true") << "-7" << false << true;
    QTest::newRow("not a number keeps the default") << "yes" << false << false;
    // The key is there with an empty value, and that counts as not being a number.
    QTest::newRow("blank keeps the default") << "" << true << true;
}

void TestIniFile::booleans()
{
    QFETCH(QString, stored);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    TIniFile ini(Name("b.ini"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("B"), stored);
    QCOMPARE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("B"), def), expected);
}

void TestIniFile::writeReachesDiskOnClose()
{
    // The folders "sub/dir" do not exist yet; saving has to create them.
    const QString name = Name("sub/dir/w.ini");
    {
        TIniFile ini(name);
        ini.WriteBool(QStringLiteral("Main"), QStringLiteral("OneInstance"), true);
        ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("N"), -5);
        ini.WriteString(QStringLiteral("Other"), QStringLiteral("Text"), QStringLiteral("ä b"));
        // Other letter case still hits the entry written first: its value changes to 0, while its
        // spelling and place stay.
        ini.WriteBool(QStringLiteral("main"), QStringLiteral("ONEINSTANCE"), false);
    }
    // Booleans are stored as 1 and 0, text as UTF-8, lines end in LF, and a blank line separates
    // the sections.
    QCOMPARE(ReadAll(name),
             QByteArray("[Main]\nOneInstance=0\nN=-5\n\n[Other]\nText=\xC3\xA4 b\n"));

    TIniFile ini(name);
    ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("N"), 1);
    // UpdateFile() saves while the object is still alive and clears the modified state once that
    // has worked.
    QVERIFY(ini.UpdateFile());
    QVERIFY(ReadAll(name).contains("N=1\n"));
    QVERIFY(!ini.IsModified());
}

void TestIniFile::rewriteKeepsCommentsAndUnknownLines()
{
    const QString name = Name("c.ini");
    WriteAll(name,
             "; top comment\r\n[A]\r\n# note\r\nkey=old\r\ngarbage line\r\n\r\n[B]\r\nx=1\r\n");
    {
        TIniFile ini(name);
        ini.WriteString(QStringLiteral("a"), QStringLiteral("KEY"), QStringLiteral("new"));
        // A new key goes behind the last line with text in its section, before the blank line that
        // sets off "[B]".
        ini.WriteString(QStringLiteral("A"), QStringLiteral("added"), QStringLiteral("2"));
    }
    // Comments, the line without "=" and the old spelling of "key" survive; the CR LF line ends
    // become LF.
    QCOMPARE(ReadAll(name), QByteArray("; top comment\n[A]\n# note\nkey=new\ngarbage line\n"
                                       "added=2\n\n[B]\nx=1\n"));
}

void TestIniFile::sections()
{
    const QString name = Name("s.ini");
    WriteAll(name, "[One]\na=1\nb=2\n[Two]\nc=3\n[one]\nd=4\n");
    TIniFile ini(name);
    // Sections whose names differ only in case are listed separately, in file order.
    QCOMPARE(ini.ReadSections(),
             QStringList({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("one")}));
    // The first of two equal sections answers.
    QCOMPARE(ini.ReadSection(QStringLiteral("ONE")),
             QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(ini.ReadSectionValues(QStringLiteral("two")), QStringList({QStringLiteral("c=3")}));
    QVERIFY(ini.SectionExists(QStringLiteral("TWO")));
    // Erasing takes out both "[One]" and "[one]", although reading uses only the first of them.
    ini.EraseSection(QStringLiteral("one"));
    QCOMPARE(ini.ReadSections(), QStringList({QStringLiteral("Two")}));
    // Deleting the last key leaves the section itself in place, so its header is still written.
    ini.DeleteKey(QStringLiteral("Two"), QStringLiteral("C"));
    QVERIFY(ini.ReadSection(QStringLiteral("Two")).isEmpty());
    QVERIFY(ini.UpdateFile());
    QCOMPARE(ReadAll(name), QByteArray("[Two]\n"));
}

void TestIniFile::sectionHeaderWithTrailingText()
{
    const QString name = Name("h.ini");
    // Text behind the "]" does not belong to the name, and blanks inside the brackets are trimmed:
    // "[ Tools ]# list" is the section "Tools".
    WriteAll(name, "[Main] ; my settings\nRecentDocs=1\n[ Tools ]# list\nCount=2\n[Broken\nx=1\n");
    {
        TIniFile ini(name);
        QCOMPARE(ini.ReadSections(),
                 QStringList({QStringLiteral("Main"), QStringLiteral("Tools")}));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("RecentDocs"), 0), 1);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Tools"), QStringLiteral("Count"), 0), 2);
        // A line with "[" but no "]" is no header: its entries belong to the section before.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Tools"), QStringLiteral("x"), 0), 1);
        ini.WriteBool(QStringLiteral("Main"), QStringLiteral("RecentDocs"), false);
    }
    // Written back into the same section, with the header line as it was.
    QCOMPARE(
        ReadAll(name),
        QByteArray("[Main] ; my settings\nRecentDocs=0\n[ Tools ]# list\nCount=2\n[Broken\nx=1\n"));
}

void TestIniFile::keysFoundAfterEdits()
{
    // Look-ups stay right while keys are added, changed and deleted in between.
    TIniFile ini(Name("k.ini"));
    // Makes the keys "0" to "49", each holding its own number, so a look-up that lands on a
    // neighbour shows at once.
    for (int i = 0; i < 50; ++i)
        ini.WriteInteger(QStringLiteral("S"), QString::number(i), i);
    ini.WriteString(QStringLiteral("T"), QStringLiteral("t"), QStringLiteral("x"));
    ini.DeleteKey(QStringLiteral("S"), QStringLiteral("10"));
    // Section "T" already follows "S", so this key has to go in ahead of it and not at the end of
    // everything.
    ini.WriteInteger(QStringLiteral("s"), QStringLiteral("50"), 50);
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("20"), -20);
    QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("10"), -1), -1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("11"), -1), 11);
    QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("20"), -1), -20);
    QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("50"), -1), 50);
    // 50 keys, less "10", plus "50" makes 50 again; rewriting "20" adds none.
    QCOMPARE(ini.ReadSection(QStringLiteral("S")).size(), 50);
    QCOMPARE(ini.ReadSection(QStringLiteral("S")).last(), QStringLiteral("50"));
    ini.EraseSection(QStringLiteral("S"));
    QVERIFY(!ini.ValueExists(QStringLiteral("S"), QStringLiteral("11")));
    // "T" must still be found after the whole section in front of it has gone.
    QCOMPARE(ini.ReadString(QStringLiteral("T"), QStringLiteral("T"), QString()),
             QStringLiteral("x"));
}

void TestIniFile::windows1252File()
{
    const QString name = Name("w.ini");
    // FC, DF and 80 do not form valid UTF-8 here, so the file has to be read as Windows-1252,
    // where they are ü, ß and €. The literal is split to keep the "e" out of the hex escape.
    WriteAll(name, "[Main]\nTemplateDir=C:\\Gr\xFC\xDF"
                   "e\\\x80\n");
    TIniFile ini(name);
    QCOMPARE(ini.ReadString(QStringLiteral("Main"), QStringLiteral("TemplateDir"), QString()),
             QStringLiteral("C:\\Grüße\\€"));
}

void TestIniFile::valueCannotBreakTheFile()
{
    const QString name = Name("v.ini");
    {
        TIniFile ini(name);
        // Written as it is, this value would add a section and a key of its own to the file. Each
        // line break, CR LF included, becomes one blank.
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"),
                        QStringLiteral("a\r\n[Injected]\nx=1"));
    }
    // A second object reads the file from disk, since only parsing it again shows whether the
    // value stayed on one line.
    TIniFile ini(name);
    QCOMPARE(ini.ReadSections(), QStringList({QStringLiteral("S")}));
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()),
             QStringLiteral("a [Injected] x=1"));
}

void TestIniFile::failedWriteKeepsOldFile()
{
    // The folder of the settings file cannot be made: the write fails and says so.
    WriteAll(Name("plain"), "x");
    // "plain" is a file, so no folder of that name can be made to hold "w.ini".
    const QString name = Name("plain") + QStringLiteral("/w.ini");
    TIniFile ini(name);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QVERIFY(!ini.UpdateFile());
    QVERIFY(!ini.ErrorString().isEmpty());
    QCOMPARE(ReadAll(Name("plain")), QByteArray("x"));
    // Still pending, so that a later attempt can succeed.
    QVERIFY(ini.IsModified());
    // With the file out of the way the folder can be made, and the same object saves the value it
    // has kept.
    QFile::remove(Name("plain"));
    QVERIFY(ini.UpdateFile());
    QCOMPARE(ReadAll(name), QByteArray("[S]\nK=v\n"));
}

void TestIniFile::unreadableFileIsNotOverwritten()
{
    // A settings "file" that cannot be read (here a folder) is never replaced by the few
    // values written in this pass.
    const QString name = Name("folder.ini");
    // The subfolder gives the folder some content, whose survival the last check confirms.
    QVERIFY(QDir().mkpath(name + QStringLiteral("/inside")));
    TIniFile ini(name);
    QVERIFY(!ini.ReadError().isEmpty());
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QVERIFY(!ini.UpdateFile());
    // UpdateFile() refuses because loading failed, and passes on that first error as its reason.
    QCOMPARE(ini.ErrorString(), ini.ReadError());
    QVERIFY(QFileInfo(name + QStringLiteral("/inside")).isDir());
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_TIniFile.moc"
