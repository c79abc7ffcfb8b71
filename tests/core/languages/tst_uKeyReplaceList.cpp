// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uKeyReplaceList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks the list that maps a typed character to a replacement: reading a key from text, loading
// an ini section, looking up a key and replacing in whole strings in both directions. The loading
// tests put their bytes with WriteFile into one file of the shared temporary directory, so a call
// overwrites what the call before it left. Items flattens a loaded list to strings, so that one
// compare covers order, key, kind and value. ListOf builds a list straight from items for the
// tests that need no file.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString name = dir.filePath(QStringLiteral("lang.txt"));
    // The destructor closes the file on return, so the bytes are on disk before the caller opens
    // the path.
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return name;
}

// Each item as key code ":" kind ":" value.
QStringList Items(const TKeyReplaceList& list)
{
    QStringList items;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const TKeyReplaceListItem& item = list.Get(i);
        // The value goes in last, so a percent sign in it cannot be taken for a placeholder. A
        // null key shows as 0; a ##complete line shows kind 1 and a ##REGEX: line kind 2, as in
        // "46:1:##complete".
        items << QStringLiteral("%1:%2:%3")
                     .arg(item.Key.unicode())
                     .arg(static_cast<int>(item.Kind))
                     .arg(item.Value);
    }
    return items;
}

// Keeps the given order and any duplicate keys, since the position in the list decides both
// look-up and replacement.
TKeyReplaceList ListOf(std::initializer_list<TKeyReplaceListItem> items)
{
    TKeyReplaceList list;
    for (const TKeyReplaceListItem& item : items)
        list.Add(item);
    return list;
}
} // namespace

class TestuKeyReplaceList : public QObject
{
    Q_OBJECT

private slots:
    void KeyFromText_data();
    void KeyFromText();
    void LoadFromIni();
    void LoadFromIniEmptyKeyLine();
    void LoadFromIniBrokenFiles();
    void GetKeyReplacementItem();
    void Replacement_data();
    void Replacement();

private:
    // Its own path also serves as a file that cannot be read, in LoadFromIniBrokenFiles.
    QTemporaryDir m_dir;
};

// A code of 0 means the text gives no key. A lone "#" is a key itself; with more behind it, the
// rest must be a decimal number.
void TestuKeyReplaceList::KeyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("first character") << "ab" << int('a');
    QTest::newRow("trimmed") << "  x " << int('x');
    QTest::newRow("hash alone") << "#" << int('#');
    QTest::newRow("#61") << "#61" << int('=');
    QTest::newRow("#228 is a-umlaut") << "#228" << 0xE4;
    QTest::newRow("#8364 is the euro sign") << "#8364" << 0x20AC;
    QTest::newRow("blanks after the hash") << "# 65 " << int('A');
    QTest::newRow("not a number") << "#ab" << 0;
    // 70000 is above 65535, the largest code one QChar holds, and must give 0 instead of a wrapped
    // number.
    QTest::newRow("beyond the plane") << "#70000" << 0;
    QTest::newRow("negative") << "#-5" << 0;
    QTest::newRow("a-umlaut typed") << "ä" << 0xE4;
    QTest::newRow("empty") << "" << 0;
}

void TestuKeyReplaceList::KeyFromText()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(int(TKeyReplaceList::KeyFromText(text).unicode()), code);
}

void TestuKeyReplaceList::LoadFromIni()
{
    // The bytes C3 A4 are ä in UTF-8, code 228. "#zz" is no number, so its item is kept under key
    // 0. A ##complete value keeps its prefix, a ##REGEX: value loses it, and the blanks around
    // "&#61;" are trimmed. Lines of the sections before and after must not show up.
    const QString name = WriteFile(m_dir, "[Other]\n"
                                          "x=never\n"
                                          "[KeyReplace]\n"
                                          "\xC3\xA4=&auml;\n"
                                          "#61= &#61; \n"
                                          "#10=x\n"
                                          "#1=y\n"
                                          "ab=b-value\n"
                                          ".=##complete\n"
                                          "r=##REGEX:[a-z]+\n"
                                          "e=   \n"
                                          "#zz=nul\n"
                                          "a=second\n"
                                          "[Spellcheck]\n"
                                          "AutoReplaceOnlyInFile=1\n");
    TKeyReplaceList list;
    QString error;
    QVERIFY(list.LoadFromIni(name, QStringLiteral("KeyReplace"), &error));
    // #1 reads the value of the line #10, the first whose key text starts with "#1"; the value
    // of "e" is empty and drops the line; "a" reads "ab"'s value.
    QCOMPARE(Items(list),
             QStringList({QStringLiteral("228:0:&auml;"), QStringLiteral("61:0:&#61;"),
                          QStringLiteral("10:0:x"), QStringLiteral("1:0:x"),
                          QStringLiteral("97:0:b-value"), QStringLiteral("46:1:##complete"),
                          QStringLiteral("114:2:[a-z]+"), QStringLiteral("0:0:nul"),
                          QStringLiteral("97:0:b-value")}));

    // A reload replaces everything; a missing section gives an empty list.
    QVERIFY(list.LoadFromIni(name, QStringLiteral("Nothing"), &error));
    // A missing section counts as success, unlike a missing file, which makes the load return
    // false.
    QCOMPARE(list.Count(), 0);
}

