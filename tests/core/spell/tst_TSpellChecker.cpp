// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynHTMLSyn.h"
#include "core/languages/TSynJScriptSyn.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/TSynVBScriptSyn.h"
#include "core/spell/TSpellChecker.h"
#include "core/spell/uSpellCheckWalk.h"
#include "core/spell/uSpellDictionaryFiles.h"
#include "core/spell/uSpellWords.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Exercises word splitting, dictionary lookup, suggestions, user words, the rewriting of
// dictionary files and the interactive walk through a text, all against small test dictionaries.
// Two helpers turn the callback interfaces into lists that can be compared: one shows how a text
// is split, the other which words a checker rejects, optionally filtered by a highlighter's
// tokens. Tests that change files work on a temporary copy of the dictionaries, so the data folder
// is only read. The walk tests answer each unknown word through event callbacks, and those answers
// decide how the walk goes on.
const QString kData = QStringLiteral(JEX_TEST_DATA_DIR "/spell/");

// Collects the offered words in text order, so that a row can compare the whole split at once.
QStringList Words(const QString& text, const TSpellWordRules& rules = {})
{
    // Spans count UTF-8 bytes, so words are cut from the byte array and not from the QString:
    // "zält" has four characters but five bytes.
    const QByteArray bytes = text.toUtf8();
    QStringList words;
    ForEachSpellWord(bytes, rules, [&](const TSpellWordSpan& s) {
        words << QString::fromUtf8(bytes.sliced(s.Start, s.Length));
        // True asks for the next word; wordRules returns false to stop after the first.
        return true;
    });
    return words;
}

// With a highlighter the line is tokenized on its own, so a comment opened on an earlier line
// would not be seen. Without one the tokens are passed as null and no attribute filter applies.
QStringList Unknown(const TSpellChecker& checker, const QString& line,
                    const TJexHighlighter* h = nullptr)
{
    const QByteArray bytes = line.toUtf8();
    TJexTokenList tokens;
    if (h)
        h->TokenizeLine(bytes.constData(), int(bytes.size()), 0, tokens);
    QStringList words;
    checker.ForEachUnknownWord(bytes, h ? &tokens : nullptr, h, [&](const TSpellWordSpan& s) {
        words << QString::fromUtf8(bytes.sliced(s.Start, s.Length));
        return true;
    });
    return words;
}

// A checker on a copy of the fixtures, with a user word list in the same folder.
struct TFixture
{
    // Declared before Checker and therefore destroyed after it, so the folder exists as long as
    // the checker does.
    QTemporaryDir Dir;
    TSpellChecker Checker;

    // An empty name leaves the checker without a dictionary, for tests that must prepare files
    // before the first load. A failed load is only logged.
    explicit TFixture(const QString& dictionary = QStringLiteral("de_TEST"))
    {
        for (const char* f : {"de_TEST.aff", "de_TEST.dic", "en_TEST.aff", "en_TEST.dic"})
            QFile::copy(kData + f, Dir.filePath(QString::fromLatin1(f)));
        // LoadDictionary takes a bare name, so the folder has to be set before it is called.
        Checker.Settings().DictionaryPath = Dir.path();
        // This only names the file. Nothing here creates it, so most tests run without a user word
        // list on disk.
        Checker.SetUserDictionary(Dir.filePath(QStringLiteral("Benutzer.DIC")));
        QString error;
        if (!dictionary.isEmpty() && !Checker.LoadDictionary(dictionary, error))
            qWarning() << error;
    }
};
} // namespace

// Qt Test runs each private slot as a test of its own; words_data is not a test but supplies the
// rows for words.
class TestSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void wordRules();
    void dictionaries();
    void encodings();
    void suggestions();
    void userDictionaryAndAdding();
    void checkedAttributes();
    void dictionaryFileRewrite();
    void dictionaryFileNotWritable();
    void walk();
    void walkFromCursorAndBackwards();
};

