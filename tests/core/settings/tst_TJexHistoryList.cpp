// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TIniFile.h"
#include "core/settings/TJexHistoryList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks a history list in memory and in its INI section: adding names, the two presets, saving,
// loading, and what happens when the file cannot be used. Qt Test calls init() before each test
// function and each data row, so every run gets a new temporary folder and a path in m_ini where
// no file exists yet. WriteIni() plants raw bytes at that path and ReadIni() returns the raw text,
// which lets a test judge the file without relying on the list's own reading. The functions ending
// in _data supply the rows for the tests they are named after.
class tst_TJexHistoryList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void configurations();
    void namesAreTrimmed();
    void addStringRaisesOnAddFile();
    void fileNamesCompareWithCase();
    void saveLoadRoundTrip_data();
    void saveLoadRoundTrip();
    void load_data();
    void load();
    void nothingWithoutFileOrSection_data();
    void nothingWithoutFileOrSection();
    void saveFailureIsReported();
    void unreadableFileIsLeftAlone();

private:
    // Returns the path as a success flag: an empty string means the file could not be opened, so
    // callers check isEmpty().
    QString WriteIni(const QByteArray& content);
    // Gives an empty string both for an empty file and for one that cannot be opened.
    QString ReadIni() const;

    // Replaced in init(); giving up the old QTemporaryDir also deletes its folder with whatever
    // the previous run left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ini;
};

void tst_TJexHistoryList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_ini = m_dir->filePath("jexeditor.ini");
}

QString tst_TJexHistoryList::WriteIni(const QByteArray& content)
{
    // The file is flushed and closed when f goes out of scope, so the bytes are in place before
    // the caller lets the list open the same path.
    QFile f(m_ini);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return m_ini;
}

