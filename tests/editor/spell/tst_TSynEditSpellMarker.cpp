// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShownEditor.h"
#include "core/highlight/uLineWalker.h"
#include "core/keys/uEditorCommands.h"
#include "core/languages/TSynCppSyn.h"
#include "core/spell/TSpellChecker.h"
#include "editor/highlight/TSynEditStyler.h"

#include <Qsci/qsciscintillabase.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Drives a shown editor with a test dictionary and compares the ranges it underlines with word
// lists or with a reference check of the whole text. Checks run from the event loop: a test polls
// with QTRY macros for underlines that must come or go, and calls Settle before asserting that
// nothing changed. Checker and highlighter are declared before the editor that gets pointers to
// them, so they are destroyed after it. The access class hands out the editor's styler, whose
// slice size and progress one test needs.
class TSynEditTestAccess
{
public:
    static TSynEditStyler& Styler(TSynEdit& editor) { return editor.m_styler; }
};

namespace {
using Sci = QsciScintillaBase;
using TRanges = QList<QPair<long, long>>;

// The German test dictionary knows: Diese Funktion(en) zählt Wörter Straße und die Datei Haus.
struct TChecker
{
    TSpellChecker Checker;
    // Stays false when the dictionary can't be loaded. underlinesTheUnknownWords verifies it, so a
    // missing dictionary shows up there directly and not just as wrong words.
    bool Loaded = false;
    TChecker()
    {
        // The directory has to be set first, because LoadDictionary is given only the dictionary's
        // name.
        Checker.Settings().DictionaryPath = QStringLiteral(JEX_TEST_DATA_DIR "/spell");
        QString error;
        Loaded = Checker.LoadDictionary(QStringLiteral("de_TEST"), error);
    }
};

// The ranges count UTF-8 bytes, so each word is cut from the byte text and decoded afterwards.
// Cutting a QString would shift every word behind an umlaut. Order and duplicates stay as
// SpellUnderlines gives them.
QStringList Underlined(const TSynEdit& editor)
{
    const QByteArray text = editor.TextUtf8();
    QStringList words;
    for (const auto& [start, length] : editor.SpellUnderlines())
        words << QString::fromUtf8(text.mid(start, length));
    return words;
}

// The underlines a check of the whole text from its start gives: every line tokenized with the
// state the line before ended in.
TRanges Expected(const TSpellChecker& checker, const TJexHighlighter* h, const QByteArray& text)
{
    TRanges ranges;
    TJexTokenList tokens;
    TJexLineState state = 0;
    // Empty text still passes through once, since p starts at 0. A negative Next ends the loop
    // after the last line.
    for (qsizetype p = 0; p >= 0;) {
        const TJexLineSpan span = LineAt(text, p);
        const QByteArrayView line = QByteArrayView(text).sliced(span.Start, span.Length);
        if (h)
            state = h->TokenizeLine(line.data(), int(line.size()), state, tokens);
        // Word starts are relative to the line, so the line's start is added. In "Haus
        // Hauss\r\nDise Datei" the second line starts at byte 12, which makes "Dise" the range
        // (12, 4). Without a highlighter no tokens are passed and the state stays 0.
        checker.ForEachUnknownWord(line, h ? &tokens : nullptr, h, [&](const TSpellWordSpan& s) {
            ranges.append({long(span.Start + s.Start), long(s.Length)});
            return true;
        });
        p = span.Next;
    }
    return ranges;
}

// Key presses as the keyboard sends them, umlauts included.
void TypeKeys(QWidget* widget, const QString& text)
{
    // Qt's key code for a letter is its upper-case code point: ä becomes 0xC4, which is
    // Qt::Key_Adiaeresis. The text argument carries the character in its real case, and that is
    // what gets inserted.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch),
                            Qt::NoModifier);
}

// Runs the event loop long enough for every pending check to have run.
void Settle()
{
    // Needed before asserting that something did not happen: QTRY_COMPARE would pass at once on
    // the old underlines and prove nothing. A check that took longer than this wait would escape
    // those assertions.
    QTest::qWait(50);
}
} // namespace

// Every test builds its own checker and editor, so no state passes from one to the next. Qt Test
// runs a slot once for each row of the _data slot of the same name.
class tst_TSynEditSpellMarker : public QObject
{
    Q_OBJECT

private slots:
    void underlinesTheUnknownWords_data();
    void underlinesTheUnknownWords();
    void theWordBeingTypedWaitsForTheCaret();
    void onlyTheLinesInViewAreChecked();
    void aLongLineIsCheckedAroundTheView_data();
    void aLongLineIsCheckedAroundTheView();
    void highlighterAttributesDecide();
    void farTextWaitsForTheStyler();
    void editsMatchACheckFromScratch_data();
    void editsMatchACheckFromScratch();
    void checkerChangesAndSwitchingOff();
    void loadedFileStartsFresh();
    void look();
};

