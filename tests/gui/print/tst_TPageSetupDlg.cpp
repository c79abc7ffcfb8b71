// SPDX-License-Identifier: GPL-3.0-or-later
// The page setup dialog on its own: margins in units, header and footer fields, the tool
// bar's commands. Messages and the font and colour dialogs are answered from a script.
#include "core/print/TSynEditPrintSettings.h"
#include "gui/print/TColorSwatch.h"
#include "gui/print/TPageSetupDlg.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// "L1 Text" for each item: alignment, line, text.
QStringList Describe(const THeaderFooter& part)
{
    QStringList result;
    // The alignment value indexes "LRC", so 0 is left, 1 right and 2 centre; a changed order of
    // that enumeration would swap the letters. The item text is inserted last, so that a percent
    // sign followed by a digit in it is not taken for a placeholder.
    for (const THeaderFooterItem& item : part.Items())
        result << QStringLiteral("%1%2 %3")
                      .arg(QLatin1Char("LRC"[item.Alignment]))
                      .arg(item.LineNumber)
                      .arg(item.Text);
    return result;
}

// Serves as input for a dialog and also as the target of GetValues(). In the second role it makes
// sure that a value differing from the defaults really came out of the dialog.
TSynEditPrintSettings Defaults()
{
    TSynEditPrintSettings settings;
    AddDefaultHeaderFooter(settings);
    return settings;
}

// The texts come in the order of MarginFields, which the mf constants index: left, right, top and
// bottom are the first four, the internal header and footer margin is the last.
QStringList MarginTexts(const TPageSetupDlg& dlg)
{
    QStringList texts;
    for (const QLineEdit* field : dlg.MarginFields)
        texts << field->text();
    return texts;
}

} // namespace

class tst_TPageSetupDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnMarginsWithTheValues();
    void unitChangeConvertsTheLengths_data();
    void unitChangeConvertsTheLengths();
    void invalidNumber_keepsTheDialogOpenOnTheField();
    void invalidNumber_duringUnitChange();
    void headerLinesFollowTheFields();
    void fontsAndFramesSurviveTheDialog();
    void styleCommandsTakeTheWholeLine();
    void commandsEnabledWhileTheFieldHasTheFocus();
    void colorButtons();

private:
    // Needed where a test looks at the keyboard focus or at the dialog's visibility; the other
    // tests work on a dialog that is never shown.
    void ShowActive(TPageSetupDlg& dlg);

    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
};

void tst_TPageSetupDlg::init()
{
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
}

void tst_TPageSetupDlg::cleanup()
{
    m_install.reset();
    // One test changes the default locale, which is valid for the whole process. Resetting it here
    // also works when that test stops early at a failed check.
    QLocale::setDefault(QLocale::c());
}

void tst_TPageSetupDlg::ShowActive(TPageSetupDlg& dlg)
{
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
}

void tst_TPageSetupDlg::opensOnMarginsWithTheValues()
{
    TPageSetupDlg dlg;
    TSynEditPrintSettings settings = Defaults();
    settings.Colors = true;
    // 1.25 differs from the default of 0.5 mm, so the last margin text and the comparison at the
    // end would show a lost value.
    settings.Margins.SetMillimetres(mfHFInternalMargin, 1.25);
    dlg.SetValues(settings);
    QCOMPARE(dlg.PageControl->currentIndex(), 0);
    // The doubled ampersand is the tab bar's way of writing a literal one.
    QCOMPARE(dlg.PageControl->tabText(0), QStringLiteral("Seitenränder && Einstellungen"));
    // The left header field is the current one from the start, before any field has had the focus.
    QCOMPARE(dlg.CurrentField(), dlg.HF[0].Fields[0]);
    QCOMPARE(dlg.cbUnits->currentText(), QStringLiteral("mm"));
    QCOMPARE(MarginTexts(dlg),
             (QStringList{"25", "15", "18", "25", "0", "15", "17", "2", "2", "1.25"}));
    QVERIFY(dlg.cbHighlight->isChecked() && dlg.cbWrap->isChecked() && dlg.cbColors->isChecked());
    QVERIFY(!dlg.cbLineNumbers->isChecked() && !dlg.cbLineNumbersInMargin->isChecked());
    QVERIFY(dlg.HF[0].cbLine->isChecked() && !dlg.HF[0].cbBox->isChecked());
    QCOMPARE(dlg.HF[0].pbShadowColor->Color(), clSilver);

    // Unchanged, the dialog gives back what it was given.
    TSynEditPrintSettings back = Defaults();
    dlg.GetValues(back);
    QCOMPARE(back.Margins, settings.Margins);
    QVERIFY(back.Colors);
}

