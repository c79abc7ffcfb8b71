// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TSynEdit;

// Python's block rule at the keyboard: a line break after a line that ends in ':' (trailing
// blanks aside) indents the new line by four more spaces, as an undo step of its own. Works only
// while the control's highlighter is the Python one, so a document that changes its language
// changes its behaviour with it.
class TSynEditPythonBehaviour : public QObject
{
public:
    explicit TSynEditPythonBehaviour(TSynEdit* editor);

private:
    void AfterLineBreak();

    TSynEdit* m_editor;
};
