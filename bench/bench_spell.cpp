// SPDX-License-Identifier: GPL-3.0-or-later
// Spell checking with the system's German dictionary (hunspell-de-de, /usr/share/hunspell/de_DE):
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_spell [FOLDER] [--type-mb N] [--walk-mb N]
//                                                     [--longline-mb N]
//
// 1. dict_*: the time and the memory (growth of VmRSS) of loading the dictionary.
// 2. type_*: a generated C file of N MB (default 200) in a shown edit control (offscreen) with
//    the C++ highlighter and the underlines on (checked attributes Comment, Text, String,
//    Documentation); after the jump to its end, 200 keys are typed into a new comment there,
//    German words and some misspelt ones, each as a key event through the control's key
//    handling; a key's time includes the events and timers it causes (styling, painting, the
//    check). The median and the longest key, with the underlines on and off.
// 2b. longline_* (with --longline-mb): the same keys, fewer, typed at the end of a text of one
//    line of N MB without a highlighter; the underlines look only at the part in view.
// 3. walk_*: the on-demand check over a generated German text of N MB (default 20; words of
//    the dictionary, every 40th misspelt), every unknown word answered "skip": in memory
//    (TSpellTextLines) and through an edit control (TSynEditSpellText, which selects and shows
//    each word), and `hunspell -l` on the same file for comparison (skipped when the command
//    is missing: apt-get install hunspell). Words per second, counted by our word rules. The
//    walks make no suggestions, as `hunspell -l` makes none; suggest_ms_per_word is what
//    the dialog's list of suggestions costs for each unknown word.
//
// The generated files go to FOLDER (default a temporary folder) and are kept there, so that a
// second run skips making them; /tmp holds the 200 MB comfortably.
#include "core/keys/uEditorCommands.h"
#include "core/languages/TSynCppSyn.h"
#include "core/spell/TSpellChecker.h"
#include "core/spell/uSpellCheckWalk.h"
#include "core/util/uMallocTuning.h"
#include "editor/document/TSynEdit.h"
#include "editor/spell/TSynEditSpellText.h"
#include "uProcMemory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {
const QString kDictionaryFolder = QStringLiteral("/usr/share/hunspell");
const QString kDictionary = QStringLiteral("de_DE");

double RssMb()
{
    return ProcStatusMegabytes("VmRSS");
}

// A C file of `bytes` bytes: declarations with German strings and comments (some misspelt).
QString MakeSourceFile(const QString& folder, qint64 bytes)
{
    const QString name = folder + QStringLiteral("/bench_spell_%1.c").arg(bytes >> 20);
    if (QFileInfo(name).size() == bytes)
        return name;
    static const char* const comments[] = {
        "Diese Funktion zählt die Wörter der Datei", "Der Wert wird beim Start einmal berechnet",
        "Hier fehlt noch die Prüfung der Grenzen",
        "Das Ergebniss wird später gespeichert", // misspelt
        "Nur für die Ausgabe auf dem Bildschirm",
    };
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk;
    qint64 written = 0;
    for (qint64 i = 0; written < bytes; ++i) {
        chunk += "static int wert_" + QByteArray::number(i) + " = berechne(0x" +
                 QByteArray::number(i, 16) + ", \"Text für Zeile " + QByteArray::number(i % 977) +
                 "\"); /* " + comments[i % 5] + " */\n";
        if (chunk.size() > (1 << 20) || written + chunk.size() >= bytes) {
            const qint64 n = std::min<qint64>(chunk.size(), bytes - written);
            f.write(chunk.constData(), n);
            written += n;
            chunk.clear();
        }
    }
    return name;
}

