// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings readers: the input is the text of a settings file, read
// as the highlighters' colours and filters (TIniFile) and as an edited INI document
// (TIniStrings). Crashes, sanitizer reports and hangs are the faults; the values read are not
// checked.

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TIniStrings.h"
#include "core/languages/uHighlighterConfig.h"
#include "core/languages/uHighlighters.h"
#include "core/settings/TIniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Passes each fuzz input through a temporary file to two INI readers in turn: one loads it into a
// shared set of highlighters, the other reads and edits it as a list of lines. The highlighter set
// lives as long as the process, so it has to be reset before each load; otherwise settings from
// one input would carry over and a crash might not repeat from its input alone. The initializer
// takes the same set, not yet touched by any input, to write a seed file.
struct THighlighters
{
    std::vector<std::unique_ptr<TJexHighlighter>> List = CreateHighlighters();
    QStringList Filters;
    THighlighters()
    {
        // List is already built when this body runs, so Filters gets one entry per highlighter at
        // the same index, taken before a config load can change it.
        for (const auto& h : List)
            Filters.append(h->DefaultFilter());
    }
    // Back to the built-in state, so that every input starts from the same one.
    void Reset()
    {
        for (size_t i = 0; i < List.size(); ++i) {
            TJexHighlighter& h = *List[i];
            for (int a = 0; a < h.Attributes().size(); ++a)
                h.Attribute(a) = h.BuiltInAttributes()[a];
            h.SetDefaultFilter(Filters[qsizetype(i)]);
        }
    }
};

THighlighters& Highlighters()
{
    static THighlighters highlighters;
    return highlighters;
}

// The process id in the name keeps fuzzers running side by side from overwriting each other's
// input.
const QString& TempFile()
{
    static const QString name =
        QDir::temp().filePath(QStringLiteral("jex-fuzz-settings-%1.ini").arg(getpid()));
    return name;
}

bool WriteTempFile(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(QFile::encodeName(TempFile()).constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may fail only when they are flushed.
    return std::fclose(file) == 0 && written;
}

void ReadAsHighlighterConfig()
{
    THighlighters& highlighters = Highlighters();
    highlighters.Reset();
    const TIniFile ini(TempFile());
    for (const auto& h : highlighters.List)
        LoadHighlighterConfig(ini, *h);
    for (const QString& section : ini.ReadSections()) {
        ini.ReadSection(section);
        ini.ReadSectionValues(section);
        ini.ReadInteger(section, QStringLiteral("Filter"), 0);
    }
}

void ReadAsIniStrings()
{
    TIniStrings ini;
    QString error;
    if (!ini.LoadFromFile(TempFile(), error))
        return;
    QStringList sections;
    ini.ReadSections(sections);
    // The loop takes the first eight names, so this one is reached only when the file yields fewer
    // than eight sections.
    sections.append(QStringLiteral("Missing"));
    QStringList target;
    for (const QString& section : sections.mid(0, 8)) {
        ini.ReadString(section, QStringLiteral("Filter"), QString());
        ini.ReadBool(section, QStringLiteral("Enabled"), false);
        ini.ReadSection(section, target);
        for (const QString& key : target.mid(0, 4))
            ini.ReadString(section, key, QString());
        ini.ReadWholeSection(section, target);
        // Looked up in each pass, since the writes at the end of an earlier pass can shift the
        // lines.
        const qsizetype header = ini.FindSectionStart(section);
        if (header >= 0) {
            ini.RemoveEmptySectionLines(header);
            ini.ReadSectionKeysOrValues(TIniStrings::TKeysOrValues::Keys, target, header);
            ini.ReadSectionKeysOrValues(TIniStrings::TKeysOrValues::Values, target, header);
        }
        // The value itself contains an equals sign, the character that separates key and value.
        ini.WriteString(section, QStringLiteral("Filter"), QStringLiteral("x=y"));
        ini.WriteBool(section, QStringLiteral("Enabled"), true);
    }
    if (!sections.isEmpty())
        ini.EraseSection(sections.first());
    // first() needs a non-empty list, and erasing the section may have removed the last line.
    if (!ini.isEmpty()) {
        TIniStrings items;
        items.SetDelimiter(QLatin1Char(','));
        items.SetQuoteChar(QLatin1Char('"'));
        items.SetDelimitedText(ini.first());
        items.GetDelimitedText();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!WriteTempFile(data, size))
        return 0;
    ReadAsHighlighterConfig();
    ReadAsIniStrings();
    return 0;
}

// With JEX_FUZZ_SEED_DIR set, writes the built-in highlighter settings there as a seed.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray seedDir = qgetenv("JEX_FUZZ_SEED_DIR");
    if (seedDir.isEmpty())
        return 0;
    // These pointers do not own the highlighters; the static set does and outlives this call.
    QList<TJexHighlighter*> pointers;
    for (const auto& h : Highlighters().List)
        pointers.append(h.get());
    QString error;
    SaveHighlighterConfigFile(
        QDir(QString::fromLocal8Bit(seedDir)).filePath(QStringLiteral("seed-defaults.ini")),
        BuildCatalogue(pointers), error);
    return 0;
}
