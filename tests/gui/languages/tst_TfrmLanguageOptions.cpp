// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "core/languages/uHighlighters.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/TSynEditorOptionsContainer.h"
#include "core/settings/uJexSettings.h"
#include "editor/document/TSynEdit.h"
#include "gui/languages/TfrmEditTemplates.h"
#include "gui/languages/TfrmLanguageOptions.h"
#include "gui/util/TJexColorBox.h"
#include "util/TScriptedPrompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// Drops one final newline before splitting, so "a\nb\n" gives two entries and a blank last line in
// the file still shows as a trailing "". An empty file gives one empty entry, while a file that
// can't be opened gives "<missing>", which keeps the two apart in a comparison.
QStringList FileLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Joins the lines with "\n" and ends the file with one, the counterpart of FileLines(). A failing
// QVERIFY returns from this helper only: the failure is recorded, but the calling test runs on.
void WriteFile(const QString& fileName, const QStringList& lines)
{
    // QFile::open() doesn't create folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// Gives the row for TJexColorBox::Choose() from the entry's exact caption, or -1 if the box has no
// such entry.
int ColorIndex(const TJexColorBox& box, const QString& name)
{
    return box.findText(name, Qt::MatchExactly);
}
} // namespace

// Drives the language options dialog through its public widgets without exec(). Each test starts
// from the state init() builds, writes the files it needs, and then calls Open(), since the dialog
// reads them when it is opened for a language. Prompts the dialog raises are answered from the
// queues of m_prompts, so an answer has to be queued before the click that needs it.
class tst_TfrmLanguageOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnHighlightingPage();
    void autoCompletionKey();
    void loadsOptionsFile();
    void okWritesSectionsAndMakesFolder();
    void templatesKeepBlankLines();
    void templateEditAndDelete();
    void gridRows();
    void styleAndColourActAtOnce();
    void cancelRestoresColours_data();
    void cancelRestoresColours();
    void otherColour();
    void wordLists();

private:
    void Open();
    QString OptionsFile() const { return GetLangOptionsFileName(m_appOptions, "python"); }
    QString TemplateFile() const { return GetTemplateFileName(m_appOptions, "python"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    // Owns the highlighters; m_python points into this list and is valid only as long as the list
    // is.
    std::vector<std::unique_ptr<TJexHighlighter>> m_highlighters;
    TJexHighlighter* m_python = nullptr;
    TJexAppOptions m_appOptions;
    TSynEditorOptionsContainer m_editorOptions;
    // Counts the calls of the HighlighterChanged callback that Open() puts into the context.
    int m_changes = 0;
    std::unique_ptr<TfrmLanguageOptions> m_dialog;
};

// Rebuilds all shared state, because Qt Test runs every test function on the same object. Colours
// changed on a highlighter or answers left in a queue would otherwise reach the next test.
void tst_TfrmLanguageOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the program's home at this test's empty folder, so no options or template file exists
    // until a test or the dialog writes one.
    qputenv("JEXEDITOR_HOME", m_dir->path().toUtf8());
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_highlighters = CreateHighlighters();
    m_python = nullptr;
    for (const auto& h : m_highlighters)
        if (h->LanguageName() == QLatin1String("Python"))
            m_python = h.get();
    QVERIFY(m_python);
    m_appOptions = TJexAppOptions();
    m_editorOptions = TSynEditorOptionsContainer();
    m_changes = 0;
}

// The dialog goes first because it was given pointers to the option members and works on a
// highlighter from m_highlighters. The folder goes last and takes the files written by the test
// with it.
void tst_TfrmLanguageOptions::cleanup()
{
    m_dialog.reset();
    m_install.reset();
    m_highlighters.clear();
    m_dir.reset();
}

// Creates the dialog and selects Python. Called a second time in a test, it replaces the dialog
// with one that reads the current options and files; the new dialog is constructed before the old
// one is destroyed.
void tst_TfrmLanguageOptions::Open()
{
    TLanguageDialogContext context;
    context.AppOptions = &m_appOptions;
    context.EditorOptions = &m_editorOptions;
    // No select-language dialog here: without its map the extensions page stays out.
    context.ExtensionMap = nullptr;
    context.HighlighterChanged = [this] { ++m_changes; };
    m_dialog = std::make_unique<TfrmLanguageOptions>(context);
    m_dialog->SetSelectedHighlighter(*m_python);
}

