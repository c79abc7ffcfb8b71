// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/errors/TExceptionDialog.h"

#include "core/errors/TSystemInfo.h"
#include "core/errors/uStackList.h"
#include "core/util/uJexMessages.h"
#include "gui/util/IUserPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {
// Reports an exception in a modal dialog with a short message and a foldable details part, whose
// texts together form the report for clipboard and log. HandleException is the entry: it uses
// g_showing to keep a second report from opening over the first, and ShowException gathers stack
// and focus before it builds the dialog. The constructor writes the exception lines, and the first
// show event leads to CreateDetails, which appends the slower sections and then enables the
// buttons. GetReportAsText reads the two text fields back, so the report holds what has been added
// to them so far.
bool g_showing = false;

constexpr int DesignedWidth = 480;
constexpr int DesignedHeight = 360;
constexpr int LabelLines = 4;

// Turns a compiler type name into readable form, for example "St13runtime_error" into
// "std::runtime_error". The result buffer comes from malloc, hence std::free as deleter; a name
// that cannot be demangled is returned unchanged.
QString Demangle(const char* name)
{
    if (!name)
        return QStringLiteral("unknown");
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : name);
}

// Widgets show LF; the report text turns it back into CRLF.
QString ForDisplay(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

// Lists the focused widget and its parents, innermost first. The walk ends with the enclosing
// window, so the owner of a dialog is not listed; without a focused widget the list is empty.
QList<TReportControl> FocusedControls()
{
    QList<TReportControl> controls;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        controls << TReportControl{QString::fromLatin1(w->metaObject()->className()),
                                   w->objectName()};
        if (w->isWindow())
            break;
    }
    return controls;
}

// Adds the primary screen's size and colour depth to the collected system data. Without a screen
// those fields keep what CollectSystemInfo gave them.
QStringList SystemLinesWithScreen()
{
    TSystemInfo info = CollectSystemInfo();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.ScreenWidth = screen->size().width();
        info.ScreenHeight = screen->size().height();
        info.ScreenDepth = screen->depth();
    }
    return SystemInfoLines(info);
}

// Restores what CreateDetails changed, also when a step throws.
struct TDetailsScope
{
    TExceptionDialog* Dialog;
    ~TDetailsScope()
    {
        Dialog->DetailsMemo->setUpdatesEnabled(true);
        Dialog->OkBtn->setEnabled(true);
        Dialog->DetailsBtn->setEnabled(true);
        // The button must be enabled before this, since a disabled widget does not take the focus.
        Dialog->OkBtn->setFocus();
        QApplication::restoreOverrideCursor();
    }
};
} // namespace

