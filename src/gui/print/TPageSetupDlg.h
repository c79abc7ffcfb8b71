// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/print/TSynEditPrintSettings.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;
class TColorSwatch;

// "Seite einrichten": the print settings' margins (in a unit of the user's choice), the
// printing options, and header and footer, each in three rich-text fields (left, centred,
// right) whose lines are the header's or footer's lines, one font per line. Made once with the
// main window; SetValues fills it from the print settings, GetValues writes it back (after
// OK, which first checks the ten margin fields).
//
// The tool bar's commands work on the current field, the header or footer field that last
// had the focus, and are enabled while it has the focus. Font and style always apply to the
// caret's whole line, which is what a header or footer item can hold.
class TPageSetupDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TPageSetupDlg(QWidget* parent = nullptr);

    // Fills the dialog from `print` and opens it on the margins page, with the left header
    // field as the current field.
    void SetValues(const TSynEditPrintSettings& print);
    // Writes the dialog into `print` (margins, options, header and footer). The margin
    // fields must hold numbers (btnOKClick checks them).
    void GetValues(TSynEditPrintSettings& print);
    // An item per line of `field` (an empty field has none, an empty line gives an empty
    // item): its text, its font, `alignment` and the line's number from 1.
    void AddLines(THeaderFooter& part, QTextEdit* field, TAlignment alignment);
    // The unit, the ten lengths in that unit and the mirror flag into the fields.
    void SetMargins(const TSynEditPrintMargins& margins);
    // The fields into `margins` (the unit first, unless the unit is just being changed), in
    // the fields' order; at a field that holds no number: "Invalid number!", the focus goes
    // there, the fields after it are not read, and the result is false.
    bool GetMargins(TSynEditPrintMargins& margins);

    // "&OK": closes the dialog accepted when every margin field holds a number.
    void btnOKClick();
    // "&Einheiten:" changed: the same lengths shown in the new unit.
    void cbUnitsChange();

    // The tool bar's commands on the current field.
    void PageNumCmdExecute();
    void PagesCmdExecute();
    void TimeCmdExecute();
    void DateCmdExecute();
    void TitleCmdExecute();
    void FontCmdExecute();
    void BoldCmdExecute();
    void ItalicCmdExecute();
    void UnderlineCmdExecute();
    // Enables the commands while the current field has the focus.
    void UpdateHFCommands();

    QTextEdit* CurrentField() const { return m_current; }
    // Where the caret was after the current field's last selection change: the line (from 0)
    // and the column in it.
    int CaretLine() const { return m_caretLine; }
    int CaretColumn() const { return m_caretColumn; }

    QTabWidget* PageControl = nullptr;
    // In the order GetMargins reads them (TMarginField).
    std::array<QLineEdit*, kMarginFieldCount> MarginFields{};
    QComboBox* cbUnits = nullptr;
    QCheckBox* cbMirrorMargins = nullptr;
    QCheckBox* cbLineNumbers = nullptr;
    QCheckBox* cbLineNumbersInMargin = nullptr;
    QCheckBox* cbHighlight = nullptr;
    QCheckBox* cbColors = nullptr;
    QCheckBox* cbWrap = nullptr;

    // Per part (0 header, 1 footer): the three fields (left, centre, right) and the frame.
    struct THFControls
    {
        std::array<QTextEdit*, 3> Fields{};
        QCheckBox* cbMirror = nullptr;
        QCheckBox* cbLine = nullptr;
        QCheckBox* cbBox = nullptr;
        QCheckBox* cbShadow = nullptr;
        TColorSwatch* pbLineColor = nullptr;
        TColorSwatch* pbShadowColor = nullptr;
        QPushButton* btnLineColor = nullptr;
        QPushButton* btnShadowColor = nullptr;
    };
    std::array<THFControls, 2> HF;

    QToolBar* ToolBar = nullptr;
    QAction* PageNumCmd = nullptr;
    QAction* PagesCmd = nullptr;
    QAction* TimeCmd = nullptr;
    QAction* DateCmd = nullptr;
    QAction* TitleCmd = nullptr;
    QAction* FontCmd = nullptr;
    QAction* BoldCmd = nullptr;
    QAction* ItalicCmd = nullptr;
    QAction* UnderlineCmd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildMarginsPage(QWidget* page);
    void BuildHeaderFooterPage(QWidget* page);
    void SetHeaderFooter(const THeaderFooter& part, THFControls& controls);
    void GetHeaderFooter(THeaderFooter& part, const THFControls& controls);
    void ChooseColor(TColorSwatch* swatch);
    void InsertMarker(const QString& marker);
    // Selects the caret's line in the current field, applies `change` to it and puts the
    // caret back.
    template <class F> void ChangeCaretLine(F change);
    void RecordCaret(QTextEdit* field);
    // 0 for a header field, 1 for a footer field.
    size_t PartOf(const QTextEdit* field) const;

    QTextEdit* m_current = nullptr;
    int m_caretLine = 0;
    int m_caretColumn = 0;
    // The dialog's own margins: they convert the fields when the unit changes.
    TSynEditPrintMargins m_margins;
    bool m_unitChanging = false;
    // The default font of each part, for lines whose format does not say.
    std::array<TJexFontSettings, 2> m_defaultFonts;
};