void tst_TfrmLanguageOptions::opensOnHighlightingPage()
{
    Open();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Sprachspezifische Einstellungen: Python"));
    QCOMPARE(m_dialog->PageCaptions(),
             (QStringList{"Auto-Ersetzen", "Code-Vorlagen", "Rechtschreibung - Allgemein",
                          "Rechtschreibung - Attribute", "Syntax-Highlighting"}));
    QCOMPARE(m_dialog->CurrentPage(), QStringLiteral("Syntax-Highlighting"));
    // Both attribute lists hold one row per highlighter attribute. Other tests rely on the same
    // order when they use AttributeIndex() as a row number.
    QCOMPARE(m_dialog->lbElements->count(), m_python->Attributes().size());
    QCOMPARE(m_dialog->lbElements->currentRow(), 0);
    QCOMPARE(m_dialog->lbCheckAttribs->count(), m_python->Attributes().size());
    QCOMPARE(m_dialog->SynEdDemo->Text(), m_python->SampleSource());
    QCOMPARE(m_dialog->SynEdDemo->Highlighter(), m_python);
    QCOMPARE(m_dialog->edtGeneralAttribs->text(), m_appOptions.CheckAttributes);
    // Without an options file the grid still offers one row for typing, and that last row can't be
    // deleted.
    QCOMPARE(m_dialog->gridStrings->rowCount(), 1);
    QVERIFY(!m_dialog->btnDeleteRow->isEnabled());

    m_dialog->ShowPage(QStringLiteral("Code-Vorlagen"));
    QCOMPARE(m_dialog->CurrentPage(), QStringLiteral("Code-Vorlagen"));
}

void tst_TfrmLanguageOptions::autoCompletionKey()
{
    // The editor's own defaults bind no key to it; the program's defaults bind Ctrl+J.
    QCOMPARE(m_editorOptions.Keystrokes.FindCommand(ecAutoCompletion), -1);
    m_editorOptions.Keystrokes.Add(ecAutoCompletion, TextToShortCut(QStringLiteral("Ctrl+J")));
    Open();
    QCOMPARE(m_dialog->lblShortcut->text(), QStringLiteral("Ctrl+J"));

    // Delete() takes the index that FindCommand() returns. The dialog is then opened anew so that
    // the label is filled from the changed key list.
    m_editorOptions.Keystrokes.Delete(m_editorOptions.Keystrokes.FindCommand(ecAutoCompletion));
    Open();
    QCOMPARE(m_dialog->lblShortcut->text(), QStringLiteral("---"));
}

// Reads a file whose sections stand in another order than the one the dialog writes, so loading
// must not depend on their order. The blank line between "self" and "def" is dropped, and the
// quotes around "Reserved Word" hold the name with its space together as one list entry.
void tst_TfrmLanguageOptions::loadsOptionsFile()
{
    WriteFile(OptionsFile(),
              {"[KeyReplace]", "#61=&#61;", "ä=&auml;", "[IgnoreWords]", "self", "", "def",
               "[Spellcheck]", "SpecialAttribs=1", "Attributes=Comment,\"Reserved Word\"",
               "ReverseAutoReplace=1", "AutoReplaceOnlyInFile=1"});
    Open();
    QCOMPARE(m_dialog->gridStrings->rowCount(), 2);
    // The key column shows the character code as it stands in the file, while the value keeps its
    // own "&#61;" unchanged.
    QCOMPARE(m_dialog->gridStrings->item(0, 0)->text(), QStringLiteral("#61"));
    QCOMPARE(m_dialog->gridStrings->item(0, 1)->text(), QStringLiteral("&#61;"));
    QCOMPARE(m_dialog->gridStrings->item(1, 0)->text(), QStringLiteral("ä"));
    QVERIFY(m_dialog->btnDeleteRow->isEnabled());
    QCOMPARE(m_dialog->memoIgnoreWords->toPlainText(), QStringLiteral("self\ndef"));
    QVERIFY(m_dialog->cbReverseAutoReplace->isChecked());
    QVERIFY(m_dialog->cbAutoReplaceOnlyInFile->isChecked());
    QVERIFY(m_dialog->rbSpecialAttribs->isChecked());
    QVERIFY(m_dialog->lbCheckAttribs->isEnabled());
    QCOMPARE(m_dialog->Data().Attributes, (QStringList{"Comment", "Reserved Word"}));

    // The attribute list can be used only while the special attributes are chosen; going back to
    // the general ones disables it.
    m_dialog->rbGeneralAttribs->click();
    QVERIFY(!m_dialog->lbCheckAttribs->isEnabled());
}

