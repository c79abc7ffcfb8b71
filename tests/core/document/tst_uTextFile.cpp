// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/document/uTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Tests reading and writing text files: detecting encoding and line breaks, converting to UTF-8
// text with LF breaks and back, and behaviour on failure. The _data functions supply rows of
// bytes, which the matching tests run through the in-memory functions and through ReadTextFile and
// WriteTextFile in small pieces. Later tests cover unreadable sources, a cancelling sink, a file
// changed during reading, a failed save, permissions and symbolic links. Most tests share one
// temporary folder, so a file left by one row is still there for the next; tests that list a
// folder's contents create their own.
void WriteAll(const QString& name, const QByteArray& bytes)
{
    // The destructor closes and flushes the file, so the bytes are on disk when the caller goes
    // on.
    QFile f(name);
    // A failed check returns from this helper alone: the failure is recorded, but the calling test
    // continues.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Turns a format into text so that a failed QCOMPARE prints both formats in readable form instead
// of just reporting a difference.
QString Describe(const TJexTextFormat& format)
{
    // The enum value is the index, so the order here must stay that of TSynEditFileFormat.
    static const char* const breaks[] = {"DOS", "UNIX", "MAC"};
    // The third part brings its own leading blank, so a format without kept breaks ends right
    // after the encoding name.
    return QStringLiteral("%1 %2%3").arg(
        QLatin1String(breaks[format.LineBreaks]), EncodingDisplayName(format.Encoding),
        format.KeepLineBreaks ? QStringLiteral(" binary") : QString());
}

// Sets all three fields, so an expected format does not depend on the defaults of TJexTextFormat.
TJexTextFormat Format(TSynEditFileFormat breaks, TJexEncoding encoding, bool keep = false)
{
    TJexTextFormat format;
    format.LineBreaks = breaks;
    format.Encoding = encoding;
    format.KeepLineBreaks = keep;
    return format;
}

// Root passes permission checks, so tests that expect a refusal must be left out for it. The
// effective user id counts, because file access is checked against that one.
bool IsRoot()
{
    return geteuid() == 0;
}
} // namespace

// Lets addColumn and QFETCH carry these types in test data. The macro must stand at global scope,
// hence after the unnamed namespace.
Q_DECLARE_METATYPE(TJexTextFormat)
Q_DECLARE_METATYPE(TJexEncoding)

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row; if the folder could not be created, the row fails here instead of
    // in a misleading place later.
    void init() { QVERIFY(m_dir.isValid()); }
    void utf8Validation_data();
    void utf8Validation();
    void roundTrip_data();
    void roundTrip();
    void encodingFallback_data();
    void encodingFallback();
    void unreadableFiles();
    void sinkCancels();
    void fileChangesBetweenPasses_data();
    void fileChangesBetweenPasses();
    void failedWriteKeepsOldFile();
    void permissionsKept();
    void symlinkSavedThrough();

private:
    // Builds a path in the shared folder without creating anything. Names are plain ASCII
    // literals.
    QString Name(const char* n) const { return m_dir.filePath(QString::fromLatin1(n)); }
    // Lives as long as the test object and deletes its contents at the end. Names are reused
    // between rows, which works because WriteAll truncates an existing file.
    QTemporaryDir m_dir;
};

