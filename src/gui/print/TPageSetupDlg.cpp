// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/TPageSetupDlg.h"

#include "gui/print/TColorSwatch.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The shortest text of up to 15 significant digits, with the locale's decimal separator.
QString FormatMargin(double value)
{
    // Without group separators 1234.5 becomes 1234,5 in a German locale, not 1.234,5. ParseMargin
    // uses the same default locale and so can read the text back.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// Blanks around the number are ignored. An empty text, a text that is no number, infinity and NaN
// give false. `value` is written in either case, so callers must look at the result first.
bool ParseMargin(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// Sets every property that FontOf looks for, so a line filled with this format gives back its own
// font and not the fallback's.
QTextCharFormat CharFormatOf(const TJexFontSettings& font)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{font.Name});
    format.setFontPointSize(font.Size);
    format.setFontWeight(font.Style & fsBold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.Style & fsItalic);
    format.setFontUnderline(font.Style & fsUnderline);
    format.setFontStrikeOut(font.Style & fsStrikeOut);
    // A system colour is resolved to the palette's present colour here, and the format no longer
    // tells that it was one; the comparison in FontOf makes up for that. A colour that cannot be
    // resolved becomes black.
    const QColor color = ColorToQColor(font.Color, QPalette());
    format.setForeground(color.isValid() ? color : QColor(Qt::black));
    return format;
}

// The font a format gives, `fallback` where the format does not say.
TJexFontSettings FontOf(const QTextCharFormat& format, const TJexFontSettings& fallback)
{
    TJexFontSettings font = fallback;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        font.Name = families.first();
    // Sizes are whole points in the settings: 10.5 becomes 11, and 0.4 would round to 0 and is
    // raised to 1.
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        font.Size = std::max(1, int(std::lround(format.fontPointSize())));
    // Sets or clears one bit and leaves the others alone, so a format that says "not bold" also
    // takes bold away from a fallback that has it.
    const auto bit = [&font](bool on, int bit) {
        font.Style = on ? font.Style | bit : font.Style & ~bit;
    };
    if (format.hasProperty(QTextFormat::FontWeight))
        bit(format.fontWeight() >= QFont::DemiBold, fsBold);
    if (format.hasProperty(QTextFormat::FontItalic))
        bit(format.fontItalic(), fsItalic);
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        bit(format.fontUnderline(), fsUnderline);
    if (format.hasProperty(QTextFormat::FontStrikeOut))
        bit(format.fontStrikeOut(), fsStrikeOut);
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush) {
        const QColor color = format.foreground().color();
        // Both colours are compared in resolved form. If they are equal, the fallback's own value
        // stays, so a system colour is not frozen to what the palette gives now.
        if (QColorToColor(color) != QColorToColor(ColorToQColor(font.Color, QPalette())))
            font.Color = QColorToColor(color);
    }
    return font;
}

// The whole of the field's line `line`, selected.
QTextCursor SelectLine(QTextEdit* field, int line)
{
    QTextCursor cursor(field->document()->findBlockByNumber(line));
    // The anchor stays at the line's start and the selection ends before the line's separator, so
    // a format change does not reach the next line. An empty line gives an empty selection.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor;
}

// The font of a line: its first character's, or the line's own when it is empty.
QTextCharFormat LineFormat(const QTextBlock& block)
{
    // For empty lines this relies on SetHeaderFooter and ChangeCaretLine setting the block's
    // character format along with that of the text.
    return QTextCursor(block).charFormat();
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// Builds both pages before anything that uses their controls: m_current starts as the left header
// field, and UpdateHFCommands goes through the actions without a null check. The print settings
// come in later, through SetValues.
TPageSetupDlg::TPageSetupDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PageSetupDlg"));
    setWindowTitle(QStringLiteral("Seite einrichten"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* margins = new QWidget(PageControl);
    margins->setObjectName(QStringLiteral("tabMargins"));
    auto* headerFooter = new QWidget(PageControl);
    headerFooter->setObjectName(QStringLiteral("tabHeaderFooter"));
    PageControl->addTab(margins, QStringLiteral("Seitenränder && Einstellungen"));
    PageControl->addTab(headerFooter, QStringLiteral("Kopf- && Fußzeilen"));
    BuildMarginsPage(margins);
    BuildHeaderFooterPage(headerFooter);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TPageSetupDlg::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);

    // Connected only after the pages are built: adding the first tab already emits currentChanged,
    // and UpdateHFCommands would then meet actions that are still null.
    connect(PageControl, &QTabWidget::currentChanged, this, &TPageSetupDlg::UpdateHFCommands);
    // Covers the focus leaving a field, which the event filter does not look at. The signal
    // reports changes in the whole application, so those made while the dialog is hidden are
    // passed over.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (isVisible())
            UpdateHFCommands();
    });
    m_current = HF[0].Fields[0];
    UpdateHFCommands();
}

