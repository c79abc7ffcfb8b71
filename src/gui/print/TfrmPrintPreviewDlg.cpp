// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/TfrmPrintPreviewDlg.h"

#include "gui/print/TSynEditPrint.h"
#include "gui/print/TSynEditPrintPreview.h"
#include "gui/util/TWaitCursor.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the print preview window around the preview widget and turns its buttons, menu and keys
// into page, scale, setup and print commands. The owner calls SetSynEditPrint once and FormShow
// before each showing, when the component has its document; FormShow lays out the pages and brings
// the controls up to date. From then on the widget holds the current page, and its PreviewPage
// signal updates the page display and the enabled buttons. Page setup and error messages are left
// to the owner's callbacks, while printing goes straight to the component. Keys reach the dialog
// through an event filter on the widget, which keeps the focus.
const QString kPrintHint = QStringLiteral("Drucken");
// The sentence is left open at its end because FormShow appends the printer's name when there is
// one.
const QString kPrintStatus = QStringLiteral("Druckt das Dokument auf");

// The owner is the action's parent and so deletes it. Adding the action to the owner also ties its
// shortcut to the dialog itself, not only to a button.
QAction* Command(QWidget* owner, const char* name, const QString& text, const QString& status,
                 const QIcon& icon, const QKeySequence& key = {})
{
    auto* action = new QAction(icon, text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(text);
    action->setStatusTip(status);
    action->setShortcut(key);
    owner->addAction(action);
    return action;
}

} // namespace