// Fills the grid, the ignore words and the attribute choice, presses OK and compares the whole
// options file, including the order of the sections and the blank line between them. The folder is
// checked to be absent beforehand, so it must be OK that creates it.
void tst_TfrmLanguageOptions::okWritesSectionsAndMakesFolder()
{
    QVERIFY(!QDir(m_dir->filePath("langoptions")).exists());
    Open();
    // "=" separates key and value in the file, so as a key it is written as its character code:
    // the row "=" and "&#61;" becomes "#61=&#61;". The "ä" of the next row needs no such form.
    m_dialog->gridStrings->item(0, 0)->setText(QStringLiteral("="));
    m_dialog->gridStrings->item(0, 1)->setText(QStringLiteral("&#61;"));
    m_dialog->btnAddRowClick();
    QVERIFY(m_dialog->btnDeleteRow->isEnabled());
    m_dialog->gridStrings->item(1, 0)->setText(QStringLiteral("ä"));
    m_dialog->gridStrings->item(1, 1)->setText(QStringLiteral("&auml;"));
    // One empty line and one made of blanks: both are left out of the file, and after OK the memo
    // shows the cleaned list as well.
    m_dialog->memoIgnoreWords->setPlainText(QStringLiteral("self\n\n  \ncls"));
    m_dialog->cbAutoReplaceOnlyInFile->setChecked(true);
    m_dialog->rbSpecialAttribs->click();
    m_dialog->lbCheckAttribs->item(m_python->AttributeIndex("Reserved Word"))
        ->setCheckState(Qt::Checked);
    m_dialog->btnOK->click();

    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(FileLines(OptionsFile()),
             (QStringList{"[IgnoreWords]", "self", "cls", "", "[Spellcheck]", "SpecialAttribs=1",
                          "Attributes=\"Reserved Word\"", "ReverseAutoReplace=0",
                          "AutoReplaceOnlyInFile=1", "", "[KeyReplace]", "#61=&#61;", "ä=&auml;"}));
    QCOMPARE(m_dialog->memoIgnoreWords->toPlainText(), QStringLiteral("self\ncls"));
    // No templates: an empty template file.
    QCOMPARE(QFileInfo(TemplateFile()).size(), 0);
    QVERIFY(m_prompts.Errors().isEmpty());
}

// A template is a "[shortcut | description]" line followed by its body up to the next such line.
// Blank lines belong to the body: the one before "[def | ]" appears as the final "\n" in the
// editor and has to be back in place after saving.
void tst_TfrmLanguageOptions::templatesKeepBlankLines()
{
    WriteFile(TemplateFile(), {"[for | for loop]", "for i in range(|):", "", "    pass", "",
                               "[def | ]", "def f():"});
    Open();
    QCOMPARE(m_dialog->lvTemplate->topLevelItemCount(), 2);
    QCOMPARE(m_dialog->lvTemplate->topLevelItem(0)->text(1), QStringLiteral("for loop"));
    QCOMPARE(m_dialog->edtCode->Text(), QStringLiteral("for i in range(|):\n\n    pass\n"));

    // Edit the second body, then add a template: the edit is kept when the focus moves.
    m_dialog->lvTemplate->setCurrentItem(m_dialog->lvTemplate->topLevelItem(1));
    m_dialog->edtCode->SetText(QStringLiteral("def f():\n\n    return |"));
    // Queued before the click, because the click opens the template dialog and takes its answer
    // from here. The cast to a reference throws if some other dialog asks.
    m_prompts.DialogAnswers.enqueue([](QDialog& dialog) {
        auto& edit = dynamic_cast<TfrmEditTemplates&>(dialog);
        edit.edtShortcut->setText(QStringLiteral("cls"));
        edit.edtDesc->setText(QStringLiteral("class"));
        return int(QDialog::Accepted);
    });
    m_dialog->btnAddTemplate->click();
    QCOMPARE(m_prompts.Asked().last().Caption, QStringLiteral("Code-Vorlage hinzufügen"));
    QCOMPARE(m_dialog->lvTemplate->currentItem()->text(0), QStringLiteral("cls"));
    QCOMPARE(m_dialog->edtCode->Text(), QString());
    m_dialog->edtCode->SetText(QStringLiteral("class |:"));

    m_dialog->btnOK->click();
    // All three bodies arrive: the first unchanged, the second as edited before the new template
    // was added, and the third as it stood in the editor when OK was clicked. An empty description
    // leaves "[def | ]" with the blank after the bar.
    QCOMPARE(FileLines(TemplateFile()),
             (QStringList{"[for | for loop]", "for i in range(|):", "", "    pass", "", "[def | ]",
                          "def f():", "", "    return |", "[cls | class]", "class |:"}));
}