// Rows are grouped around the limits of well-formed UTF-8: the ends of each length, the surrogate
// gap, the upper limit of Unicode, and sequences that break off.
void TestTextFile::utf8Validation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("long ASCII") << QByteArray("int main() { return 0; }\n") << true;
    // QByteArrayLiteral takes its size from the literal. The QByteArray constructor for a plain
    // string would stop at the NUL and test just "a".
    QTest::newRow("NUL is a character") << QByteArrayLiteral("a\0b") << true;
    QTest::newRow("two, three, four bytes")
        << QByteArray("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80") << true;
    // In order: U+0080, U+07FF, U+0800, U+FFFF, U+10000 and U+10FFFF, the first and last
    // characters of the two-, three- and four-byte forms.
    QTest::newRow("smallest and largest forms")
        << QByteArray("\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF")
        << true;
    // ED 9F BF is U+D7FF. One step further, ED A0 80 would be U+D800, which a later row expects to
    // be refused.
    QTest::newRow("last before surrogates") << QByteArray("\xED\x9F\xBF") << true;
    // The bad byte is the ninth, so a check that skips ASCII eight bytes at a time must still look
    // at the rest.
    QTest::newRow("high byte after eight ASCII") << QByteArray("12345678\xFF") << false;
    // C3 is the eighth byte and A4 the ninth, so the character straddles the border of two
    // eight-byte blocks.
    QTest::newRow("character across eight-byte word")
        << QByteArray("1234567\xC3\xA4xyzabcd") << true;
    // Decoded naively, C0 AF gives U+002F, the slash, which fits in one byte. Longer forms than
    // needed are invalid.
    QTest::newRow("overlong two bytes") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong C1") << QByteArray("\xC1\xBF") << false;
    // E0 9F BF would give U+07FF, which has a two-byte form; after E0 the second byte must be at
    // least A0.
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x9F\xBF") << false;
    // F0 8F BF BF would give U+FFFF, which needs three bytes.
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false;
    // F4 90 80 80 would give U+110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("F5 lead byte") << QByteArray("\xF5\x80\x80\x80") << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
    QTest::newRow("missing continuation") << QByteArray("\xC3z") << false;
    QTest::newRow("bad third byte") << QByteArray("\xE2\x82z") << false;
    // E2 announces three bytes but the data ends after two, so a reader working in pieces can
    // settle this one at the end of the file at the earliest.
    QTest::newRow("cut off at the end") << QByteArray("abc\xE2\x82") << false;
    QTest::newRow("FE and FF") << QByteArray("\xFE\xFF") << false;
}

void TestTextFile::utf8Validation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(IsValidUtf8Bytes(bytes.constData(), bytes.size()), valid);

    // The file detector validates the same bytes when they arrive one at a time.
    const QString name = Name("validate.txt");
    WriteAll(name, bytes);
    TJexTextFormat format;
    QString error;
    // The last argument is the piece size. With one byte per piece, the validator has to carry its
    // state from piece to piece through each multi-byte character.
    QVERIFY(ReadTextFile(
        name, [](const char*, qsizetype) { return true; }, format, nullptr, error, 1));
    // Asks whether the result is Utf8, not which encoding it is otherwise: FE FF, for example, is
    // the byte order mark of big-endian UTF-16.
    QCOMPARE(format.Encoding == TJexEncoding::Utf8, valid);
}