QString tst_TJexHistoryList::ReadIni() const
{
    QFile f(m_ini);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Both presets use the limit of 15 and stay off the registry. They are opposites in hot key
// numbers, add order and clearing of the section, so a change to one must not leak into the other.
void tst_TJexHistoryList::configurations()
{
    TJexHistoryList files;
    files.ConfigureAsFileHistory();
    QCOMPARE(files.MaxEntries(), 15);
    QVERIFY(files.ShowHotKeyNumber());
    QVERIFY(!files.ReverseAddOrder());
    QVERIFY(!files.UseRegistry());
    QCOMPARE(files.IniSection(), "History");
    QVERIFY(!files.ClearIniSection());

    TJexHistoryList tools;
    tools.ConfigureAsToolsList();
    QCOMPARE(tools.MaxEntries(), 15);
    QVERIFY(!tools.ShowHotKeyNumber());
    QVERIFY(tools.ReverseAddOrder());
    QVERIFY(!tools.UseRegistry());
    QCOMPARE(tools.IniSection(), "Tools");
    QVERIFY(tools.ClearIniSection());
}

void tst_TJexHistoryList::namesAreTrimmed()
{
    TJexHistoryList list;
    // Trimming decides more than looks: a name of blanks only has to count as no name at all,
    // which nothingWithoutFileOrSection() relies on.
    list.SetIniFileName("  " + m_ini + "\t");
    list.SetIniSection(" History ");
    QCOMPARE(list.IniFileName(), m_ini);
    QCOMPARE(list.IniSection(), "History");
}

void tst_TJexHistoryList::addStringRaisesOnAddFile()
{
    TJexHistoryList list;
    QVERIFY(list.AddString("/x/a.txt")); // no handler assigned: still added
    QStringList added;
    list.OnAddFile = [&](const QString& name) { added << name; };
    list.AddString("/x/b.txt");
    list.AddString("/X/A.TXT"); // moved to the top: still reported
    list.AddString("");         // not added: not reported
    list.AddObject("/x/c.txt"); // no history rules, no report
    QCOMPARE(added, (QStringList{"/x/b.txt", "/X/A.TXT"}));
    // Without a preset the list ignores case and puts new names on top. After b.txt the order is
    // b, a; "/X/A.TXT" matches a, moves up and brings its new spelling; AddObject() then appends c
    // at the end.
    QCOMPARE(list.HistoryList().Entries(), (QStringList{"/X/A.TXT", "/x/b.txt", "/x/c.txt"}));
}

void tst_TJexHistoryList::fileNamesCompareWithCase()
{
    // Case.txt and case.txt are two files: the file history keeps both and moves only the one
    // opened again. The tools list keeps ignoring case.
    TJexHistoryList files;
    files.ConfigureAsFileHistory();
    QVERIFY(files.HistoryList().CaseSensitive());
    // The order grows as Case, then case Case, then other case Case. Adding Case again takes it
    // from the bottom to the top and leaves the other two in their order.
    files.AddString("/x/Case.txt");
    files.AddString("/x/case.txt");
    files.AddString("/x/other.txt");
    files.AddString("/x/Case.txt");
    QCOMPARE(files.HistoryList().Entries(),
             (QStringList{"/x/Case.txt", "/x/other.txt", "/x/case.txt"}));
    // The lookup follows the same case rule as adding, so the upper-case path is not found.
    QCOMPARE(files.HistoryList().IndexOf("/x/case.txt"), 2);
    QCOMPARE(files.HistoryList().IndexOf("/X/CASE.TXT"), -1);

    TJexHistoryList tools;
    tools.ConfigureAsToolsList();
    QVERIFY(!tools.HistoryList().CaseSensitive());
    tools.AddString("Make");
    tools.AddString("make");
    // The second spelling replaces the first instead of adding a line, so one entry remains.
    QCOMPARE(tools.HistoryList().Entries(), QStringList{"make"});
}

void tst_TJexHistoryList::saveLoadRoundTrip_data()
{
    QTest::addColumn<bool>("clearSection");
    QTest::addColumn<bool>("staleKeyKept");

    QTest::newRow("section kept: stale keys stay behind") << false << true;
    QTest::newRow("section erased before writing") << true << false;
}

void tst_TJexHistoryList::saveLoadRoundTrip()
{
    QFETCH(bool, clearSection);
    QFETCH(bool, staleKeyKept);

    // The old section holds more than the three names saved later. Writing replaces Count and
    // History0 to History2, so History4 and Other can only disappear if the section is erased
    // first.
    QVERIFY(!WriteIni("[Main]\nOneInstance=1\n\n"
                      "[History]\nCount=5\nHistory0=old0\nHistory4=old4\nOther=x\n\n"
                      "[Tools]\nCount=1\nHistory0=grep\n")
                 .isEmpty());

    TJexHistoryList list;
    list.ConfigureAsFileHistory();
    // Set after the preset, which comes with this flag off, so that the value of the data row is
    // the one in force.
    list.SetClearIniSection(clearSection);
    // The newest name goes on top, so the last one added is stored as History0 and the first as
    // History2. The names also carry blanks, an ampersand and a non-ASCII letter through the file.
    for (const QString& name : QStringList{"/x/c.txt", "/x/Tom & Jerry.txt", "/x/Ä b.txt"})
        list.AddString(name);
    QVERIFY2(list.SaveToIni(m_ini, "History"), qPrintable(list.ErrorString()));

    {
        const TIniFile ini(m_ini);
        QCOMPARE(ini.ReadInteger("History", "Count", -1), 3);
        QCOMPARE(ini.ReadString("History", "History0", ""), "/x/Ä b.txt");
        QCOMPARE(ini.ReadString("History", "History2", ""), "/x/c.txt");
        QCOMPARE(ini.ValueExists("History", "History4"), staleKeyKept);
        QCOMPARE(ini.ValueExists("History", "Other"), staleKeyKept);
        // Other sections are not the list's business.
        QCOMPARE(ini.ReadString("Main", "OneInstance", ""), "1");
        QCOMPARE(ini.ReadString("Tools", "History0", ""), "grep");
    }

    TJexHistoryList loaded;
    loaded.ConfigureAsFileHistory();
    int changes = 0;
    // Attached before loading to show that a load of three entries raises one notification, not
    // one per entry.
    loaded.HistoryList().OnChanged = [&] { ++changes; };
    QVERIFY(loaded.LoadFromIni(m_ini, "History"));
    // Equal order matters: feeding the stored names through newest-first adding would turn the
    // list upside down.
    QCOMPARE(loaded.HistoryList().Entries(), list.HistoryList().Entries());
    QCOMPARE(changes, 1);
}

void tst_TJexHistoryList::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<QStringList>("expected");

    const QByteArray three = "History0=a\nHistory1=b\nHistory2=c\n";
    QTest::newRow("all entries in stored order")
        << "[History]\nCount=3\n" + three << 15 << QStringList{"a", "b", "c"};
    QTest::newRow("no Count: empty") << "[History]\n" + three << 15 << QStringList{};
    QTest::newRow("no section: empty") << QByteArray("[Main]\nCount=3\n") << 15 << QStringList{};
    // Empty content makes load() skip WriteIni(), so the list meets a path without a file.
    QTest::newRow("no file: empty") << QByteArray() << 15 << QStringList{};
    QTest::newRow("stale keys beyond Count ignored")
        << "[History]\nCount=2\n" + three << 15 << QStringList{"a", "b"};
    // History1 is empty and History2 is missing; neither ends the reading, so History3 is still
    // reached.
    QTest::newRow("empty entries skipped")
        << QByteArray("[History]\nCount=4\nHistory0=a\nHistory1=\nHistory3=d\n") << 15
        << QStringList{"a", "d"};
    QTest::newRow("Count not a number") << "[History]\nCount=abc\n" + three << 15 << QStringList{};
    QTest::newRow("negative Count") << "[History]\nCount=-5\n" + three << 15 << QStringList{};
    QTest::newRow("huge Count takes the keys there are")
        << "[History]\nCount=99999999\n" + three << 15 << QStringList{"a", "b", "c"};
    // 99999999999 does not fit a 32-bit integer and counts as no number, giving an empty list. The
    // row above fits and is limited only by the keys present.
    QTest::newRow("Count beyond 32 bits")
        << "[History]\nCount=99999999999\n" + three << 15 << QStringList{};
    QTest::newRow("more entries than the maximum: the first ones")
        << "[History]\nCount=3\n" + three << 2 << QStringList{"a", "b"};
    // With a limit of 2 the empty History0 is passed over, and b and c fill both places. Counting
    // keys instead of accepted entries would lose c.
    QTest::newRow("an empty entry does not use up the maximum")
        << QByteArray("[History]\nCount=3\nHistory0=\nHistory1=b\nHistory2=c\n") << 2
        << QStringList{"b", "c"};
    QTest::newRow("section and key names in any case")
        << QByteArray("[history]\ncount=2\nHISTORY0=a\nhistory1=b\n") << 15
        << QStringList{"a", "b"};
    // AddString() would merge these two in a list that ignores case; loading must not, or the
    // positions of later entries would shift.
    QTest::newRow("duplicates kept as stored (tool positions)")
        << QByteArray("[History]\nCount=2\nHistory0=a\nHistory1=A\n") << 15
        << QStringList{"a", "A"};
}

