// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a large source file: the read pass detects the format, the second pass
// converts; the counting sink stands in for the edit control's document loader.
#include "core/document/uTextFile.h"
#include "uBenchSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Times reading and writing a generated source of 50 * 1024 * 1024 = 52,428,800 bytes, with LF and
// with CRLF line breaks. Read and Write do the work, and the small BM_ functions only choose the
// line break. Each prepares its text and temporary directory before the timed loop.
constexpr qsizetype kSize = 50 * 1024 * 1024;

QByteArray MakeSource(const QByteArray& lineBreak)
{
    return MakeBenchSource(kSize, lineBreak);
}

void Read(benchmark::State& state, const QByteArray& lineBreak)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("big.c"));
    {
        // The inner block closes the file at its end, so all buffered bytes are written before the
        // first read.
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write(MakeSource(lineBreak));
    }
    qint64 fileSize = 0;
    for (auto _ : state) {
        qsizetype received = 0;
        TJexTextFormat format;
        QString error;
        const bool ok = ReadTextFile(
            name,
            [&received](const char*, qsizetype length) {
                // Only the lengths are added up and the bytes dropped, so no document building is
                // timed.
                received += length;
                return true;
            },
            format, &fileSize, error);
        if (!ok)
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(received);
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

void BM_ReadUtf8Lf(benchmark::State& state)
{
    Read(state, "\n");
}
// Wall-clock time includes waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_ReadUtf8Lf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadUtf8CrLf(benchmark::State& state)
{
    Read(state, "\r\n");
}
BENCHMARK(BM_ReadUtf8CrLf)->Unit(benchmark::kMillisecond)->UseRealTime();

void Write(benchmark::State& state, TSynEditFileFormat breaks)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("big.c"));
    // The text has LF breaks in both variants; sffDos therefore makes WriteTextFile do the
    // conversion.
    const QByteArray text = MakeSource("\n");
    for (auto _ : state) {
        TJexTextFormat format;
        format.LineBreaks = breaks;
        QString error;
        if (!WriteTextFile(name, text.constData(), text.size(), format, error))
            state.SkipWithError(qPrintable(error));
    }
    // Throughput counts the bytes handed in, before any line break is converted.
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_WriteUtf8Lf(benchmark::State& state)
{
    Write(state, sffUnix);
}
BENCHMARK(BM_WriteUtf8Lf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteUtf8CrLf(benchmark::State& state)
{
    Write(state, sffDos);
}
BENCHMARK(BM_WriteUtf8CrLf)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
