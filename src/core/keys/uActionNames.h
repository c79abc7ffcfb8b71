// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the main window's commands. A name is what macro files, key lists and the
// command table store, and FindAction looks it up; code refers to a command through these
// constants, so that a misspelt name does not compile.
//
// Add a command here once, in any order; the menus follow the command rows, not this list.
#define JEX_ACTION_NAMES(X)                                                                        \
    X(actFileNew)                                                                                  \
    X(actFileOpen)                                                                                 \
    X(actFileReload)                                                                               \
    X(actFileSave)                                                                                 \
    X(actFileSaveAs)                                                                               \
    X(actFileClose)                                                                                \
    X(actFileDeleteHistory)                                                                        \
    X(actFileProperties)                                                                           \
    X(actFileExport)                                                                               \
    X(actFileFormatDOS)                                                                            \
    X(actFileFormatUNIX)                                                                           \
    X(actFileFormatMAC)                                                                            \
    X(actFilePrinterSetup)                                                                         \
    X(actFilePageSetup)                                                                            \
    X(actFilePrintPreview)                                                                         \
    X(actFilePrint)                                                                                \
    X(actFileExit)                                                                                 \
    X(actEditUndo)                                                                                 \
    X(actEditRedo)                                                                                 \
    X(actEditCut)                                                                                  \
    X(actEditCopy)                                                                                 \
    X(actEditPaste)                                                                                \
    X(actEditDelete)                                                                               \
    X(actEditSelectAll)                                                                            \
    X(actEditDeleteLine)                                                                           \
    X(actEditInsertLine)                                                                           \
    X(actEditSelectToLineStart)                                                                    \
    X(actEditSelectToLineEnd)                                                                      \
    X(actEditIndent)                                                                               \
    X(actEditUnindent)                                                                             \
    X(actEditInsertDate)                                                                           \
    X(actEditInsertTime)                                                                           \
    X(actEditInsertFile)                                                                           \
    X(actEditInsertCodeTemplate)                                                                   \
    X(actEditDeleteEmptyLines)                                                                     \
    X(actEditMakeLowercase)                                                                        \
    X(actEditMakeUppercase)                                                                        \
    X(actEditCapitalize)                                                                           \
    X(actEditSortAZ)                                                                               \
    X(actEditSortZA)                                                                               \
    X(actEditRemoveLineBreaks)                                                                     \
    X(actEditWrapLongLines)                                                                        \
    X(actEditReformatBlock)                                                                        \
    X(actEditMacro)                                                                                \
    X(actCopyAsHTML)                                                                               \
    X(actCopyASRTF)                                                                                \
    X(actCopyASLaTeX)                                                                              \
    X(actFindText)                                                                                 \
    X(actReplaceText)                                                                              \
    X(actFindNext)                                                                                 \
    X(actFindPrev)                                                                                 \
    X(actGotoLine)                                                                                 \
    X(actShowBookmarkList)                                                                         \
    X(actRecordMacro)                                                                              \
    X(actPauseMacro)                                                                               \
    X(actStopMacro)                                                                                \
    X(actPlaybackMacro)                                                                            \
    X(actLoadMacro)                                                                                \
    X(actSaveMacro)                                                                                \
    X(actRepeatMacro)                                                                              \
    X(actSpellCheck)                                                                               \
    X(actShowAutoSpellCheck)                                                                       \
    X(actNoSyntaxHighlighting)                                                                     \
    X(actShowSpecialChars)                                                                         \
    X(actShowMatchingBrackets)                                                                     \
    X(actShowHighlightedCurrentLine)                                                               \
    X(actShowExplorer)                                                                             \
    X(actShowExplorerInFolder)                                                                     \
    X(actShowStandardApplication)                                                                  \
    X(actShowDosPrompt)                                                                            \
    X(actShowStatusBar)                                                                            \
    X(actShowWindowBar)                                                                            \
    X(actShowOutputWindow)                                                                         \
    X(actShowCodeLib)                                                                              \
    X(actOptions)                                                                                  \
    X(actConfigTools)                                                                              \
    X(actConfigLanguageOptions)                                                                    \
    X(actWindowCascade)                                                                            \
    X(actWindowTileHorizontal)                                                                     \
    X(actWindowTileVertical)                                                                       \
    X(actWindowMinimizeAll)                                                                        \
    X(actWindowArrangeAll)                                                                         \
    X(actWindowCloseAll)                                                                           \
    X(actHelpAbout)

namespace ActionName {
#define JEX_DECLARE_ACTION_NAME(name) inline constexpr char name[] = #name;
JEX_ACTION_NAMES(JEX_DECLARE_ACTION_NAME)
#undef JEX_DECLARE_ACTION_NAME

// Every name above, in the order of the list.
inline constexpr const char* All[] = {
#define JEX_LIST_ACTION_NAME(name) #name,
    JEX_ACTION_NAMES(JEX_LIST_ACTION_NAME)
#undef JEX_LIST_ACTION_NAME
};
} // namespace ActionName
