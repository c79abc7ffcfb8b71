// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/util/IUserPrompts.h"

#include <QDialog>

// The pattern of the program's dialogs: a dialog edits a plain struct from core. SetData puts
// the struct into the widgets, Data reads it back; the logic between lives in methods a test
// can call without a modal loop. RunDialog shows it through IUserPrompts, so that tests answer
// dialogs the way they answer message boxes.
template <class TData> class TJexDataDialog : public QDialog
{
public:
    using QDialog::QDialog;
    using TDataType = TData;

    virtual void SetData(const TData& data) = 0;
    virtual TData Data() const = 0;
};

// Shows the dialog modally with `data`; when it is accepted, `data` takes the dialog's values
// and the result is true.
template <class TData> bool RunDialog(TJexDataDialog<TData>& dialog, TData& data)
{
    dialog.SetData(data);
    if (UserPrompts().ExecDialog(dialog) != QDialog::Accepted)
        return false;
    data = dialog.Data();
    return true;
}