void tst_TSynEditSpellMarker::underlinesTheUnknownWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("known words only") << "Diese Funktion zählt Wörter" << QStringList{};
    QTest::newRow("unknown words on two lines")
        << "Diese Funktion zält Wörter\nDise Datei und die Straße" << QStringList{"zält", "Dise"};
    // "Wört" is at character 27 but at byte 30, as ö, ß and ä before it take two bytes each; its
    // length is 5 bytes for 4 letters.
    QTest::newRow("byte ranges behind umlauts")
        << "Wörter Straße Strase zählt Wört" << QStringList{"Strase", "Wört"};
    QTest::newRow("CR LF line breaks") << "Haus Hauss\r\nDise Datei\r\n"
                                       << QStringList{"Hauss", "Dise"};
    // An identifier is checked by its parts, split at the capital letter, so each part gets a
    // range of its own.
    QTest::newRow("name parts of code")
        << "zaehleWoerter(Datei)" << QStringList{"zaehle", "Woerter"};
}

void tst_TSynEditSpellMarker::underlinesTheUnknownWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    TChecker c;
    QVERIFY(c.Loaded);
    auto editor = ShownEditor(text.toUtf8());
    QVERIFY(editor);
    editor->SetSpellChecker(&c.Checker);
    QTRY_COMPARE(Underlined(*editor), words);
    // The words alone could match at wrong places, for instance on another occurrence. This
    // compares the exact byte ranges as well.
    QCOMPARE(editor->SpellUnderlines(), Expected(c.Checker, nullptr, text.toUtf8()));
}

void tst_TSynEditSpellMarker::theWordBeingTypedWaitsForTheCaret()
{
    TChecker c;
    auto editor = ShownEditor();
    QVERIFY(editor);
    editor->setFocus();
    editor->SetSpellChecker(&c.Checker);
    // The caret ends up right behind "Dise", still touching it, so the word counts as unfinished.
    TypeKeys(editor.get(), QStringLiteral("Diese Dise"));
    Settle();
    QCOMPARE(Underlined(*editor), QStringList{});
    // A blank ends the word: the caret no longer touches it.
    QTest::keyClick(editor.get(), Qt::Key_Space);
    QTRY_COMPARE(Underlined(*editor), QStringList{"Dise"});

    TypeKeys(editor.get(), QStringLiteral("Haus zält"));
    Settle();
    QCOMPARE(Underlined(*editor), QStringList{"Dise"});
    QTest::keyClick(editor.get(), Qt::Key_Left); // still in the word
    Settle();
    QCOMPARE(Underlined(*editor), QStringList{"Dise"});
    // Home leaves the word and lands on "Diese", which is known, so nothing is held back there.
    QTest::keyClick(editor.get(), Qt::Key_Home);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Dise", "zält"}));

    // Moving into an underlined word keeps its underline.
    QTest::keyClick(editor.get(), Qt::Key_End);
    // The caret now stands between l and t of "zält", so the Backspace below removes the l.
    QTest::keyClick(editor.get(), Qt::Key_Left);
    Settle();
    QCOMPARE(Underlined(*editor), (QStringList{"Dise", "zält"}));
    // Deleting at the caret is editing the word as well: "zät" waits until the caret leaves.
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    Settle();
    QCOMPARE(editor->Text(), QStringLiteral("Diese Dise Haus zät"));
    QCOMPARE(Underlined(*editor), QStringList{"Dise"});
    QTest::keyClick(editor.get(), Qt::Key_Home);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Dise", "zät"}));
}

