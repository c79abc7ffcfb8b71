// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tools/TJexToolData.h"

#include "core/settings/TIniFile.h"

#include <QSet>

namespace {
// The keys as they stand in the ini file, shared by loading and saving. Changing a spelling, even
// "ProgrammName", would cut off values already stored.
const QString kMenuEntry = QStringLiteral("MenuEntry");
const QString kProgramName = QStringLiteral("ProgrammName");
const QString kParameters = QStringLiteral("Parameters");
const QString kStartBefore = QStringLiteral("StartBefore");
const QString kOptions = QStringLiteral("Options");
const QString kOutputAfterTool = QStringLiteral("OutputAfterTool");
// Bits 0 to 5: 1 + 2 + 4 + 8 + 16 + 32 = 63.
constexpr int kAllOptionBits = 63;
} // namespace

void TJexToolData::LoadFromIni(const TIniFile* ini, const QString& section)
{
    // Without an ini or a section name the fields keep their values; they are not cleared.
    if (!ini || section.isEmpty())
        return;
    MenuEntry = ini->ReadString(section, kMenuEntry, QString());
    ProgramName = ini->ReadString(section, kProgramName, QString());
    Parameters = ini->ReadString(section, kParameters, QString());
    StartBefore = ini->ReadString(section, kStartBefore, QString());
    // The default 0 means that no option is set.
    Options = OptionsFromInt(ini->ReadInteger(section, kOptions, 0));
    OutputAfterTool = ini->ReadString(section, kOutputAfterTool, QString());
}

void TJexToolData::SaveToIni(TIniFile* ini, const QString& section) const
{
    if (!ini || section.isEmpty())
        return;
    ini->WriteString(section, kMenuEntry, MenuEntry);
    ini->WriteString(section, kProgramName, ProgramName);
    ini->WriteString(section, kParameters, Parameters);
    ini->WriteString(section, kStartBefore, StartBefore);
    ini->WriteInteger(section, kOptions, OptionsToInt(Options));
    ini->WriteString(section, kOutputAfterTool, OutputAfterTool);
}

QString TJexToolData::SectionName(int index)
{
    return QStringLiteral("ToolData_%1").arg(index);
}

// The value of an enumerator is its bit number, so the enumerators' order is part of the file
// format. Bits outside the range of the loop are dropped.
TJexToolOptions TJexToolData::OptionsFromInt(int value)
{
    TJexToolOptions options;
    for (int flag = GotoActiveDir; flag <= AutoSaveBeforeStart; ++flag)
        if (value & (1 << flag))
            options.Include(static_cast<TJexToolOption>(flag));
    return options;
}

int TJexToolData::OptionsToInt(TJexToolOptions options)
{
    int value = 0;
    for (int flag = GotoActiveDir; flag <= AutoSaveBeforeStart; ++flag)
        if (options.Contains(static_cast<TJexToolOption>(flag)))
            value |= 1 << flag;
    // An option numbered above 5 would not be stored unless the mask grows with it.
    return value & kAllOptionBits;
}

// Only the number of captions counts: it says how many sections are read, from index 0 on. The
// menu texts come from the sections themselves.
std::vector<TJexToolData> LoadToolList(const TIniFile& ini, const QStringList& captions)
{
    std::vector<TJexToolData> tools(static_cast<size_t>(captions.size()));
    for (int i = 0; i < captions.size(); ++i)
        tools[static_cast<size_t>(i)].LoadFromIni(&ini, TJexToolData::SectionName(i));
    return tools;
}

