// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/keys/TJexSynEditKeystrokeEditorForm.h"

#include "core/keys/TJexKeyCommands.h"
#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "gui/keys/THotKeyEdit.h"
#include "gui/util/IUserPrompts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Stands for "no command" both in the command box and in the label of the old assignment, where
// UpdateOldCommand compares with it to pick the colour.
const QString kNone = QStringLiteral("ecNone");
} // namespace

TJexSynEditKeystrokeEditorForm::TJexSynEditKeystrokeEditorForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("JexSynEditKeystrokeEditorForm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cmbCommand = new QComboBox(this);
    cmbCommand->setObjectName(QStringLiteral("cmbCommand"));
    // Has to come before the lineEdit() calls, since a combo box that is not editable has no line
    // edit.
    cmbCommand->setEditable(true);
    // Completion is the dialog's own; the box neither completes nor adds typed items.
    cmbCommand->setCompleter(nullptr);
    cmbCommand->setInsertPolicy(QComboBox::NoInsert);
    cmbCommand->setMinimumWidth(220);
    // Typed keys arrive at the line edit, while a loss of focus can be seen on either widget, so
    // both are watched.
    cmbCommand->lineEdit()->installEventFilter(this);
    cmbCommand->installEventFilter(this);

    hkKeystroke = new THotKeyEdit(this);
    hkKeystroke->setObjectName(QStringLiteral("hkKeystroke"));
    hkKeystroke2 = new THotKeyEdit(this);
    hkKeystroke2->setObjectName(QStringLiteral("hkKeystroke2"));
    // A change of either key looks the pair up again, whether it was typed, set by the caller or
    // cleared by the button.
    connect(hkKeystroke, &THotKeyEdit::ShortCutChanged, this,
            &TJexSynEditKeystrokeEditorForm::UpdateOldCommand);
    connect(hkKeystroke2, &THotKeyEdit::ShortCutChanged, this,
            &TJexSynEditKeystrokeEditorForm::UpdateOldCommand);

    auto* commandLabel = new QLabel(QStringLiteral("&Kommando:"), this);
    commandLabel->setBuddy(cmbCommand);
    auto* keyLabel = new QLabel(QStringLiteral("Taste:"), this);
    keyLabel->setBuddy(hkKeystroke);
    auto* key2Label = new QLabel(QStringLiteral("Taste:"), this);
    key2Label->setBuddy(hkKeystroke2);

    auto* grid = new QGridLayout;
    grid->addWidget(commandLabel, 0, 0);
    grid->addWidget(cmbCommand, 0, 1);
    grid->addWidget(keyLabel, 1, 0);
    grid->addWidget(hkKeystroke, 1, 1);
    grid->addWidget(key2Label, 2, 0);
    grid->addWidget(hkKeystroke2, 2, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    lblOldCommand = new QLabel(this);
    lblOldCommand->setObjectName(QStringLiteral("lblOldCommand"));
    auto* oldRow = new QHBoxLayout;
    oldRow->addWidget(new QLabel(QStringLiteral("bisher zugeordnet:"), this));
    oldRow->addWidget(lblOldCommand, 1);

    btnClearKeys = new QPushButton(QStringLiteral("&Löschen"), this);
    btnClearKeys->setObjectName(QStringLiteral("btnClearKeys"));
    // Keeps Enter on the OK button even when this button has the focus; the same holds for Cancel.
    btnClearKeys->setAutoDefault(false);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnClearKeys, &QPushButton::clicked, this, [this] {
        hkKeystroke->SetShortCut(0);
        hkKeystroke2->SetShortCut(0);
    });
    // OK is not connected to accept() directly, because TryAccept first checks that a command and
    // a key are there.
    connect(btnOK, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClearKeys);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(line);
    layout->addLayout(oldRow);
    layout->addLayout(buttons);
    // Ties the dialog to the layout's size hint, so the user cannot resize it and it follows a
    // longer label text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    UpdateOldCommand();
}

