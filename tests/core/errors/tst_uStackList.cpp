// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/uStackList.h"

#include <QRegularExpression>
#include <QTest>

#include <dlfcn.h>

// Free functions with external linkage, so that -rdynamic builds can name them.
__attribute__((noinline)) TStackList StackHelperFrame(int skip)
{
    // With skip 0 the list is expected to begin with this helper's own frame, which captureStack()
    // looks for by name.
    TStackList list = CaptureStackList(skip);
    asm volatile(""); // keeps the call from becoming a tail call that drops this frame
    return list;
}

__attribute__((noinline)) std::pair<TStackList, TStackList> StackHelperPair()
{
    // Both captures come from one call of this function, so the frames above it are identical. The
    // two calls return to different addresses within this function, but its own frame is just what
    // skip 1 leaves out.
    std::pair<TStackList, TStackList> lists{CaptureStackList(0), CaptureStackList(1)};
    asm volatile("");
    return lists;
}

// formatFrame() checks the text conversion with fixed symbol lines, independent of how the test
// was built. The other two tests capture real stacks through the helpers above and check form and
// relation, since addresses and names differ from run to run and build to build.
class tst_uStackList : public QObject
{
    Q_OBJECT

private slots:
    void formatFrame_data();
    void formatFrame();
    void captureStack();
    void skipDropsCallerFrames();
};

void tst_uStackList::formatFrame_data()
{
    QTest::addColumn<QByteArray>("symbolLine");
    QTest::addColumn<quint64>("address");
    QTest::addColumn<QString>("expected");

    // When a symbol is present, the module and its path are dropped. The address has 12
    // hexadecimal digits and is padded to 16, because it does not fit into 32 bits.
    QTest::newRow("demangled, offset upper case, no module")
        << QByteArray("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6(_ZN7QObject5eventEP6QEvent+0x1a) "
                      "[0x7f3a5c2d1a2b]")
        << quint64(0x7f3a5c2d1a2b) << "[00007F3A5C2D1A2B] QObject::event(QEvent*) + 0x1A";
    QTest::newRow("no symbol: module base name and offset")
        << QByteArray("/lib/x86_64-linux-gnu/libc.so.6(+0x29d90) [0x7f3a5c229d90]")
        << quint64(0x7f3a5c229d90) << "[00007F3A5C229D90] libc.so.6 + 0x29D90";
    // An address that fits into 32 bits is padded to 8 digits, even in a 64-bit build: 0x401a2b
    // becomes 00401A2B.
    QTest::newRow("C symbol kept") << QByteArray("./jexeditor(main+0x2e) [0x401a2b]")
                                   << quint64(0x401a2b) << "[00401A2B] main + 0x2E";
    // The path contains a parenthesis of its own, so splitting at the first "(" would take "alt"
    // for the symbol.
    QTest::newRow("parenthesis in the folder name")
        << QByteArray("/home/u/Jex (alt)/jexeditor(+0x1234) [0x5555]") << quint64(0x5555)
        << "[00005555] jexeditor + 0x1234";
    QTest::newRow("module without parentheses") << QByteArray("/opt/jex/jexeditor [0x401a2b]")
                                                << quint64(0x401a2b) << "[00401A2B] jexeditor";
    QTest::newRow("backtrace_symbols_fd form without blank")
        << QByteArray("/opt/jex/jexeditor(_Z5Innerv+0x2c6)[0x401a2b]") << quint64(0x401a2b)
        << "[00401A2B] Inner() + 0x2C6";
    QTest::newRow("unknown module")
        << QByteArray("[0x401a2b]") << quint64(0x401a2b) << "[00401A2B]";
    // Without any symbol text the frame still has to show its address, which comes from the
    // separate argument.
    QTest::newRow("no text") << QByteArray() << quint64(0x401a2b) << "[00401A2B]";
}

void tst_uStackList::formatFrame()
{
    QFETCH(QByteArray, symbolLine);
    QFETCH(quint64, address);
    QFETCH(QString, expected);
    // The cast to quintptr below would cut off the upper half of such an address, so these rows
    // are skipped in a 32-bit build while the short ones still run.
    if (sizeof(quintptr) < 8 && address > 0xffffffffu)
        QSKIP("64-bit address on a 32-bit build");
    QCOMPARE(FormatStackFrame(symbolLine, quintptr(address)), expected);
}

void tst_uStackList::captureStack()
{
    // One second of slack lets a time stamp pass that is coarser than the clock read here.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const TStackList list = StackHelperFrame(0);
    QVERIFY(list.TimeStamp >= before && list.TimeStamp <= QDateTime::currentDateTime());
    QVERIFY(list.Lines.size() >= 3); // the helper, this test, the test runner

    // After the address comes either a name with an offset, where a demangled name may hold
    // blanks, or a lone module name without path or brackets. Both may be absent.
    static const QRegularExpression frameForm(QStringLiteral(
        "^\\[[0-9A-F]{8}([0-9A-F]{8})?\\]( \\S.* \\+ 0x[0-9A-F]+| [^/\\s\\[\\]]+)?$"));
    for (const QString& line : list.Lines) {
        QVERIFY2(frameForm.match(line).hasMatch(), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("/usr/")) && !line.contains(QStringLiteral("[0x")),
                 qPrintable(line));
    }

    // The executable's own functions have names only when it exports its symbols (-rdynamic).
    Dl_info info;
    // dladdr() can find the module and still leave dli_sname null when no exported symbol matches,
    // so both results are needed.
    const bool exported =
        dladdr(reinterpret_cast<void*>(&StackHelperFrame), &info) != 0 && info.dli_sname != nullptr;
    if (exported)
        QVERIFY2(list.Lines.first().contains(QStringLiteral("StackHelperFrame(int)")),
                 qPrintable(list.Lines.first()));
    else
        qInfo("executable not linked with -rdynamic; frame names not checked");
}

void tst_uStackList::skipDropsCallerFrames()
{
    const auto [all, skipped] = StackHelperPair();
    // Skipping one frame must remove exactly the first line and leave the rest unchanged and in
    // order.
    QCOMPARE(skipped.Lines, all.Lines.mid(1));
}

QTEST_GUILESS_MAIN(tst_uStackList)
#include "tst_uStackList.moc"
