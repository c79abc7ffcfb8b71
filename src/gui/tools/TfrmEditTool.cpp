// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TfrmEditTool.h"

#include "gui/util/IUserPrompts.h"
#include "gui/util/uDialogWidgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Edits one tool record: SetData() spreads it over the input fields and check boxes, and Data()
// builds a new record from them. Both walk the option flags in the same loop and find the box for
// each through OptionBox(), so a flag has to be known there to be shown and stored. The list of
// placeholders feeds the parameter field, and the browse buttons fill the three file fields
// through Browse(). Nothing is validated here; OK just accepts the dialog.
QLineEdit* MakeEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QToolButton* MakeBrowseButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    return button;
}
} // namespace

TfrmEditTool::TfrmEditTool(QWidget* parent) : TJexDataDialog(parent)
{
    setObjectName(QStringLiteral("frmEditTool"));
    setWindowTitle(QStringLiteral("Tool bearbeiten"));
    SetFixedDialogBorder(this);

    edMenu = MakeEdit(this, QStringLiteral("edMenu"));
    edProgramm = MakeEdit(this, QStringLiteral("edProgramm"));
    btnBrowseProgram = MakeBrowseButton(this, QStringLiteral("btnBrowseProgram"));
    edParameter = MakeEdit(this, QStringLiteral("edParameter"));
    lbParameters = new QListWidget(this);
    lbParameters->setObjectName(QStringLiteral("lbParameters"));
    // lbParametersDblClick() inserts whatever stands before the equals sign, so each entry has to
    // begin with the placeholder itself, followed by "=" and its explanation.
    lbParameters->addItems({QStringLiteral("%PDE% = Pfad\\Dateiname.Erweiterung"),
                            QStringLiteral("%PD% = Pfad\\Dateiname"), QStringLiteral("%P% = Pfad"),
                            QStringLiteral("%DE% = Dateiname.Erweiterung"),
                            QStringLiteral("%D% = Dateiname"),
                            QStringLiteral("%E% = Erweiterung")});
    // Room for the six entries, plus 6 pixels for the frame; the factor has to follow the number
    // of entries.
    lbParameters->setMaximumHeight(lbParameters->sizeHintForRow(0) * 6 + 6);
    edStartBeforeTool = MakeEdit(this, QStringLiteral("edStartBeforeTool"));
    btnBrowseStartBefore = MakeBrowseButton(this, QStringLiteral("btnBrowseStartBefore"));
    edOutputAfterTool = MakeEdit(this, QStringLiteral("edOutputAfterTool"));
    btnBrowseOutput = MakeBrowseButton(this, QStringLiteral("btnBrowseOutput"));

    auto* fields = new QGridLayout;
    int row = 0;
    // Adds one line to the grid and advances the shared `row`, so the order of the calls is the
    // order on screen. The label's buddy makes its Alt key lead to the field; without a button the
    // third column stays empty.
    const auto addRow = [&](const QString& caption, QWidget* field, QWidget* button) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0, Qt::AlignTop);
        fields->addWidget(field, row, 1);
        if (button)
            fields->addWidget(button, row, 2);
        ++row;
    };
    addRow(QStringLiteral("Menü-&Eintrag:"), edMenu, nullptr);
    addRow(QStringLiteral("&Programm"), edProgramm, btnBrowseProgram);
    addRow(QStringLiteral("Pa&rameter"), edParameter, nullptr);
    addRow(QStringLiteral("&Mögliche Parameter:"), lbParameters, nullptr);
    addRow(QStringLiteral("&vor Tool starten:"), edStartBeforeTool, btnBrowseStartBefore);
    addRow(QStringLiteral("&nach Toolende anzeigen:"), edOutputAfterTool, btnBrowseOutput);
    fields->setColumnMinimumWidth(1, 320);

    auto* options = new QGroupBox(QStringLiteral("Optionen: "), this);
    auto* optionLayout = new QVBoxLayout(options);
    // Adds the box to the group in call order and returns it, so that the caller can keep it in
    // the member OptionBox() hands out.
    const auto makeOption = [&](const QString& caption, const QString& name) {
        auto* box = new QCheckBox(caption, options);
        box->setObjectName(name);
        optionLayout->addWidget(box);
        return box;
    };
    cbGotoActiveDir =
        makeOption(QStringLiteral("vorher in das  Verzeichnis des aktuellen Dokuments &wechseln"),
                   QStringLiteral("cbGotoActiveDir"));
    cbCatchOutput = makeOption(QStringLiteral("A&usgabe abfangen, falls möglich"),
                               QStringLiteral("cbCatchOutput"));
    cbStoreOutput = makeOption(QStringLiteral("abgefangene Ausgabe danach in &Fenster anzeigen"),
                               QStringLiteral("cbStoreOutput"));
    cbWaitForKey = makeOption(QStringLiteral("nach Programmende auf &Tastendruck warten"),
                              QStringLiteral("cbWaitForKey"));
    cbChangeDosChars =
        makeOption(QStringLiteral("Dos-Zeichen umwandeln"), QStringLiteral("cbChangeDosChars"));
    cbAutoSaveBeforeStart = makeOption(QStringLiteral("Automatisch speichern vor T&oolstart"),
                                       QStringLiteral("cbAutoSaveBeforeStart"));

    btnOK = MakeDialogButton(this, QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = MakeDialogButton(this, QStringLiteral("&Abbrechen"), QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(options);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(lbParameters, &QListWidget::itemDoubleClicked, this,
            &TfrmEditTool::lbParametersDblClick);
    // Showing the captured output makes sense only if it is captured. The box is merely disabled,
    // keeps its check mark, and Data() still stores it.
    connect(cbCatchOutput, &QCheckBox::toggled, cbStoreOutput, &QWidget::setEnabled);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditTool::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowseProgram, &QToolButton::clicked, this,
            [this] { Browse(edProgramm, QStringLiteral("Bitte Tool auswählen"), true); });
    connect(btnBrowseStartBefore, &QToolButton::clicked, this, [this] {
        Browse(edStartBeforeTool,
               QStringLiteral("Bitte Datei bestimmen, die vor Tool gestartet wird"), true);
    });
    // Uses the variant for files that need not exist, since the tool may create its result file
    // only when it runs.
    connect(btnBrowseOutput, &QToolButton::clicked, this,
            [this] { Browse(edOutputAfterTool, QString(), false); });
    edMenu->setFocus();
}