void tst_TPageSetupDlg::unitChangeConvertsTheLengths_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("inchLeft");
    QTest::addColumn<QString>("inchRight");

    // 25.4 mm make exactly one inch. The right margin keeps its default of 15 mm, and 15 / 25.4 is
    // 0.590551181102362 with fifteen significant digits.
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("1")
                       << QStringLiteral("0.590551181102362");
    QTest::newRow("German decimal comma")
        << QStringLiteral("de_DE") << QStringLiteral("1") << QStringLiteral("0,590551181102362");
}

void tst_TPageSetupDlg::unitChangeConvertsTheLengths()
{
    QFETCH(QString, locale);
    QFETCH(QString, inchLeft);
    QFETCH(QString, inchRight);
    // Has to come before the dialog is built and before the text below is formatted, since both
    // use the default locale.
    QLocale::setDefault(QLocale(locale));
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    // Formatted by the current locale, giving "25.4" or "25,4", because the dialog reads its
    // fields the same way.
    dlg.MarginFields[mfLeft]->setText(QLocale().toString(25.4));
    // The unit constants serve both as index in the combo box and as stored unit, so the entries
    // must stay in the order of the constants.
    dlg.cbUnits->setCurrentIndex(usInch);
    QCOMPARE(dlg.MarginFields[mfLeft]->text(), inchLeft);
    QCOMPARE(dlg.MarginFields[mfRight]->text(), inchRight);
    dlg.cbUnits->setCurrentIndex(usMM);
    // Back in millimetres the field shows a plain 15, with no trace of the rounded inch value.
    QCOMPARE(dlg.MarginFields[mfRight]->text(), QStringLiteral("15"));
    dlg.cbUnits->setCurrentIndex(muThousandthsOfInches);
    // 25.4 mm are 1000 thousandths of an inch. The German row expects the same text, so no
    // thousands separator may appear.
    QCOMPARE(dlg.MarginFields[mfLeft]->text(), QStringLiteral("1000"));
    QVERIFY(m_prompts.Asked().isEmpty());

    // OK writes the unit and the lengths, unchanged in millimetres.
    TSynEditPrintSettings settings = Defaults();
    dlg.GetValues(settings);
    QCOMPARE(settings.Margins.UnitSystem(), muThousandthsOfInches);
    QCOMPARE(settings.Margins.Millimetres(mfLeft), 25.4);
    // Several conversions can leave the length off in its last bits, hence the relative tolerance.
    QVERIFY(qFuzzyCompare(settings.Margins.Millimetres(mfRight), 15.0));
}

void tst_TPageSetupDlg::invalidNumber_keepsTheDialogOpenOnTheField()
{
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    ShowActive(dlg);
    // Leaves the margins page on purpose, to show that the error brings it back to the front.
    dlg.PageControl->setCurrentIndex(1);
    dlg.MarginFields[mfGutter]->setText(QStringLiteral("1,5 cm"));
    m_prompts.MessageAnswers << idOK;
    dlg.btnOK->click();
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).Text, QStringLiteral("Invalid number!"));
    QCOMPARE(m_prompts.Messages().at(0).DlgType, mtError);
    QVERIFY(dlg.isVisible());
    // Rejected is also a dialog's initial result. Together with the visible window it shows that
    // OK was not carried out.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.PageControl->currentIndex(), 0);
    // The focus lands on the faulty field itself, not just on its page.
    QCOMPARE(QApplication::focusWidget(), dlg.MarginFields[mfGutter]);

    dlg.MarginFields[mfGutter]->setText(QStringLiteral("1.5"));
    dlg.btnOK->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void tst_TPageSetupDlg::invalidNumber_duringUnitChange()
{
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    dlg.MarginFields[mfLeft]->setText(QStringLiteral("30"));
    dlg.MarginFields[mfTop]->setText(QStringLiteral("x"));
    dlg.MarginFields[mfBottom]->setText(QStringLiteral("40"));
    m_prompts.MessageAnswers << idOK;
    // Left and right come before the bad field and are read, so 30 and 15 mm become 3 and 1.5 cm.
    // The x in the top field stops the reading: top falls back to its held 18 mm, shown as 1.8,
    // and the 40 typed for bottom gives way to the held 25 mm, shown as 2.5. The change of unit
    // itself still goes through.
    dlg.cbUnits->setCurrentIndex(usCM);
    QCOMPARE(m_prompts.Messages().size(), 1);
    QCOMPARE(m_prompts.Messages().at(0).Text, QStringLiteral("Invalid number!"));
    // Read up to the bad field; it and the ones after show what the dialog held before.
    QCOMPARE(MarginTexts(dlg),
             (QStringList{"3", "1.5", "1.8", "2.5", "0", "1.5", "1.7", "0.2", "0.2", "0.05"}));
}

