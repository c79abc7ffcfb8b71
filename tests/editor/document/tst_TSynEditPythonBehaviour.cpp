// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShownEditor.h"
#include "core/keys/uEditorCommands.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynPythonSyn.h"
#include "editor/document/TSynEditPythonBehaviour.h"

#include <QTest>

// Tests the extra indent of four spaces that Enter gives after a line ending in a colon when the
// highlighter is the Python one.
class tst_TSynEditPythonBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void enterAfterAColon_data();
    void enterAfterAColon();
};

void tst_TSynEditPythonBehaviour::enterAfterAColon_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("python");
    QTest::addColumn<QString>("newLine"); // the new line's text after Enter at the line's end

    QTest::newRow("colon") << QByteArray("if x:") << true << "    ";
    // Blanks behind the colon do not hide it: the line's own indent of 2 plus 4 gives 6 spaces.
    QTest::newRow("colon, blanks behind") << QByteArray("  else:  ") << true << "      ";
    QTest::newRow("no colon") << QByteArray("  x = 1") << true << "  ";
    // The colon has to be the last thing on the line, not just somewhere in it.
    QTest::newRow("colon inside") << QByteArray("d[1:2]") << true << "";
    QTest::newRow("another language") << QByteArray("if x:") << false << "";
}

void tst_TSynEditPythonBehaviour::enterAfterAColon()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, python);
    QFETCH(QString, newLine);
    TSynPythonSyn pythonSyn;
    TSynCppSyn cppSyn;
    auto editor = ShownEditor(line);
    QVERIFY(editor);
    // Created before a highlighter is set, so the behaviour cannot settle the language in its
    // constructor.
    new TSynEditPythonBehaviour(editor.get());
    editor->SetHighlighter(python ? static_cast<TJexHighlighter*>(&pythonSyn) : &cppSyn);
    // One column past the last character. The byte count serves as a column because the rows are
    // plain ASCII.
    editor->SetCaretXY({int(line.size()) + 1, 1});
    editor->ExecuteCommand(ecLineBreak);
    QCOMPARE(editor->LineText(2), newLine);
    QCOMPARE(editor->CaretXY(), (TBufferCoord{int(newLine.size()) + 1, 2}));
    if (python && line.trimmed().endsWith(':')) {
        // The four spaces are an undo step of their own.
        editor->ExecuteCommand(ecUndo);
        // Undo takes back the four spaces and leaves the line break with the copied indent: for "
        // else:  " the new line goes from 6 spaces to 2.
        QCOMPARE(editor->LineText(2), newLine.left(newLine.size() - 4));
    }
}

QTEST_MAIN(tst_TSynEditPythonBehaviour)
#include "tst_TSynEditPythonBehaviour.moc"
