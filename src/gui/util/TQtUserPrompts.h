// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/util/IUserPrompts.h"

#include <QMessageBox>

#include <memory>

class QWidget;

// The prompts on Qt's standard dialogs, parented to the active window. The standard buttons
// speak German once Qt's German translation is installed (TJexApplication).
class TQtUserPrompts : public IUserPrompts
{
public:
    int MessageDlg(const QString& message, TMsgDlgType kind, int buttons,
                   bool withTitle = true) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QStringList GetOpenFileNames(const QString& caption, const QString& folder,
                                 const QString& filters, QString* selectedFilter) override;
    QString GetSaveFileName(const QString& caption, const QString& folder, const QString& filters,
                            QString* selectedFilter) override;
    bool SelectColor(QColor& color) override;
    bool SelectFont(QFont& font) override;
    void Beep() override;
    int ExecDialog(QDialog& dialog) override;

    // The box MessageDlg shows, configured but not shown: caption, icon, plain text (a file
    // name with "<" stays text), the button row with its first button as default.
    static std::unique_ptr<QMessageBox> CreateMessageBox(const QString& message, TMsgDlgType kind,
                                                         int buttons, bool withTitle,
                                                         QWidget* parent = nullptr);
    // The TModalResult id of a standard button; idCancel for none.
    static int ModalResultOf(QMessageBox::StandardButton button);

private:
    static QWidget* DialogParent();
};