// The loop index over the margin fields is also the TMarginField value that SetMargins and
// GetMargins use. Both tables must therefore keep that enum's order, or a length would appear
// under the wrong label.
void TPageSetupDlg::BuildMarginsPage(QWidget* page)
{
    static const char* const names[kMarginFieldCount] = {
        "edLeft",   "edRight",  "edTop",    "edBottom",  "edGutter",
        "edHeader", "edFooter", "edHFLeft", "edHFRight", "edHFInternal"};
    static const char* const captions[kMarginFieldCount] = {
        "&Links:",          "&Rechts:",          "&Oben:",
        "&Unten:",          "&Gutter",           "&Kopfzeile:",
        "&Fußzeile:",       "LeftHFTextIndent:", "RightHFTextIndent:",
        "HFInternalMargin:"};
    auto* grid = new QGridLayout;
    for (int f = 0; f < kMarginFieldCount; ++f) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(names[f]));
        auto* label = new QLabel(QString::fromUtf8(captions[f]), page);
        label->setBuddy(edit);
        // Two columns: the page's margins on the left, the header's and footer's on the right.
        const int column = f < 5 ? 0 : 2;
        // Five rows per column: f = 7 (edHFLeft) gives row 2, with the label in grid column 2 and
        // the field in column 3. Row 5 is left for the unit and the mirror box.
        const int row = f < 5 ? f : f - 5;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        MarginFields[size_t(f)] = edit;
    }
    cbUnits = new QComboBox(page);
    cbUnits->setObjectName(QStringLiteral("cbUnits"));
    // Entries are added in the order of the unit numbers, so an index in the box can be cast to
    // TUnitSystem and back.
    for (int u = 0; u < kUnitSystemCount; ++u)
        cbUnits->addItem(UnitSystemName(TUnitSystem(u)));
    auto* unitsLabel = new QLabel(QStringLiteral("&Einheiten:"), page);
    unitsLabel->setBuddy(cbUnits);
    grid->addWidget(unitsLabel, 5, 0);
    grid->addWidget(cbUnits, 5, 1);
    cbMirrorMargins = CheckBox(page, "cbMirrorMargins", QStringLiteral("Ränder &spiegeln"));
    grid->addWidget(cbMirrorMargins, 5, 2, 1, 2);
    // Connected after the entries are in, because the first addItem moves the index from -1 to 0
    // and would start a unit conversion on empty fields.
    connect(cbUnits, &QComboBox::currentIndexChanged, this, &TPageSetupDlg::cbUnitsChange);

    cbLineNumbers = CheckBox(page, "cbLineNumbers", QStringLiteral("&Zeilennummern"));
    cbLineNumbersInMargin =
        CheckBox(page, "cbLineNumbersInMargin", QStringLiteral("Zeilen&nummern im Rand"));
    cbHighlight = CheckBox(page, "cbHighlight", QStringLiteral("&Hervorhebungen"));
    cbColors = CheckBox(page, "cbColors", QStringLiteral("&Farben verwenden"));
    cbWrap = CheckBox(page, "cbWrap", QStringLiteral("Zeilen&umbruch"));
    auto* options = new QVBoxLayout;
    for (QCheckBox* box : {cbLineNumbers, cbLineNumbersInMargin, cbHighlight, cbColors, cbWrap})
        options->addWidget(box);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(options);
    layout->addStretch();
}