void tst_TPageSetupDlg::headerLinesFollowTheFields()
{
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    QTextEdit* left = dlg.HF[0].Fields[0];
    QCOMPARE(left->toPlainText(), QStringLiteral("$TITLE$"));
    // Two header items with the same alignment share one field and become its lines, in the order
    // of their line numbers.
    QCOMPARE(
        dlg.HF[0].Fields[2]->toPlainText(),
        QStringLiteral("Seite: $PAGENUM$ of $PAGECOUNT$\nDruckdatum: $DATE$. Uhrzeit: $TIME$"));
    QCOMPARE(dlg.HF[1].Fields[2]->toPlainText(), QStringLiteral("$PAGENUM$/$PAGECOUNT$"));

    // The left field's only line is header line 1 now.
    TSynEditPrintSettings settings = Defaults();
    dlg.GetValues(settings);
    QCOMPARE(Describe(settings.Header),
             (QStringList{"L1 $TITLE$", "R1 Seite: $PAGENUM$ of $PAGECOUNT$",
                          "R2 Druckdatum: $DATE$. Uhrzeit: $TIME$"}));
    QCOMPARE(Describe(settings.Footer), QStringList{"R1 $PAGENUM$/$PAGECOUNT$"});

    // An empty first line keeps it on line 2; an emptied field gives no item.
    QTextCursor(left->document()).insertBlock();
    dlg.HF[1].Fields[2]->clear();
    dlg.GetValues(settings);
    // The blank line above the title becomes an item with an empty text. "L1 " ends in a space
    // because Describe() puts one before the text.
    QCOMPARE(Describe(settings.Header),
             (QStringList{"L1 ", "L2 $TITLE$", "R1 Seite: $PAGENUM$ of $PAGECOUNT$",
                          "R2 Druckdatum: $DATE$. Uhrzeit: $TIME$"}));
    // A field without any text gives no item at all, unlike a blank line above other text.
    QCOMPARE(settings.Footer.Count(), 0);
}

void tst_TPageSetupDlg::fontsAndFramesSurviveTheDialog()
{
    TSynEditPrintSettings settings = Defaults();
    const TJexFontSettings courier{QStringLiteral("Courier New"), 12, clRed, fsBold | fsItalic};
    settings.Footer.Add(QStringLiteral("Fuß"), courier, taCenter, 1);
    settings.Footer.FrameTypes = TFrameTypes{ftBox, ftShaded};
    settings.Footer.LineColor = clBlue;
    settings.Footer.ShadedColor = clBtnFace;
    settings.Footer.MirrorPosition = true;
    TPageSetupDlg dlg;
    dlg.SetValues(settings);
    TSynEditPrintSettings back = Defaults();
    dlg.GetValues(back);
    // The items come back field by field, with their lines and fonts; the frame as it was.
    QStringList items;
    for (const THeaderFooterItem& item : back.Footer.Items())
        items << HeaderFooterItemToText(item);
    // Each text holds line, alignment, font name, size, colour, style and content. Here 255 is
    // clRed and 3 is bold plus italic. The centred item was added last but comes first, because
    // the centre field is read before the right one.
    QCOMPARE(items, (QStringList{"1;Center;Courier New;12;255;3;Fuß",
                                 "1;Right;Arial;10;0;0;$PAGENUM$/$PAGECOUNT$"}));
    QCOMPARE(back.Footer.FrameTypes, settings.Footer.FrameTypes);
    QCOMPARE(back.Footer.LineColor, clBlue);
    QCOMPARE(back.Footer.ShadedColor, clBtnFace);
    QVERIFY(back.Footer.MirrorPosition);
    // This test left the header alone; the small font of its last default item must still come
    // through the dialog.
    QCOMPARE(back.Header.Items().last().Font.Size, 6);
}

