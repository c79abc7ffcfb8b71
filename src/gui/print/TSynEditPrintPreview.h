// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>

class TSynEditPrint;

// How the preview scales its page.
enum TPreviewScale
{
    pscWholePage, // the whole page fits the window
    pscPageWidth, // the page's width fits the window
    pscUserScaled // ScalePercent of the paper's real size on screen
};

// Shows one page of a print component at a time, as the printer will print it: the page is
// drawn by the component's PaintPage with the printer's resolution and scaled to the screen.
//
// Mouse: a right or middle press halves the scale (not below 25 %); a left press in the
// whole-page view shows 100 %, in any other view doubles the scale (not above 400 %).
class TSynEditPrintPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int MinScale = 25;
    static constexpr int MaxScale = 400;

    explicit TSynEditPrintPreview(QWidget* parent = nullptr);

    // The component stays the caller's and must outlive the preview.
    void SetSynEditPrint(TSynEditPrint* print);
    // Lays the document out anew and shows the first page.
    void UpdatePreview();

    int PageCount() const;
    int PageNumber() const { return m_page; }
    // Shows a page (kept within 1..PageCount()), scrolled to its top.
    void SetPageNumber(int number);
    void FirstPage() { SetPageNumber(1); }
    void PreviousPage() { SetPageNumber(m_page - 1); }
    void NextPage() { SetPageNumber(m_page + 1); }
    void LastPage() { SetPageNumber(PageCount()); }

    TPreviewScale ScaleMode() const { return m_mode; }
    void SetScaleMode(TPreviewScale mode);
    // The scale shown, in the whole-page and page-width views the one that fits.
    int ScalePercent() const;
    // Switches to pscUserScaled.
    void SetScalePercent(int percent);
    // What a press of `button` does.
    void MousePress(Qt::MouseButton button);

    // Scrolling by one step or one screen (negative: up or left).
    void ScrollVertically(int steps, bool screens);
    void ScrollHorizontally(int steps);

signals:
    // A page is shown.
    void PreviewPage(int number);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The page's size on screen at `percent`.
    QSizeF PageSizeOnScreen(double percent) const;
    double FittingPercent() const;
    void UpdateScrollBars();

    TSynEditPrint* m_print = nullptr;
    int m_page = 1;
    TPreviewScale m_mode = pscWholePage;
    int m_percent = 100;
};
