// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/errors/TSimpleExceptionLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The file's lines; fails the test when a line does not end in CRLF.
QStringList CrlfLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // QVERIFY2 returns without a value, which a function returning a list does not allow, so the
    // checks run in a lambda. After a failure the function still returns its lines, and the test
    // is already marked as failed.
    [&] {
        QVERIFY2(text.endsWith(QStringLiteral("\r\n")), "the last line has no CRLF");
        // Finds an LF after something other than CR, or a CR before something other than LF.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))),
                 "a line end that is not CRLF");
    }();
    // Without this, split would add an empty item after the last CRLF and the line counts in the
    // tests would be one too high.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

// Tests the error log through the bytes it leaves on disk. A test normally opens a log, writes to
// it, lets the object go out of scope so that the file is closed, and then reads the file back.
// The folder is shared by all tests, so each picks its own file name or removes the old file
// first.
class tst_TSimpleExceptionLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultFileName();
    void entriesAreStampedAndSeparated();
    void stampWidth_data();
    void stampWidth();
    void writeLines_data();
    void writeLines();
    void secondStampInOneOpeningIsSeparated();
    void unusableLogDoesNothing_data();
    void unusableLogDoesNothing();

private:
    QTemporaryDir m_dir;
};

void tst_TSimpleExceptionLog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The default log name is derived from this variable. It is set before the first test, so that
    // the log lands in the temporary folder.
    qputenv("JEXEDITOR_HOME", m_dir.path().toUtf8());
}

void tst_TSimpleExceptionLog::defaultFileName()
{
    QCOMPARE(TSimpleExceptionLog::DefaultLogFileName(), m_dir.path() + "/jexeditor_Err.log");
    QCOMPARE(TSimpleExceptionLog().FileName(), m_dir.path() + "/jexeditor_Err.log");
}

void tst_TSimpleExceptionLog::entriesAreStampedAndSeparated()
{
    const QString fileName = m_dir.filePath(QStringLiteral("entries.log"));
    // A stamp holds whole seconds: one made at 14:22:05.8 reads 14:22:05 and would seem older than
    // a start time taken just before. The second of slack prevents that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        TSimpleExceptionLog log(fileName);
        QVERIFY(log.WriteReport(QStringLiteral("Zugriff verweigert.  \r\n\r\nException class: "
                                               "EAccessViolation\t \r\n")));
        // WriteReport opens and closes the log by itself, so no OpenLog is needed before it.
        QVERIFY(!log.IsOpen());
    }
    {
        // A second object on the same file must append to the first entry, not replace it.
        TSimpleExceptionLog log(fileName);
        QVERIFY(log.OpenLog());
        log.WriteStamp();
        log.Write(QStringLiteral("zweiter Bericht"), 2);
    }
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QString border(100, QLatin1Char('='));
    const QStringList lines = CrlfLines(ReadAll(fileName));
    // Three stamp lines, three report lines, one empty line, three stamp lines and one text line
    // make 11. The stamps' middle lines are therefore 1 and 8.
    QCOMPARE(lines.size(), 11);
    // The first entry of a new file starts at once; later ones after one empty line.
    for (int stampLine : {1, 8}) {
        QCOMPARE(lines.at(stampLine - 1), border);
        QCOMPARE(lines.at(stampLine + 1), border);
        const QString stamp = lines.at(stampLine);
        QCOMPARE(stamp.size(), 100);
        QVERIFY2(stamp.startsWith(QStringLiteral("= ")) && stamp.endsWith(QStringLiteral(" =")),
                 qPrintable(stamp));
        // Skips "= " and takes the 19 characters of date and time. Without the offset they are
        // read as local time, like the times they are compared with.
        const QDateTime time =
            QDateTime::fromString(stamp.mid(2, 19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(time >= before && time <= after, qPrintable(stamp));
    }
    QCOMPARE(lines.mid(3, 4),
             QStringList({QStringLiteral("Zugriff verweigert."), QString(),
                          QStringLiteral("Exception class: EAccessViolation"), QString()}));
    QCOMPARE(lines.at(10), QStringLiteral("  zweiter Bericht"));
}

void tst_TSimpleExceptionLog::stampWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("borderLength");

    // Zero selects the default width; other values below 20 are raised to 20.
    QTest::newRow("0 means 100") << 0 << 100;
    QTest::newRow("wide") << 132 << 132;
    QTest::newRow("at least 20") << 5 << 20;
    QTest::newRow("negative is 20") << -3 << 20;
}

