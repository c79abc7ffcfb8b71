// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window over a print component holding an edit control's text: pages, keys,
// zoom by mouse and menu, the status bar, printing from the preview.
#include "editor/document/TSynEdit.h"
#include "gui/print/TSynEditPrint.h"
#include "gui/print/TSynEditPrintPreview.h"
#include "gui/print/TfrmPrintPreviewDlg.h"
#include "util/TScriptedPrompts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Exercises the preview dialog without a main window. init builds a chain of edit control, print
// component and dialog, with a text measured to fill exactly five pages; the tests then send keys,
// clicks and actions and read page, scale and status panels back. Where a main window would take
// part, a test sets the dialog's OnPageSetup or OnPrintError callback.
class tst_TfrmPrintPreviewDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensMaximisedOnTheFirstPage();
    void keys_data();
    void keys();
    void commandsAndTheirKeys();
    void mouseZoom_data();
    void mouseZoom();
    void zoomMenu();
    void statusBarShowsHints();
    void pageSetupRebuildsThePreview();
    void printWithoutDialog();

private:
    TScriptedPrompts m_prompts;
    std::unique_ptr<TScriptedPrompts::TInstall> m_install;
    std::unique_ptr<TSynEdit> m_edit;
    std::unique_ptr<TSynEditPrint> m_print;
    // The chain is declared from the bottom up: the dialog uses m_print, which uses m_edit, so
    // destruction in reverse order takes the user before what it uses.
    std::unique_ptr<TfrmPrintPreviewDlg> m_dlg;
    // Owned by the dialog and valid only while m_dlg lives; init sets it anew for each test.
    TSynEditPrintPreview* m_preview = nullptr;
};

void tst_TfrmPrintPreviewDlg::init()
{
    m_prompts = TScriptedPrompts();
    m_install = std::make_unique<TScriptedPrompts::TInstall>(m_prompts);
    m_edit = std::make_unique<TSynEdit>();
    m_print = std::make_unique<TSynEditPrint>();
    m_print->SetSynEdit(*m_edit);
    // Attached while still empty, just to learn how many rows a page holds with this font.
    m_print->UpdatePages();
    // Five pages.
    QByteArray text;
    for (int i = 1; i <= 5 * m_print->RowsPerPage(); ++i)
        text += "Zeile " + QByteArray::number(i) + '\n';
    // A trailing line break would add an empty line and with it a sixth page. With 60 rows to a
    // page the text has exactly 300 lines.
    text.chop(1);
    m_edit->SetTextUtf8(text);
    // Attached again now that the text is in place; the pages computed above belong to the empty
    // control.
    m_print->SetSynEdit(*m_edit);
    m_dlg = std::make_unique<TfrmPrintPreviewDlg>();
    m_dlg->SetSynEditPrint(m_print.get());
    m_preview = m_dlg->SynEditPrintPreview;
    // Called by hand after the print component is set, since it puts the preview on that
    // component's first page.
    m_dlg->FormShow();
    m_dlg->show();
    m_dlg->activateWindow();
    // The Alt and Ctrl shortcuts act only in the active window, so the tests must not start before
    // it is.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
}

void tst_TfrmPrintPreviewDlg::cleanup()
{
    // From the user down to what it uses, so that neither the dialog nor the print component is
    // left with a pointer to something destroyed.
    m_dlg.reset();
    m_print.reset();
    m_edit.reset();
    m_install.reset();
}

void tst_TfrmPrintPreviewDlg::opensMaximisedOnTheFirstPage()
{
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Print Preview"));
    // Tested as a flag because the state of a shown window can hold others as well, such as the
    // active one.
    QVERIFY(m_dlg->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_preview->PageCount(), 5);
    QCOMPARE(m_preview->PageNumber(), 1);
    QCOMPARE(m_preview->ScaleMode(), pscWholePage);
    QCOMPARE(m_dlg->StatusPanels[1]->text(), QStringLiteral(" Seite: 1"));
    QCOMPARE(m_dlg->StatusPanels[0]->width(), 400);
    QCOMPARE(m_dlg->StatusPanels[1]->width(), 100);
    // The commands follow the position: on page 1 there is nothing before and something after.
    QVERIFY(!m_dlg->PrevCmd->isEnabled() && m_dlg->NextCmd->isEnabled());
    // Shown again after leaving it on another page and zoomed: the first page again.
    m_preview->LastPage();
    m_dlg->FormShow();
    QCOMPARE(m_preview->PageNumber(), 1);
}