// Columns: the bytes on disk, the format expected from detection, the UTF-8 text handed to the
// caller, and the bytes expected when that text is saved in that format. The last differs from the
// first where saving normalises line breaks or adds a final one.
void TestTextFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TJexTextFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");

    const auto utf8 = TJexEncoding::Utf8;
    const auto cp1252 = TJexEncoding::Windows1252;
    QTest::newRow("LF only") << QByteArray("a\nb\n") << Format(sffUnix, utf8) << QByteArray("a\nb")
                             << QByteArray("a\nb\n");
    QTest::newRow("CR only") << QByteArray("a\rb\r") << Format(sffMac, utf8) << QByteArray("a\nb")
                             << QByteArray("a\rb\r");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Format(sffDos, utf8) << QByteArray("a\nb")
                           << QByteArray("a\r\nb\r\n");
    // The sequence d CR CR LF e is a lone CR followed by one CR LF, so there is one empty line
    // between d and e, not two.
    QTest::newRow("mixed breaks become DOS")
        << QByteArray("a\r\nb\nc\rd\r\r\ne") << Format(sffDos, utf8)
        << QByteArray("a\nb\nc\nd\n\ne") << QByteArray("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    // The text is the same as for "a\nb\n", so the missing final break cannot be restored; saving
    // adds it.
    QTest::newRow("LF without final break") << QByteArray("a\nb") << Format(sffUnix, utf8)
                                            << QByteArray("a\nb") << QByteArray("a\nb\n");
    // Without any break there is nothing to detect, and DOS is the default.
    QTest::newRow("one line without break is DOS")
        << QByteArray("abc") << Format(sffDos, utf8) << QByteArray("abc") << QByteArray("abc\r\n");
    QTest::newRow("empty") << QByteArray() << Format(sffDos, utf8) << QByteArray() << QByteArray();
    // Two breaks make two lines, "a" and an empty one. Just the last break is dropped from the
    // text, so "a\n" remains and saving restores both.
    QTest::newRow("a CR LF CR LF") << QByteArray("a\r\n\r\n") << Format(sffDos, utf8)
                                   << QByteArray("a\n") << QByteArray("a\r\n\r\n");
    // The final break belongs to the last line: a file of one break holds one empty line,
    // which the control cannot tell from an empty document, so it is saved as an empty file.
    QTest::newRow("only LF") << QByteArray("\n") << Format(sffUnix, utf8) << QByteArray()
                             << QByteArray();
    QTest::newRow("only CR LF") << QByteArray("\r\n") << Format(sffDos, utf8) << QByteArray()
                                << QByteArray();
    QTest::newRow("two LF") << QByteArray("\n\n") << Format(sffUnix, utf8) << QByteArray("\n")
                            << QByteArray("\n\n");
    QTest::newRow("empty last line kept") << QByteArray("a\rb\r\r") << Format(sffMac, utf8)
                                          << QByteArray("a\nb\n") << QByteArray("a\rb\r\r");
    // The first CR stands alone and the second belongs to the LF. The two kinds of break count as
    // mixed, so the lone CR comes back as CR LF.
    QTest::newRow("CR LF after lone CR at the end") << QByteArray("a\r\r\n") << Format(sffDos, utf8)
                                                    << QByteArray("a\n") << QByteArray("a\r\n\r\n");
    // The literals are split before the "e" because a hex escape swallows every hex digit that
    // follows it.
    QTest::newRow("UTF-8 CR LF across pieces")
        << QByteArray("Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC\r\n\xF0\x9F\x98\x80 x\r\n")
        << Format(sffDos, utf8)
        << QByteArray("Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC\n\xF0\x9F\x98\x80 x")
        << QByteArray("Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC\r\n\xF0\x9F\x98\x80 x\r\n");
    // Byte 80 is the euro sign. The five bytes without an assigned character map to the control
    // characters of the same number, such as 81 to U+0081, so that saving can return them
    // unchanged.
    QTest::newRow("Windows-1252 umlauts and unassigned bytes")
        << QByteArray("\xC4\xF6\xFC\xDF \x80 \x81\x8D\x8F\x90\x9D\r\n") << Format(sffDos, cp1252)
        << QByteArray("\xC3\x84\xC3\xB6\xC3\xBC\xC3\x9F \xE2\x82\xAC "
                      "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D")
        << QByteArray("\xC4\xF6\xFC\xDF \x80 \x81\x8D\x8F\x90\x9D\r\n");
    QTest::newRow("invalid UTF-8 is Windows-1252")
        << QByteArray("caf\xE9\n") << Format(sffUnix, cp1252) << QByteArray("caf\xC3\xA9")
        << QByteArray("caf\xE9\n");
    // C0 AF is refused as UTF-8, so the bytes are read singly as U+00C0 and U+00AF and survive
    // saving.
    QTest::newRow("overlong UTF-8 is Windows-1252")
        << QByteArray("\xC0\xAF\n") << Format(sffUnix, cp1252) << QByteArray("\xC3\x80\xC2\xAF")
        << QByteArray("\xC0\xAF\n");
    // The mark is taken off the text and remembered in the encoding, which puts it back on saving.
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF\xC3\xA4\n") << Format(sffUnix, TJexEncoding::Utf8Bom)
        << QByteArray("\xC3\xA4") << QByteArray("\xEF\xBB\xBF\xC3\xA4\n");
    // E9 before a line feed is invalid, so the mark loses its meaning: its three bytes become
    // ordinary characters of the text and are written back as such.
    QTest::newRow("BOM before invalid UTF-8 is Windows-1252")
        << QByteArray("\xEF\xBB\xBF\xE9\n") << Format(sffUnix, cp1252)
        << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9") << QByteArray("\xEF\xBB\xBF\xE9\n");
    // U+1F600 is the surrogate pair D83D DE00, stored low byte first as 3D D8 00 DE. In the text
    // it must become one four-byte character, not two three-byte ones.
    QTest::newRow("UTF-16 LE with non-BMP character")
        << QByteArrayLiteral("\xFF\xFE"
                             "a\0\x3D\xD8\x00\xDE\r\0\n\0")
        << Format(sffDos, TJexEncoding::Utf16LE) << QByteArray("a\xF0\x9F\x98\x80")
        << QByteArrayLiteral("\xFF\xFE"
                             "a\0\x3D\xD8\x00\xDE\r\0\n\0");
    QTest::newRow("UTF-16 BE with non-BMP character")
        << QByteArrayLiteral("\xFE\xFF\0a\xD8\x3D\xDE\x00\0\n\0\xE4\0\n")
        << Format(sffUnix, TJexEncoding::Utf16BE) << QByteArray("a\xF0\x9F\x98\x80\n\xC3\xA4")
        << QByteArrayLiteral("\xFE\xFF\0a\xD8\x3D\xDE\x00\0\n\0\xE4\0\n");
    // D800, DC00 and D801 have no partner here, so each becomes a three-byte sequence that strict
    // UTF-8 forbids. This keeps them distinct, and saving returns the same units, plus the final
    // break.
    QTest::newRow("UTF-16 lone surrogates come back")
        << QByteArrayLiteral("\xFF\xFE\x00\xD8"
                             "A\0\x00\xDC\n\0\x01\xD8")
        << Format(sffUnix, TJexEncoding::Utf16LE)
        << QByteArray("\xED\xA0\x80"
                      "A\xED\xB0\x80\n\xED\xA0\x81")
        << QByteArrayLiteral("\xFF\xFE\x00\xD8"
                             "A\0\x00\xDC\n\0\x01\xD8\n\0");
    // Unlike the empty UTF-8 file, an empty UTF-16 document keeps its two-byte mark when saved.
    QTest::newRow("UTF-16 BOM alone")
        << QByteArray("\xFF\xFE") << Format(sffDos, TJexEncoding::Utf16LE) << QByteArray()
        << QByteArray("\xFF\xFE");
    // Five bytes cannot be whole two-byte units, so FF FE is read as two ordinary characters.
    QTest::newRow("odd byte count is not UTF-16") << QByteArray("\xFF\xFE"
                                                                "ABC")
                                                  << Format(sffDos, cp1252)
                                                  << QByteArray("\xC3\xBF\xC3\xBE"
                                                                "ABC")
                                                  << QByteArray("\xFF\xFE"
                                                                "ABC\r\n");
    // A NUL marks the content as binary: breaks stay as they are in the text, and saving adds no
    // final one. DOS is still reported, but not applied.
    QTest::newRow("NUL bytes keep mixed breaks")
        << QByteArrayLiteral("a\0b\r\nc\nd\re\0") << Format(sffDos, utf8, true)
        << QByteArrayLiteral("a\0b\r\nc\nd\re\0") << QByteArrayLiteral("a\0b\r\nc\nd\re\0");
    QTest::newRow("binary Windows-1252 file")
        << QByteArrayLiteral("\0\xFF\r\x80\x81\r\r\n") << Format(sffDos, cp1252, true)
        << QByteArrayLiteral("\0\xC3\xBF\r\xE2\x82\xAC\xC2\x81\r\r\n")
        << QByteArrayLiteral("\0\xFF\r\x80\x81\r\r\n");
    // What counts is a NUL unit, not a zero byte: the "a" in the earlier UTF-16 rows also has a
    // zero byte, yet those formats do not keep their breaks.
    QTest::newRow("UTF-16 with NUL unit")
        << QByteArrayLiteral("\xFF\xFE\0\0\r\0") << Format(sffMac, TJexEncoding::Utf16LE, true)
        << QByteArrayLiteral("\0\r") << QByteArrayLiteral("\xFF\xFE\0\0\r\0");
}