void tst_TSimpleExceptionLog::stampWidth()
{
    QFETCH(int, width);
    QFETCH(int, borderLength);

    // Each width gets its own file, because a second stamp in the same file would be preceded by
    // an empty line and upset the count.
    const QString fileName = m_dir.filePath(QStringLiteral("width%1.log").arg(width));
    {
        TSimpleExceptionLog log(fileName);
        QVERIFY(log.OpenLog());
        log.WriteStamp(width);
    }
    const QStringList lines = CrlfLines(ReadAll(fileName));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString(borderLength, QLatin1Char('=')));
    QCOMPARE(lines.at(2), lines.at(0));
    // The date is never cut: a narrow stamp grows to hold it.
    const QString stamp = lines.at(1).mid(2).chopped(2).trimmed();
    // Date, time and offset take 26 characters.
    QCOMPARE(stamp.size(), QStringLiteral("2024-05-03 14:22:05 +02:00").size());
    // With the frame of 4 characters that makes 30, so at width 20 the middle line is longer than
    // its borders. At 100 it is padded to 100.
    QCOMPARE(lines.at(1).size(), qMax(borderLength, stamp.size() + 4));
}

void tst_TSimpleExceptionLog::writeLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("trailing blanks and tabs removed")
        << "Zeile   \t" << 0 << QByteArray("Zeile\r\n");
    QTest::newRow("leading blanks kept") << "  eingerückt" << 0 << QByteArray("  eingerückt\r\n");
    QTest::newRow("indent on every line") << "a\r\nb" << 3 << QByteArray("   a\r\n   b\r\n");
    // The blanks are removed first, and a line left empty gets no indent.
    QTest::newRow("empty line stays empty under indent")
        << "a\r\n   \r\nb" << 2 << QByteArray("  a\r\n\r\n  b\r\n");
    QTest::newRow("LF and CR lines become CRLF") << "a\nb\rc" << 0 << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("final line break adds no line") << "a\r\n" << 0 << QByteArray("a\r\n");
    // The break ends an empty line, so one line is written; the empty text below has no line at
    // all.
    QTest::newRow("lone line break is one empty line") << "\n" << 0 << QByteArray("\r\n");
    QTest::newRow("empty text writes nothing") << "" << 4 << QByteArray();
    QTest::newRow("negative indent is none") << "a" << -2 << QByteArray("a\r\n");
    QTest::newRow("UTF-8") << "Größe €" << 0 << QByteArray("Größe €\r\n");
}

void tst_TSimpleExceptionLog::writeLines()
{
    QFETCH(QString, text);
    QFETCH(int, indent);
    QFETCH(QByteArray, expected);

    const QString fileName = m_dir.filePath(QStringLiteral("write.log"));
    // The rows share this name and the log appends, so the text of the previous row would
    // otherwise remain.
    QFile::remove(fileName);
    {
        TSimpleExceptionLog log(fileName);
        // Writing before opening and after closing must have no effect; the expected bytes contain
        // neither text.
        log.Write(QStringLiteral("before opening"));
        QVERIFY(log.OpenLog());
        log.Write(text, indent);
        log.CloseLog();
        log.Write(QStringLiteral("after closing"));
    }
    QCOMPARE(ReadAll(fileName), expected);
}

void tst_TSimpleExceptionLog::secondStampInOneOpeningIsSeparated()
{
    const QString fileName = m_dir.filePath(QStringLiteral("twice.log"));
    {
        TSimpleExceptionLog log(fileName);
        QVERIFY(log.OpenLog());
        log.WriteStamp(20);
        log.Write(QStringLiteral("eins"));
        log.WriteStamp(20);
    }
    const QStringList lines = CrlfLines(ReadAll(fileName));
    // Three stamp lines, "eins", an empty line and three more stamp lines: the separator also
    // appears when the file was not reopened in between.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(3), QStringLiteral("eins"));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.at(5), QString(20, QLatin1Char('=')));
}

void tst_TSimpleExceptionLog::unusableLogDoesNothing_data()
{
    QTest::addColumn<QString>("relativeName");

    QTest::newRow("a folder") << "folder";
    QTest::newRow("in a missing folder") << "missing/jexeditor_Err.log";
    QTest::newRow("empty name") << "";
}

void tst_TSimpleExceptionLog::unusableLogDoesNothing()
{
    QFETCH(QString, relativeName);

    // Runs for each row; mkpath also succeeds when the folder already exists.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    // An empty name passed to filePath would give the temporary folder itself, so it is handed on
    // as it is. It must not lead to the default log either.
    const QString fileName = relativeName.isEmpty() ? QString() : m_dir.filePath(relativeName);
    TSimpleExceptionLog log(fileName);
    QVERIFY(!log.OpenLog());
    QVERIFY(!log.IsOpen());
    // A log that is not open reports -1 as its handle.
    QCOMPARE(log.Handle(), -1);
    // The calls must do no harm without an open log, so code that reports an error needs no check
    // first. WriteReport alone tells that nothing was written.
    log.WriteStamp();
    log.Write(QStringLiteral("nichts"));
    QVERIFY(!log.WriteReport(QStringLiteral("nichts")));
    log.CloseLog();
    // Opening must not create the missing folder on the way.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("missing"))));
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("folder"))).isDir());
}

QTEST_GUILESS_MAIN(tst_TSimpleExceptionLog)
#include "tst_TSimpleExceptionLog.moc"
