// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the error report tells about the machine: the system, the processor and the screen.
// Core knows no screen, so the caller fills in the screen values (QScreen) itself.
struct TSystemInfo
{
    QString ProductName;  // the distribution, e.g. "Debian GNU/Linux 12 (bookworm)"
    QString ProductType;  // the kernel type, e.g. "linux"
    int MajorVersion = 0; // kernel version numbers: 6.1.0 gives 6, 1 and build 0
    int MinorVersion = 0;
    int Build = 0;
    QString KernelVersion; // the kernel's full release text, e.g. "6.1.0-18-amd64"

    QString CpuVendor;
    QString CpuName;
    int CpuMHz = 0; // 0 when not known
    bool HasMmx = false;

    int ScreenWidth = 0; // 0: unknown, the display line is left out
    int ScreenHeight = 0;
    int ScreenDepth = 0; // bits per pixel
};

// The system and processor data of this machine (QSysInfo, /proc/cpuinfo); screen values 0.
TSystemInfo CollectSystemInfo();
// Sets the version numbers and KernelVersion from a release text such as "6.1.0-18-amd64";
// numbers that are missing stay 0.
void ParseKernelVersion(const QString& release, TSystemInfo& info);
// Sets the processor fields from the text of /proc/cpuinfo (its first processor). Fields the
// text does not have are left as they are.
void ParseCpuInfo(const QByteArray& text, TSystemInfo& info);

// The report's system lines: "System   : ...", "Processor: ..." and, when the screen size is
// known, "Display  : ...". Without the block delimiter.
QStringList SystemInfoLines(const TSystemInfo& info);