// Each row holds a text and the words expected from it, in order, under the default rules.
void TestSpellChecker::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("prose") << "Dise Funktion zält Wörter."
                           << QStringList{"Dise", "Funktion", "zält", "Wörter"};
    QTest::newRow("other scripts")
        << "Привет мир, ἀλήθεια" << QStringList{"Привет", "мир", "ἀλήθεια"};
    // The "E" is split off like the other parts but then dropped as a single character.
    QTest::newRow("hyphenated by its parts") << "E-Mail-Adresse" << QStringList{"Mail", "Adresse"};
    // A name is cut at underscores and where a small letter meets a capital. In a run of capitals
    // the last one belongs to the next word, which gives HTTP and Server.
    QTest::newRow("code names by their parts")
        << "zaehleWoerter HTTPServer snake_case_name"
        << QStringList{"zaehle", "Woerter", "HTTP", "Server", "snake", "case", "name"};
    // A slash alone does not make a path: "and/or" still yields both of its words, while
    // "src/mian.cpp" is skipped as a whole.
    QTest::newRow("URLs, mail, paths skipped")
        << "see https://exmple.org/x, www.exmple.de (mail@exmple.com) /usr/shre ./rn.sh "
           "~/.confg C:\\Wndows src/mian.cpp a/b/c and/or"
        << QStringList{"see", "and", "or"};
    // Quotation marks around a word are dropped and an apostrophe inside it stays. The x is
    // missing because it is a single character.
    QTest::newRow("apostrophes") << "'quoted' don't ``x´´" << QStringList{"quoted", "don't"};
    // "abc123" and "x2" fall to the number rule, "a" and "b" to the single character rule, so
    // nothing is left.
    QTest::newRow("digits and single characters") << "a 42 abc123 x2 b" << QStringList{};
    // The tag's own name is skipped, the text after it is not.
    QTest::newRow("documentation tags") << "@param value" << QStringList{"value"};
}

void TestSpellChecker::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(Words(text), words);
}

// With both filters off "a" and "abc123" are offered, but "42" still is not, as it has no letter.
void TestSpellChecker::wordRules()
{
    TSpellWordRules rules;
    rules.IgnoreSingleChars = false;
    rules.IgnoreWordsWithNumbers = false;
    QCOMPARE(Words("a abc123 42", rules), (QStringList{"a", "abc123"}));

    // A trailing apostrophe is offered as part of the word unless trimmed.
    const QByteArray text = "Hans' Auto";
    TSpellWordSpan first;
    // Returning false ends the enumeration, so first keeps the span of "Hans".
    ForEachSpellWord(text, rules, [&](const TSpellWordSpan& s) {
        first = s;
        return false;
    });
    // The length leaves the apostrophe out and ApostropheFollows reports it separately, so a
    // caller can look up both "Hans" and "Hans'".
    QCOMPARE(first.Length, 4);
    QCOMPARE(first.ApostropheFollows, 1);
    rules.TrimApostrophes = true;
    ForEachSpellWord(text, rules, [&](const TSpellWordSpan& s) {
        first = s;
        return false;
    });
    QCOMPARE(first.ApostropheFollows, 0);
}

void TestSpellChecker::dictionaries()
{
    QCOMPARE(DictionariesInFolder(kData), (QStringList{"de_TEST", "en_TEST"}));
    QVERIFY(DictionariesInFolder(QStringLiteral("/nonexistent")).isEmpty());

    TSpellChecker checker;
    checker.Settings().DictionaryPath = kData;
    QString error;
    // A failed load names the .dic file in the message and leaves the checker closed, with an
    // empty dictionary name.
    QVERIFY(!checker.LoadDictionary(QStringLiteral("only_aff"), error));
    QVERIFY2(error.contains(QStringLiteral("only_aff.dic")), qPrintable(error));
    QVERIFY(!checker.DictionaryOpen());
    QVERIFY(checker.DictionaryName().isEmpty());
    QVERIFY(!checker.LoadDictionary(QString(), error));

    QVERIFY(checker.LoadDictionary(QStringLiteral("en_TEST"), error));
    QCOMPARE(checker.DictionaryName(), QStringLiteral("en_TEST"));
    QCOMPARE(checker.NewestDictionaryFile(QStringLiteral("en_TEST")), kData + "en_TEST.dic");
    checker.CloseDictionary();
    QVERIFY(!checker.DictionaryOpen());
    // A closed checker knows no word at all, not even "the", which en_TEST accepts in the
    // encodings test.
    QVERIFY(!checker.IsKnownWord(QStringLiteral("the")));

    // An empty folder setting is the system's folder.
    TSpellChecker system;
    QCOMPARE(system.DictionaryPath(), QStringLiteral("/usr/share/hunspell/"));
}