TJexSynEditKeystrokeEditorForm::~TJexSynEditKeystrokeEditorForm()
{
    // The box loses the focus while it is destroyed; leaving it then means nothing.
    cmbCommand->lineEdit()->removeEventFilter(this);
    cmbCommand->removeEventFilter(this);
}

void TJexSynEditKeystrokeEditorForm::showEvent(QShowEvent* e)
{
    // Refilled at each show, so that the user commands are those the callback gives at that
    // moment.
    FillCommands();
    QDialog::showEvent(e);
}

void TJexSynEditKeystrokeEditorForm::FillCommands()
{
    // The text may come from a SetCommand before the dialog was shown; clearing the box would lose
    // it.
    const QString text = cmbCommand->currentText();
    cmbCommand->clear();
    // The command number travels as item data, where Command() reads it back.
    for (const auto& [ident, number] : EditorCommandIdents())
        cmbCommand->addItem(ident, number);
    if (OnGetUserCommands) {
        TUserCommands commands;
        OnGetUserCommands(commands);
        // Zero is what Command() returns for "no command", so such an entry could never be
        // accepted.
        for (const auto& [name, number] : commands)
            if (number != 0)
                cmbCommand->addItem(name, number);
    }
    // Adding items to an empty box selects the first one. Resetting the index also empties the
    // edit text, so the saved text has to be restored after it.
    cmbCommand->setCurrentIndex(-1);
    cmbCommand->setEditText(text);
}

QString TJexSynEditKeystrokeEditorForm::CommandName(int command) const
{
    QString name;
    // Numbers from ecUserFirst on are named by the owner's callback, with a generic name if it is
    // not set or returns nothing; lower ones come from the key command table.
    if (command >= ecUserFirst) {
        if (OnGetUserCommandName)
            name = OnGetUserCommandName(command);
        if (name.isEmpty())
            name = QStringLiteral("User Command");
    } else {
        name = TJexKeyCommands::Instance().GetKeystrokeInfo(command);
    }
    return name.isEmpty() ? kNone : name;
}