void tst_TSynEditSpellMarker::onlyTheLinesInViewAreChecked()
{
    TChecker c;
    QByteArray text;
    for (int i = 1; i <= 3000; ++i)
        text += i == 2500 ? "Diese Xyzzy\n" : "Diese Dise\n";
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    editor->SetSpellChecker(&c.Checker);
    QTRY_VERIFY(!editor->SpellUnderlines().isEmpty());
    Settle();
    // The page and a margin above and below it, never the whole text.
    const int page = int(editor->SendScintilla(Sci::SCI_LINESONSCREEN));
    // Each line near the top holds exactly one unknown word, so the number of underlines is the
    // number of lines checked.
    const qsizetype first = editor->SpellUnderlines().size();
    // At the top of the text there is no margin above, so the count normally stays well under the
    // limit. The final 2 is slack for lines at the edges.
    QVERIFY2(first >= page && first <= page + 2 * TSynEditSpellMarker::kMarginLines + 2,
             qPrintable(QString::number(first)));
    QVERIFY(!Underlined(*editor).contains(QStringLiteral("Xyzzy")));

    // Positions are given as column, then line. Column 1 touches "Diese", not "Xyzzy". The range
    // (6, 4) compared below is "Dise" on the first line, behind the 6 bytes of "Diese ".
    editor->SetCaretXY({1, 2500});
    QTRY_VERIFY(Underlined(*editor).contains(QStringLiteral("Xyzzy")));
    // The lines seen before keep their underlines.
    QCOMPARE(editor->SpellUnderlines().first(), (QPair<long, long>(6, 4)));
}

void tst_TSynEditSpellMarker::aLongLineIsCheckedAroundTheView_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("cpp"); // the line is a C++ comment, its styles give the attributes
    QTest::newRow("scrolled sideways") << false << false;
    QTest::newRow("wrapped, scrolled down") << true << false;
    QTest::newRow("a comment, scrolled sideways") << false << true;
}

void tst_TSynEditSpellMarker::aLongLineIsCheckedAroundTheView()
{
    QFETCH(bool, wrap);
    QFETCH(bool, cpp);
    TChecker c;
    // The attribute filter matters only in the row with a highlighter. The plain rows have no
    // tokens to filter by, and every word is checked.
    c.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    TSynCppSyn highlighter;
    constexpr int repeats = 40000; // 440 KB
    QByteArray line = cpp ? "// " : "";
    for (int i = 0; i < repeats; ++i)
        line += "Diese Dise ";
    const QByteArray text = line + "Xyzzy\nHaus Hauss";
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    if (wrap)
        editor->SendScintilla(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
    if (cpp)
        editor->SetHighlighter(&highlighter);
    editor->SetSpellChecker(&c.Checker);
    QTRY_VERIFY(!editor->SpellUnderlines().isEmpty());
    Settle();
    QStringList words = Underlined(*editor);
    // "Hauss" is on the short second line, which is checked in both plain rows, wrapped or not. In
    // the C++ row it is code outside the comment and is skipped.
    QCOMPARE(words.contains(QStringLiteral("Hauss")), !cpp);
    // There is one "Dise" per 11 bytes, so 1000 to 10000 words stand for roughly 11 to 110 KB of
    // the 440 KB line.
    QVERIFY2(words.size() > 1000 && words.size() < 10000,
             qPrintable(QString::number(words.size())));
    QCOMPARE(words.count(QStringLiteral("Dise")), words.size() - (cpp ? 0 : 1));
    QVERIFY(!words.contains(QStringLiteral("Xyzzy")));

    // line ends before "Xyzzy", so its size is the position of that word's first letter. The caret
    // touches the word, yet the underline is expected: only editing a word holds it back.
    editor->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(line.size()));
    QTRY_VERIFY(Underlined(*editor).contains(QStringLiteral("Xyzzy")));
    Settle();
    words = Underlined(*editor);
    // The places seen at both ends together stay under half of the 40000 repeats, so the stretch
    // between them was not checked.
    QVERIFY2(words.size() < repeats / 2, qPrintable(QString::number(words.size())));
    // Every underline is a whole word.
    QCOMPARE(words.count(QStringLiteral("Dise")) + words.count(QStringLiteral("Xyzzy")) +
                 words.count(QStringLiteral("Hauss")),
             words.size());
}

void tst_TSynEditSpellMarker::highlighterAttributesDecide()
{
    TChecker c;
    c.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    TSynCppSyn cpp;
    // "Xyzzy" and the parts of "zaehleWoerter" are unknown too, but they are code. "Strase" is
    // found only if the comment's state carries over from the second line to the third.
    auto editor = ShownEditor("int zaehleWoerter = 1; // Dise Funktion zält Wörter\n"
                              "/* Haus Hauss\n"
                              "   Strase */ int Xyzzy = 0;\n");
    QVERIFY(editor);
    editor->SetHighlighter(&cpp);
    editor->SetSpellChecker(&c.Checker);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Dise", "zält", "Hauss", "Strase"}));
    // Switching the highlighter off checks every word.
    editor->SetHighlighter(nullptr);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"int", "zaehle", "Woerter", "Dise", "zält",
                                                   "Hauss", "Strase", "int", "Xyzzy"}));
    // The underlines on code words must disappear again, not just the comment words stay.
    editor->SetHighlighter(&cpp);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Dise", "zält", "Hauss", "Strase"}));
}

