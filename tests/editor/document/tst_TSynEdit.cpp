// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uTestFiles.h"
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "core/macros/TSynMacro.h"
#include "editor/document/TSynEdit.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// QVERIFY leaves with a plain return, so the helper has to be void. The file is closed when f goes
// out of scope, so callers can load it right away.
void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Drives a real TSynEdit the three ways a program does: by its methods, by commands through
// ExecuteCommand and by simulated keys, mouse drops included as events. The results are read from
// text, caret, signals and saved files. Each test builds its own control, so none depends on the
// order of the others, and only those that need geometry or an active window show it. Coordinates
// are {character, line}, both from 1.
class TestSynEdit : public QObject
{
    Q_OBJECT

private slots:
    void loadAndSave_data();
    void loadAndSave();
    void typingAtTheEndStaysOnTheLastLine();
    void unreadableFileLeavesText();
    void status();
    void commandNotifications();
    void keystrokeRebound();
    void twoKeySequence();
    void bookmarkKeys();
    void columnSelectionByKeys();
    void caretPlaceAndSelectionBytes();
    void actionTakesKeyFirst();
    void typedTextAndKeyPressHook();
    void droppedFilesAreNotText();
    void matchingBracket();
    void playsMacroEvents();

private:
    // Holds the files of all tests and goes away with the test object. missing.txt must never be
    // created in it, as one test needs a name that cannot be opened.
    QTemporaryDir m_dir;
};

// inside is the text as the control holds it, UTF-8 with LF between lines. An empty inside or a
// line count of 0 turns off that check for the row.
void TestSynEdit::loadAndSave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("inside");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("LF only") << QByteArray("a\nb\n") << int(sffUnix) << QByteArray("a\nb") << 2
                             << QByteArray("a\nb\n");
    QTest::newRow("CR only") << QByteArray("a\rb\r") << int(sffMac) << QByteArray("a\nb") << 2
                             << QByteArray("a\rb\r");
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << int(sffDos) << QByteArray("a\nb") << 2
                          << QByteArray("a\r\nb\r\n");
    // One file has one format: once break types are mixed, all breaks are saved as CR LF.
    QTest::newRow("mixed becomes DOS")
        << QByteArray("a\nb\r\nc\rd\n") << int(sffDos) << QByteArray("a\nb\nc\nd") << 4
        << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    // Saving ends the last line with a break even if the file had none.
    QTest::newRow("no final break")
        << QByteArray("a\nb") << int(sffUnix) << QByteArray("a\nb") << 2 << QByteArray("a\nb\n");
    // Without any break there is nothing to detect, and the format is DOS.
    QTest::newRow("single line is DOS")
        << QByteArray("abc") << int(sffDos) << QByteArray("abc") << 1 << QByteArray("abc\r\n");
    QTest::newRow("empty") << QByteArray() << int(sffDos) << QByteArray() << 1 << QByteArray();
    // A single empty line is saved as no bytes, so this file does not come back the way it was.
    QTest::newRow("only a line break")
        << QByteArray("\n") << int(sffUnix) << QByteArray() << 1 << QByteArray();
    QTest::newRow("a CR LF CR LF") << QByteArray("a\r\n\r\n") << int(sffDos) << QByteArray("a\n")
                                   << 2 << QByteArray("a\r\n\r\n");
    // FC and DF are no valid UTF-8 here, so they are read as Windows-1252, held as C3 BC and C3 9F
    // and saved as single bytes again.
    QTest::newRow("Windows-1252 umlauts")
        << QByteArray("gr\xFC\xDF\r\n") << int(sffDos) << QByteArray("gr\xC3\xBC\xC3\x9F") << 1
        << QByteArray("gr\xFC\xDF\r\n");
    // The byte order mark is not part of the text but is remembered and written back.
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF\xC3\xA4\n") << int(sffUnix) << QByteArray("\xC3\xA4") << 1
        << QByteArray("\xEF\xBB\xBF\xC3\xA4\n");
    // The length is given because the NUL bytes would otherwise end the array at once.
    const QByteArray binary("\x00\x01\r\x02\n\xFF\x00\r\n\x80", 10);
    // Binary content has to return byte for byte, with its lone CR and LF neither unified nor
    // completed.
    QTest::newRow("binary with NUL bytes") << binary << int(sffDos) << QByteArray() << 0 << binary;
}