void tst_TfrmPrintPreviewDlg::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("vertical");   // the scroll bar's move in steps (screens for Page keys)
    QTest::addColumn<int>("horizontal"); // in steps

    // From page 3 at 400 %, scrolled to the middle.
    const int ctrl = Qt::ControlModifier;
    // In each row `page` is the page expected afterwards. With Ctrl the Page keys turn the page;
    // without it they scroll one screen and stay on page 3.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 3 << -1 << 0;
    QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << ctrl << 2 << 0 << 0;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 3 << 1 << 0;
    QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << ctrl << 4 << 0 << 0;
    // Home needs no Ctrl to reach the first page.
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 1 << 0 << 0;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << 5 << 0 << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 3 << 0 << -1;
    // Ctrl turns the sideways arrows into page turns, as for the Page keys.
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << 2 << 0 << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 3 << 0 << 1;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << 4 << 0 << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 3 << -1 << 0;
    // Ctrl does not do so for Down, which still scrolls one step on the same page.
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << 3 << 1 << 0;
}

void tst_TfrmPrintPreviewDlg::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    m_preview->SetPageNumber(3);
    // At this scale the page is larger than the view, so both scroll bars have room to move.
    m_preview->SetScalePercent(400);
    QScrollBar* v = m_preview->verticalScrollBar();
    QScrollBar* h = m_preview->horizontalScrollBar();
    // From the middle a step in either direction stays within the bar's range; at an end it would
    // be cut off and the sums below would fail.
    v->setValue(v->maximum() / 2);
    h->setValue(h->maximum() / 2);
    const int top = v->value();
    const int left = h->value();
    const bool pageKey = key == Qt::Key_PageUp || key == Qt::Key_PageDown;

    // The Page, Home and End keys act when released.
    QTest::keyPress(m_preview, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The press alone must change nothing for these keys. The arrows are left out because they may
    // act right here.
    if (pageKey || key == Qt::Key_Home || key == Qt::Key_End) {
        QCOMPARE(m_preview->PageNumber(), 3);
        QCOMPARE(v->value(), top);
    }
    QTest::keyRelease(m_preview, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_preview->PageNumber(), page);
    if (page != 3) {
        // Another page is shown from its top.
        QCOMPARE(v->value(), 0);
        // The sums below start from the old position, which a page change gives up.
        return;
    }
    // Page Down (vertical 1) must move by one pageStep, Up (vertical -1) back by one singleStep. A
    // bar with 0 in its column must not have moved at all.
    QCOMPARE(v->value(), top + vertical * (pageKey ? v->pageStep() : v->singleStep()));
    QCOMPARE(h->value(), left + horizontal * h->singleStep());
}