void tst_TJexHistoryList::load()
{
    QFETCH(QByteArray, content);
    QFETCH(int, maxEntries);
    QFETCH(QStringList, expected);

    if (!content.isEmpty())
        QVERIFY(!WriteIni(content).isEmpty());
    TJexHistoryList list;
    list.SetMaxEntries(maxEntries);
    list.AddString("previous"); // loading replaces what was there
    // A missing file or section is a successful load of nothing: the result is true and "previous"
    // is gone.
    QVERIFY(list.LoadFromIni(m_ini, "History"));
    QCOMPARE(list.HistoryList().Entries(), expected);
    QVERIFY(list.ErrorString().isEmpty());
}

void tst_TJexHistoryList::nothingWithoutFileOrSection_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("section");
    QTest::newRow("no file name") << false << "History";
    QTest::newRow("no section") << true << "";
    QTest::newRow("blank section") << true << "  ";
}

void tst_TJexHistoryList::nothingWithoutFileOrSection()
{
    QFETCH(bool, withFile);
    QFETCH(QString, section);

    TJexHistoryList list;
    list.SetIniFileName(withFile ? m_ini : "   ");
    list.SetIniSection(section);
    list.AddString("a");
    int changes = 0;
    // Attached after AddString(), so the counter sees only what Save() and Load() do.
    list.HistoryList().OnChanged = [&] { ++changes; };
    // Having nowhere to store is not an error: both calls return true, create no file and leave
    // the entries alone.
    QVERIFY(list.Save());
    QVERIFY(list.Load());
    QVERIFY(!QFile::exists(m_ini));
    QCOMPARE(list.HistoryList().Entries(), QStringList{"a"});
    QCOMPARE(changes, 0);
}

void tst_TJexHistoryList::saveFailureIsReported()
{
    // A regular file where the folder of the settings file should be.
    QVERIFY(!WriteIni("x").isEmpty());
    TJexHistoryList list;
    list.AddString("a");
    // The parent of this path is the regular file written above, so the settings file cannot be
    // created there.
    QVERIFY(!list.SaveToIni(m_ini + "/jexeditor.ini", "History"));
    QVERIFY(!list.ErrorString().isEmpty());
    QCOMPARE(ReadIni(), "x");

    // A later success clears the error.
    QVERIFY(list.SaveToIni(m_ini, "History"));
    QVERIFY(list.ErrorString().isEmpty());
}

void tst_TJexHistoryList::unreadableFileIsLeftAlone()
{
    // A folder in place of the settings file cannot be read; neither pass may touch it or
    // throw the list away.
    QVERIFY(QDir().mkdir(m_ini));
    TJexHistoryList list;
    list.AddString("a");
    QVERIFY(!list.LoadFromIni(m_ini, "History"));
    QVERIFY(!list.ErrorString().isEmpty());
    QCOMPARE(list.HistoryList().Entries(), QStringList{"a"});
    // Save() takes no names and returns true when it has none, so this failure relies on the names
    // given to LoadFromIni() being kept although that load failed.
    QVERIFY(!list.Save());
    QVERIFY(QFileInfo(m_ini).isDir());
}

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_TJexHistoryList)
#include "tst_TJexHistoryList.moc"