void tst_TPageSetupDlg::styleCommandsTakeTheWholeLine()
{
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    QTextEdit* left = dlg.HF[0].Fields[0];
    left->setPlainText(QStringLiteral("abc\ndef ghi"));
    ShowActive(dlg);
    dlg.PageControl->setCurrentIndex(1);
    left->setFocus();
    // Block 1 is the second line. Four steps to the right put the caret just before "ghi", with
    // nothing selected.
    QTextCursor caret(left->document()->findBlockByNumber(1));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    left->setTextCursor(caret);
    // Line and column both count from zero.
    QCOMPARE(dlg.CaretLine(), 1);
    QCOMPARE(dlg.CaretColumn(), 4);

    dlg.BoldCmd->trigger();
    // The command formats the whole line, but caret and empty selection must look untouched to the
    // user.
    QCOMPARE(left->textCursor().position(), caret.position());
    QVERIFY(!left->textCursor().hasSelection());
    QCOMPARE(dlg.CaretLine(), 1);
    QCOMPARE(dlg.CaretColumn(), 4);
    TSynEditPrintSettings settings = Defaults();
    dlg.GetValues(settings);
    // Each line becomes an item with its own font, so the first line shows whether the bold
    // spilled over.
    QCOMPARE(settings.Header.Items().at(0).Font.Style, 0);
    QCOMPARE(settings.Header.Items().at(1).Font.Style, int(fsBold));
    // Bold again takes it back; the font dialog's choice goes to the whole line as well.
    dlg.BoldCmd->trigger();
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(14);
    chosen.setItalic(true);
    m_prompts.FontAnswers << chosen;
    dlg.FontCmd->trigger();
    QCOMPARE(left->textCursor().position(), caret.position());
    dlg.GetValues(settings);
    // A QFont carries no colour, so the text stays black. Only italic is left as style, since bold
    // was taken back and the chosen font has none.
    QCOMPARE(settings.Header.Items().at(1).Font,
             (TJexFontSettings{QStringLiteral("Courier New"), 14, clBlack, fsItalic}));
    // A cancelled font dialog changes nothing.
    m_prompts.FontAnswers << std::nullopt;
    dlg.FontCmd->trigger();
    TSynEditPrintSettings again = Defaults();
    dlg.GetValues(again);
    // Both sides were read from the dialog, before and after the cancelled choice, so a change to
    // any header item would show.
    QVERIFY(again.Header == settings.Header);
}

void tst_TPageSetupDlg::commandsEnabledWhileTheFieldHasTheFocus()
{
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    ShowActive(dlg);
    QVERIFY(!dlg.PageNumCmd->isEnabled());
    // A widget on a hidden page cannot take the focus, so the page has to be switched first.
    dlg.PageControl->setCurrentIndex(1);
    QTextEdit* right = dlg.HF[1].Fields[2];
    right->setFocus();
    // The commands follow the change of focus, which may need a turn of the event loop.
    QTRY_VERIFY(dlg.PageNumCmd->isEnabled());
    QCOMPARE(dlg.CurrentField(), right);
    for (QAction* action : {dlg.PagesCmd, dlg.TimeCmd, dlg.DateCmd, dlg.TitleCmd, dlg.FontCmd,
                            dlg.BoldCmd, dlg.ItalicCmd, dlg.UnderlineCmd})
        QVERIFY(action->isEnabled());

    // Each marker replaces the selection.
    QTextCursor select(right->document());
    // "$PAGENUM$" has nine characters, so exactly the first marker is selected. The title replaces
    // it and the next four markers are inserted at the caret one after the other, all in front of
    // the untouched "/$PAGECOUNT$".
    select.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 9);
    right->setTextCursor(select);
    dlg.TitleCmd->trigger();
    dlg.DateCmd->trigger();
    dlg.TimeCmd->trigger();
    dlg.PagesCmd->trigger();
    dlg.PageNumCmd->trigger();
    QCOMPARE(right->toPlainText(),
             QStringLiteral("$TITLE$$DATE$$TIME$$PAGECOUNT$$PAGENUM$/$PAGECOUNT$"));

    // Elsewhere the commands are off; the field stays the current one.
    dlg.HF[1].cbMirror->setFocus();
    QTRY_VERIFY(!dlg.PageNumCmd->isEnabled());
    // Losing the focus switches the commands off but does not reset the remembered field.
    QCOMPARE(dlg.CurrentField(), right);
}

void tst_TPageSetupDlg::colorButtons()
{
    TPageSetupDlg dlg;
    dlg.SetValues(Defaults());
    // Answers are used in the order of the clicks: red for the header line, then a cancel for the
    // footer shading.
    m_prompts.ColorAnswers << QColor(Qt::red) << std::nullopt;
    dlg.HF[0].btnLineColor->click();
    dlg.HF[1].btnShadowColor->click();
    // The recorded value is the colour the dialog was opened with, so it must match the current
    // setting: black for the line, silver for the shading.
    QCOMPARE(m_prompts.Asked().at(0).Value, QStringLiteral("#000000"));
    QCOMPARE(m_prompts.Asked().at(1).Value, QStringLiteral("#c0c0c0"));
    TSynEditPrintSettings settings = Defaults();
    dlg.GetValues(settings);
    QCOMPARE(settings.Header.LineColor, clRed);
    // The cancelled choice leaves the shading at silver.
    QCOMPARE(settings.Footer.ShadedColor, clSilver);
}

QTEST_MAIN(tst_TPageSetupDlg)
#include "tst_TPageSetupDlg.moc"
