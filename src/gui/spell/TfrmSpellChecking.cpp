// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/spell/TfrmSpellChecking.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Asks the user about one unknown word and records the answer. A caller fills the dialog with
// SetWord, can shift it with KeepClearOf, and reads Action and Replacement once it has closed. The
// buttons all go through Choose, which stores the action before it accepts; closing by other means
// leaves the Abort that SetWord stored. The edit field alone holds the replacement: picking a list
// row copies its text there, and the field's textChanged signal in turn switches btnChange on or
// off.
TfrmSpellChecking::TfrmSpellChecking(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSpellChecking"));
    setWindowTitle(QStringLiteral("Rechtschreibprüfung"));

    auto* wordLabel = new QLabel(QStringLiteral("&Unbekanntes Wort:"), this);
    edtWord = new QLineEdit(this);
    edtWord->setObjectName(QStringLiteral("edtWord"));
    edtWord->setReadOnly(true);
    wordLabel->setBuddy(edtWord);

    auto* suggestionsLabel = new QLabel(QStringLiteral("&Vorschläge:"), this);
    cbxSuggestions = new QLineEdit(this);
    cbxSuggestions->setObjectName(QStringLiteral("cbxSuggestions"));
    suggestionsLabel->setBuddy(cbxSuggestions);
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));

    const auto button = [this](const char* caption, const char* name, TSpellAction action) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default unless told otherwise; Enter would then go to
        // the focused one instead of btnChange.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, action] { Choose(action); });
        return b;
    };
    btnChange = button("&Ändern", "btnChange", TSpellAction::Replace);
    btnSkip = button("&Ignorieren", "btnSkip", TSpellAction::Skip);
    btnSkipAll = button("Alle I&gnorieren", "btnSkipAll", TSpellAction::SkipAll);
    btnAdd = button("&Hinzufügen", "btnAdd", TSpellAction::Add);
    btnAbort = button("&Beenden", "btnAbort", TSpellAction::Abort);
    btnChange->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnChange, btnSkip, btnSkipAll, btnAdd})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnAbort);

    auto* grid = new QGridLayout(this);
    grid->addWidget(wordLabel, 0, 0);
    grid->addWidget(edtWord, 1, 0);
    grid->addWidget(suggestionsLabel, 2, 0);
    grid->addWidget(cbxSuggestions, 3, 0);
    grid->addWidget(lstSuggestions, 4, 0);
    grid->addLayout(buttons, 0, 1, 5, 1);
    resize(420, 300);

    connect(cbxSuggestions, &QLineEdit::textChanged, this, &TfrmSpellChecking::SuggestionChanged);
    connect(lstSuggestions, &QListWidget::currentRowChanged, this,
            &TfrmSpellChecking::SuggestionPicked);
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, [this] {
        if (btnChange->isEnabled())
            Choose(TSpellAction::Replace);
    });
    // No textChanged has come yet for the empty field, so btnChange is switched off by hand.
    SuggestionChanged(QString());
}

void TfrmSpellChecking::SetWord(const QString& word, const QStringList& suggestions)
{
    // The same dialog serves many words; without this, Esc would return the previous word's
    // action.
    m_action = TSpellAction::Abort;
    edtWord->setText(word);
    // Refilling can change the current row; with signals blocked, none of this reaches
    // SuggestionPicked and the field.
    lstSuggestions->blockSignals(true);
    lstSuggestions->clear();
    lstSuggestions->addItems(suggestions);
    lstSuggestions->setCurrentRow(-1);
    lstSuggestions->blockSignals(false);
    cbxSuggestions->clear();
    // An already empty field emits nothing on clear(), so the button's state is set directly.
    SuggestionChanged(QString());
    // Typing goes to the suggestion field; Tab reaches the list.
    cbxSuggestions->setFocus();
}

void TfrmSpellChecking::KeepClearOf(const QRect& word)
{
    QRect frame = frameGeometry();
    if (!m_placed && parentWidget()) {
        // Where the first show would put it: centred over the main window.
        frame.moveCenter(parentWidget()->window()->frameGeometry().center());
    }
    m_placed = true;
    // Four pixels above and below the word count as part of it. The move is made even without an
    // overlap, since the frame may just have been centred for the first show.
    if (!frame.intersects(word.adjusted(0, -4, 0, 4))) {
        move(frame.topLeft());
        return;
    }
    const QScreen* screen = QGuiApplication::screenAt(word.center());
    const QRect area = screen ? screen->availableGeometry() : QRect(frame.topLeft(), frame.size());
    // Below the word if there is room, otherwise above. With a word bottom of 500, a frame height
    // of 300 and an area bottom of 1079, 808 fits and the top becomes 508; with a word bottom of
    // 900, 1208 does not.
    if (word.bottom() + 8 + frame.height() <= area.bottom())
        frame.moveTop(word.bottom() + 8);
    else
        frame.moveBottom(word.top() - 8);
    move(frame.topLeft());
}

QString TfrmSpellChecking::Replacement() const
{
    return cbxSuggestions->text();
}

void TfrmSpellChecking::Choose(TSpellAction action)
{
    // Choose can be called without the button, so the rule that a replacement is never empty is
    // kept here too.
    if (action == TSpellAction::Replace && Replacement().isEmpty())
        return;
    m_action = action;
    accept();
}

void TfrmSpellChecking::SuggestionPicked(int row)
{
    // Row -1 (no current row) has no item; the field then keeps its text.
    if (QListWidgetItem* item = lstSuggestions->item(row))
        cbxSuggestions->setText(item->text());
}

void TfrmSpellChecking::SuggestionChanged(const QString& text)
{
    btnChange->setEnabled(!text.isEmpty());
}