// Words go in as QString whatever the file's encoding is, so the same calls must work for an ISO
// 8859-1 and a UTF-8 dictionary.
void TestSpellChecker::encodings()
{
    TFixture latin1;
    QCOMPARE(latin1.Checker.DictionaryEncoding(), QStringLiteral("ISO8859-1"));
    // "Funktionen" is not an entry of its own: the .dic file holds "Funktion/N", and the flag
    // allows the longer form.
    for (const char* known : {"Wörter", "Straße", "zählt", "Funktionen", "Diese"})
        QVERIFY2(latin1.Checker.IsKnownWord(QString::fromUtf8(known)), known);
    // Cyrillic letters do not exist in ISO 8859-1. Such a word must come back as unknown and not
    // be mangled into something that matches.
    for (const char* unknown : {"Dise", "Worter", "Strasse", "Привет"})
        QVERIFY2(!latin1.Checker.IsKnownWord(QString::fromUtf8(unknown)), unknown);
    QCOMPARE(Unknown(latin1.Checker, QStringLiteral("Dise Funktion zält Wörter")),
             (QStringList{"Dise", "zält"}));

    TFixture utf8(QStringLiteral("en_TEST"));
    for (const char* known : {"café", "cafés", "naïve", "don't", "words"})
        QVERIFY2(utf8.Checker.IsKnownWord(QString::fromUtf8(known)), known);
    // "Hans'" is a word with its apostrophe, "quoted'" a word before a quotation mark; "usw."
    // is an abbreviation with its dot.
    QCOMPARE(Unknown(utf8.Checker, QStringLiteral("Hans' 'the' code' usw. Hans")),
             QStringList{"Hans"});
}

void TestSpellChecker::suggestions()
{
    TFixture f;
    QVERIFY(f.Checker.Suggestions(QStringLiteral("Dise")).contains(QStringLiteral("Diese")));
    // The umlaut has to survive the way back from the dictionary's encoding to QString.
    QVERIFY(f.Checker.Suggestions(QStringLiteral("Worter")).contains(QStringLiteral("Wörter")));
    // Keeping the case of the word: all capitals stay capitals.
    QVERIFY(f.Checker.Suggestions(QStringLiteral("DISE")).contains(QStringLiteral("DIESE")));
    // Without this option the list is empty although the dictionary is still open and the word
    // still unknown.
    f.Checker.Settings().Options.Exclude(sscoSuggestWords);
    QVERIFY(f.Checker.Suggestions(QStringLiteral("Dise")).isEmpty());
}

void TestSpellChecker::userDictionaryAndAdding()
{
    // The empty name keeps the constructor from loading, so the word list can be written first.
    // The braces matter too: with parentheses this line would declare a function.
    TFixture f{QString()};
    QFile list(f.Dir.filePath(QStringLiteral("Benutzer.DIC")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The blank line in the middle must not turn into a word; the list read back further down has
    // no empty entry.
    list.write("Jexeditor\n\nQScintilla\n");
    list.close();
    QString error;
    QVERIFY(f.Checker.LoadDictionary(QStringLiteral("de_TEST"), error));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("Jexeditor")));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("QScintilla")));

    // Only the change of this number counts, not its value: it tells that the set of known words
    // is different now.
    const quint64 generation = f.Checker.Generation();
    // AddWord returns the form it stored, here in small letters. That form covers the capitalized
    // spelling as well, as the two lookups below show.
    QCOMPARE(f.Checker.AddWord(QStringLiteral("Zält")), QStringLiteral("zält"));
    QVERIFY(f.Checker.Generation() != generation);
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("zält")));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("Zält")));
    QVERIFY(f.Checker.SaveUserDictionary(error));
    QStringList words;
    QVERIFY(ReadUserDictionary(list.fileName(), words, error));
    QCOMPARE(words, (QStringList{"Jexeditor", "QScintilla", "zält"}));
    // Added words stay known after the dictionary is loaded again.
    QVERIFY(f.Checker.LoadDictionary(QStringLiteral("de_TEST"), error));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("zält")));

    // Without the user dictionary in use the list stays as it is.
    f.Checker.Settings().UseUserDictionary = false;
    // The word is accepted by the open checker, but UserWords does not gain it.
    f.Checker.AddWord(QStringLiteral("Dise"));
    QVERIFY(!f.Checker.UserWords().contains(QStringLiteral("dise")));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("Dise")));

    f.Checker.AddSkipWords({QStringLiteral("Ixyz")});
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("Ixyz")));
    // Skipped words last only until the list is cleared; the dictionary itself never held "Ixyz".
    f.Checker.ClearSkipList();
    QVERIFY(!f.Checker.IsKnownWord(QStringLiteral("Ixyz")));
}