// A German text of about `bytes` bytes: sentences of words from the dictionary's word list
// (entries that stand on their own), the same for every run; every 40th word misspelt by
// swapping two of its letters.
QString MakeGermanText(const QString& folder, qint64 bytes)
{
    const QString name = folder + QStringLiteral("/bench_spell_de_%1.txt").arg(bytes >> 20);
    if (QFileInfo(name).size() >= bytes)
        return name;
    QFile dic(kDictionaryFolder + QLatin1Char('/') + kDictionary + QStringLiteral(".dic"));
    if (!dic.open(QIODevice::ReadOnly))
        return QString();
    std::vector<QString> words;
    dic.readLine(); // the count
    while (!dic.atEnd()) {
        const QString line = QString::fromUtf8(dic.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype slash = line.indexOf(QLatin1Char('/'));
        const QString word = slash < 0 ? line : line.left(slash);
        const QString flags = slash < 0 ? QString() : line.mid(slash + 1);
        // Forbidden words and parts of compounds only.
        if (flags.contains(QLatin1Char('d')) || flags.contains(QLatin1Char('o')))
            continue;
        if (word.size() < 2 ||
            !std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        words.push_back(word);
    }
    std::mt19937 random(20240611);
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk;
    qint64 written = 0;
    qint64 count = 0;
    while (written < bytes) {
        const int length = 8 + int(random() % 7);
        QString sentence;
        for (int i = 0; i < length; ++i) {
            QString word = words[random() % words.size()];
            if (++count % 40 == 0 && word.size() > 3) {
                const int at = 1 + int(random() % (word.size() - 2));
                std::swap(word[at], word[at + 1]);
            }
            if (i == 0)
                word[0] = word[0].toUpper();
            sentence += word;
            sentence += i + 1 < length ? QLatin1Char(' ') : QLatin1Char('.');
        }
        chunk += sentence.toUtf8() + '\n';
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            written += chunk.size();
            chunk.clear();
        }
    }
    f.write(chunk);
    return name;
}

bool LoadGerman(TSpellChecker& checker)
{
    checker.Settings().DictionaryPath = kDictionaryFolder;
    QString error;
    if (!checker.LoadDictionary(kDictionary, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

// Sends the key as the keyboard does and runs the event loop until what it caused is done:
// the paint, the styling it asks for and the check behind the zero timer.
double TypeKey(TSynEdit& editor, QChar ch)
{
    QElapsedTimer timer;
    timer.start();
    if (ch == QLatin1Char('\n'))
        QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_Return, QString(), Qt::NoModifier);
    else
        QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key(ch.toUpper().unicode()), QString(ch),
                            Qt::NoModifier);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

struct TTyping
{
    double Median = 0;
    double Max = 0;
    int Underlines = 0;
};

TTyping TypeAtTheEnd(TSynEdit& editor, const QString& start, const QString& keys)
{
    // The paint after the jump asks for the styles of the end; they come in slices.
    editor.ExecuteCommand(ecEditorBottom);
    editor.viewport()->repaint();
    while (editor.HighlightingPending())
        QCoreApplication::processEvents();
    for (const QChar ch : start)
        TypeKey(editor, ch);
    std::vector<double> times;
    for (const QChar ch : keys)
        times.push_back(TypeKey(editor, ch));
    TTyping result;
    result.Underlines = int(editor.SpellUnderlines().size());
    std::sort(times.begin(), times.end());
    result.Median = times[times.size() / 2];
    result.Max = times.back();
    return result;
}

qint64 CountWords(const TSpellChecker& checker, const QByteArray& text)
{
    qint64 words = 0;
    ForEachSpellWord(text, checker.WordRules(), [&](const TSpellWordSpan&) {
        ++words;
        return true;
    });
    return words;
}

// Seconds for the walk over the whole text, every unknown word skipped; the checker's
// remembered answers are dropped first. Without suggestions, which `hunspell -l` does not make
// either (they are timed on their own). The first unknown words are kept in `sample`.
double Walk(TSpellChecker& checker, ISpellCheckText& text, qint64& unknown, QStringList& sample)
{
    checker.Settings().Options.Exclude(sscoSuggestWords);
    checker.SettingsChanged();
    unknown = 0;
    sample.clear();
    TSpellCheckEvents events;
    events.CheckWord = [&](const QString& word, const QStringList&, TSpellAction& action,
                           QString&) {
        if (++unknown <= 50)
            sample << word;
        action = TSpellAction::Skip;
    };
    QElapsedTimer timer;
    timer.start();
    RunSpellCheck(checker, text, events);
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char** argv)
{
    EnableHugePageMalloc(argv);
    QApplication app(argc, argv);
    qint64 typeMb = 200;
    qint64 walkMb = 20;
    qint64 longLineMb = 0;
    QString folderArgument;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--type-mb" && i + 1 < argc)
            typeMb = QByteArray(argv[++i]).toLongLong();
        else if (arg == "--walk-mb" && i + 1 < argc)
            walkMb = QByteArray(argv[++i]).toLongLong();
        else if (arg == "--longline-mb" && i + 1 < argc)
            longLineMb = QByteArray(argv[++i]).toLongLong();
        else
            folderArgument = QString::fromLocal8Bit(arg);
    }
    QTemporaryDir temp;
    const QString folder = folderArgument.isEmpty() ? temp.path() : folderArgument;
    QDir().mkpath(folder);

    // ---- the dictionary ---------------------------------------------------------------------
    TSpellChecker checker;
    const double rssBefore = RssMb();
    QElapsedTimer timer;
    timer.start();
    if (!LoadGerman(checker))
        return 1;
    const double loadS = timer.nsecsElapsed() / 1e9;
    std::printf("dict=%s dict_load_s=%.3f dict_rss_mb=%.1f\n", qPrintable(kDictionary), loadS,
                RssMb() - rssBefore);
    std::fflush(stdout);
    checker.SetCheckAttributes({QStringLiteral("Comment"), QStringLiteral("Text"),
                                QStringLiteral("String"), QStringLiteral("Documentation")});

    // ---- typing with the underlines on --------------------------------------------------------
    if (typeMb > 0) {
        const QString source = MakeSourceFile(folder, typeMb << 20);
        if (source.isEmpty())
            return 1;
        // German words, and a few misspelt ones (Funktoin, Wörtre, Ergebniss, Dattei).
        QString keys = QStringLiteral("Diese Funktoin zählt die Wörtre der Datei und gibt das "
                                      "Ergebniss zurück. Sie wird beim Start einmal aufgerufen, "
                                      "danach nur noch für die Dattei, die der Benutzer öffnet. ");
        while (keys.size() < 200)
            keys += keys;
        keys.truncate(200);
        TSynCppSyn cpp;
        TTyping on;
        TTyping off;
        for (const bool spelling : {false, true}) {
            TSynEdit editor;
            editor.resize(1000, 700);
            editor.SetHighlighter(&cpp);
            QString error;
            if (!editor.LoadFromFile(source, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            editor.show();
            if (!QTest::qWaitForWindowExposed(&editor))
                return 1;
            if (spelling)
                editor.SetSpellChecker(&checker);
            (spelling ? on : off) = TypeAtTheEnd(editor, QStringLiteral("\n/* "), keys);
        }
        std::printf("type_mb=%lld keys=%lld type_ms_median=%.3f type_ms_max=%.3f "
                    "off_ms_median=%.3f off_ms_max=%.3f underlines=%d\n",
                    static_cast<long long>(typeMb), static_cast<long long>(keys.size()), on.Median,
                    on.Max, off.Median, off.Max, on.Underlines);
        std::fflush(stdout);
    }

    // ---- typing at the end of one long line ----------------------------------------------------
    if (longLineMb > 0) {
        QByteArray line;
        while (line.size() < (longLineMb << 20))
            line += "Diese Dise Funktion zählt Wörtre ";
        // Scintilla lays the whole line out for every key: a few keys tell enough.
        const QString keys = QStringLiteral("Diese Funktoin ");
        TTyping on;
        TTyping off;
        for (const bool spelling : {false, true}) {
            TSynEdit editor;
            editor.resize(1000, 700);
            editor.SetTextUtf8(line);
            editor.show();
            if (!QTest::qWaitForWindowExposed(&editor))
                return 1;
            if (spelling)
                editor.SetSpellChecker(&checker);
            (spelling ? on : off) = TypeAtTheEnd(editor, QString(), keys);
        }
        std::printf("longline_mb=%lld type_ms_median=%.3f type_ms_max=%.3f off_ms_median=%.3f "
                    "off_ms_max=%.3f underlines=%d\n",
                    static_cast<long long>(longLineMb), on.Median, on.Max, off.Median, off.Max,
                    on.Underlines);
        std::fflush(stdout);
    }

    // ---- the on-demand walk -------------------------------------------------------------------
    if (walkMb > 0) {
        const QString name = MakeGermanText(folder, walkMb << 20);
        QFile file(name);
        if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray text = file.readAll();
        const qint64 words = CountWords(checker, text);
        qint64 unknown = 0;
        QStringList sample;
        TSpellTextLines lines(text);
        const double memoryS = Walk(checker, lines, unknown, sample);
        std::printf("walk_mb=%lld words=%lld unknown=%lld walk_words_per_s=%.0f walk_s=%.2f\n",
                    static_cast<long long>(walkMb), static_cast<long long>(words),
                    static_cast<long long>(unknown), words / memoryS, memoryS);
        std::fflush(stdout);

        // What the check's dialog adds per unknown word.
        checker.Settings().Options.Include(sscoSuggestWords);
        timer.restart();
        for (const QString& word : std::as_const(sample))
            checker.Suggestions(word);
        std::printf("suggest_ms_per_word=%.1f (%lld words)\n",
                    timer.nsecsElapsed() / 1e6 / std::max<qsizetype>(1, sample.size()),
                    static_cast<long long>(sample.size()));
        std::fflush(stdout);

        TSynEdit editor;
        editor.resize(1000, 700);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            return 1;
        editor.SetTextUtf8(text);
        TSynEditSpellText shown(editor);
        const double editorS = Walk(checker, shown, unknown, sample);
        std::printf("walk_editor_words_per_s=%.0f walk_editor_s=%.2f\n", words / editorS, editorS);
        std::fflush(stdout);

        const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
        if (hunspell.isEmpty()) {
            std::printf("hunspell_words_per_s=n/a (no hunspell command)\n");
        } else {
            QProcess process;
            process.setStandardInputFile(QProcess::nullDevice());
            timer.restart();
            process.start(hunspell, {QStringLiteral("-l"), QStringLiteral("-i"),
                                     QStringLiteral("utf-8"), QStringLiteral("-d"),
                                     kDictionaryFolder + QLatin1Char('/') + kDictionary, name});
            process.waitForFinished(-1);
            const double hunspellS = timer.nsecsElapsed() / 1e9;
            const qint64 listed = process.readAllStandardOutput().count('\n');
            std::printf("hunspell_words_per_s=%.0f hunspell_s=%.2f hunspell_unknown=%lld\n",
                        words / hunspellS, hunspellS, static_cast<long long>(listed));
        }
    }
    return 0;
}
