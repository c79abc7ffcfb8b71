// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"
#include "core/macros/TSynMacro.h"
#include "core/macros/uJexMacroFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only if the file opens and takes every byte. The length comes from the QByteArray, so NUL
// bytes inside the content are written too.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, which fails a comparison with non-empty content
// just as wrong bytes would.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace {
// The program's command table, for naming user commands.
const TJexKeyCommands& Commands()
{
    // Built on the first call and kept until the program ends, so it outlives the macros that the
    // tests create with it.
    static const TJexKeyCommands table;
    return table;
}
} // namespace

// Each test works in a temporary directory of its own. Qt Test runs brokenFiles once for each row
// that brokenFiles_data adds.
class tst_uJexMacroFiles : public QObject
{
    Q_OBJECT

private slots:
    void saveAndLoad();
    void brokenFiles_data();
    void brokenFiles();
    void hugeFile();
};

void tst_uJexMacroFiles::saveAndLoad()
{
    QTemporaryDir dir;
    TSynMacro macro(Commands());
    macro.SetName(QStringLiteral("Größe"));
    // Bare commands are enough for ReadString; the "macro", "begin" and "end" lines appear when
    // the macro is written.
    macro.ReadString(QStringLiteral("ecChar \u00fc\n  ecString 'it''s'\n  actFileNew 2"));
    // The test does not create "sub" itself, so the directory has to come into being on the way to
    // a successful save.
    const QString path = MacroFileName(dir.filePath(QStringLiteral("sub")), macro.Name());
    QCOMPARE(path, dir.filePath(QStringLiteral("sub/Größe.macro")));

    QString error;
    QVERIFY2(SaveMacroFile(path, macro, error), qPrintable(error));
    // The file is UTF-8 with CR LF after every line, the last included. The literal is split
    // before "e" because a hex escape takes in all hex digits that follow it.
    QCOMPARE(ReadFile(path), QByteArray("macro Gr\xc3\xb6\xc3\x9f"
                                        "e\r\nbegin\r\n  ecChar \xc3\xbc\r\n"
                                        "  ecString 'it''s'\r\n  actFileNew 2\r\nend\r\n"));

    TSynMacro loaded(Commands());
    QVERIFY2(LoadMacroFile(path, loaded, error), qPrintable(error));
    QCOMPARE(loaded.Name(), macro.Name()); // from the file name
    QCOMPARE(loaded.GetAsString(), macro.GetAsString());

    // A byte order mark written by another editor is no fault.
    const QString withMark = dir.filePath(QStringLiteral("mark.macro"));
    // Loading into a macro that already has events must replace them: one event is left, not one
    // more than before.
    QVERIFY(WriteFile(withMark, "\xef\xbb\xbfmacro mark\r\nbegin\r\n  ecUp\r\nend\r\n"));
    QVERIFY2(LoadMacroFile(withMark, loaded, error), qPrintable(error));
    QCOMPARE(loaded.Name(), QStringLiteral("mark"));
    QCOMPARE(loaded.EventCount(), 1);

    // A save that cannot happen leaves the message and the old file.
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("file")), "x"));
    // "file" is a plain file, so no directory of that name can be made and the save has to fail.
    QVERIFY(!SaveMacroFile(dir.filePath(QStringLiteral("file/m.macro")), macro, error));
    QVERIFY2(error.contains(QStringLiteral("file/m.macro")), qPrintable(error));
}

// Each broken file is refused with a message naming the file and the fault; the macro in
// memory stays as it was.
void tst_uJexMacroFiles::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // The length is given because a QByteArray built from a bare literal would end at the first
    // NUL.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << "keine UTF-8-Textdatei";
    // Every byte here is valid UTF-8; the NUL alone makes the file count as not being text.
    QTest::newRow("NUL in text") << QByteArray("macro x\r\nbegin\r\n  ecDown\0\r\nend\r\n", 32)
                                 << "keine UTF-8-Textdatei";
    // In UTF-8 the byte E4 opens a three-byte sequence, which the quote after it cannot continue.
    QTest::newRow("Latin-1") << QByteArray("macro x\r\nbegin\r\n  ecString '\xe4'\r\nend\r\n")
                             << "keine UTF-8-Textdatei";
    // The doubled quote stands for a quote within the string, so the string is still open at the
    // end of the file.
    QTest::newRow("half-written string") << QByteArray("macro x\r\nbegin\r\n  ecString 'it''")
                                         << "Zeile 3: Zeichenkette ohne schließendes Hochkomma";
    QTest::newRow("half-written macro") << QByteArray("macro x\r\nbegin\r\n  ecDown 3\r\n  ec")
                                        << "Zeile 4: unbekannter Befehl \"ec\"";
    // A file cut off exactly between two lines has only good commands, so the missing "end" is the
    // one sign of the loss.
    QTest::newRow("no end") << QByteArray("macro x\r\nbegin\r\n  ecDown 3\r\n") << "\"end\" fehlt";
    QTest::newRow("unknown command") << QByteArray("macro x\r\nbegin\r\n  ecFly\r\nend\r\n")
                                     << "Zeile 3: unbekannter Befehl \"ecFly\"";
}

void tst_uJexMacroFiles::brokenFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.macro"));
    QVERIFY(WriteFile(path, content));
    TSynMacro macro(Commands());
    // A name other than the file's shows whether a failed load has already taken over the name
    // "broken".
    macro.SetName(QStringLiteral("old"));
    macro.ReadString(QStringLiteral("ecUp 2"));

    QString error;
    QVERIFY(!LoadMacroFile(path, macro, error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(macro.Name(), QStringLiteral("old"));
    QCOMPARE(macro.GetAsString(), QStringLiteral("macro old\r\nbegin\r\n  ecUp 2\r\nend"));
}

void tst_uJexMacroFiles::hugeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.macro"));
    {
        // The inner block closes the file before LoadMacroFile opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("macro huge\r\nbegin\r\n"));
        QVERIFY(file.resize(kMaxMacroFileSize + 1)); // sparse: no 16 MB written
    }
    TSynMacro macro(Commands());
    macro.ReadString(QStringLiteral("ecUp"));
    QString error;
    QVERIFY(!LoadMacroFile(path, macro, error));
    // The zero bytes that fill the file would be refused as well, so the message is checked to
    // show that the size was the reason.
    QVERIFY2(error.contains(QStringLiteral("größer als 16 MB")), qPrintable(error));
    QCOMPARE(macro.EventCount(), 1);

    QVERIFY(!LoadMacroFile(dir.filePath(QStringLiteral("missing.macro")), macro, error));
    QVERIFY2(error.contains(QStringLiteral("missing.macro")), qPrintable(error));
    QCOMPARE(macro.EventCount(), 1);
}

QTEST_GUILESS_MAIN(tst_uJexMacroFiles)
#include "tst_uJexMacroFiles.moc"