void TestSpellChecker::checkedAttributes()
{
    TFixture f;
    const TSynCppSyn cpp;
    // "int" and the parts of "zaehleWoerter" would be unknown too, but they lie outside the
    // comment. "Wörtr" is quoted inside the comment and so counts as comment, not as string.
    const QString line = QStringLiteral("int zaehleWoerter = 1; // Dise Funktion zält \"Wörtr\"");
    f.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    QCOMPARE(Unknown(f.Checker, line, &cpp), (QStringList{"Dise", "zält", "Wörtr"}));
    const QString string = QStringLiteral("s = \"Wörtr\"; // Dise");
    QCOMPARE(Unknown(f.Checker, string, &cpp), QStringList{"Dise"});
    f.Checker.SetCheckAttributes({QStringLiteral("String")});
    QCOMPARE(Unknown(f.Checker, string, &cpp), QStringList{"Wörtr"});
    // Attribute names match in any case. The words come in the order of the text, not in that of
    // the names.
    f.Checker.SetCheckAttributes({QStringLiteral("comment"), QStringLiteral("String")});
    QCOMPARE(Unknown(f.Checker, string, &cpp), (QStringList{"Wörtr", "Dise"}));
    // A whole code name that is known makes its parts known.
    f.Checker.AddSkipWords({QStringLiteral("QScintilla")});
    QCOMPARE(Unknown(f.Checker, QStringLiteral("QScintilla zaehleWoerter"), nullptr),
             (QStringList{"zaehle", "Woerter"}));
    // Without a highlighter every word counts.
    QCOMPARE(Unknown(f.Checker, QStringLiteral("int zaehleWoerter"), nullptr),
             (QStringList{"int", "zaehle", "Woerter"}));
}

// Three words are offered but only two are new, since "haus" matches the entry "Haus" regardless
// of case. The first line holds the count of entries, 11 after the rewrite, the tabbed remark
// stays below it, and the entries are ordered without regard to case.
void TestSpellChecker::dictionaryFileRewrite()
{
    TFixture f;
    const QString dic = f.Dir.filePath(QStringLiteral("de_TEST.dic"));
    QString error;
    QVERIFY2(AddWordsToDictionaryFile(
                 dic, QStringLiteral("ISO8859-1"),
                 {QStringLiteral("zält"), QStringLiteral("haus"), QStringLiteral("aal")}, error),
             qPrintable(error));
    QFile file(dic);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must still be ISO 8859-1 after the rewrite, so it is decoded as Latin-1 here.
    // Skipping empty parts drops the piece behind the last line break.
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"11", "\tTest dictionary with umlauts, stored in ISO 8859-1",
                                 "aal", "Datei", "die", "Diese", "Funktion/N", "Haus", "Straße",
                                 "und", "Wörter", "zählt", "zält"}));
    // Hunspell reads the file back with the new words and the flags kept.
    QVERIFY(f.Checker.LoadDictionary(QStringLiteral("de_TEST"), error));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("zält")));
    QVERIFY(f.Checker.IsKnownWord(QStringLiteral("Funktionen")));
}