void SaveToolList(TIniFile& ini, const std::vector<TJexToolData>& tools)
{
    for (size_t i = 0; i < tools.size(); ++i)
        tools[i].SaveToIni(&ini, TJexToolData::SectionName(static_cast<int>(i)));
    // Sections left from a longer list are removed. With three tools, 0 to 2 were just written and
    // "ToolData_3" and up are erased. A section whose rest is not a number, such as "ToolData_x",
    // stays.
    const QString prefix = QStringLiteral("ToolData_");
    for (const QString& section : ini.ReadSections()) {
        if (!section.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool number = false;
        const int index = section.mid(prefix.size()).toInt(&number);
        if (number && index >= static_cast<int>(tools.size()))
            ini.EraseSection(section);
    }
}

// Returns the message for the first problem found, or an empty string when the list can be used.
QString CheckToolList(const std::vector<TJexToolData>& tools)
{
    if (tools.size() > static_cast<size_t>(TJexToolData::MaxTools))
        return QStringLiteral("Es können höchstens %1 Tools eingerichtet werden.")
            .arg(TJexToolData::MaxTools);
    QSet<QString> seen;
    for (const TJexToolData& tool : tools) {
        const QString caption = tool.MenuEntry.trimmed();
        if (caption.isEmpty())
            return QStringLiteral("Jedes Tool braucht einen Menü-Eintrag.");
        // Trimmed and case-folded, so "Make" and " make " count as the same entry.
        const QString key = caption.toCaseFolded();
        if (seen.contains(key))
            return QStringLiteral("Der Menü-Eintrag \"%1\" ist mehrfach vergeben.")
                .arg(tool.MenuEntry);
        seen.insert(key);
    }
    return QString();
}

QString DoFileReplacements(const QString& text, const QString& fileName)
{
    // -1 without a folder; `slash + 1` is then 0 and the name is the whole text.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0    ? QString()
                           : slash == 0 ? QStringLiteral("/")
                                        : fileName.left(slash);
    const QString name = fileName.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The dot must come after the last slash: in "/a.b/make" it belongs to the folder, and the
    // file has no extension. In "dir/.profile" the extension is ".profile" and the base name is
    // empty.
    const bool hasExtension = dot > slash;
    const QString extension = hasExtension ? fileName.mid(dot) : QString();
    const QString pathWithoutExtension = hasExtension ? fileName.left(dot) : fileName;
    const QString baseName = hasExtension ? name.left(name.size() - extension.size()) : name;

    QString result = text;
    const auto replace = [&result](const char* placeholder, const QString& value) {
        result.replace(QLatin1String(placeholder), value, Qt::CaseInsensitive);
    };
    // For "/home/a/x.cpp" the values are "/home/a", "/home/a/x", the whole name, "x.cpp", ".cpp"
    // (with its dot) and "x".
    replace("%P%", folder);
    replace("%PD%", pathWithoutExtension);
    replace("%PDE%", fileName);
    replace("%DE%", name);
    replace("%E%", extension);
    replace("%D%", baseName);
    return result;
}

QStringList ToolArguments(const QString& parameters, const QString& fileName)
{
    QStringList words;
    QString word;
    // Tells an empty quoted argument from no argument: `""` sets it though `word` stays empty,
    // while several blanks in a row add nothing.
    bool inWord = false;
    // The quotation mark that is open; null outside quotes.
    QChar quote;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters[i];
        if (quote.isNull()) {
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
                if (inWord)
                    words << word;
                word.clear();
                inWord = false;
                continue;
            }
            inWord = true;
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                // A quote does not end the word, so `a"b c"d` becomes the single argument `ab cd`.
                quote = c;
            } else if (c == QLatin1Char('\\') && i + 1 < parameters.size()) {
                // The next character is taken literally, even a blank or a quote. A backslash at
                // the very end has none and is kept itself.
                word += parameters[++i];
            } else {
                word += c;
            }
        } else if (c == quote) {
            quote = QChar();
        } else if (quote == QLatin1Char('"') && c == QLatin1Char('\\') &&
                   i + 1 < parameters.size()) {
            // Backslashes escape inside double quotes only; in single quotes they are ordinary
            // characters.
            word += parameters[++i];
        } else {
            word += c;
        }
    }
    // The last word has no blank after it. A quote left open simply runs to the end.
    if (inWord)
        words << word;
    // Placeholders are filled in after the split, so blanks or quotes in the file name cannot
    // break an argument in two.
    for (QString& w : words)
        w = DoFileReplacements(w, fileName);
    return words;
}
