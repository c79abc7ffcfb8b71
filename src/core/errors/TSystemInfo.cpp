// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/TSystemInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <cmath>

namespace {

// Gathers facts about the operating system and processor and formats them as report lines.
// CollectSystemInfo fills one TSystemInfo in steps: Qt's values, the kernel release, then
// /proc/cpuinfo, with fallbacks for a processor name or clock still unset after parsing. An
// unreadable file yields empty bytes, which the parser treats as nothing found. The screen fields
// are not filled here; SystemInfoLines prints the display line only if the caller has set a size.
QByteArray ReadSmallFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc and /sys report size 0; read until the end instead.
    return file.read(1 << 20);
}

} // namespace

void ParseKernelVersion(const QString& release, TSystemInfo& info)
{
    info.KernelVersion = release.trimmed();
    // The second and third numbers are optional, and a missing one has an empty capture that
    // converts to 0: "6.8.0-45-generic" gives 6, 8 and 0, and so does "6.8-rc1".
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = numbers.match(info.KernelVersion);
    info.MajorVersion = match.captured(1).toInt();
    info.MinorVersion = match.captured(2).toInt();
    info.Build = match.captured(3).toInt();
}

void ParseCpuInfo(const QByteArray& text, TSystemInfo& info)
{
    QString vendor, name, implementer, fallbackName;
    // A negative value means that no clock was found, in which case info.CpuMHz stays untouched.
    double mhz = -1;
    bool flagsSeen = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // A blank line ends the first processor's block.
        if (line.isEmpty()) {
            // Blank lines before a vendor, model name or flags line do not end the scan. A block
            // holding only other keys is therefore passed over, though its values are kept unless
            // a later block replaces them.
            if (!vendor.isEmpty() || !name.isEmpty() || flagsSeen)
                break;
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        // Only the first colon separates key and value, so the value may contain more of them.
        // Runs of blanks inside it shrink to one, which the split of the flags below relies on.
        const QString value = QString::fromUtf8(line.mid(colon + 1)).simplified();
        if (key == "vendor_id")
            vendor = value;
        else if (key == "CPU implementer")
            implementer = value;
        else if (key == "model name")
            name = value;
        else if (key == "Processor" || key == "cpu model" || key == "cpu")
            fallbackName = value;
        else if (key == "cpu MHz") {
            bool ok = false;
            const double value2 = value.toDouble(&ok);
            if (ok)
                mhz = value2;
        } else if (key == "flags" || key == "Features") {
            flagsSeen = true;
            // The list is compared word by word, so a flag such as "mmxext" does not count as
            // "mmx".
            info.HasMmx = value.split(QLatin1Char(' ')).contains(QStringLiteral("mmx"));
        }
    }
    if (!vendor.isEmpty())
        info.CpuVendor = vendor;
    else if (!implementer.isEmpty())
        info.CpuVendor = implementer;
    // Choosing after the loop lets "model name" win over the fallback keys whatever their order in
    // the text.
    if (!name.isEmpty())
        info.CpuName = name;
    else if (!fallbackName.isEmpty())
        info.CpuName = fallbackName;
    if (mhz >= 0)
        info.CpuMHz = int(std::lround(mhz));
}

TSystemInfo CollectSystemInfo()
{
    TSystemInfo info;
    info.ProductName = QSysInfo::prettyProductName();
    info.ProductType = QSysInfo::kernelType();
    ParseKernelVersion(QSysInfo::kernelVersion(), info);
    ParseCpuInfo(ReadSmallFile(QStringLiteral("/proc/cpuinfo")), info);
    // This must follow ParseCpuInfo, as only then is it known whether the text named a processor.
    if (info.CpuName.isEmpty())
        info.CpuName = QSysInfo::currentCpuArchitecture();
    if (info.CpuMHz == 0) {
        // Processors whose cpuinfo has no clock (ARM) publish it here, in kHz.
        const QByteArray khz =
            ReadSmallFile(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
        // Adding 500 rounds to the nearest MHz: 2399600 kHz become 2400. A missing file converts
        // to 0, and 500 / 1000 leaves the clock at 0.
        info.CpuMHz = int((khz.trimmed().toLongLong() + 500) / 1000);
    }
    return info;
}

// The build number is printed in hexadecimal, the other numbers in decimal: kernel 5.15.167 shows
// as "Version: 5.15, Build: a7", followed by the full release string in quotes.
QStringList SystemInfoLines(const TSystemInfo& info)
{
    QStringList lines;
    // One arg() call per line, so that a value holding "%1" cannot be substituted again.
    lines << QStringLiteral("System   : %1 %2, Version: %3.%4, Build: %5, \"%6\"")
                 .arg(info.ProductName, info.ProductType, QString::number(info.MajorVersion),
                      QString::number(info.MinorVersion), QString::number(info.Build, 16),
                      info.KernelVersion);
    // The format keeps the blank before the MMX field even when it is empty: the log trims it.
    lines << QStringLiteral("Processor: %1, %2, %3 MHz %4")
                 .arg(info.CpuVendor, info.CpuName, QString::number(info.CpuMHz),
                      info.HasMmx ? QStringLiteral("MMX") : QString());
    if (info.ScreenWidth > 0 && info.ScreenHeight > 0)
        lines << QStringLiteral("Display  : %1x%2 pixels, %3 bpp")
                     .arg(QString::number(info.ScreenWidth), QString::number(info.ScreenHeight),
                          QString::number(info.ScreenDepth));
    return lines;
}