// Builds the tool bar, then the same group of controls for the header and for the footer. HF is
// filled by part (0 header, 1 footer) and side (0 left, 1 centre, 2 right); PartOf,
// SetHeaderFooter and GetHeaderFooter count on these positions.
void TPageSetupDlg::BuildHeaderFooterPage(QWidget* page)
{
    ToolBar = new QToolBar(page);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    const auto command = [this](const char* name, const QString& hint,
                                void (TPageSetupDlg::*handler)()) {
        QAction* action = ToolBar->addAction(hint);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    PageNumCmd =
        command("PageNumCmd", QStringLiteral("Seitennummer"), &TPageSetupDlg::PageNumCmdExecute);
    PagesCmd =
        command("PagesCmd", QStringLiteral("Anzahl Seiten"), &TPageSetupDlg::PagesCmdExecute);
    TimeCmd = command("TimeCmd", QStringLiteral("Uhrzeit"), &TPageSetupDlg::TimeCmdExecute);
    DateCmd = command("DateCmd", QStringLiteral("Datum"), &TPageSetupDlg::DateCmdExecute);
    TitleCmd = command("TitleCmd", QStringLiteral("Titel"), &TPageSetupDlg::TitleCmdExecute);
    ToolBar->addSeparator();
    FontCmd = command("FontCmd", QStringLiteral("Schriftart"), &TPageSetupDlg::FontCmdExecute);
    BoldCmd = command("BoldCmd", QStringLiteral("Fett"), &TPageSetupDlg::BoldCmdExecute);
    ItalicCmd = command("ItalicCmd", QStringLiteral("Kursiv"), &TPageSetupDlg::ItalicCmdExecute);
    UnderlineCmd = command("UnderlineCmd", QStringLiteral("Unterstrichen"),
                           &TPageSetupDlg::UnderlineCmdExecute);
    // Clicking a command leaves the focus in the field it works on.
    for (QWidget* button : ToolBar->findChildren<QWidget*>())
        button->setFocusPolicy(Qt::NoFocus);

    struct TCaptions
    {
        const char* Prefix;
        const char* Group;
        const char* Mirror;
        const char* Line;
        const char* Box;
        const char* Shadow;
        const char* LineColor;
        const char* ShadowColor;
    };
    static const TCaptions captions[2] = {
        {"Header", "Kopf&zeile: ", "&Position spiegeln", "Li&nie drunter", "&Box", "&Schatten",
         "Linien-&Farbe", "S&chatten-Farbe"},
        {"Footer", "&Fußzeile: ", "Position spie&geln", "Linie &drüber", "Bo&x", "Scha&tten",
         "L&inien-Farbe", "Sc&hatten-Farbe"}};
    static const char* const sides[3] = {"Left", "Center", "Right"};
    static const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ToolBar);
    for (int p = 0; p < 2; ++p) {
        const TCaptions& c = captions[p];
        const QString prefix = QString::fromLatin1(c.Prefix);
        THFControls& controls = HF[size_t(p)];
        auto* group = new QGroupBox(QString::fromUtf8(c.Group), page);
        group->setObjectName(QStringLiteral("gb") + prefix);
        auto* fields = new QHBoxLayout;
        for (int s = 0; s < 3; ++s) {
            auto* field = new QTextEdit(group);
            field->setObjectName(QStringLiteral("re%1%2").arg(prefix, QLatin1String(sides[s])));
            // Pasted text arrives without its formats, so a line does not pick up foreign fonts or
            // colours that way.
            field->setAcceptRichText(false);
            field->setLineWrapMode(QTextEdit::NoWrap);
            field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // The alignment is the document's default and not a property of single blocks, so
            // lines added later have it too.
            QTextOption option = field->document()->defaultTextOption();
            option.setAlignment(alignments[s]);
            field->document()->setDefaultTextOption(option);
            field->setTabChangesFocus(true);
            field->installEventFilter(this);
            connect(field, &QTextEdit::cursorPositionChanged, this,
                    [this, field] { RecordCaret(field); });
            // The selection's start can move while the caret stays: with columns 2 to 5 selected
            // and the caret at 5, dropping the selection moves the start from 2 to 5.
            // cursorPositionChanged alone would miss that.
            connect(field, &QTextEdit::selectionChanged, this,
                    [this, field] { RecordCaret(field); });
            fields->addWidget(field);
            controls.Fields[size_t(s)] = field;
        }
        controls.cbMirror = CheckBox(group, "", QString::fromUtf8(c.Mirror));
        controls.cbMirror->setObjectName(QStringLiteral("cb%1Mirror").arg(prefix));
        auto* look = new QGroupBox(QStringLiteral("Aussehen: "), group);
        controls.cbLine = CheckBox(look, "", QString::fromUtf8(c.Line));
        controls.cbLine->setObjectName(QStringLiteral("cb%1Line").arg(prefix));
        controls.cbBox = CheckBox(look, "", QString::fromUtf8(c.Box));
        controls.cbBox->setObjectName(QStringLiteral("cb%1Box").arg(prefix));
        controls.cbShadow = CheckBox(look, "", QString::fromUtf8(c.Shadow));
        controls.cbShadow->setObjectName(QStringLiteral("cb%1Shadow").arg(prefix));
        controls.pbLineColor = new TColorSwatch(look);
        controls.pbLineColor->setObjectName(QStringLiteral("pb%1LineColor").arg(prefix));
        controls.pbShadowColor = new TColorSwatch(look);
        controls.pbShadowColor->setObjectName(QStringLiteral("pb%1ShadowColor").arg(prefix));
        controls.btnLineColor = new QPushButton(QString::fromUtf8(c.LineColor), look);
        controls.btnLineColor->setObjectName(QStringLiteral("btn%1LineColor").arg(prefix));
        controls.btnLineColor->setAutoDefault(false);
        controls.btnShadowColor = new QPushButton(QString::fromUtf8(c.ShadowColor), look);
        controls.btnShadowColor->setObjectName(QStringLiteral("btn%1ShadowColor").arg(prefix));
        controls.btnShadowColor->setAutoDefault(false);
        // `controls` refers to an element of the member array HF, whose size is fixed, so the
        // captured reference stays valid as long as the dialog exists.
        connect(controls.btnLineColor, &QPushButton::clicked, this,
                [this, &controls] { ChooseColor(controls.pbLineColor); });
        connect(controls.btnShadowColor, &QPushButton::clicked, this,
                [this, &controls] { ChooseColor(controls.pbShadowColor); });
        auto* lookLayout = new QGridLayout(look);
        lookLayout->addWidget(controls.cbLine, 0, 0);
        lookLayout->addWidget(controls.cbBox, 1, 0);
        lookLayout->addWidget(controls.cbShadow, 2, 0);
        lookLayout->addWidget(controls.pbLineColor, 0, 1);
        lookLayout->addWidget(controls.btnLineColor, 0, 2);
        lookLayout->addWidget(controls.pbShadowColor, 1, 1);
        lookLayout->addWidget(controls.btnShadowColor, 1, 2);

        auto* side = new QVBoxLayout;
        side->addWidget(controls.cbMirror);
        side->addWidget(look);
        side->addStretch();
        auto* groupLayout = new QHBoxLayout(group);
        groupLayout->addLayout(fields, 1);
        groupLayout->addLayout(side);
        layout->addWidget(group, 1);
    }
}