void TestSpellChecker::dictionaryFileNotWritable()
{
    // A file that cannot be read or replaced gives the system's message and stays as it is.
    TFixture f;
    QString error;
    QVERIFY(!AddWordsToDictionaryFile(f.Dir.filePath(QStringLiteral("missing.dic")),
                                      QStringLiteral("UTF-8"), {QStringLiteral("x")}, error));
    QVERIFY(!error.isEmpty());
    if (geteuid() == 0)
        return; // root may write anything
    const QString dic = f.Dir.filePath(QStringLiteral("de_TEST.dic"));
    // The write right is taken from the folder and not from the file, so no new file can be
    // created there or renamed over the old one.
    QFile::setPermissions(f.Dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    error.clear();
    QVERIFY(
        !AddWordsToDictionaryFile(dic, QStringLiteral("ISO8859-1"), {QStringLiteral("x")}, error));
    QVERIFY(!error.isEmpty());
    // The temporary folder can only be emptied and removed once it is writable again.
    QFile::setPermissions(f.Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The first "Dise" is replaced, "zält" is added and the "Dise" on the second line is skipped
// everywhere, so the last "Dise" is not asked about: three questions for four unknown words.
void TestSpellChecker::walk()
{
    TFixture f;
    TSpellTextLines text("Dise Funktion zält\nDise Wörter und Dise");
    QStringList asked;
    int done = 0;
    TSpellCheckEvents events;
    events.CheckWord = [&](const QString& word, const QStringList& suggestions,
                           TSpellAction& action, QString& replacement) {
        asked << word;
        if (asked.size() == 1) {
            QVERIFY(suggestions.contains(QStringLiteral("Diese")));
            QCOMPARE(text.ShownLine, 0);
            QCOMPARE(text.ShownStart, 0);
            QCOMPARE(text.ShownLength, 4);
            action = TSpellAction::Replace;
            replacement = QStringLiteral("Diese");
        } else if (word == QStringLiteral("zält")) {
            action = TSpellAction::Add;
        } else {
            action = TSpellAction::SkipAll;
        }
    };
    QStringList added;
    QStringList skipped;
    events.AddWord = [&](const QString& w) { added << w; };
    // SkipAll arrives here with all set; a plain skip would come with false and is not collected.
    events.SkipWord = [&](const QString& w, bool all) {
        if (all)
            skipped << w;
    };
    events.Done = [&] { ++done; };
    QVERIFY(RunSpellCheck(f.Checker, text, events));
    QCOMPARE(asked, (QStringList{"Dise", "zält", "Dise"}));
    // "Diese" is one byte longer than "Dise", so the walk has to go on behind the new word to find
    // "zält" at its shifted place.
    QCOMPARE(text.Text(), QByteArray("Diese Funktion zält\nDise Wörter und Dise"));
    QCOMPARE(added, QStringList{"zält"});
    QCOMPARE(skipped, QStringList{"Dise"});
    QCOMPARE(done, 1);

    // Abort ends the walk at once and says so.
    TSpellTextLines again("Xyzzy Qwrtz");
    int aborts = 0;
    events.CheckWord = [&](const QString&, const QStringList&, TSpellAction& action, QString&) {
        action = TSpellAction::Abort;
    };
    events.Abort = [&] { ++aborts; };
    // The events object is used again and its Done handler still counts, so the counter starts
    // anew to show that an aborted walk does not call it.
    done = 0;
    QVERIFY(!RunSpellCheck(f.Checker, again, events));
    QCOMPARE(aborts, 1);
    QCOMPARE(done, 0);
}

// None of these numerals is in the test dictionary, so every word visited is asked about and the
// list shows the path of the walk. The options stay set on the one checker, and each run builds on
// those before it.
void TestSpellChecker::walkFromCursorAndBackwards()
{
    TFixture f;
    const QByteArray source = "eins zwei\n/* drei */ vier\nfünf";
    const TSynCppSyn cpp;
    QStringList asked;
    TSpellCheckEvents events;
    events.CheckWord = [&](const QString& word, const QStringList&, TSpellAction& action,
                           QString&) {
        asked << word;
        action = TSpellAction::Skip;
    };

    TSpellTextLines text(source);
    // Lines and positions count from 0, so the caret stands right before "drei". Forwards that
    // word is the first; backwards it is left out and "zwei" comes first.
    text.SetCaret(1, 3);
    f.Checker.Settings().Options.Include(sscoStartFromCursor);
    RunSpellCheck(f.Checker, text, events);
    QCOMPARE(asked, (QStringList{"drei", "vier", "fünf"}));

    asked.clear();
    // Set again so that the second run does not depend on where the first one left the caret.
    text.SetCaret(1, 3);
    f.Checker.Settings().Options.Include(sscoGoUp);
    RunSpellCheck(f.Checker, text, events);
    QCOMPARE(asked, (QStringList{"zwei", "eins"}));

    asked.clear();
    f.Checker.Settings().Options.Exclude(sscoStartFromCursor);
    f.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    // This text has a highlighter, so the attribute filter takes effect and only the word in the
    // comment remains.
    TSpellTextLines code(source, &cpp);
    RunSpellCheck(f.Checker, code, events);
    QCOMPARE(asked, QStringList{"drei"});

    // The embedded languages of the composite HTML highlighter name their attributes too: a
    // script's comment is a comment, its code is not checked.
    TSynHTMLSyn html;
    TSynJScriptSyn js;
    TSynVBScriptSyn vbs;
    // The highlighters are declared before multi and so outlive the pointers it holds to them.
    TSynMultiSynHTML multi{&html, &js, &vbs, nullptr};
    f.Checker.Settings().Options.Exclude(sscoGoUp);
    asked.clear();
    // The script opens on one line and its comment stands on a later one, so the highlighter's
    // state has to carry over between lines.
    TSpellTextLines page("<p>eins</p><!-- zwei -->\n<script>\nvar drei = 1; // vier\n</script>",
                         &multi);
    RunSpellCheck(f.Checker, page, events);
    QCOMPARE(asked, (QStringList{"zwei", "vier"}));
}

// The tests need no window system, only a core application object.
QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_TSpellChecker.moc"