// The actions come first because the tool bar is filled with them, and the preview comes before
// the menu and the connections that call it. The child widgets and actions have this dialog or one
// of its children as parent, so Qt deletes them with it.
TfrmPrintPreviewDlg::TfrmPrintPreviewDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintPreviewDlg"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    // The desktop's icons; without an icon theme the style's, where it has a fitting one,
    // else the caption alone.
    const auto icon = [this](const char* theme, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QString::fromLatin1(theme), style()->standardIcon(fallback));
    };
    const auto themeIcon = [](const char* theme) {
        return QIcon::fromTheme(QString::fromLatin1(theme));
    };
    FirstCmd = Command(this, "FirstCmd", QStringLiteral("First (1. Seite)"),
                       QStringLiteral("Gehe zur ersten Seite"),
                       icon("go-first", QStyle::SP_MediaSkipBackward), Qt::ALT | Qt::Key_F);
    PrevCmd = Command(this, "PrevCmd", QStringLiteral("Previous (Seite-1)"),
                      QStringLiteral("Gehe zur vorherigen Seite"),
                      icon("go-previous", QStyle::SP_MediaSeekBackward), Qt::ALT | Qt::Key_P);
    NextCmd = Command(this, "NextCmd", QStringLiteral("Next (Seite+1)"),
                      QStringLiteral("Gehe zur nächsten Seite"),
                      icon("go-next", QStyle::SP_MediaSeekForward), Qt::ALT | Qt::Key_N);
    LastCmd = Command(this, "LastCmd", QStringLiteral("Last (Letzte Seite)"),
                      QStringLiteral("Gehe zur letzten Seite"),
                      icon("go-last", QStyle::SP_MediaSkipForward), Qt::ALT | Qt::Key_L);
    ZoomCmd = Command(this, "ZoomCmd", QStringLiteral("Zoom"), QStringLiteral("Zoom In/Out"),
                      themeIcon("zoom-fit-best"), Qt::ALT | Qt::Key_Z);
    PageSetupCmd = Command(this, "PageSetupCmd", QStringLiteral("Einrichten"),
                           QStringLiteral("Seite einrichten"), themeIcon("document-page-setup"));
    PrintCmd = Command(this, "PrintCmd", kPrintHint, kPrintStatus, themeIcon("document-print"),
                       Qt::CTRL | Qt::Key_P);
    CloseCmd = Command(this, "CloseCmd", QStringLiteral("Schließen"),
                       QStringLiteral("Schließt die Druckvorschau"),
                       icon("window-close", QStyle::SP_DialogCloseButton), Qt::ALT | Qt::Key_C);

    SynEditPrintPreview = new TSynEditPrintPreview(this);
    SynEditPrintPreview->setObjectName(QStringLiteral("SynEditPrintPreview"));
    // The scroll area would handle arrow and page keys itself; the filter sees them first.
    SynEditPrintPreview->installEventFilter(this);

    ZoomMenu = new QMenu(this);
    ZoomMenu->setObjectName(QStringLiteral("ZoomMenu"));
    ZoomMenu->addAction(QStringLiteral("Whole page"), this,
                        [this] { SynEditPrintPreview->SetScaleMode(pscWholePage); });
    ZoomMenu->addAction(QStringLiteral("Page width"), this,
                        [this] { SynEditPrintPreview->SetScaleMode(pscPageWidth); });
    ZoomMenu->addSeparator();
    // The percentage is captured by value, since the loop variable is gone when an entry is
    // chosen.
    for (int percent : {25, 50, 100, 200, 400})
        ZoomMenu->addAction(QStringLiteral("%1%").arg(percent), this,
                            [this, percent] { SynEditPrintPreview->SetScalePercent(percent); });

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addAction(FirstCmd);
    ToolBar->addAction(PrevCmd);
    ToolBar->addAction(NextCmd);
    ToolBar->addAction(LastCmd);
    ToolBar->addSeparator();
    ZoomBtn = new QToolButton(ToolBar);
    ZoomBtn->setObjectName(QStringLiteral("ZoomBtn"));
    // The button has two parts: a press on it runs ZoomCmd, which goes back to the whole page, and
    // its arrow opens the menu with the scales.
    ZoomBtn->setDefaultAction(ZoomCmd);
    ZoomBtn->setMenu(ZoomMenu);
    ZoomBtn->setPopupMode(QToolButton::MenuButtonPopup);
    ZoomBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addWidget(ZoomBtn);
    ToolBar->addSeparator();
    ToolBar->addAction(PageSetupCmd);
    ToolBar->addAction(PrintCmd);
    ToolBar->addSeparator();
    ToolBar->addAction(CloseCmd);
    // The keys go to the preview, never to the buttons.
    for (QToolButton* button : ToolBar->findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::NoFocus);

    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    // The dialog has a size grip of its own.
    statusBar->setSizeGripEnabled(false);
    const int widths[] = {400, 100};
    for (int i = 0; i < 2; ++i) {
        StatusPanels[i] = new QLabel(statusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setFixedWidth(widths[i]);
        statusBar->addWidget(StatusPanels[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    // The stretch factor gives all spare height to the preview.
    layout->addWidget(SynEditPrintPreview, 1);
    layout->addWidget(statusBar);

    connect(FirstCmd, &QAction::triggered, SynEditPrintPreview, &TSynEditPrintPreview::FirstPage);
    connect(PrevCmd, &QAction::triggered, SynEditPrintPreview, &TSynEditPrintPreview::PreviousPage);
    connect(NextCmd, &QAction::triggered, SynEditPrintPreview, &TSynEditPrintPreview::NextPage);
    connect(LastCmd, &QAction::triggered, SynEditPrintPreview, &TSynEditPrintPreview::LastPage);
    connect(ZoomCmd, &QAction::triggered, this,
            [this] { SynEditPrintPreview->SetScaleMode(pscWholePage); });
    connect(PageSetupCmd, &QAction::triggered, this, &TfrmPrintPreviewDlg::PageSetupCmdExecute);
    connect(PrintCmd, &QAction::triggered, this, &TfrmPrintPreviewDlg::PrintCmdExecute);
    connect(CloseCmd, &QAction::triggered, this, &QDialog::close);
    // Page changes from buttons and keys all arrive here, so neither has to update the panel or
    // the commands itself.
    connect(SynEditPrintPreview, &TSynEditPrintPreview::PreviewPage, this, [this](int page) {
        StatusPanels[1]->setText(QStringLiteral(" Seite: %1").arg(page));
        UpdateCommands();
    });
    resize(800, 600);
    setWindowState(Qt::WindowMaximized);
}

void TfrmPrintPreviewDlg::SetSynEditPrint(TSynEditPrint* print)
{
    // Dialog and widget must hold the same component: the dialog prints with it, the widget draws
    // from it.
    m_print = print;
    SynEditPrintPreview->SetSynEditPrint(print);
}

void TfrmPrintPreviewDlg::FormShow()
{
    // The dialog is reused, so it is maximised again even if the user made it smaller last time;
    // the other state flags are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    {
        TWaitCursor wait;
        // Laying out a long document can take a while, hence the wait cursor, which lasts only for
        // this block.
        SynEditPrintPreview->UpdatePreview();
    }
    StatusPanels[1]->setText(QStringLiteral(" Seite: %1").arg(SynEditPrintPreview->PageNumber()));
    UpdateCommands();
    QString printer;
    // Only native output has a printer to name; for a PDF file the name stays empty and the plain
    // texts are used.
    if (m_print && m_print->Printer().outputFormat() == QPrinter::NativeFormat)
        printer = m_print->Printer().printerName();
    if (printer.isEmpty()) {
        // The plain texts are set again because a name from an earlier showing may still be there.
        PrintCmd->setToolTip(kPrintHint);
        PrintCmd->setStatusTip(kPrintStatus);
    } else {
        // A printer called Laser gives "Drucken (Laser)" as the tool tip and "Druckt das Dokument
        // auf Laser" in the status bar.
        PrintCmd->setToolTip(QStringLiteral("%1 (%2)").arg(kPrintHint, printer));
        PrintCmd->setStatusTip(QStringLiteral("%1 %2").arg(kPrintStatus, printer));
    }
    // The key filter watches the preview only, so the keys work from the start only if it has the
    // focus.
    SynEditPrintPreview->setFocus();
}

// On page 1 of 3 only the forward commands are enabled, on page 3 only the backward ones, and with
// a single page none. The count is at least 1, so an empty document counts as a single page.
void TfrmPrintPreviewDlg::UpdateCommands()
{
    const int page = SynEditPrintPreview->PageNumber();
    const int count = SynEditPrintPreview->PageCount();
    FirstCmd->setEnabled(page > 1);
    PrevCmd->setEnabled(page > 1);
    NextCmd->setEnabled(page < count);
    LastCmd->setEnabled(page < count);
}

void TfrmPrintPreviewDlg::PageSetupCmdExecute()
{
    // The callback comes before the wait cursor, so a dialog it opens has the normal cursor. The
    // pages are laid out anew whether or not anything was changed, and the preview returns to page
    // 1.
    if (OnPageSetup)
        OnPageSetup();
    TWaitCursor wait;
    SynEditPrintPreview->UpdatePreview();
}

void TfrmPrintPreviewDlg::PrintCmdExecute()
{
    if (!m_print)
        return;
    QString error;
    bool printed = false;
    {
        TWaitCursor wait;
        // Both bounds 0 print the whole document without a print dialog, on the printer and with
        // the copy count the component already has.
        printed = m_print->Print(0, 0, error);
    }
    // The pages were laid out anew for printing; the preview shows them.
    SynEditPrintPreview->viewport()->update();
    // Reported after the block above, when the wait cursor is gone.
    if (!printed && OnPrintError)
        OnPrintError(error);
}

// Handles the keys that act while pressed, so holding an arrow down keeps scrolling. The result
// tells the event filter whether the key is used up; false lets it go on to the preview.
bool TfrmPrintPreviewDlg::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    TSynEditPrintPreview& preview = *SynEditPrintPreview;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        // With Ctrl the key turns a page, without it the page shown moves sideways.
        ctrl ? preview.PreviousPage() : preview.ScrollHorizontally(-1);
        return true;
    case Qt::Key_Right:
        ctrl ? preview.NextPage() : preview.ScrollHorizontally(1);
        return true;
    case Qt::Key_Up:
        preview.ScrollVertically(-1, false);
        return true;
    case Qt::Key_Down:
        preview.ScrollVertically(1, false);
        return true;
    default:
        return false;
    }
}