// ---- values -----------------------------------------------------------------------------------

void TPageSetupDlg::SetValues(const TSynEditPrintSettings& print)
{
    // SetHeaderFooter adds at the end of a field, so the old lines must go first; otherwise a
    // second call would show both sets.
    for (THFControls& controls : HF)
        for (QTextEdit* field : controls.Fields)
            field->clear();
    SetMargins(print.Margins);
    cbLineNumbers->setChecked(print.LineNumbers);
    cbLineNumbersInMargin->setChecked(print.LineNumbersInMargin);
    cbHighlight->setChecked(print.Highlight);
    cbColors->setChecked(print.Colors);
    cbWrap->setChecked(print.Wrap);
    SetHeaderFooter(print.Header, HF[0]);
    SetHeaderFooter(print.Footer, HF[1]);
    PageControl->setCurrentIndex(0);
    m_current = HF[0].Fields[0];
    UpdateHFCommands();
}

// Searches the footer fields only; whatever is not found there, null included, counts as header.
size_t TPageSetupDlg::PartOf(const QTextEdit* field) const
{
    const auto& footer = HF[1].Fields;
    return std::find(footer.begin(), footer.end(), field) != footer.end() ? 1 : 0;
}

// Takes over the part's default font, then its frame, and then spreads its items over the three
// fields by alignment. `controls` must be an element of HF, since its address decides between
// header and footer.
void TPageSetupDlg::SetHeaderFooter(const THeaderFooter& source, THFControls& controls)
{
    const size_t p = &controls == &HF[0] ? 0 : 1;
    // Kept for AddLines and ChangeCaretLine, which fall back on it where a line's format leaves
    // something open.
    m_defaultFonts[p] = source.DefaultFont;
    const QTextCharFormat defaultFormat = CharFormatOf(source.DefaultFont);
    for (QTextEdit* field : controls.Fields) {
        // Text whose format names no font is drawn in the document's default font, which matches
        // the fallback that FontOf gets later.
        field->document()->setDefaultFont(source.DefaultFont.ToQFont());
        field->setCurrentCharFormat(defaultFormat);
    }
    controls.cbLine->setChecked(source.FrameTypes.Contains(ftLine));
    controls.cbBox->setChecked(source.FrameTypes.Contains(ftBox));
    controls.cbShadow->setChecked(source.FrameTypes.Contains(ftShaded));
    controls.pbLineColor->SetColor(source.LineColor);
    controls.pbShadowColor->SetColor(source.ShadedColor);
    controls.cbMirror->setChecked(source.MirrorPosition);

    // FixLines runs on a copy, as `source` is const and the caller's settings are to stay as they
    // are.
    THeaderFooter part = source;
    part.FixLines();
    std::array<bool, 3> used{};
    for (const THeaderFooterItem& item : part.Items()) {
        // Anything that is neither left nor centred goes to the right. Two left items and one
        // right item give two lines in the left field, one in the right field and none in the
        // centre.
        const int side = item.Alignment == taLeftJustify ? 0 : item.Alignment == taCenter ? 1 : 2;
        QTextEdit* field = controls.Fields[size_t(side)];
        QTextCursor cursor(field->document());
        cursor.movePosition(QTextCursor::End);
        // The field's first line is there already; every further item opens a new one.
        if (used[size_t(side)])
            cursor.insertBlock();
        used[size_t(side)] = true;
        const QTextCharFormat format = CharFormatOf(item.Font);
        // The block gets the format as well as the text, so an item with an empty text still has a
        // font that LineFormat can find.
        cursor.setBlockCharFormat(format);
        cursor.insertText(item.Text, format);
    }
    // A field's own caret moves along with text inserted at its position, so it is taken back to
    // the start.
    for (QTextEdit* field : controls.Fields)
        field->moveCursor(QTextCursor::Start);
}

