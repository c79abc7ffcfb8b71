// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keys/TSynEditCommandState.h"

TSynEditCommandState::TSynEditCommandState(TSynEdit& editor) : QObject(&editor)
{
    // The control asks only for the "before" modification events; each one is a change.
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int, const char*, int, int, int, int, int, int, int) {
                ++Changes;
                if (!InCommand)
                    EditedLine = -1;
            });
}

TSynEditCommandState& TSynEditCommandState::Of(TSynEdit& editor)
{
    auto* state = editor.findChild<TSynEditCommandState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!state)
        state = new TSynEditCommandState(editor);
    return *state;
}