void tst_TSynEditSpellMarker::farTextWaitsForTheStyler()
{
    // A comment opened in the first line runs to the end; after a jump there the words are
    // checked once the slices have styled the text before them, with the comment's state.
    TChecker c;
    c.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    TSynCppSyn cpp;
    QByteArray text = "/* Datei\n";
    for (int i = 0; i < 20000; ++i)
        text += "Haus Datei\n";
    text += "Dise";
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    TSynEditStyler& styler = TSynEditTestAccess::Styler(*editor);
    // Set before the highlighter is, so that styling runs in small slices from the start. The text
    // of about 220 KB is then still being styled when the caret jumps.
    styler.SetSliceSize(16 * 1024);
    editor->SetHighlighter(&cpp);
    editor->SetSpellChecker(&c.Checker);
    Settle();
    editor->SetCaretXY({1, 20002});
    // Handles what is pending without waiting, so the test can look at the state between the jump
    // and the end of styling.
    QCoreApplication::processEvents();
    QVERIFY(styler.Styling());
    QVERIFY(editor->SpellUnderlines().isEmpty());
    QTRY_VERIFY(!styler.Styling());
    QTRY_COMPARE(Underlined(*editor), QStringList{"Dise"});
}

void tst_TSynEditSpellMarker::editsMatchACheckFromScratch_data()
{
    // Each edit replaces `deleted` bytes at (line, column), both from 1, by `inserted`; then
    // it is undone. The caret waits on the empty last line.
    QTest::addColumn<bool>("cpp");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("a known word turns unknown") << false << 1 << 3 << 0 << "x";
    QTest::newRow("an unknown word is mended") << false << 2 << 4 << 0 << "e";
    QTest::newRow("a line split inside a word") << false << 1 << 11 << 0 << "\n";
    // The first line has 27 characters, so column 28 is its line break. Columns count characters
    // here, while the deleted length counts bytes.
    QTest::newRow("two lines joined") << false << 1 << 28 << 1 << "";
    QTest::newRow("lines pasted") << false << 2 << 1 << 0 << "Xyzzy\nHaus Qwert\n";
    // Starts at byte 9, behind "Diese Fun", and ends at byte 49, just before "Straße" on the
    // second line. One line break goes, and the rest is "Diese FunStraße".
    QTest::newRow("lines deleted") << false << 1 << 10 << 40 << "";
    // The comment now ends before "zält", so "zält" and also "Hauss" on the untouched third line
    // become code and lose their underlines.
    QTest::newRow("a comment closed early") << true << 2 << 15 << 0 << "*/";
    // The comment now runs from the first line to the end mark on the third, so the words of the
    // unedited second line, such as "Xyzzy", become comment text.
    QTest::newRow("a comment opened above") << true << 1 << 1 << 0 << "/*";
    // Removes the slash and the blank behind it, leaving "Hauss *Qwert". The comment then runs on
    // to the end of the text and takes in "Qwert" and the whole fourth line.
    QTest::newRow("a comment's end deleted") << true << 3 << 8 << 2 << "";
}

void tst_TSynEditSpellMarker::editsMatchACheckFromScratch()
{
    QFETCH(bool, cpp);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, deleted);
    QFETCH(QString, inserted);
    TChecker c;
    TSynCppSyn highlighter;
    const TJexHighlighter* h = cpp ? &highlighter : nullptr;
    if (cpp)
        c.Checker.SetCheckAttributes({QStringLiteral("Comment")});
    const QByteArray text = cpp ? "// Dise Datei\nint Xyzzy; /* zält\nHauss */ Qwert\n"
                                  "Haus // Wört\n"
                                : "Diese Funktion zählt Wörter\nDise Datei und die Straße\n"
                                  "Haus zält Hauss\n";
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    editor->SetHighlighter(h);
    editor->SetSpellChecker(&c.Checker);
    editor->ExecuteCommand(ecEditorBottom);
    QTRY_COMPARE(editor->SpellUnderlines(), Expected(c.Checker, h, text));

    const long at = editor->PositionOf({column, line});
    // Grouping the deletion and the insertion lets a single ecUndo below take back both.
    editor->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    editor->SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(at), long(deleted));
    editor->SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(at),
                          inserted.toUtf8().constData());
    editor->SendScintilla(Sci::SCI_ENDUNDOACTION);
    // The reference is worked out from the text as it is now, so stale ranges on shifted lines
    // show up as well as missed words.
    QTRY_COMPARE(editor->SpellUnderlines(), Expected(c.Checker, h, editor->TextUtf8()));

    // Undo puts the caret at the change; once it is back at the end, nothing is held.
    editor->ExecuteCommand(ecUndo);
    editor->ExecuteCommand(ecEditorBottom);
    QCOMPARE(editor->TextUtf8(), text);
    QTRY_COMPARE(editor->SpellUnderlines(), Expected(c.Checker, h, text));
}