void tst_TfrmPrintPreviewDlg::commandsAndTheirKeys()
{
    struct TRow
    {
        // Points to an action owned by the dialog, which outlives the table.
        QAction* Action;
        const char* ToolTip;
        const char* StatusTip;
        QKeySequence Key;
    };
    const TRow rows[] = {
        {m_dlg->FirstCmd, "First (1. Seite)", "Gehe zur ersten Seite", QKeySequence("Alt+F")},
        {m_dlg->PrevCmd, "Previous (Seite-1)", "Gehe zur vorherigen Seite", QKeySequence("Alt+P")},
        {m_dlg->NextCmd, "Next (Seite+1)", "Gehe zur nächsten Seite", QKeySequence("Alt+N")},
        {m_dlg->LastCmd, "Last (Letzte Seite)", "Gehe zur letzten Seite", QKeySequence("Alt+L")},
        {m_dlg->ZoomCmd, "Zoom", "Zoom In/Out", QKeySequence("Alt+Z")},
        {m_dlg->PageSetupCmd, "Einrichten", "Seite einrichten", QKeySequence()},
        {m_dlg->PrintCmd, "Drucken", "Druckt das Dokument auf", QKeySequence("Ctrl+P")},
        {m_dlg->CloseCmd, "Schließen", "Schließt die Druckvorschau", QKeySequence("Alt+C")},
    };
    for (const TRow& row : rows) {
        QCOMPARE(row.Action->toolTip(), QString::fromUtf8(row.ToolTip));
        QCOMPARE(row.Action->statusTip(), QString::fromUtf8(row.StatusTip));
        QCOMPARE(row.Action->shortcut(), row.Key);
    }
    // Each shortcut starts from where the last one ended: page 5, back to 4, to 1, on to 2.
    QTest::keyClick(m_dlg.get(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(m_preview->PageNumber(), 5);
    QCOMPARE(m_dlg->StatusPanels[1]->text(), QStringLiteral(" Seite: 5"));
    QTest::keyClick(m_dlg.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(m_preview->PageNumber(), 4);
    QTest::keyClick(m_dlg.get(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(m_preview->PageNumber(), 1);
    QTest::keyClick(m_dlg.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(m_preview->PageNumber(), 2);
    // Leaves the whole-page view first, or the zoom command would have nothing to change.
    m_preview->SetScalePercent(200);
    QTest::keyClick(m_dlg.get(), Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(m_preview->ScaleMode(), pscWholePage);
    QTest::keyClick(m_dlg.get(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(!m_dlg->isVisible());
}

void tst_TfrmPrintPreviewDlg::mouseZoom_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("start"); // 0: the whole page
    QTest::addColumn<QList<int>>("scales");

    // The first click leaves the whole-page view for 100 %, whatever scale that view had. From
    // there each click doubles up to the limit of 400 %, where it stays.
    QTest::newRow("left from the whole page")
        << int(Qt::LeftButton) << 0 << QList<int>{100, 200, 400, 400};
    // The right and the middle button halve the scale and stop at 25 %.
    QTest::newRow("right from 100 %") << int(Qt::RightButton) << 100 << QList<int>{50, 25, 25};
    QTest::newRow("middle from 100 %") << int(Qt::MiddleButton) << 100 << QList<int>{50, 25, 25};
    // Shows that the steps are computed and not taken from the menu's list: 75, 150, 300, then 600
    // cut to 400.
    QTest::newRow("left from 75 % doubles")
        << int(Qt::LeftButton) << 75 << QList<int>{150, 300, 400};
}

void tst_TfrmPrintPreviewDlg::mouseZoom()
{
    QFETCH(int, button);
    QFETCH(int, start);
    QFETCH(QList<int>, scales);
    // With 0 the preview keeps the whole-page view that init left it in.
    if (start > 0)
        m_preview->SetScalePercent(start);
    QList<int> seen;
    for (int i = 0; i < scales.size(); ++i) {
        // The viewport, not the preview itself, receives the mouse in a Qt scroll area.
        QTest::mouseClick(m_preview->viewport(), Qt::MouseButton(button), {}, QPoint(20, 20));
        seen << m_preview->ScalePercent();
    }
    // Compared as a whole list, so a failure at any click shows up against the full sequence.
    QCOMPARE(seen, scales);
    QCOMPARE(m_preview->ScaleMode(), pscUserScaled);
}

void tst_TfrmPrintPreviewDlg::zoomMenu()
{
    QStringList entries;
    for (QAction* action : m_dlg->ZoomMenu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries,
             (QStringList{"Whole page", "Page width", "-", "25%", "50%", "100%", "200%", "400%"}));
    // Indexes count the separator at 2: 0 is the whole page, 1 the page width, 6 the entry for
    // 200%.
    m_dlg->ZoomMenu->actions().at(1)->trigger();
    QCOMPARE(m_preview->ScaleMode(), pscPageWidth);
    // The page's width fits: wider than the whole page, which fits its height.
    const int pageWidth = m_preview->ScalePercent();
    m_dlg->ZoomMenu->actions().at(0)->trigger();
    QVERIFY(m_preview->ScalePercent() < pageWidth);
    m_dlg->ZoomMenu->actions().at(6)->trigger();
    QCOMPARE(m_preview->ScaleMode(), pscUserScaled);
    QCOMPARE(m_preview->ScalePercent(), 200);
    // A left press in the page-width view doubles its scale.
    m_dlg->ZoomMenu->actions().at(1)->trigger();
    QTest::mouseClick(m_preview->viewport(), Qt::LeftButton);
    // A page-width scale of 120 must become 240, one of 250 is held at 400.
    QCOMPARE(m_preview->ScalePercent(), std::min(400, 2 * pageWidth));
}

void tst_TfrmPrintPreviewDlg::statusBarShowsHints()
{
    // No printer chosen (the PDF printer): the print command's hint stays as it is.
    QVERIFY(m_print->Printer().printerName().isEmpty());
    QCOMPARE(m_dlg->PrintCmd->toolTip(), QStringLiteral("Drucken"));
    QCOMPARE(m_dlg->PrintCmd->statusTip(), QStringLiteral("Druckt das Dokument auf"));
    // Sends the dialog the status tip as hovering over the action would, without moving a mouse.
    // The panel puts two spaces before it.
    m_dlg->PrintCmd->showStatusText(m_dlg.get());
    QCOMPARE(m_dlg->StatusPanels[0]->text(), QStringLiteral("  Druckt das Dokument auf"));
    m_dlg->NextCmd->showStatusText(m_dlg.get());
    QCOMPARE(m_dlg->StatusPanels[0]->text(), QStringLiteral("  Gehe zur nächsten Seite"));
}

void tst_TfrmPrintPreviewDlg::pageSetupRebuildsThePreview()
{
    // Starts away from the first page, so that the return to page 1 below proves something.
    m_preview->LastPage();
    int calls = 0;
    // Takes the place of a setup dialog and changes the settings directly. The preview must pick
    // the change up by itself once the callback returns.
    m_dlg->OnPageSetup = [&] {
        ++calls;
        m_print->Settings().Margins.SetMillimetres(mfTop, 100);
    };
    m_dlg->PageSetupCmd->trigger();
    QCOMPARE(calls, 1);
    // 100 mm at the top leaves fewer rows per sheet, so the text no longer fits its five pages.
    QVERIFY(m_preview->PageCount() > 5);
    QCOMPARE(m_preview->PageNumber(), 1);
    QCOMPARE(m_dlg->StatusPanels[1]->text(), QStringLiteral(" Seite: 1"));
}

void tst_TfrmPrintPreviewDlg::printWithoutDialog()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
    // The target is set on the printer beforehand, because printing from the preview asks for
    // nothing.
    m_print->Printer().setOutputFileName(pdf);
    m_dlg->PrintCmd->trigger();
    QVERIFY(m_prompts.Asked().isEmpty());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    // The spaces are pdfinfo's own column padding and belong to the comparison.
    QVERIFY(info.readAllStandardOutput().contains("Pages:           5"));

    // A file that cannot be written: the error goes to the main window's message.
    QString error;
    m_dlg->OnPrintError = [&](const QString& e) { error = e; };
    // The subdirectory does not exist, so the print cannot begin; the callback must then receive a
    // text that names the file.
    m_print->Printer().setOutputFileName(dir.filePath(QStringLiteral("fehlt/preview.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    m_dlg->PrintCmd->trigger();
    QVERIFY(error.contains(QStringLiteral("fehlt/preview.pdf")));
}

// Creates the QApplication and runs the slots; the .moc include below is needed as the class with
// Q_OBJECT is defined here.
QTEST_MAIN(tst_TfrmPrintPreviewDlg)
#include "tst_TfrmPrintPreviewDlg.moc"