void TPageSetupDlg::GetValues(TSynEditPrintSettings& print)
{
    GetMargins(print.Margins);
    print.LineNumbers = cbLineNumbers->isChecked();
    print.LineNumbersInMargin = cbLineNumbersInMargin->isChecked();
    print.Highlight = cbHighlight->isChecked();
    print.Colors = cbColors->isChecked();
    print.Wrap = cbWrap->isChecked();
    GetHeaderFooter(print.Header, HF[0]);
    GetHeaderFooter(print.Footer, HF[1]);
}

// Writes the frame, the colours, the mirror flag and the items. DefaultFont is not assigned, as
// the dialog has no control for it.
void TPageSetupDlg::GetHeaderFooter(THeaderFooter& part, const THFControls& controls)
{
    part.FrameTypes = TFrameTypes();
    part.FrameTypes.Set(ftLine, controls.cbLine->isChecked());
    part.FrameTypes.Set(ftBox, controls.cbBox->isChecked());
    part.FrameTypes.Set(ftShaded, controls.cbShadow->isChecked());
    part.LineColor = controls.pbLineColor->Color();
    part.ShadedColor = controls.pbShadowColor->Color();
    part.MirrorPosition = controls.cbMirror->isChecked();
    // The old items must be gone before AddLines adds the fields' lines, or they would stand
    // beside the new ones. Line numbers start at 1 again for each field.
    part.Clear();
    AddLines(part, controls.Fields[0], taLeftJustify);
    AddLines(part, controls.Fields[1], taCenter);
    AddLines(part, controls.Fields[2], taRightJustify);
}

void TPageSetupDlg::AddLines(THeaderFooter& part, QTextEdit* field, TAlignment alignment)
{
    QTextDocument* document = field->document();
    // Even an empty QTextDocument has one block, so without this test an empty field would add an
    // empty item. A field with just a line break is not empty and gives two.
    if (document->isEmpty())
        return;
    const TJexFontSettings fallback = m_defaultFonts[PartOf(field)];
    int line = 1;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++line)
        part.Add(block.text(), FontOf(LineFormat(block), fallback), alignment, line);
}

// ---- margins ----------------------------------------------------------------------------------