void tst_TSynEditSpellMarker::checkerChangesAndSwitchingOff()
{
    TChecker c;
    auto editor = ShownEditor("Dise zält Hauss\n\n");
    QVERIFY(editor);
    editor->SetSpellChecker(&c.Checker);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Dise", "zält", "Hauss"}));
    // Told of a change to the lists.
    c.Checker.AddSkipWord(QStringLiteral("Dise"));
    // AddSkipWord changes the checker only. This call makes the editor check again although its
    // text is the same.
    editor->RecheckSpelling();
    QTRY_COMPARE(Underlined(*editor), (QStringList{"zält", "Hauss"}));
    // Not told: the next check sees the checker's generation moved on.
    c.Checker.AddWord(QStringLiteral("zält"));
    editor->SetCaretXY({1, 3});
    editor->TypeText(QStringLiteral("x"));
    QTRY_COMPARE(Underlined(*editor), QStringList{"Hauss"});

    editor->SetSpellChecker(nullptr);
    // Compared without polling: the underlines must be gone as soon as SetSpellChecker(nullptr)
    // returns.
    QCOMPARE(editor->SpellUnderlines(), TRanges{});
    editor->SetCaretXY({1, 1});
    editor->TypeText(QStringLiteral("Qwert "));
    Settle();
    QCOMPARE(editor->SpellUnderlines(), TRanges{});
    editor->SetSpellChecker(&c.Checker);
    // Setting the checker again covers text typed while it was off. "Dise" and "zält" stay
    // unmarked, since the checker keeps its skipped and added words.
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Qwert", "Hauss"}));
}

void tst_TSynEditSpellMarker::loadedFileStartsFresh()
{
    // The new document's first line has the same start state as the old one's: what was
    // remembered of the old lines must not count.
    TChecker c;
    auto editor = ShownEditor("Dise Hauss\n");
    QVERIFY(editor);
    editor->SetSpellChecker(&c.Checker);
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Dise", "Hauss"}));
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("neu.txt"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Diese Xyzzy\nQwert\n");
    // Closing flushes the buffered bytes to disk before the editor reads the file by its name.
    file.close();
    QString error;
    QVERIFY2(editor->LoadFromFile(name, error), qPrintable(error));
    QTRY_COMPARE(Underlined(*editor), (QStringList{"Xyzzy", "Qwert"}));
}

void tst_TSynEditSpellMarker::look()
{
    TChecker c;
    // Set before the checker is handed to the editor, which is when the indicator takes its
    // colour.
    c.Checker.Settings().PenColor = clBlue;
    auto editor = ShownEditor("Dise");
    QVERIFY(editor);
    const unsigned long indicator = TSynEditSpellMarker::kIndicator;
    editor->SetSpellChecker(&c.Checker);
    // Style and colour are read straight after SetSpellChecker, without running the event loop, so
    // they have to be applied in the call itself.
    QCOMPARE(editor->SendScintilla(Sci::SCI_INDICGETSTYLE, indicator),
             long(Sci::INDIC_SQUIGGLEPIXMAP));
    QCOMPARE(editor->SendScintilla(Sci::SCI_INDICGETFORE, indicator), long(clBlue));
    // Replaces the look while the checker stays set: width 0 or not, the second argument 0 must
    // give the plain line, and the new colour must win over the checker's PenColor.
    editor->SetSpellLook(clGreen, 0);
    QCOMPARE(editor->SendScintilla(Sci::SCI_INDICGETSTYLE, indicator), long(Sci::INDIC_PLAIN));
    QCOMPARE(editor->SendScintilla(Sci::SCI_INDICGETFORE, indicator), long(clGreen));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it, as the
// last line does.
QTEST_MAIN(tst_TSynEditSpellMarker)
#include "tst_TSynEditSpellMarker.moc"