TExceptionDialog::TExceptionDialog(const TExceptionReportData& data, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_data(data)
{
    setObjectName(QStringLiteral("ExceptionDialog"));
    setWindowTitle(QStringLiteral("%1 - Anwendungsfehler").arg(JexApplicationTitle()));
    setMinimumWidth(200);

    m_icon = new QLabel(this);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(icon.pixmap(iconSize, iconSize));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    TextLabel = new QPlainTextEdit(this);
    TextLabel->setObjectName(QStringLiteral("TextLabel"));
    TextLabel->setReadOnly(true);
    TextLabel->setFrameShape(QFrame::NoFrame);
    // Lets the dialog's background show through, so the read-only field looks like a label while
    // its text can still be selected and scrolled.
    TextLabel->viewport()->setAutoFillBackground(false);
    TextLabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextLabel->setToolTip(QStringLiteral("Use Ctrl+C to copy the report to the clipboard"));
    const int lineHeight = TextLabel->fontMetrics().height();
    // Room for four lines plus the margin above and below: with a line height of 16 and a margin
    // of 4 this gives 4 * 16 + 2 * 4 = 72 pixels. Longer messages need the scroll bar.
    TextLabel->setFixedHeight(LabelLines * lineHeight +
                              2 * int(TextLabel->document()->documentMargin()));

    OkBtn = new QPushButton(QStringLiteral("&OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    DetailsBtn = new QPushButton(QStringLiteral("&Details"), this);
    DetailsBtn->setObjectName(QStringLiteral("DetailsBtn"));
    DetailsBtn->setToolTip(QStringLiteral("Show or hide additional information"));
    // Both buttons stay disabled until TDetailsScope enables them at the end of CreateDetails, so
    // they cannot be clicked while the report is still incomplete.
    DetailsBtn->setEnabled(false);
    OkBtn->setEnabled(false);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    DetailsMemo = new QPlainTextEdit(this);
    DetailsMemo->setObjectName(QStringLiteral("DetailsMemo"));
    DetailsMemo->setReadOnly(true);
    DetailsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    DetailsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DetailsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
    fixed.setStyleHint(QFont::TypeWriter);
    DetailsMemo->setFont(fixed);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OkBtn);
    buttons->addWidget(DetailsBtn);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(15);
    top->addWidget(m_icon);
    top->addWidget(TextLabel, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Bevel1);
    layout->addWidget(DetailsMemo, 1);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(DetailsBtn, &QPushButton::clicked, this,
            [this] { SetDetailsVisible(!m_detailsVisible); });

    TextLabel->setPlainText(ForDisplay(ReportMessage(m_data.Message)));
    // A caller that passed no controls gets them here, while the focus cannot yet be in this
    // dialog because it has not been shown.
    if (m_data.FocusedControls.isEmpty())
        m_data.FocusedControls = FocusedControls();
    AppendDetails(ReportExceptionLines(m_data));

    // The keyboard is previewed by the dialog: Ctrl+C must win over the text fields' own copy.
    installEventFilter(this);
    // Key events go to whichever child has the focus, so each one needs the filter. The loop has
    // to come after all children are created, as later ones would be missed.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    resize(DesignedWidth, DesignedHeight);
    // Seeds the height for the first unfolding, because SetDetailsVisible(false) stores the
    // current height only if the details were open before.
    m_expandedHeight = DesignedHeight;
    SetDetailsVisible(false);
    UpdateLabelScrollBar();
}

TExceptionDialog::~TExceptionDialog() = default;

// The tag is a set of bit flags. The scroll bar flag takes effect at once, but TagWriteLog is read
// in CreateDetails and has no effect when set after that has run.
void TExceptionDialog::SetTag(int tag)
{
    m_tag = tag;
    UpdateLabelScrollBar();
}

void TExceptionDialog::AppendDetails(const QStringList& lines)
{
    for (const QString& line : lines)
        DetailsMemo->appendPlainText(line);
}

void TExceptionDialog::UpdateLabelScrollBar()
{
    // A plain text field shows its scroll bar exactly when the lines do not fit.
    TextLabel->setVerticalScrollBarPolicy((m_tag & TagNoLabelScrollBar) ? Qt::ScrollBarAlwaysOff
                                                                        : Qt::ScrollBarAsNeeded);
}

// Gives the smallest height of the dialog without its details, measured once and then kept; 0
// means not yet measured. The first call must come while Bevel1 and DetailsMemo are hidden, as in
// the constructor's SetDetailsVisible(false), or the kept height would include them. Activating
// the layout makes it take the hidden widgets into account before it is measured.
int TExceptionDialog::CollapsedHeight()
{
    if (m_collapsedHeight == 0) {
        layout()->activate();
        m_collapsedHeight = layout()->minimumSize().height();
    }
    return m_collapsedHeight;
}

void TExceptionDialog::SetDetailsVisible(bool visible)
{
    // The old arrows are stripped before new ones are added, so they do not pile up: "&Details"
    // becomes "&Details >>", then "<< &Details", and the access key survives.
    QString caption = DetailsBtn->text();
    caption.remove(QLatin1Char('<'));
    caption.remove(QLatin1Char('>'));
    caption = caption.trimmed();
    DetailsBtn->setText(visible ? QStringLiteral("<< ") + caption
                                : caption + QStringLiteral(" >>"));

    if (visible) {
        Bevel1->setVisible(true);
        DetailsMemo->setVisible(true);
        DetailsMemo->setEnabled(true);
        const int collapsed = CollapsedHeight();
        // Folding fixed both height limits, so both are widened before the resize, which they
        // would otherwise cut off. With a collapsed height of 90 the minimum is 190, and a
        // remembered height of 360 is used as it is.
        setMinimumHeight(collapsed + 100);
        const QScreen* screen = this->screen();
        setMaximumHeight(screen ? screen->size().height() : QWIDGETSIZE_MAX);
        resize(width(), qMax(m_expandedHeight, collapsed + 100));
    } else {
        // Only an open dialog's height is worth remembering; folding twice would otherwise store
        // the collapsed height and lose the user's size.
        if (m_detailsVisible)
            m_expandedHeight = height();
        Bevel1->setVisible(false);
        DetailsMemo->setVisible(false);
        DetailsMemo->setEnabled(false);
        const int collapsed = CollapsedHeight();
        setFixedHeight(collapsed);
    }
    m_detailsVisible = visible;
}

void TExceptionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, for instance after being hidden. The two flags limit
    // the beep and the collecting to the first time, also while the queued call is still waiting.
    if (m_detailsCreated || m_detailsQueued)
        return;
    UserPrompts().Beep();
    if (QThread::currentThread() == qApp->thread()) {
        // Let the dialog appear before the slower part (stack list, system data) runs.
        m_detailsQueued = true;
        // The zero timer fires once control is back in the event loop. With this dialog as its
        // context the call is dropped if the dialog is destroyed first, and repaint draws the
        // window before the collecting blocks the thread.
        QTimer::singleShot(0, this, [this] {
            repaint();
            CreateDetails();
        });
    } else {
        CreateDetails();
    }
}

void TExceptionDialog::CreateDetails()
{
    if (m_detailsCreated)
        return;
    // Set before the work starts, so neither a nested call nor a retry after an exception appends
    // the sections a second time.
    m_detailsCreated = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DetailsMemo->setUpdatesEnabled(false);
    // Created only after the wait cursor is set, so that its destructor's restoreOverrideCursor
    // has a matching call. From here on, leaving the method by any path enables the buttons again.
    TDetailsScope scope{this};
    BeforeCreateDetails();
    CreateDetailInfo();
    AfterCreateDetails();
    // Logged after AfterCreateDetails, so that text added by that step is in the log too.
    if (m_tag & TagWriteLog)
        m_log.WriteReport(GetReportAsText());
    // Moves the view back to the top, as appending may have left the memo scrolled to its end.
    QTextCursor cursor = DetailsMemo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    DetailsMemo->setTextCursor(cursor);
    DetailsMemo->ensureCursorVisible();
}

// Appends stack, system and control lines below the exception lines the constructor wrote. System
// data supplied by the caller is used as given and collected only when there is none.
void TExceptionDialog::CreateDetailInfo()
{
    if (m_data.SystemLines.isEmpty())
        m_data.SystemLines = SystemLinesWithScreen();
    AppendDetails(ReportStackLines(m_data));
    AppendDetails(ReportSystemLines(m_data));
    AppendDetails(ReportControlLines(m_data));
}

QString TExceptionDialog::GetReportAsText() const
{
    // The leading :: is needed because the member of the same name hides the free function that
    // joins the two texts.
    return ::GetReportAsText(TextLabel->toPlainText(), DetailsMemo->toPlainText());
}

void TExceptionDialog::CopyReportToClipboard() const
{
    QGuiApplication::clipboard()->setText(GetReportAsText());
}

bool TExceptionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored, but any other extra modifier counts: Ctrl+Shift+C is passed
        // on. Returning true ends the handling, so the focused field does not overwrite the
        // clipboard with its own selection.
        if (key->key() == Qt::Key_C &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            CopyReportToClipboard();
            UserPrompts().Beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TExceptionDialog::CurrentExceptionClassName()
{
    // Gives a type only while an exception is being handled, so this belongs inside a catch block;
    // elsewhere the result is "unknown". It also works for thrown types that do not derive from
    // std::exception.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? Demangle(type->name()) : QStringLiteral("unknown");
}

bool TExceptionDialog::IsShowing()
{
    return g_showing;
}

// A null e stands for an exception without a std::exception part and gets a general message. Stack
// and focus are taken first, since running the dialog would change both.
void TExceptionDialog::ShowException(const std::exception* e, const QString& className)
{
    TExceptionReportData data;
    data.Message = e ? QString::fromUtf8(e->what()) : QStringLiteral("Unbekannte Ausnahme");
    data.ExceptionClass = className;
    data.StackList = CaptureStackList(1);
    data.FocusedControls = FocusedControls();

    auto dialog = std::make_unique<TExceptionDialog>(data);
    UserPrompts().ExecDialog(*dialog);
}

void TExceptionDialog::HandleException(const std::exception* e, const QString& className)
{
    try {
        // The dialog runs an event loop, so another exception can arrive while it is open. That
        // one gets a plain message box instead of a second dialog.
        if (g_showing) {
            const QString message =
                e ? QString::fromUtf8(e->what()) : QStringLiteral("Unbekannte Ausnahme");
            JexMessageDlg(ReportMessage(message), mtError, mbOK);
            return;
        }
        // Resetting the flag in a destructor also covers an exception thrown by ShowException; a
        // flag left set would reduce all later reports to the plain message.
        struct TFlag
        {
            TFlag() { g_showing = true; }
            ~TFlag() { g_showing = false; }
        } flag;
        ShowException(e, className);
    } catch (...) {
        // The report itself failed (out of memory, say): stderr is all that is left.
        std::fprintf(stderr, "%s: %s\n", qPrintable(className),
                     e ? e->what() : "unknown exception");
    }
}
