// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/TSynEditPrintPreview.h"

#include "gui/print/TSynEditPrint.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// The grey around the page.
constexpr int kBorder = 10;
} // namespace

// Shows one page of the print component in a scrollable window and handles its scale and position.
// UpdatePreview has the component lay out its pages, SetPageNumber picks one, and paintEvent draws
// it through PaintPage. The scroll bars and the drawing both derive the page's size from
// PageSizeOnScreen with the same percentage, so they must keep choosing it alike. In the two
// fitting modes that percentage is worked out from the window's size whenever it is needed, so it
// follows a resize without being stored.
TSynEditPrintPreview::TSynEditPrintPreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
}

void TSynEditPrintPreview::SetSynEditPrint(TSynEditPrint* print)
{
    m_print = print;
}

int TSynEditPrintPreview::PageCount() const
{
    // At least 1 even without a layout, so that the range 1..PageCount() used for clamping is
    // never empty.
    return m_print ? std::max(1, m_print->PageCount()) : 1;
}

void TSynEditPrintPreview::UpdatePreview()
{
    if (m_print)
        m_print->UpdatePages();
    // 0 is no valid page, so SetPageNumber sees a change and emits PreviewPage even if page 1 was
    // shown before. Listeners thus also learn of a new page count.
    m_page = 0;
    SetPageNumber(1);
}

void TSynEditPrintPreview::SetPageNumber(int number)
{
    number = std::clamp(number, 1, PageCount());
    const bool changed = number != m_page;
    m_page = number;
    // The scroll range is brought up to date before the position is set, as the paper may have
    // changed with a new layout.
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (changed)
        emit PreviewPage(m_page);
}

QSizeF TSynEditPrintPreview::PageSizeOnScreen(double percent) const
{
    if (!m_print)
        return QSizeF(1, 1);
    const QSizeF paper = m_print->PaperSize();
    const double dpi = m_print->Dpi();
    // Pixels divided by dpi give inches, times the screen's dpi gives screen pixels: 5100 dots at
    // 600 dpi on a 96 dpi screen are 816 wide at 100 %, 408 at 50 %.
    return QSizeF(paper.width() / dpi * logicalDpiX(), paper.height() / dpi * logicalDpiY()) *
           (percent / 100);
}

double TSynEditPrintPreview::FittingPercent() const
{
    const QSizeF page = PageSizeOnScreen(100);
    const QSize view = viewport()->size();
    // The border is taken off on both sides: a view 836 wide leaves 816, so a page 816 wide fits
    // at 100 %. In a tiny window the result could reach 0 or less, hence the lower bound of 1.
    const double byWidth = (view.width() - 2 * kBorder) / page.width() * 100;
    if (m_mode == pscPageWidth)
        return std::max(1.0, byWidth);
    const double byHeight = (view.height() - 2 * kBorder) / page.height() * 100;
    return std::max(1.0, std::min(byWidth, byHeight));
}

int TSynEditPrintPreview::ScalePercent() const
{
    // Rounded down for callers that want a whole number; drawing in the fitting modes uses the
    // exact value.
    return m_mode == pscUserScaled ? m_percent : int(std::floor(FittingPercent()));
}

void TSynEditPrintPreview::SetScaleMode(TPreviewScale mode)
{
    m_mode = mode;
    UpdateScrollBars();
    viewport()->update();
}

void TSynEditPrintPreview::SetScalePercent(int percent)
{
    // Only kept above 0 here. The limits MinScale and MaxScale are applied by MousePress.
    m_percent = std::max(1, percent);
    SetScaleMode(pscUserScaled);
}

void TSynEditPrintPreview::MousePress(Qt::MouseButton button)
{
    // Starts from the scale on screen, also in a fitting mode: a page width view at 150 % goes to
    // 75 or 300. At 40 % halving stops at 25, at 300 % doubling stops at 400.
    if (button == Qt::RightButton || button == Qt::MiddleButton)
        SetScalePercent(std::max(MinScale, ScalePercent() / 2));
    else if (button == Qt::LeftButton)
        SetScalePercent(m_mode == pscWholePage ? 100 : std::min(MaxScale, ScalePercent() * 2));
}