// The one place that ties an option to its check box. SetData() and Data() use the result without
// a null test, so every flag from GotoActiveDir to AutoSaveBeforeStart needs a case here.
QCheckBox* TfrmEditTool::OptionBox(TJexToolOption option) const
{
    switch (option) {
    case GotoActiveDir:
        return cbGotoActiveDir;
    case CatchOutput:
        return cbCatchOutput;
    case StoreOutput:
        return cbStoreOutput;
    case WaitForKey:
        return cbWaitForKey;
    case ChangeDosChars:
        return cbChangeDosChars;
    case AutoSaveBeforeStart:
        return cbAutoSaveBeforeStart;
    }
    // Reached only for a value that is none of the cases above.
    return nullptr;
}

void TfrmEditTool::SetData(const TJexToolData& data)
{
    edMenu->setText(data.MenuEntry);
    edProgramm->setText(data.ProgramName);
    edParameter->setText(data.Parameters);
    edStartBeforeTool->setText(data.StartBefore);
    edOutputAfterTool->setText(data.OutputAfterTool);
    // Relies on the enumerators being consecutive, with GotoActiveDir first and
    // AutoSaveBeforeStart last; an option added outside this range would be neither shown nor
    // stored.
    for (int flag = GotoActiveDir; flag <= AutoSaveBeforeStart; ++flag) {
        const auto option = static_cast<TJexToolOption>(flag);
        OptionBox(option)->setChecked(data.Options.Contains(option));
    }
    // toggled is emitted only when the check state changes. If capturing was off and stays off,
    // the connection made in the constructor does nothing, and the box would remain enabled.
    cbStoreOutput->setEnabled(cbCatchOutput->isChecked());
}

// Starts from a default record, so a member that has no field in this dialog comes back with its
// default and not with the value given to SetData(). Texts are taken as typed, without trimming.
TJexToolData TfrmEditTool::Data() const
{
    TJexToolData data;
    data.MenuEntry = edMenu->text();
    data.ProgramName = edProgramm->text();
    data.Parameters = edParameter->text();
    data.StartBefore = edStartBeforeTool->text();
    data.OutputAfterTool = edOutputAfterTool->text();
    for (int flag = GotoActiveDir; flag <= AutoSaveBeforeStart; ++flag) {
        const auto option = static_cast<TJexToolOption>(flag);
        data.Options.Set(option, OptionBox(option)->isChecked());
    }
    return data;
}

void TfrmEditTool::lbParametersDblClick()
{
    const QListWidgetItem* item = lbParameters->currentItem();
    if (!item)
        return;
    const QString text = item->text();
    // "%PD% = Pfad\Dateiname" is cut at the equals sign to "%PD% " and trimmed to "%PD%". It is
    // appended at the end of the field, not at the cursor, and without a space: "-o" becomes
    // "-o%PD%".
    edParameter->setText(edParameter->text() + text.left(text.indexOf(QLatin1Char('='))).trimmed());
}

void TfrmEditTool::btnOKClick()
{
    // OK is the default button, so Return pressed in the placeholder list arrives here too; it
    // then inserts the current placeholder, like a double-click, and the dialog stays open.
    if (lbParameters->hasFocus())
        lbParametersDblClick();
    else
        accept();
}

// Lets the user pick a file for `edit`; `mustExist` chooses between the prompt for opening and the
// one for saving.
void TfrmEditTool::Browse(QLineEdit* edit, const QString& caption, bool mustExist)
{
    const QString current = edit->text().trimmed();
    // Starts in the folder of the file already entered. A bare name such as "make" resolves to the
    // current working directory, and an empty field passes no folder at all.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString filter = QStringLiteral("Alle Dateien (*)");
    QString chosen;
    // Only the first file counts; value(0) gives an empty string for an empty list, where indexing
    // would be out of range.
    if (mustExist)
        chosen = UserPrompts().GetOpenFileNames(caption, folder, filter, nullptr).value(0);
    else
        chosen = UserPrompts().GetSaveFileName(caption, folder, filter, nullptr);
    // An empty name means that nothing was chosen, and the old entry stays.
    if (!chosen.isEmpty())
        edit->setText(chosen);
}