void tst_TfrmLanguageOptions::templateEditAndDelete()
{
    WriteFile(TemplateFile(), {"[a | first]", "A", "[b | second]", "B", "", "B2"});
    Open();
    // A modified body that is deleted is not stored anywhere; the next one shows its own.
    m_dialog->edtCode->SetText(QStringLiteral("changed"));
    m_dialog->btnDelTemplate->click();
    QCOMPARE(m_dialog->lvTemplate->topLevelItemCount(), 1);
    QCOMPARE(m_dialog->edtCode->Text(), QStringLiteral("B\n\nB2"));

    m_prompts.DialogAnswers.enqueue([](QDialog& dialog) {
        auto& edit = dynamic_cast<TfrmEditTemplates&>(dialog);
        edit.edtShortcut->setText(QStringLiteral("bb"));
        // An empty description is accepted and saved as "[bb | ]". The body stays with the
        // template although its shortcut changes.
        edit.edtDesc->clear();
        return int(QDialog::Accepted);
    });
    m_dialog->btnEditTemplate->click();
    QCOMPARE(m_prompts.Asked().last().Caption, QStringLiteral("Code-Vorlagen bearbeiten"));
    QCOMPARE(m_dialog->lvTemplate->currentItem()->text(0), QStringLiteral("bb"));
    m_dialog->btnOK->click();
    QCOMPARE(FileLines(TemplateFile()), (QStringList{"[bb | ]", "B", "", "B2"}));
}

// Starts with one row and adds two. With "x" in row 2, deleting row 1 must move "x" up to row 1,
// which shows that the current row was removed and not the last. The reset leaves one empty row,
// again not deletable.
void tst_TfrmLanguageOptions::gridRows()
{
    Open();
    m_dialog->btnAddRow->click();
    m_dialog->btnAddRow->click();
    QCOMPARE(m_dialog->gridStrings->rowCount(), 3);
    m_dialog->gridStrings->item(2, 0)->setText(QStringLiteral("x"));
    m_dialog->gridStrings->setCurrentCell(1, 0);
    m_dialog->btnDeleteRow->click();
    QCOMPARE(m_dialog->gridStrings->rowCount(), 2);
    QCOMPARE(m_dialog->gridStrings->item(1, 0)->text(), QStringLiteral("x"));

    m_dialog->btnResetGrid->click();
    QCOMPARE(m_dialog->gridStrings->rowCount(), 1);
    QCOMPARE(m_dialog->gridStrings->item(0, 0)->text(), QString());
    QVERIFY(!m_dialog->btnDeleteRow->isEnabled());
}

void tst_TfrmLanguageOptions::styleAndColourActAtOnce()
{
    Open();
    const int comment = m_python->AttributeIndex("Comment");
    m_dialog->lbElements->setCurrentRow(comment);
    QVERIFY(m_dialog->cbItalic->isChecked());
    QCOMPARE(m_dialog->cbxForeground->Color(), clGreen);
    // No background colour shows as the editor's background.
    QCOMPARE(m_dialog->cbxBackground->Color(), m_editorOptions.Color);

    // Style changes go straight into the highlighter, without OK, and each is reported through the
    // callback. Bold is added to the italic that the comment attribute already has.
    m_dialog->cbBold->click();
    QCOMPARE(m_python->Attributes()[comment].Style,
             TSynHighlighterAttribute::fsBold | TSynHighlighterAttribute::fsItalic);
    QCOMPARE(m_changes, 1);

    m_dialog->cbxForeground->Choose(ColorIndex(*m_dialog->cbxForeground, "Money Green"));
    QCOMPARE(m_python->Attributes()[comment].Foreground, 0xC0DCC0);
    // The attribute had no background of its own. Once a foreground is chosen, it holds the
    // background colour that the box was showing.
    QCOMPARE(m_python->Attributes()[comment].Background, m_editorOptions.Color);
    QCOMPARE(m_changes, 2);
}

void tst_TfrmLanguageOptions::cancelRestoresColours_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("window's close box") << true;
}