void TSynEditPrintPreview::ScrollVertically(int steps, bool screens)
{
    QScrollBar* bar = verticalScrollBar();
    // The scroll bar keeps the value within its range, so steps past an end need no check.
    bar->setValue(bar->value() + steps * (screens ? bar->pageStep() : bar->singleStep()));
}

void TSynEditPrintPreview::ScrollHorizontally(int steps)
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void TSynEditPrintPreview::UpdateScrollBars()
{
    const QSizeF page = PageSizeOnScreen(m_mode == pscUserScaled ? m_percent : FittingPercent());
    const QSize view = viewport()->size();
    const int width = int(std::ceil(page.width())) + 2 * kBorder;
    const int height = int(std::ceil(page.height())) + 2 * kBorder;
    // The range is what the page with its border exceeds the window by: 836 in a window of 600
    // scrolls from 0 to 236, and a page that fits gets 0, which leaves nothing to scroll.
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(std::max(1, view.width() / 20));
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(std::max(1, view.height() / 20));
}

void TSynEditPrintPreview::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

void TSynEditPrintPreview::scrollContentsBy(int, int)
{
    // The page's place is computed from the scroll bars in paintEvent, so the whole viewport is
    // redrawn instead of moving its pixels.
    viewport()->update();
}

void TSynEditPrintPreview::mousePressEvent(QMouseEvent* e)
{
    MousePress(e->button());
    e->accept();
}

void TSynEditPrintPreview::paintEvent(QPaintEvent*)
{
    const QSize view = viewport()->size();
    const QSizeF page = PageSizeOnScreen(m_mode == pscUserScaled ? m_percent : FittingPercent());
    // Centred while it is narrower or lower than the window, else scrolled.
    const double x = page.width() + 2 * kBorder < view.width()
                         ? (view.width() - page.width()) / 2
                         : kBorder - horizontalScrollBar()->value();
    const double y = page.height() + 2 * kBorder < view.height()
                         ? (view.height() - page.height()) / 2
                         : kBorder - verticalScrollBar()->value();
    const QRectF pageRect(QPointF(x, y), page);

    QPainter screen(viewport());
    screen.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    // The page's shadow, 3 pixels to the right and down; the page is painted over the rest of it.
    screen.fillRect(pageRect.translated(3, 3), Qt::black);
    if (!m_print || m_print->PageCount() == 0) {
        screen.fillRect(pageRect, Qt::white);
        return;
    }
    // The page is drawn into an image with the printer's resolution, so that fonts come out
    // as on paper, then the image goes on screen; only the visible part is drawn.
    const QRect visible = pageRect.toAlignedRect().intersected(viewport()->rect());
    if (visible.isEmpty())
        return;
    // The image has one pixel per device pixel, so the page stays sharp on a screen with a ratio
    // above 1.
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(visible.size()) * ratio).toSize(), QImage::Format_RGB32);
    // Fonts sized in points take their pixel size from the image's resolution. With the printer's
    // dpi they match the layout's coordinates, and the painter's scale then shrinks both alike.
    const int dotsPerMeter = qRound(m_print->Dpi() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Moved before scaling, so the offset is in image pixels: with the page's top at -90, the
        // visible part at 0 and a ratio of 2, drawing starts at -180.
        painter.translate((pageRect.topLeft() - QPointF(visible.topLeft())) * ratio);
        // Printer pixels to image pixels: a page 408 wide on screen for 5100 dots gives 0.08 at
        // ratio 1.
        const double scale = page.width() * ratio / m_print->PaperSize().width();
        painter.scale(scale, scale);
        m_print->PaintPage(painter, m_page);
    }
    // Set only after painting. Set earlier, the painter on the image would apply the ratio a
    // second time.
    image.setDevicePixelRatio(ratio);
    screen.drawImage(visible.topLeft(), image);
}