void TPageSetupDlg::SetMargins(const TSynEditPrintMargins& margins)
{
    // During a unit change `margins` is m_margins itself, already set to the new unit by
    // cbUnitsChange, so there is nothing to copy.
    if (!m_unitChanging)
        m_margins = margins;
    {
        // Without the blocker the new index would call cbUnitsChange, which would read the old
        // texts still in the fields over the margins just stored.
        const QSignalBlocker block(cbUnits);
        cbUnits->setCurrentIndex(margins.UnitSystem());
    }
    for (int f = 0; f < kMarginFieldCount; ++f)
        MarginFields[size_t(f)]->setText(FormatMargin(margins.Value(TMarginField(f))));
    cbMirrorMargins->setChecked(margins.MirrorMargins);
}

bool TPageSetupDlg::GetMargins(TSynEditPrintMargins& margins)
{
    // The unit must be right before the first length is stored. During a unit change the box
    // already shows the new unit while the texts are still in the old one, so `margins` keeps its
    // unit for the reading.
    if (!m_unitChanging)
        margins.SetUnitSystem(TUnitSystem(cbUnits->currentIndex()));
    for (int f = 0; f < kMarginFieldCount; ++f) {
        QLineEdit* field = MarginFields[size_t(f)];
        double value = 0;
        if (!ParseMargin(field->text(), value)) {
            // The fields before this one are stored by now, so after a false result `margins`
            // holds a mix of new and old lengths, and its mirror flag is unchanged.
            JexMessageDlg(QStringLiteral("Invalid number!"), mtError, mbOK);
            field->setFocus();
            field->selectAll();
            return false;
        }
        margins.SetValue(TMarginField(f), value);
    }
    margins.MirrorMargins = cbMirrorMargins->isChecked();
    return true;
}

void TPageSetupDlg::cbUnitsChange()
{
    // Read in the unit shown so far (the dialog's own margins still have it), show in the new.
    m_unitChanging = true;
    GetMargins(m_margins);
    // Must stand between the two calls: before it the lengths are read in the old unit, after it
    // they are shown in the new one.
    m_margins.SetUnitSystem(TUnitSystem(cbUnits->currentIndex()));
    SetMargins(m_margins);
    // From here on SetMargins replaces m_margins again and GetMargins takes the unit from the box
    // again.
    m_unitChanging = false;
}