int TJexSynEditKeystrokeEditorForm::FindItem(const QString& text) const
{
    for (int i = 0; i < cmbCommand->count(); ++i)
        if (cmbCommand->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Resolves the text in three steps: an item of the list, then a command identifier, then a decimal
// number. The list comes first, so a user command wins over an identifier of the same name. 0
// means that nothing matched.
quint16 TJexSynEditKeystrokeEditorForm::Command() const
{
    const QString text = cmbCommand->currentText();
    const int item = FindItem(text);
    if (item >= 0)
        return quint16(cmbCommand->itemData(item).toInt());
    int command = 0;
    if (IdentToEditorCommand(text, command))
        return quint16(command);
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    // "300" gives 300, while "70000", "-1" and "abc" give 0, as the result must fit 16 bits.
    return ok && number >= 0 && number <= 0xFFFF ? quint16(number) : 0;
}

void TJexSynEditKeystrokeEditorForm::SetCommand(quint16 command)
{
    const QString name = CommandName(command);
    const int item = FindItem(name);
    cmbCommand->setCurrentIndex(item);
    // Set separately because the name may not be in the list, for instance before the first show;
    // the index is then -1 and the text alone carries the command.
    cmbCommand->setEditText(name);
}

quint16 TJexSynEditKeystrokeEditorForm::Keystroke() const
{
    return hkKeystroke->ShortCut();
}

void TJexSynEditKeystrokeEditorForm::SetKeystroke(quint16 shortCut)
{
    hkKeystroke->SetShortCut(shortCut);
}

quint16 TJexSynEditKeystrokeEditorForm::Keystroke2() const
{
    return hkKeystroke2->ShortCut();
}

void TJexSynEditKeystrokeEditorForm::SetKeystroke2(quint16 shortCut)
{
    hkKeystroke2->SetShortCut(shortCut);
}

void TJexSynEditKeystrokeEditorForm::SetKeystrokes(const TSynEditKeyStrokes* keystrokes)
{
    // Only the pointer is kept, so the list must live as long as the dialog looks keys up in it.
    // Null is allowed and means that no assignment is found.
    m_keystrokes = keystrokes;
    UpdateOldCommand();
}

void TJexSynEditKeystrokeEditorForm::UpdateOldCommand()
{
    const quint16 key = hkKeystroke->ShortCut();
    const quint16 key2 = hkKeystroke2->ShortCut();
    QString text = kNone;
    int index = -1;
    // With a second key the pair is looked up as a whole, otherwise the first key alone. A second
    // key without a first is not looked up.
    if (m_keystrokes && key != 0)
        index = key2 ? m_keystrokes->FindShortcut2(key, key2) : m_keystrokes->FindShortcut(key);
    if (index >= 0)
        text = TJexKeyCommands::Instance().GetKeystrokeInfo(m_keystrokes->Items(index).Command);
    else if (key == MakeShortCut(VK_F4, scAlt))
        text = QStringLiteral("Close Application");
    lblOldCommand->setText(text);
    QPalette palette = lblOldCommand->palette();
    // Green shows that the key is free, red that it already has a command.
    palette.setColor(QPalette::WindowText, text == kNone ? QColor(Qt::green) : QColor(Qt::red));
    lblOldCommand->setPalette(palette);
}

bool TJexSynEditKeystrokeEditorForm::CompleteCommand(const QString& typed)
{
    QLineEdit* edit = cmbCommand->lineEdit();
    // The selected tail is what the previous completion added, so the typed part ends where the
    // selection starts. If "ecLeft" is the first match for "ecl", the box shows it with the three
    // characters from position 3 selected; typing "e" then searches for "ecle", not for "ecLefte".
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QString prefix = edit->text().left(caret) + typed;
    for (int i = 0; i < cmbCommand->count(); ++i) {
        const QString item = cmbCommand->itemText(i);
        if (!item.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        edit->setText(item);
        // Selecting the added rest lets the next typed character replace it.
        edit->setSelection(int(prefix.size()), int(item.size() - prefix.size()));
        return true;
    }
    // Without a match the caller lets the key through, and the line edit inserts it as usual.
    return false;
}

void TJexSynEditKeystrokeEditorForm::CommandBoxExit()
{
    // Leaving the box settles its text: a match takes the item's own spelling and index, anything
    // else is cleared, after which Command() gives 0.
    const int item = FindItem(cmbCommand->currentText());
    if (item >= 0) {
        cmbCommand->setCurrentIndex(item);
        cmbCommand->setEditText(cmbCommand->itemText(item));
    } else {
        cmbCommand->setCurrentIndex(-1);
        cmbCommand->setEditText(QString());
    }
}

bool TJexSynEditKeystrokeEditorForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == cmbCommand->lineEdit() && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const QString typed = key->text();
        // Backspace and the like carry no printable text and pass on to the line edit, so deleting
        // does not trigger a completion.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // The completion has already put the character into the text; passing the key on would
        // insert it twice.
        if (printable && CompleteCommand(typed))
            return true;
    }
    // Focus moving between the box and its line edit, or into the open drop-down list, does not
    // count as leaving; otherwise opening the list would clear a half-typed name.
    if (e->type() == QEvent::FocusOut &&
        (watched == cmbCommand || watched == cmbCommand->lineEdit()) && !cmbCommand->hasFocus() &&
        !cmbCommand->view()->isVisible())
        CommandBoxExit();
    return QDialog::eventFilter(watched, e);
}

bool TJexSynEditKeystrokeEditorForm::TryAccept()
{
    // On a failed check the dialog stays open with the focus on the field to correct.
    if (Command() == 0) {
        JexMessageDlg(QStringLiteral("Sie müssen zunächst ein Kommando auswählen."), mtError, mbOK);
        cmbCommand->setFocus();
        cmbCommand->lineEdit()->selectAll();
        return false;
    }
    // Only the first key is required; the second may stay 0.
    if (Keystroke() == 0) {
        JexMessageDlg(QStringLiteral("Dem Kommando \"%1\" muß mindestens eine Taste zugeordnet "
                                     "werden.")
                          .arg(cmbCommand->currentText()),
                      mtError, mbOK);
        hkKeystroke->setFocus();
        return false;
    }
    accept();
    return true;
}