// Every file goes through the in-memory and the file routines, the latter with pieces so small
// that each character and line break is cut somewhere.
void TestTextFile::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(TJexTextFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);

    TJexTextFormat detected;
    QCOMPARE(DecodeText(file, detected), text);
    // Compared as text, so a failure names the break style and encoding of both sides.
    QCOMPARE(Describe(detected), Describe(format));

    const QString name = Name("in.txt");
    WriteAll(name, file);
    // Lone surrogates make the text invalid as strict UTF-8 even when delivered whole, so the
    // check of single pieces is switched off for them.
    const bool wholeCharacters = IsValidUtf8Bytes(text.constData(), text.size());
    for (const qsizetype chunk :
         {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5), kTextFileChunkSize}) {
        QByteArray received;
        TJexTextFormat read;
        // Starts at a value no file can have, so a size that is not set is noticed even for the
        // empty file.
        qint64 size = -1;
        QString error;
        const bool ok = ReadTextFile(
            name,
            [&](const char* data, qsizetype length) {
                // A piece must be non-empty and must not end inside a character. A QVERIFY cannot
                // stand in a lambda that returns bool, so a marker is added that spoils the
                // comparison below. For an empty text the sink must not be called at all.
                if (length <= 0 || (wholeCharacters && !IsValidUtf8Bytes(data, length)))
                    received += "<bad piece>";
                received.append(data, length);
                return true;
            },
            read, &size, error, chunk);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(received, text);
        QCOMPARE(Describe(read), Describe(format));
        // The size counts bytes on disk, including the mark and original breaks: 2 for a lone
        // UTF-16 mark, whose text is empty.
        QCOMPARE(size, file.size());
    }

    // Starts at the wrong answer, so EncodeText must set it for the check to pass.
    bool representable = false;
    QCOMPARE(EncodeText(text, format, &representable), written);
    QVERIFY(representable);
    for (const qsizetype chunk : {qsizetype(1), qsizetype(3), kTextFileChunkSize}) {
        // A fresh copy for each run, because WriteTextFile may change the format it is given.
        TJexTextFormat target = format;
        QString error;
        // Starts at true so that the check below proves it was cleared.
        bool fellBack = true;
        QVERIFY2(WriteTextFile(Name("out.txt"), text.constData(), text.size(), target, error,
                               &fellBack, chunk),
                 qPrintable(error));
        QCOMPARE(ReadAll(Name("out.txt")), written);
        QVERIFY(!fellBack);
        QCOMPARE(Describe(target), Describe(format));
    }
}

