// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/TSynEditorOptionsContainer.h"
#include "editor/util/ISynEditControl.h"

#include <QObject>

class QMouseEvent;

// Per-control state of the options: the hooks that act at run time, and the range of lines
// that carry line-number texts. A part of the control and a child of it; it reaches the control
// only while the control is still a TSynEdit (during destruction it no longer is). Its hooks
// follow the options of the latest ApplyEditorOptions.
class TSynEditOptionsHook : public QObject
{
public:
    explicit TSynEditOptionsHook(ISynEditControl& editor);

    ISynEditControl* LiveEditor() const { return dynamic_cast<ISynEditControl*>(parent()); }
    void ScheduleGutterUpdate();
    void UpdateScrollBarEnabled();

    TSynEditorOptionsContainer Options;
    // Width of a digit in the line-number style; 0 until the style is set.
    long DigitWidth = 0;
    // Lines (from 0) of the document `TextDocument` that carry line-number texts.
    void* TextDocument = nullptr;
    long TextFrom = 0;
    long TextTo = -1;
    bool TextMode = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MouseEvent(ISynEditControl& e, QMouseEvent* me);
    void SelectionChanged(ISynEditControl& e);
    void ShowScrollHint(int value);

    bool m_gutterUpdatePending = false;
};