void TestSynEdit::loadAndSave()
{
    QFETCH(QByteArray, file);
    QFETCH(int, format);
    QFETCH(QByteArray, inside);
    QFETCH(QByteArray, saved);
    const QString name = m_dir.filePath(QStringLiteral("f.txt"));
    WriteAll(name, file);

    TSynEdit ed;
    // Loading must replace this text and leave no undo step that leads back to it.
    ed.SetText(QStringLiteral("old text"));
    QString error;
    QVERIFY2(ed.LoadFromFile(name, error), qPrintable(error));
    QCOMPARE(int(ed.FileFormat()), format);
    QFETCH(int, lines);
    if (!inside.isEmpty())
        QCOMPARE(ed.TextUtf8(), inside);
    if (lines > 0)
        QCOMPARE(ed.LineCount(), lines);
    QVERIFY(!ed.Modified());
    QVERIFY(!ed.CanUndo());
    // The loaded document records edits again.
    ed.ExecuteCommand(ecChar, QLatin1Char('z'));
    QVERIFY(ed.CanUndo());
    // Undoing the only edit returns to the loaded state, which counts as unmodified, and makes the
    // save below write the loaded text.
    ed.ExecuteCommand(ecUndo);
    QVERIFY(!ed.Modified());

    const QString out = m_dir.filePath(QStringLiteral("out.txt"));
    QVERIFY2(ed.SaveToFile(out, error), qPrintable(error));
    QCOMPARE(ReadAll(out), saved);
}

// The break after the last line is no line of its own: the end of the document is the end of
// the last line, and what is typed there stays on it.
void TestSynEdit::typingAtTheEndStaysOnTheLastLine()
{
    const QString name = m_dir.filePath(QStringLiteral("end.txt"));
    WriteAll(name, "alpha\nbeta\n");
    TSynEdit ed;
    QString error;
    QVERIFY2(ed.LoadFromFile(name, error), qPrintable(error));
    QCOMPARE(ed.LineCount(), 2);
    ed.ExecuteCommand(ecEditorBottom);
    // Column 5 is behind the four letters of beta; a caret on a third line would mean the final
    // break was counted as a line.
    QCOMPARE(ed.CaretXY(), (TBufferCoord{5, 2}));
    ed.ExecuteCommand(ecChar, QLatin1Char('!'));
    QVERIFY2(ed.SaveToFile(name, error), qPrintable(error));
    QCOMPARE(ReadAll(name), QByteArray("alpha\nbeta!\n"));
}