void TestTextFile::encodingFallback_data()
{
    QTest::addColumn<TJexEncoding>("encoding");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("fellBack");
    const auto cp1252 = TJexEncoding::Windows1252;
    QTest::newRow("euro sign fits Windows-1252")
        << cp1252 << QByteArray("1 \xE2\x82\xAC") << QByteArray("1 \x80\r\n") << false;
    QTest::newRow("unassigned byte fits Windows-1252")
        << cp1252 << QByteArray("\xC2\x81") << QByteArray("\x81\r\n") << false;
    // U+0101 has no Windows-1252 byte, so the whole text goes out as UTF-8. The first character,
    // which would fit as E4, is therefore written as C3 A4 too.
    QTest::newRow("a with macron does not fit")
        << cp1252 << QByteArray("\xC3\xA4 \xC4\x81") << QByteArray("\xC3\xA4 \xC4\x81\r\n") << true;
    // Byte 80 already stands for the euro sign, so U+0080 has no byte of its own, unlike U+0081 in
    // the row above.
    QTest::newRow("C1 control U+0080 does not fit")
        << cp1252 << QByteArray("\xC2\x80") << QByteArray("\xC2\x80\r\n") << true;
    // FF is not part of any UTF-8 character, so there is nothing to convert. The fallback writes
    // the bytes unchanged, without a UTF-16 mark.
    QTest::newRow("UTF-16 cannot hold broken UTF-8")
        << TJexEncoding::Utf16LE << QByteArray("a\xFF") << QByteArray("a\xFF\r\n") << true;
}