// Only checks; the values stay in the fields until GetValues reads them. The first bad field ends
// the check, so there is one message per click.
void TPageSetupDlg::btnOKClick()
{
    for (QLineEdit* field : MarginFields) {
        double value = 0;
        if (!ParseMargin(field->text(), value)) {
            // The margin fields are on the first page, which may be hidden behind the other one;
            // it has to be in front before the field can take the focus.
            PageControl->setCurrentIndex(0);
            JexMessageDlg(QStringLiteral("Invalid number!"), mtError, mbOK);
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    accept();
}

// ---- header and footer fields -----------------------------------------------------------------

bool TPageSetupDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        for (const THFControls& controls : HF) {
            for (QTextEdit* field : controls.Fields) {
                if (field == watched) {
                    // Set before the call to RecordCaret, which ignores any field that is not the
                    // current one.
                    m_current = field;
                    RecordCaret(field);
                    UpdateHFCommands();
                }
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TPageSetupDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Focus changes were passed over while the dialog was hidden, so the commands are brought up
    // to date here.
    UpdateHFCommands();
}

void TPageSetupDlg::UpdateHFCommands()
{
    // m_current still points to the last field after the focus has moved elsewhere, so a current
    // field alone is not enough.
    const bool on = m_current && m_current->hasFocus();
    for (QAction* action : {PageNumCmd, PagesCmd, TimeCmd, DateCmd, TitleCmd, FontCmd, BoldCmd,
                            ItalicCmd, UnderlineCmd})
        action->setEnabled(on);
}

void TPageSetupDlg::RecordCaret(QTextEdit* field)
{
    // One recorded place serves all six fields, so a signal from a field that is not current must
    // not overwrite it.
    if (field != m_current)
        return;
    const QTextCursor cursor = field->textCursor();
    const QTextBlock block = field->document()->findBlock(cursor.selectionStart());
    m_caretLine = block.blockNumber();
    m_caretColumn = cursor.selectionStart() - block.position();
}

// The marker replaces a selection, if there is one. It stays ordinary text in the field, and
// AddLines passes it on unchanged as part of the line.
void TPageSetupDlg::InsertMarker(const QString& marker)
{
    if (m_current)
        m_current->textCursor().insertText(marker);
}

void TPageSetupDlg::PageNumCmdExecute()
{
    InsertMarker(QStringLiteral("$PAGENUM$"));
}

void TPageSetupDlg::PagesCmdExecute()
{
    InsertMarker(QStringLiteral("$PAGECOUNT$"));
}

void TPageSetupDlg::TimeCmdExecute()
{
    InsertMarker(QStringLiteral("$TIME$"));
}

void TPageSetupDlg::DateCmdExecute()
{
    InsertMarker(QStringLiteral("$DATE$"));
}

void TPageSetupDlg::TitleCmdExecute()
{
    InsertMarker(QStringLiteral("$TITLE$"));
}

// `change` gets the font of the line's first character and returns the font for the whole line, or
// nothing to leave the line alone. A line of mixed formats therefore ends up in a single font. The
// caret is put back in both cases.
template <class F> void TPageSetupDlg::ChangeCaretLine(F change)
{
    QTextEdit* field = m_current;
    if (!field)
        return;
    // Selecting the line moves the caret; the place it had is kept apart meanwhile.
    const int line = std::clamp(m_caretLine, 0, field->document()->blockCount() - 1);
    // Must be read before setTextCursor, which runs RecordCaret and so sets m_caretColumn to 0,
    // the start of the selected line.
    const int column = m_caretColumn;
    QTextCursor selection = SelectLine(field, line);
    field->setTextCursor(selection);
    const TJexFontSettings fallback = m_defaultFonts[PartOf(field)];
    const TJexFontSettings font = FontOf(LineFormat(selection.block()), fallback);
    if (std::optional<TJexFontSettings> changed = change(font)) {
        const QTextCharFormat format = CharFormatOf(*changed);
        // Both merges are needed: the block's format carries the font of an empty line, the other
        // one reaches the characters already there.
        selection.mergeBlockCharFormat(format);
        selection.mergeCharFormat(format);
    }
    QTextCursor caret(field->document()->findBlockByNumber(line));
    // length() counts the block's separator: "Titel" has length 6, so column 5, after the last
    // letter, is the highest allowed. Setting the caret runs RecordCaret again, so a further
    // command finds the same line.
    caret.setPosition(caret.block().position() + std::min(column, caret.block().length() - 1));
    field->setTextCursor(caret);
}

void TPageSetupDlg::FontCmdExecute()
{
    ChangeCaretLine([](const TJexFontSettings& font) -> std::optional<TJexFontSettings> {
        QFont chosen = font.ToQFont();
        if (!UserPrompts().SelectFont(chosen))
            return std::nullopt;
        // Starting from the old font keeps its colour, which a QFont does not carry.
        TJexFontSettings result = font;
        result.Name = chosen.family();
        result.Size = std::max(1, int(std::lround(chosen.pointSizeF())));
        result.Style = GetFontStyleFromInt(chosen);
        return result;
    });
}

void TPageSetupDlg::BoldCmdExecute()
{
    ChangeCaretLine([](TJexFontSettings font) -> std::optional<TJexFontSettings> {
        // Flips this bit only. If the line's first character is bold, the whole line loses bold;
        // otherwise the whole line becomes bold.
        font.Style ^= fsBold;
        return font;
    });
}

void TPageSetupDlg::ItalicCmdExecute()
{
    ChangeCaretLine([](TJexFontSettings font) -> std::optional<TJexFontSettings> {
        font.Style ^= fsItalic;
        return font;
    });
}

void TPageSetupDlg::UnderlineCmdExecute()
{
    ChangeCaretLine([](TJexFontSettings font) -> std::optional<TJexFontSettings> {
        // Switching off works through the merge because CharFormatOf sets underline explicitly to
        // false; a property left out would keep its old value.
        font.Style ^= fsUnderline;
        return font;
    });
}

void TPageSetupDlg::ChooseColor(TColorSwatch* swatch)
{
    QColor color = ColorToQColor(swatch->Color(), palette());
    // The swatch is written only when SelectColor gives true, so otherwise a stored system colour
    // stays one.
    if (UserPrompts().SelectColor(color))
        swatch->SetColor(QColorToColor(color));
}
