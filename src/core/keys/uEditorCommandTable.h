// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table of the edit control's commands: X(identifier, number, changes text), in the order
// lists show (do not sort it). Settings and macro files store the numbers, so they never
// change; the identifier is also the name macro files and key lists use. "Changes text" marks
// the commands that edit the document (or may: undo, redo, paste); the others move, select,
// scroll, copy or switch a mode. ecUserFirst stands for the program's own commands.
#define JEX_EDITOR_COMMANDS(X)                                                                     \
    X(ecNone, 0, false)                                                                            \
    X(ecLeft, 1, false)                                                                            \
    X(ecRight, 2, false)                                                                           \
    X(ecUp, 3, false)                                                                              \
    X(ecDown, 4, false)                                                                            \
    X(ecWordLeft, 5, false)                                                                        \
    X(ecWordRight, 6, false)                                                                       \
    X(ecLineStart, 7, false)                                                                       \
    X(ecLineEnd, 8, false)                                                                         \
    X(ecPageUp, 9, false)                                                                          \
    X(ecPageDown, 10, false)                                                                       \
    X(ecPageLeft, 11, false)                                                                       \
    X(ecPageRight, 12, false)                                                                      \
    X(ecPageTop, 13, false)                                                                        \
    X(ecPageBottom, 14, false)                                                                     \
    X(ecEditorTop, 15, false)                                                                      \
    X(ecEditorBottom, 16, false)                                                                   \
    X(ecGotoXY, 17, false)                                                                         \
    X(ecSelLeft, 101, false)                                                                       \
    X(ecSelRight, 102, false)                                                                      \
    X(ecSelUp, 103, false)                                                                         \
    X(ecSelDown, 104, false)                                                                       \
    X(ecSelWordLeft, 105, false)                                                                   \
    X(ecSelWordRight, 106, false)                                                                  \
    X(ecSelLineStart, 107, false)                                                                  \
    X(ecSelLineEnd, 108, false)                                                                    \
    X(ecSelPageUp, 109, false)                                                                     \
    X(ecSelPageDown, 110, false)                                                                   \
    X(ecSelPageLeft, 111, false)                                                                   \
    X(ecSelPageRight, 112, false)                                                                  \
    X(ecSelPageTop, 113, false)                                                                    \
    X(ecSelPageBottom, 114, false)                                                                 \
    X(ecSelEditorTop, 115, false)                                                                  \
    X(ecSelEditorBottom, 116, false)                                                               \
    X(ecSelGotoXY, 117, false)                                                                     \
    X(ecSelectAll, 199, false)                                                                     \
    X(ecDeleteLastChar, 501, true)                                                                 \
    X(ecDeleteChar, 502, true)                                                                     \
    X(ecDeleteWord, 503, true)                                                                     \
    X(ecDeleteLastWord, 504, true)                                                                 \
    X(ecDeleteBOL, 505, true)                                                                      \
    X(ecDeleteEOL, 506, true)                                                                      \
    X(ecDeleteLine, 507, true)                                                                     \
    X(ecClearAll, 508, true)                                                                       \
    X(ecLineBreak, 509, true)                                                                      \
    X(ecInsertLine, 510, true)                                                                     \
    X(ecChar, 511, true)                                                                           \
    X(ecImeStr, 550, true)                                                                         \
    X(ecUndo, 601, true)                                                                           \
    X(ecRedo, 602, true)                                                                           \
    X(ecCut, 603, true)                                                                            \
    X(ecCopy, 201, false)                                                                          \
    X(ecPaste, 604, true)                                                                          \
    X(ecScrollUp, 211, false)                                                                      \
    X(ecScrollDown, 212, false)                                                                    \
    X(ecScrollLeft, 213, false)                                                                    \
    X(ecScrollRight, 214, false)                                                                   \
    X(ecInsertMode, 221, false)                                                                    \
    X(ecOverwriteMode, 222, false)                                                                 \
    X(ecToggleMode, 223, false)                                                                    \
    X(ecBlockIndent, 610, true)                                                                    \
    X(ecBlockUnindent, 611, true)                                                                  \
    X(ecTab, 612, true)                                                                            \
    X(ecShiftTab, 613, true)                                                                       \
    X(ecMatchBracket, 250, false)                                                                  \
    X(ecNormalSelect, 231, false)                                                                  \
    X(ecColumnSelect, 232, false)                                                                  \
    X(ecLineSelect, 233, false)                                                                    \
    X(ecAutoCompletion, 650, false)                                                                \
    X(ecUserFirst, 1001, false)                                                                    \
    X(ecContextHelp, 490, false)                                                                   \
    X(ecGotoMarker0, 301, false)                                                                   \
    X(ecGotoMarker1, 302, false)                                                                   \
    X(ecGotoMarker2, 303, false)                                                                   \
    X(ecGotoMarker3, 304, false)                                                                   \
    X(ecGotoMarker4, 305, false)                                                                   \
    X(ecGotoMarker5, 306, false)                                                                   \
    X(ecGotoMarker6, 307, false)                                                                   \
    X(ecGotoMarker7, 308, false)                                                                   \
    X(ecGotoMarker8, 309, false)                                                                   \
    X(ecGotoMarker9, 310, false)                                                                   \
    X(ecSetMarker0, 351, false)                                                                    \
    X(ecSetMarker1, 352, false)                                                                    \
    X(ecSetMarker2, 353, false)                                                                    \
    X(ecSetMarker3, 354, false)                                                                    \
    X(ecSetMarker4, 355, false)                                                                    \
    X(ecSetMarker5, 356, false)                                                                    \
    X(ecSetMarker6, 357, false)                                                                    \
    X(ecSetMarker7, 358, false)                                                                    \
    X(ecSetMarker8, 359, false)                                                                    \
    X(ecSetMarker9, 360, false)                                                                    \
    X(ecUpperCase, 620, true)                                                                      \
    X(ecLowerCase, 621, true)                                                                      \
    X(ecToggleCase, 622, true)                                                                     \
    X(ecTitleCase, 623, true)                                                                      \
    X(ecUpperCaseBlock, 625, true)                                                                 \
    X(ecLowerCaseBlock, 626, true)                                                                 \
    X(ecToggleCaseBlock, 627, true)                                                                \
    X(ecString, 630, true)