void TestTextFile::encodingFallback()
{
    QFETCH(TJexEncoding, encoding);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    QFETCH(bool, fellBack);

    bool representable = true;
    QCOMPARE(EncodeText(text, Format(sffDos, encoding), &representable), written);
    QCOMPARE(representable, !fellBack);

    // A folder of its own, so that the listing at the end shows any temporary file left beside the
    // saved one.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("fallback.txt"));
    WriteAll(name, "old");
    TJexTextFormat format = Format(sffDos, encoding);
    QString error;
    // Starts at the opposite of the expected value, so the check fails if the flag is left
    // untouched.
    bool reported = !fellBack;
    QVERIFY2(WriteTextFile(name, text.constData(), text.size(), format, error, &reported, 1),
             qPrintable(error));
    QCOMPARE(ReadAll(name), written);
    QCOMPARE(reported, fellBack);
    // The format is updated to the encoding really written, so the caller's record matches the
    // file after a fallback.
    QCOMPARE(format.Encoding, fellBack ? TJexEncoding::Utf8 : encoding);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("fallback.txt")});
}

void TestTextFile::unreadableFiles()
{
    const auto ignore = [](const char*, qsizetype) { return true; };
    TJexTextFormat format;
    QString error;

    const QString missing = Name("missing.txt");
    // Opening the same file directly yields the system's message for the comparison, so the test
    // does not depend on its wording or language.
    QFile probe(missing);
    QVERIFY(!probe.open(QIODevice::ReadOnly));
    QVERIFY(!ReadTextFile(missing, ignore, format, nullptr, error));
    QCOMPARE(error, probe.errorString());

    error.clear();
    // A folder must be refused with some message; its wording is left open.
    QVERIFY(!ReadTextFile(m_dir.path(), ignore, format, nullptr, error));
    QVERIFY(!error.isEmpty());

    // A device never ends and a pipe blocks until a writer comes: both are refused.
    const QString fifo = Name("fifo");
    // If the reader opened this pipe in the usual blocking way, the test would hang here, since
    // nothing writes to it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& special : {QStringLiteral("/dev/zero"), fifo}) {
        error.clear();
        QVERIFY(!ReadTextFile(special, ignore, format, nullptr, error));
        QVERIFY(!error.isEmpty());
    }

    if (!IsRoot()) {
        const QString locked = Name("locked.txt");
        WriteAll(locked, "secret");
        // Leaves the owner with write permission alone, so opening for reading is refused.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        QFile lockedProbe(locked);
        QVERIFY(!lockedProbe.open(QIODevice::ReadOnly));
        QVERIFY(!ReadTextFile(locked, ignore, format, nullptr, error));
        QCOMPARE(error, lockedProbe.errorString());
    }
}

void TestTextFile::sinkCancels()
{
    const QString name = Name("cancel.txt");
    WriteAll(name, "line 1\r\nline 2\r\nline 3\r\n");
    int calls = 0;
    TJexTextFormat format;
    QString error;
    // The sink accepts the first piece and refuses the second. The file has 24 bytes and pieces
    // are at most 4, so more would follow; exactly two calls show that reading stops at once.
    QVERIFY(!ReadTextFile(
        name, [&calls](const char*, qsizetype) { return ++calls < 2; }, format, nullptr, error, 4));
    QCOMPARE(calls, 2);
    QCOMPARE(error, QStringLiteral("Abgebrochen"));
}

void TestTextFile::fileChangesBetweenPasses_data()
{
    QTest::addColumn<bool>("grow");
    QTest::newRow("file grows") << true;
    QTest::newRow("file shrinks") << false;
}