// Changes made at once have to be undone by either way of leaving without OK. The copy in "before"
// is taken ahead of Open() and is not affected by later changes, since a QList is copied when
// written to.
void tst_TfrmLanguageOptions::cancelRestoresColours()
{
    QFETCH(bool, closeBox);
    const QList<TSynHighlighterAttribute> before = m_python->Attributes();
    Open();
    // QDialog's own close handling rejects only while the dialog is visible, so the close box row
    // needs it shown.
    m_dialog->show();
    m_dialog->lbElements->setCurrentRow(m_python->AttributeIndex("Comment"));
    m_dialog->cbxForeground->Choose(ColorIndex(*m_dialog->cbxForeground, "Rot"));
    m_dialog->cbStrikeOut->click();
    QCOMPARE(m_python->Attributes()[m_python->AttributeIndex("Comment")].Foreground, clRed);

    if (closeBox)
        m_dialog->close();
    else
        m_dialog->btnCancel->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_python->Attributes(), before);
    // One call each for the colour and the strike-out, and a third for the restoring, so that open
    // editors learn of it too.
    QCOMPARE(m_changes, 3);
    QVERIFY(!QFileInfo::exists(OptionsFile()));
    QVERIFY(!QFileInfo::exists(TemplateFile()));
}

void tst_TfrmLanguageOptions::otherColour()
{
    Open();
    TJexColorBox& box = *m_dialog->cbxBackground;
    QCOMPARE(box.itemText(0), QStringLiteral(" [Andere...]"));
    QCOMPARE(box.count(), 55);

    // Colour values hold red in the lowest byte: red 0x12, green 0x34 and blue 0x56 become
    // 0x563412. Row 0 is the entry that asks for a colour.
    m_prompts.ColorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    box.Choose(0);
    QCOMPARE(box.Color(), 0x563412);
    QCOMPARE(box.currentText(), QStringLiteral("Custom"));
    // Element 0 is the one selected after opening, so the chosen colour ends up there.
    QCOMPARE(m_python->Attributes()[0].Background, 0x563412);

    // Cancelled: the colour shown before stays, nothing changes.
    m_prompts.ColorAnswers.enqueue(std::nullopt);
    box.Choose(0);
    QCOMPARE(box.Color(), 0x563412);
    QCOMPARE(m_changes, 1);
    QCOMPARE(m_dialog->cbxForeground->CustomCaption(), QStringLiteral("Farbe auswählen:"));
}

// Loads, saves and clears the ignore words, with one failing case each for loading and saving. A
// failed load shows an error and leaves the words in the memo alone.
void tst_TfrmLanguageOptions::wordLists()
{
    Open();
    const QString words = m_dir->filePath("words.txt");
    WriteFile(words, {"alpha", "beta"});
    m_prompts.OpenFileAnswers.enqueue({words});
    m_dialog->btnLoadIgnoreWords->click();
    QCOMPARE(m_prompts.Asked().last().Caption, QStringLiteral("Wörterliste laden"));
    QCOMPARE(m_dialog->memoIgnoreWords->toPlainText(), QStringLiteral("alpha\nbeta"));

    m_prompts.OpenFileAnswers.enqueue({m_dir->filePath("missing.txt")});
    // The error message is a prompt too and takes its own answer from the queue.
    m_prompts.MessageAnswers.enqueue(idOK);
    m_dialog->btnLoadIgnoreWords->click();
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().last().DlgType, mtError);
    QVERIFY(m_prompts.Messages().last().Text.startsWith("Fehler beim Laden der Wörterdatei:"));
    QCOMPARE(m_dialog->memoIgnoreWords->toPlainText(), QStringLiteral("alpha\nbeta"));

    const QString saved = m_dir->filePath("saved.txt");
    m_prompts.SaveFileAnswers.enqueue(saved);
    m_dialog->btnSaveIgnoreWords->click();
    QCOMPARE(m_prompts.Asked().last().Caption, QStringLiteral("Wörterliste speichern"));
    QCOMPARE(FileLines(saved), (QStringList{"alpha", "beta"}));

    // A file stands where the folder would have to be.
    m_prompts.SaveFileAnswers.enqueue(m_dir->filePath("words.txt/x.txt"));
    m_prompts.MessageAnswers.enqueue(idOK);
    m_dialog->btnSaveIgnoreWords->click();
    QVERIFY(m_prompts.Messages().last().Text.startsWith("Fehler beim Speichern der Wörterdatei:"));

    m_dialog->btnDeleteIgnoreWords->click();
    QCOMPARE(m_dialog->memoIgnoreWords->toPlainText(), QString());
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_TfrmLanguageOptions)
#include "tst_TfrmLanguageOptions.moc"
