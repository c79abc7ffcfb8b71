// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/TSystemInfo.h"

#include <QTest>

namespace {

// Two processors; only the first one counts.
const char x86CpuInfo[] = "processor\t: 0\n"
                          "vendor_id\t: GenuineIntel\n"
                          "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n"
                          "cpu MHz\t\t: 1799.512\n"
                          "flags\t\t: fpu vme de pse tsc msr mmx fxsr sse sse2\n"
                          "\n"
                          "processor\t: 1\n"
                          "vendor_id\t: OtherVendor\n"
                          "model name\t: Other\n"
                          "cpu MHz\t\t: 400.000\n"
                          "flags\t\t: fpu\n";

// The flag list holds "mmxext" but no plain "mmx", so a substring search would report MMX here by
// mistake. The clock of 3599.5 lies halfway between two whole numbers and is expected as 3600.
const char amdWithoutMmx[] = "processor\t: 0\n"
                             "vendor_id\t: AuthenticAMD\n"
                             "model name\t: AMD Ryzen 5 3600 6-Core Processor\n"
                             "cpu MHz\t\t: 3599.5\n"
                             "flags\t\t: fpu mmxext fxsr_opt\n";

// This layout has no vendor_id, model name, cpu MHz or flags line. The one value the test expects
// from it is 0x41, taken from "CPU implementer".
const char armCpuInfo[] = "processor\t: 0\n"
                          "BogoMIPS\t: 108.00\n"
                          "Features\t: fp asimd evtstrm crc32 cpuid\n"
                          "CPU implementer\t: 0x41\n"
                          "CPU architecture: 8\n"
                          "CPU part\t: 0xd0b\n";

} // namespace

// The two parsers get fixed text from data tables, so their results do not depend on the machine.
// systemLines() fills the structure by hand and checks the wording of the report, while
// thisMachine() reads the real system and can therefore check little more than that values are
// present. Qt Test runs the private slots as tests and feeds each one from the slot of the same
// name with "_data" added.
class tst_TSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void parseCpuInfo_data();
    void parseCpuInfo();
    void parseKernelVersion_data();
    void parseKernelVersion();
    void systemLines();
    void thisMachine();
};

void tst_TSystemInfo::parseCpuInfo_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mhz");
    QTest::addColumn<bool>("mmx");

    // 1799.512 must come out as 1800; cutting off the fraction would give 1799. If the second
    // processor overwrote the first, the row would fail with 400 MHz and no MMX.
    QTest::newRow("x86, first processor, MHz rounded")
        << QByteArray(x86CpuInfo) << "GenuineIntel"
        << "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz" << 1800 << true;
    QTest::newRow("mmxext alone is no MMX") << QByteArray(amdWithoutMmx) << "AuthenticAMD"
                                            << "AMD Ryzen 5 3600 6-Core Processor" << 3600 << false;
    QTest::newRow("ARM: implementer as vendor, no name, no clock")
        << QByteArray(armCpuInfo) << "0x41"
        << "" << 0 << false;
    // Empty input must leave empty texts, a zero clock and no MMX, not leftover or undefined
    // values.
    QTest::newRow("unreadable cpuinfo") << QByteArray() << ""
                                        << "" << 0 << false;
}

void tst_TSystemInfo::parseCpuInfo()
{
    QFETCH(QByteArray, text);

    // A new structure for each row keeps values of an earlier row from hiding a field the parser
    // did not set.
    TSystemInfo info;
    ParseCpuInfo(text, info);
    QTEST(info.CpuVendor, "vendor");
    QTEST(info.CpuName, "name");
    QTEST(info.CpuMHz, "mhz");
    QTEST(info.HasMmx, "mmx");
}

void tst_TSystemInfo::parseKernelVersion_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");

    // The build is the third dotted number, here 0; the 18 after the dash must not be taken for
    // it.
    QTest::newRow("Debian") << "6.1.0-18-amd64" << 6 << 1 << 0;
    // The fourth number, 1, is dropped from the parsed fields and survives only in the kept
    // release text.
    QTest::newRow("four numbers") << "5.15.133.1-microsoft-standard-WSL2" << 5 << 15 << 133;
    QTest::newRow("two numbers") << "6.8" << 6 << 8 << 0;
    QTest::newRow("not a version") << "unknown" << 0 << 0 << 0;
}

void tst_TSystemInfo::parseKernelVersion()
{
    QFETCH(QString, release);

    TSystemInfo info;
    ParseKernelVersion(release, info);
    QTEST(info.MajorVersion, "major");
    QTEST(info.MinorVersion, "minor");
    QTEST(info.Build, "build");
    // The release text is kept whole even when no number can be read from it, as in the row
    // "unknown".
    QCOMPARE(info.KernelVersion, release);
}

void tst_TSystemInfo::systemLines()
{
    TSystemInfo info;
    info.ProductName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    info.ProductType = QStringLiteral("linux");
    // The expected report shows the build in hexadecimal: 133 is 8 * 16 + 5, so it reads "Build:
    // 85". Version shows just the first two numbers, 5.15.
    ParseKernelVersion(QStringLiteral("5.15.133.1-%1"), info);
    info.CpuVendor = QStringLiteral("GenuineIntel");
    info.CpuName = QStringLiteral("Intel(R) Core(TM) i5");
    info.CpuMHz = 1800;

    // The kernel text holds "%1" on purpose: it must come out unchanged.
    QCOMPARE(SystemInfoLines(info),
             QStringList({"System   : Debian GNU/Linux 12 (bookworm) linux, Version: 5.15, "
                          "Build: 85, \"5.15.133.1-%1\"",
                          "Processor: GenuineIntel, Intel(R) Core(TM) i5, 1800 MHz "}));

    // Without MMX the processor line ends in a blank after "MHz", as compared above; with it,
    // "MMX" follows that same blank.
    info.HasMmx = true;
    // The display line depends on the screen fields: the report had two lines while they were
    // unset and has three now.
    info.ScreenWidth = 1920;
    info.ScreenHeight = 1080;
    info.ScreenDepth = 24;
    const QStringList lines = SystemInfoLines(info);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1), "Processor: GenuineIntel, Intel(R) Core(TM) i5, 1800 MHz MMX");
    QCOMPARE(lines.at(2), "Display  : 1920x1080 pixels, 24 bpp");
}

void tst_TSystemInfo::thisMachine()
{
    const TSystemInfo info = CollectSystemInfo();
    QCOMPARE(info.ProductType, QStringLiteral("linux"));
    QVERIFY(info.MajorVersion > 0);
    QVERIFY(!info.KernelVersion.isEmpty());
    QVERIFY(!info.CpuName.isEmpty());
    // The test runs without a GUI application, so no screen size is expected, and the report must
    // stop after the system and processor lines.
    QCOMPARE(info.ScreenWidth, 0);
    QCOMPARE(SystemInfoLines(info).size(), 2);
}

QTEST_GUILESS_MAIN(tst_TSystemInfo)
#include "tst_TSystemInfo.moc"