// The sink runs in the second pass, so it can change the file that is being read.
void TestTextFile::fileChangesBetweenPasses()
{
    QFETCH(bool, grow);
    const QString name = Name("moving.txt");
    // With pieces of 16 bytes, 200 bytes leave most of the file unread when the first piece
    // arrives.
    const QByteArray original(200, 'x');
    WriteAll(name, original);
    bool changed = false;
    QByteArray received;
    TJexTextFormat format;
    QString error;
    const bool ok = ReadTextFile(
        name,
        [&](const char* data, qsizetype length) {
            received.append(data, length);
            // Changes the file once, on the first piece. The QFile closes at the end of this
            // block, so the change is in place before reading goes on.
            if (!changed) {
                changed = true;
                QFile f(name);
                if (grow) {
                    f.open(QIODevice::Append);
                    f.write(QByteArray(1000, 'y'));
                } else {
                    f.resize(10);
                }
            }
            return true;
        },
        format, nullptr, error, 16);
    QVERIFY(changed);
    // Both directions must end in an error. Pieces were already delivered by then, so a caller may
    // keep them just when the read returns true.
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    // Even when the file grew to 1200 bytes, no more than the 200 of the first pass may reach the
    // sink.
    QVERIFY(received.size() <= original.size());
}

void TestTextFile::failedWriteKeepsOldFile()
{
    const QByteArray text(10000, 'z');
    TJexTextFormat format;
    QString error;

    // The missing parent folder is an error; it must not be created on the way.
    QVERIFY(
        !WriteTextFile(Name("no-such-folder/a.txt"), text.constData(), text.size(), format, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(Name("no-such-folder")));

    // A file-size limit makes the write fail half-way, even for root.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("old.txt"));
    WriteAll(name, "old content\n");
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Lowers the soft limit and leaves the hard one, so that the process may raise it again
    // afterwards.
    rlimit small = saved;
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    error.clear();
    const bool ok =
        WriteTextFile(name, text.constData(), text.size(), format, error, nullptr, 1000);
    // Limit and handler are restored before any check, because a failing QVERIFY leaves the
    // function and later tests would run under the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!ok);
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(ReadAll(name), QByteArray("old content\n"));
    // Nothing but the old file may remain, so a partly written temporary file must be removed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});

    if (!IsRoot()) {
        // The folder can be read and entered, but no file in it can be created or replaced. The
        // old file itself is still writable, so this also shows that saving does not overwrite it
        // in place.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        error.clear();
        QVERIFY(!WriteTextFile(name, text.constData(), text.size(), format, error));
        // QTemporaryDir needs write permission to delete the folder's contents.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadAll(name), QByteArray("old content\n"));
    }
}

void TestTextFile::permissionsKept()
{
    using P = QFileDevice;
    // In octal 600, 755 and 660. The last has group write, which a usual umask of 022 removes from
    // a new file, so the mode must be carried over explicitly.
    const QList<QFileDevice::Permissions> cases = {
        P::ReadOwner | P::WriteOwner,
        P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther |
            P::ExeOther,
        P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup};
    const QString name = Name("script.sh");
    for (const QFileDevice::Permissions permissions : cases) {
        WriteAll(name, "echo old\n");
        QVERIFY(QFile::setPermissions(name, permissions));
        TJexTextFormat format = Format(sffUnix, TJexEncoding::Utf8);
        QString error;
        QVERIFY2(WriteTextFile(name, "echo new", 8, format, error), qPrintable(error));
        QCOMPARE(ReadAll(name), QByteArray("echo new\n"));
        // Qt also reports the rights of the current user in the User flags. They are masked out
        // because the cases name owner, group and others.
        QCOMPARE(QFile::permissions(name) & ~(P::ReadUser | P::WriteUser | P::ExeUser),
                 permissions);
    }
}

void TestTextFile::symlinkSavedThrough()
{
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("real")));
    const QString target = Name("real/target.txt");
    WriteAll(target, "old\r\n");
    const QString link = Name("link.txt");
    // The link holds a relative path, which counts from the folder of the link, not from the
    // working directory of the test.
    QCOMPARE(::symlink("real/target.txt", QFile::encodeName(link).constData()), 0);

    TJexTextFormat format;
    QString error;
    QVERIFY2(WriteTextFile(link, "new", 3, format, error), qPrintable(error));
    // Replacing the file under the name of the link would turn the link into a plain file and
    // leave the target old. The save must go to the target instead.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    QCOMPARE(ReadAll(target), QByteArray("new\r\n"));
}

// Runs with a QCoreApplication, so no display is needed. The include below supplies the moc code
// for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_uTextFile.moc"