void TestSynEdit::unreadableFileLeavesText()
{
    TSynEdit ed;
    ed.SetText(QStringLiteral("keep me"));
    QString error;
    // A failed load reports its reason and must not have emptied the control beforehand.
    QVERIFY(!ed.LoadFromFile(m_dir.filePath(QStringLiteral("missing.txt")), error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(ed.Text(), QStringLiteral("keep me"));
}

// The signal carries a mask of sc bits that tells what changed, so the checks test single bits and
// not whole values.
void TestSynEdit::status()
{
    TSynEdit ed;
    QSignalSpy spy(&ed, &TSynEdit::StatusChange);
    ed.SetText(QStringLiteral("abc\ndef"));
    // Starts from an unmodified text, so that scModified can only come from the typed character.
    ed.SetModified(false);
    spy.clear();

    ed.SetCaretXY({3, 2});
    QCOMPARE(ed.CaretXY(), (TBufferCoord{3, 2}));
    QVERIFY(!spy.isEmpty());
    QVERIFY(spy.last().at(0).toInt() & scCaretY);

    spy.clear();
    ed.ExecuteCommand(ecChar, QLatin1Char('x'));
    QVERIFY(ed.Modified());
    QCOMPARE(ed.CaretXY(), (TBufferCoord{4, 2}));
    int all = 0;
    // One typed character may be reported in several signals, so their bits are gathered before
    // testing.
    for (const QList<QVariant>& args : spy)
        all |= args.at(0).toInt();
    QVERIFY(all & scModified);
    QVERIFY(all & scCaretX);
    QVERIFY(ed.CanUndo());
    QVERIFY(!ed.CanRedo());

    spy.clear();
    ed.ExecuteCommand(ecToggleMode);
    QVERIFY(!ed.InsertMode());
    QVERIFY(spy.last().at(0).toInt() & scInsertMode);

    ed.SetReadOnly(true);
    QVERIFY(ed.ReadOnly());
    QVERIFY(spy.last().at(0).toInt() & scReadOnly);

    // Characters, not bytes: "ä" counts once.
    ed.SetReadOnly(false);
    ed.SetText(QStringLiteral("äöx"));
    // Column 3 is the x. Counted in bytes it would be 5, since ä and ö take two bytes each in
    // UTF-8.
    ed.SetCaretXY({3, 1});
    QCOMPARE(ed.CaretXY(), (TBufferCoord{3, 1}));
    QCOMPARE(ed.LineText(1), QStringLiteral("äöx"));

    // A batch (a played macro) reports once, at its end, what changed meanwhile.
    ed.SetInsertMode(true);
    ed.SetCaretXY({1, 1});
    spy.clear();
    ed.BeginUpdate();
    // Updates nest: the inner EndUpdate stays silent and only the outer one reports.
    ed.BeginUpdate();
    for (const char c : {'a', 'b', 'c'})
        ed.ExecuteCommand(ecChar, QLatin1Char(c));
    ed.EndUpdate();
    QVERIFY(spy.isEmpty());
    ed.EndUpdate();
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy.first().at(0).toInt() & scCaretX);
    QCOMPARE(ed.LineText(1), QStringLiteral("abcäöx"));
}

// The sign and size of each number tell its signal: negative for ProcessCommand, above 10000 for
// ProcessUserCommand, plain for CommandProcessed.
void TestSynEdit::commandNotifications()
{
    TSynEdit ed;
    QList<int> order;
    connect(&ed, &TSynEdit::ProcessCommand, this, [&](TSynCommandEvent& e) {
        order << -e.Command;
        if (e.Command == ecDeleteLine)
            e.Handled = true; // a listener may take a command over
    });
    connect(&ed, &TSynEdit::ProcessUserCommand, this,
            [&](TSynCommandEvent& e) { order << 10000 + e.Command; });
    connect(&ed, &TSynEdit::CommandProcessed, this,
            [&](const TSynCommandEvent& e) { order << e.Command; });
    ed.SetText(QStringLiteral("line"));
    ed.ExecuteCommand(ecDeleteLine);
    QCOMPARE(ed.Text(), QStringLiteral("line"));
    ed.ExecuteCommand(1520);
    // The handled ecDeleteLine leaves only its first entry, so neither the command nor the later
    // signals ran. 1520 passes all three stages in this order.
    QCOMPARE(order, (QList<int>{-ecDeleteLine, -1520, 10000 + 1520, 1520}));
}

void TestSynEdit::keystrokeRebound()
{
    TSynEdit ed;
    ed.SetText(QStringLiteral("one\ntwo"));
    ed.SetCaretXY({1, 1});
    // Ctrl+Y deletes the line by default; rebound, it goes down a line.
    QTest::keyClick(&ed, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ed.Text(), QStringLiteral("two"));

    ed.SetText(QStringLiteral("one\ntwo"));
    ed.SetCaretXY({1, 1});
    // This is a copy; changes take effect only when SetKeystrokes hands it back.
    TSynEditKeyStrokes keys = ed.Keystrokes();
    // Changes the entry that has Ctrl+Y instead of adding a second one for the same key.
    keys.SetCommand(keys.FindShortcut(MakeShortCut('Y', scCtrl)), ecDown);
    ed.SetKeystrokes(keys);
    QTest::keyClick(&ed, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ed.Text(), QStringLiteral("one\ntwo"));
    QCOMPARE(ed.CaretY(), 2);
}

void TestSynEdit::twoKeySequence()
{
    TSynEdit ed;
    TSynEditKeyStrokes keys = ed.Keystrokes();
    keys.Add(ecEditorBottom, MakeShortCut('K', scCtrl), MakeShortCut('B', scCtrl));
    ed.SetKeystrokes(keys);
    ed.SetText(QStringLiteral("a\nb\nc"));
    ed.SetCaretXY({1, 1});
    QTest::keyClick(&ed, Qt::Key_K, Qt::ControlModifier);
    // The first key only waits for the second: the caret has not moved yet.
    QCOMPARE(ed.CaretY(), 1);
    QTest::keyClick(&ed, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(ed.CaretXY(), (TBufferCoord{2, 3}));
    QCOMPARE(ed.Text(), QStringLiteral("a\nb\nc"));
}

// Ctrl+Shift+digit sets the bookmark and Ctrl+digit jumps to it, restoring the column as well as
// the line.
void TestSynEdit::bookmarkKeys()
{
    TSynEdit ed;
    ed.SetText(QStringLiteral("a\nbb\nccc\nd"));
    ed.SetCaretXY({2, 2});
    QTest::keyClick(&ed, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    TBufferCoord pos;
    QVERIFY(ed.GetBookMark(3, pos));
    QCOMPARE(pos, (TBufferCoord{2, 2}));
    // Moves away first, or the jump back could not be seen.
    ed.SetCaretXY({1, 4});
    QTest::keyClick(&ed, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(ed.CaretXY(), (TBufferCoord{2, 2}));
}

void TestSynEdit::columnSelectionByKeys()
{
    TSynEdit ed;
    ed.SetText(QStringLiteral("abcd\nefgh\nijkl"));
    ed.SetCaretXY({2, 1});
    QTest::keyClick(&ed, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); // column mode
    QTest::keyClick(&ed, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&ed, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&ed, Qt::Key_Right, Qt::ShiftModifier);
    // The selection runs from {2, 1} to {4, 2}; the end column is not included, so columns 2 and 3
    // of both lines are taken.
    QCOMPARE(ed.SelText(), QStringLiteral("bc\nfg"));

    // A block set through the API takes the shape of the selection mode.
    QCOMPARE(ed.SelectionMode(), smColumn);
    ed.SetBlock({3, 2}, {4, 3});
    QCOMPARE(ed.SelText(), QStringLiteral("g\nk"));
    ed.SetSelectionMode(smNormal);
    ed.SetBlock({3, 2}, {4, 3});
    QCOMPARE(ed.SelText(), QStringLiteral("gh\nijk"));
}

void TestSynEdit::caretPlaceAndSelectionBytes()
{
    // What the windows placed at the caret and the question before a long line read: viewport
    // coordinates (the first line at the top) and bytes, not characters.
    TSynEdit ed;
    ed.resize(400, 300);
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    ed.SetText(QStringLiteral("äbc\nxyz\n"));
    const QRect first = ed.CharRect({1, 1});
    QCOMPARE(first.top(), 0);
    QVERIFY(first.height() > 0);
    QCOMPARE(ed.CharRect({1, 2}).top(), first.height());
    QVERIFY(ed.CharRect({3, 1}).left() > ed.CharRect({2, 1}).left());
    ed.SetCaretXY({2, 2});
    QCOMPARE(ed.CaretRect(), ed.CharRect({2, 2}));
    QCOMPARE(ed.SelectionBytes(), 0L);
    ed.SetBlock({1, 1}, {2, 2}); // "äbc\nx"
    // ä counts 2, then b, c, the line break and x 1 each, which makes 6 bytes for 5 characters.
    QCOMPARE(ed.SelectionBytes(), 6L);
}

void TestSynEdit::actionTakesKeyFirst()
{
    QMainWindow window;
    auto* ed = new TSynEdit(&window);
    window.setCentralWidget(ed);
    // Declared after the window, its parent, so that it is destroyed first and the window does not
    // delete an object on the stack.
    QAction action(QStringLiteral("Neu"), &window);
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    window.addAction(&action);
    int triggered = 0;
    connect(&action, &QAction::triggered, this, [&] { ++triggered; });
    // The control asks this callback about a key; true leaves the key to the action, false lets
    // the keystroke table have it.
    ed->ActionOwnsKey = [&window](QKeyCombination key) {
        for (QAction* a : window.actions())
            if (a->isEnabled() && a->shortcut() == QKeySequence(key))
                return true;
        return false;
    };
    window.show();
    // Shortcuts of actions fire only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ed->setFocus();
    ed->SetText(QStringLiteral("x"));

    // Ctrl+N is ecInsertLine in the keystroke table, but the action carries it.
    QTest::keyClick(ed, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(triggered, 1);
    QCOMPARE(ed->Text(), QStringLiteral("x"));

    // Without its shortcut the action no longer claims the key, and ecInsertLine puts a break
    // before the x.
    action.setShortcut(QKeySequence());
    QTest::keyClick(ed, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(triggered, 1);
    QCOMPARE(ed->Text(), QStringLiteral("\nx"));
}

void TestSynEdit::typedTextAndKeyPressHook()
{
    TSynEdit ed;
    QList<int> commands;
    connect(&ed, &TSynEdit::CommandProcessed, this,
            [&](const TSynCommandEvent& e) { commands << e.Command; });
    // The listener gets the character by reference; a null character stops it before a command is
    // made, so only two ecChar are seen.
    connect(&ed, &TSynEdit::KeyPress, this, [](QChar& c) {
        if (c == QLatin1Char('q'))
            c = QChar(); // swallowed
    });
    QTest::keyClicks(&ed, QStringLiteral("aqb"));
    QCOMPARE(ed.Text(), QStringLiteral("ab"));
    QCOMPARE(commands, (QList<int>{ecChar, ecChar}));
}

void TestSynEdit::droppedFilesAreNotText()
{
    TSynEdit ed;
    QSignalSpy spy(&ed, &TSynEdit::DropFiles);
    auto* mime = new QMimeData;
    // The blank in the name shows that the signal delivers a decoded local path, not the text of
    // the URL.
    mime->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))});
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // The events go to the viewport, the child widget that receives them in a scroll area.
    QCoreApplication::sendEvent(ed.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ed.viewport(), &drop);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toStringList(), QStringList{QStringLiteral("/tmp/a b.txt")});
    QCOMPARE(ed.Text(), QString());
    // The drag and drop events do not own their data.
    delete mime;
}

void TestSynEdit::matchingBracket()
{
    TSynEdit ed;
    ed.SetText(QStringLiteral("f(a[1], (b))\n{ x }"));
    QCOMPARE(ed.FindMatchingBracket({2, 1}), (TBufferCoord{12, 1}));
    QCOMPARE(ed.FindMatchingBracket({12, 1}), (TBufferCoord{2, 1}));
    QCOMPARE(ed.FindMatchingBracket({4, 1}), (TBufferCoord{6, 1}));
    QCOMPARE(ed.FindMatchingBracket({1, 2}), (TBufferCoord{5, 2}));
    QCOMPARE(ed.FindMatchingBracket({1, 1}), (TBufferCoord{0, 0}));
    // Skipped positions (strings, comments) do not count.
    QCOMPARE(ed.FindMatchingBracket({2, 1}, [](long p) { return p == 10; }), (TBufferCoord{0, 0}));
}

// Macro events replay through the command choke point like typed keys.
void TestSynEdit::playsMacroEvents()
{
    TSynEdit ed;
    ed.SetText(QStringLiteral("one\ntwo\nthree"));
    const TJexKeyCommands commands;
    TSynMacro macro(commands);
    // A doubled apostrophe stands for one, and "x 2" is a single event that types x twice, hence
    // four events.
    macro.ReadString(QStringLiteral("ecGotoXY (1, 2)\necString 'it''s'\necChar x 2\necUp"));
    QCOMPARE(macro.EventCount(), 4);
    for (int i = 0; i < macro.EventCount(); ++i)
        macro.Event(i).Playback(&ed);
    QCOMPARE(ed.Text(), QStringLiteral("one\nit'sxxtwo\nthree"));
    QCOMPARE(ed.CaretY(), 1);
}

// Widgets need the full QApplication that this macro creates.
QTEST_MAIN(TestSynEdit)
#include "tst_TSynEdit.moc"