void TestuKeyReplaceList::LoadFromIniEmptyKeyLine()
{
    // An empty row of the dialog's grid is written as "=": it is skipped, the lines after it
    // still count.
    const QString name = WriteFile(m_dir, "[KeyReplace]\n"
                                          "a=1\n"
                                          "=\n"
                                          "=orphan\n"
                                          "b=2\n");
    TKeyReplaceList list;
    QVERIFY(list.LoadFromIni(name, QStringLiteral("KeyReplace")));
    QCOMPARE(Items(list), QStringList({QStringLiteral("97:0:1"), QStringLiteral("98:0:2")}));
}

void TestuKeyReplaceList::LoadFromIniBrokenFiles()
{
    TKeyReplaceList list;
    // The list is filled before each failing load, so a count of 0 afterwards shows that the
    // failure emptied it.
    list.Add({QLatin1Char('a'), QStringLiteral("b"), TKeyReplaceKind::Replace});
    QString error;
    QVERIFY(!list.LoadFromIni(m_dir.filePath(QStringLiteral("missing.txt")),
                              QStringLiteral("KeyReplace"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(list.Count(), 0);

    list.Add({QLatin1Char('a'), QStringLiteral("b"), TKeyReplaceKind::Replace});
    error.clear();
    // The path is a directory, so it exists but cannot be read as a file.
    QVERIFY(!list.LoadFromIni(m_dir.path(), QStringLiteral("KeyReplace"), &error));
    QCOMPARE(list.Count(), 0);

    QByteArray binary("[KeyReplace]\na=b\n");
    // Appended on its own because the constructor above stops at the first zero byte. The section
    // before it is well formed, yet the whole file must be refused.
    binary.append('\0');
    binary.append("\xff\xfe\x01[KeyReplace\n=\n\n", 17);
    error.clear();
    QVERIFY(!list.LoadFromIni(WriteFile(m_dir, binary), QStringLiteral("KeyReplace"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(list.Count(), 0);

    // Text that is no valid UTF-8 is read as Windows-1252.
    QVERIFY(list.LoadFromIni(WriteFile(m_dir, "[KeyReplace]\n\xE4=&auml;\n"),
                             QStringLiteral("KeyReplace"), &error));
    // The byte E4 followed by "=" cannot be UTF-8; in Windows-1252 it is ä, code 228.
    QCOMPARE(Items(list), QStringList{QStringLiteral("228:0:&auml;")});
}

// The first item with the key wins, upper and lower case are different keys, and an unknown key
// gives a null pointer.
void TestuKeyReplaceList::GetKeyReplacementItem()
{
    const TKeyReplaceList list = ListOf({{QLatin1Char('a'), QStringLiteral("1")},
                                         {QLatin1Char('A'), QStringLiteral("2")},
                                         {QLatin1Char('a'), QStringLiteral("3")}});
    QCOMPARE(list.GetKeyReplacementItem(QLatin1Char('a'))->Value, QStringLiteral("1"));
    QCOMPARE(list.GetKeyReplacementItem(QLatin1Char('A'))->Value, QStringLiteral("2"));
    QCOMPARE(list.GetKeyReplacementItem(QLatin1Char('b')), nullptr);
}

// Both results start from the plain column; reversed is not made from replaced. In the first row
// "Käse" becomes "K&auml;se" by the first item, then "K&auMl;se" by the later item m=M.
void TestuKeyReplaceList::Replacement_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("reversed");
    // The list: ä=&auml;, ö=&ouml;, m=M, ä=second, .=##Complete, r=##Regex:x, key 0=z.
    QTest::newRow("entities, case-sensitive") << "Käse öl Ä"
                                              << "K&auMl;se &ouMl;l Ä"
                                              << "Käse öl Ä";
    // Later items see earlier results, forwards and backwards alike.
    QTest::newRow("later items see earlier output") << "&auMl;M"
                                                    << "&auMl;M"
                                                    << "&auml;m";
    // Reversing meets "&auml;" before M=m has its turn, so the entity is found. In the row above,
    // "&auMl;" turns into "&auml;" too late, because the reverse pass runs in list order as well.
    QTest::newRow("entities written by hand") << "&auml;&ouml;"
                                              << "&auMl;&ouMl;"
                                              << "äö";
    // Neither the regex value "x" nor the value "z" of key 0 may be turned back into its key.
    QTest::newRow("completion, regex and code 0 keys stay") << "x.rz"
                                                            << "x.rz"
                                                            << "x.rz";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestuKeyReplaceList::Replacement()
{
    QFETCH(QString, plain);
    QFETCH(QString, replaced);
    QFETCH(QString, reversed);
    // The first ä item has used up each ä before the second one is reached, so "second" appears in
    // no result.
    const TKeyReplaceList list =
        ListOf({{QChar(0xE4), QStringLiteral("&auml;")},
                {QChar(0xF6), QStringLiteral("&ouml;")},
                {QLatin1Char('m'), QStringLiteral("M")},
                {QChar(0xE4), QStringLiteral("second")},
                {QLatin1Char('.'), QStringLiteral("##Complete"), TKeyReplaceKind::Complete},
                {QLatin1Char('r'), QStringLiteral("x"), TKeyReplaceKind::Regex},
                {QChar(), QStringLiteral("z")}});
    QCOMPARE(list.DoKeyReplacementInStr(plain), replaced);
    QCOMPARE(list.ReverseKeyReplacement(plain), reversed);
}

QTEST_GUILESS_MAIN(TestuKeyReplaceList)
#include "tst_uKeyReplaceList.moc"
