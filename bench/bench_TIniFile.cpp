// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is read and written whole at start, at exit and when options are
// confirmed; these measure a file of the size a full configuration reaches (every language
// section with its colours and filters).
#include "core/settings/TIniFile.h"
#include "core/settings/uJexSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Times the settings file class and the option and session functions built on it, using files
// generated in a temporary directory for each benchmark. MakeSettingsFile writes many sections
// with equal numbers of keys, while MakeNumberedListFile writes two long lists with a Count entry.
// Where TIniFile is constructed inside the loop, opening the file is part of the time;
// BM_IniReadAllKeys opens it beforehand and times the lookups alone.
QString MakeSettingsFile(const QTemporaryDir& dir, int sections, int keysPerSection)
{
    const QString name = dir.filePath(QStringLiteral("jexeditor.ini"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    for (int s = 0; s < sections; ++s) {
        f.write(QStringLiteral("[Language%1]\n").arg(s).toUtf8());
        for (int k = 0; k < keysPerSection; ++k)
            f.write(QStringLiteral("Attribute%1.Foreground=%2\n").arg(k).arg(k * 977).toUtf8());
    }
    return name;
}

// The argument is the number of sections, each with 40 keys: 50 sections make 2,000 keys, 500 make
// 20,000.
void BM_IniLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = MakeSettingsFile(dir, static_cast<int>(state.range(0)), 40);
    for (auto _ : state) {
        TIniFile ini(name);
        benchmark::DoNotOptimize(ini.ReadSections().size());
    }
}
BENCHMARK(BM_IniLoad)->Arg(50)->Arg(200)->Arg(500);

void BM_IniReadAllKeys(benchmark::State& state)
{
    // The loops below use the same 50 and 40, so one iteration asks for each of the 2,000 keys
    // once.
    QTemporaryDir dir;
    const QString name = MakeSettingsFile(dir, 50, 40);
    const TIniFile ini(name);
    for (auto _ : state) {
        int sum = 0;
        // The names are asked for in lower case although the file spells them Language and
        // Attribute, so a value is found only if case is ignored. Building the names is part of
        // the time.
        for (int s = 0; s < 50; ++s)
            for (int k = 0; k < 40; ++k)
                sum += ini.ReadInteger(QStringLiteral("language%1").arg(s),
                                       QStringLiteral("attribute%1.foreground").arg(k), 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniReadAllKeys);

void BM_SaveEditorOptions(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = MakeSettingsFile(dir, 50, 40);
    const TSynEditorOptionsContainer options;
    for (auto _ : state) {
        // Opening the file again in each pass puts the reading into the measurement along with the
        // saving. The generated file has no Editor section at first.
        TIniFile ini(name);
        SaveOptionsSettings(ini, QStringLiteral("Editor"), options);
        ini.WriteInteger(QStringLiteral("Editor"), QStringLiteral("Touch"),
                         static_cast<int>(state.iterations()));
        ini.UpdateFile();
    }
}
BENCHMARK(BM_SaveEditorOptions);

// A numbered list of the given length: the keystrokes of section Editor_Keystrokes and the
// files of section Session, as a long-lived configuration can hold them.
QString MakeNumberedListFile(const QTemporaryDir& dir, int entries)
{
    const QString name = dir.filePath(QStringLiteral("numbered.ini"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    QByteArray text = QByteArrayLiteral("[Editor_Keystrokes]\n");
    text += "Count=" + QByteArray::number(entries) + '\n';
    // Entry 501 becomes 501=1;8693;0, from 501 % 500 = 1 and 0x2000 + 501 = 8693. Indexes run from
    // 0 to Count - 1.
    for (int i = 0; i < entries; ++i)
        text += QByteArray::number(i) + '=' + QByteArray::number(i % 500) + ';' +
                QByteArray::number(0x2000 + i) + ";0\n";
    text += "[Session]\nCount=" + QByteArray::number(entries) + '\n';
    for (int i = 0; i < entries; ++i)
        text += QByteArray::number(i) + "=/home/user/src/file" + QByteArray::number(i) + ".cpp\n";
    f.write(text);
    return name;
}

void BM_LoadNumberedLists(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = MakeNumberedListFile(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TIniFile ini(name);
        TSynEditorOptionsContainer options;
        LoadOptionsSettings(ini, QStringLiteral("Editor"), options);
        // Both results go into the sum, so neither load can be dropped as unused.
        benchmark::DoNotOptimize(options.Keystrokes.Count() + LoadSession(ini).size());
    }
}
// From 1,000 to 40,000 entries, linear work grows 40 times but quadratic work 1,600 times, so the
// two sizes expose a lookup that scans the list for each entry.
BENCHMARK(BM_LoadNumberedLists)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_SaveSession(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList files;
    // The names are built before the loop and are not timed.
    for (int i = 0; i < state.range(0); ++i)
        files << QStringLiteral("/home/user/src/file%1.cpp").arg(i);
    for (auto _ : state) {
        TIniFile ini(dir.filePath(QStringLiteral("session.ini")));
        SaveSession(ini, files);
        benchmark::DoNotOptimize(ini.IsModified());
    }
}
BENCHMARK(BM_SaveSession)->Arg(40000)->Unit(benchmark::kMillisecond);
} // namespace