// Handles the keys that act on release. Home and End go to the first and last page with or without
// Ctrl, while the page keys need Ctrl to change the page and otherwise scroll by one screen.
bool TfrmPrintPreviewDlg::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    TSynEditPrintPreview& preview = *SynEditPrintPreview;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        ctrl ? preview.PreviousPage() : preview.ScrollVertically(-1, true);
        return true;
    case Qt::Key_PageDown:
        ctrl ? preview.NextPage() : preview.ScrollVertically(1, true);
        return true;
    case Qt::Key_Home:
        preview.FirstPage();
        return true;
    case Qt::Key_End:
        preview.LastPage();
        return true;
    default:
        return false;
    }
}

bool TfrmPrintPreviewDlg::eventFilter(QObject* watched, QEvent* e)
{
    // Other objects and events take the normal way. The type check also makes the cast to
    // QKeyEvent below valid.
    if (watched != SynEditPrintPreview ||
        (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    // These four must match the cases in FormKeyUp. A key missing here would reach the scroll area
    // when pressed and then act a second time on release.
    const bool onRelease = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
                           key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    if (e->type() == QEvent::KeyPress)
        // The keys that act on their release do nothing while pressed.
        return FormKeyDown(key->key(), key->modifiers()) || onRelease;
    // A held key may send repeated releases as well. They are swallowed for the four keys, so
    // holding Page Down with Ctrl turns one page, when it is really let go.
    if (key->isAutoRepeat())
        return onRelease;
    return FormKeyUp(key->key(), key->modifiers());
}

bool TfrmPrintPreviewDlg::event(QEvent* e)
{
    // A plain dialog does not show status tips itself, so they are put into the left panel here.
    // An empty tip, sent when the mouse leaves a button, clears the text. Returning true ends the
    // event here instead of passing it on to the parent window.
    if (e->type() == QEvent::StatusTip) {
        StatusPanels[0]->setText(QStringLiteral("  ") + static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}
