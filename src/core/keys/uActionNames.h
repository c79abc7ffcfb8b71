// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The identity of a main-window command: its name, which macro files, key lists and FindAction
// use, and its number, which keystrokes store and the command table lists (0: a command
// without a number, which no keystroke binds and no macro step replays).
struct TJexCommandId
{
    // Points to the text and does not own or copy it, so the characters must outlive this object
    // and its copies. The constants below meet this because the macro passes string literals,
    // which live as long as the program. Code that builds an identity from a temporary string
    // would be left with a dangling pointer. Null marks an identity that names no command, as
    // IsValid tests. Compare names by their text, not by this pointer, since equal literals need
    // not share an address.
    const char* Name = nullptr;
    // Not a unique key by itself, because many commands share 0: a search of All for 0 would stop
    // at actEditUndo and never reach actEditRedo. The nonzero numbers in the list are distinct.
    // They run from 1500 to 1904, which fits the 16-bit Command of a keystroke and lies above the
    // edit control's own numbers, the highest of which is 1001 for ecUserFirst. A new number
    // should keep clear of both ranges' existing values, or a stored keystroke could mean two
    // commands.
    int Number = 0;

    // Gives an identity with a null Name and Number 0, for which IsValid returns false, so it can
    // stand for "no command". It has to be declared because the other constructors stop the
    // language from supplying a default one. The values come from the initialisers on the two
    // fields, so changing those changes what an empty identity looks like.
    constexpr TJexCommandId() = default;
    // Takes both values as given and checks neither: a null name with a number still makes an
    // invalid identity, and a number already in use is accepted. The constants below are made
    // through this constructor, so actFileNew holds "actFileNew" and 1500. Being constexpr, it
    // lets them be built at compile time, ready before any code that runs at start-up reads them.
    // Passing 0 as the number gives the same result as the constructor that takes just a name.
    constexpr TJexCommandId(const char* name, int number) : Name(name), Number(number) {}
    // A command that only has a name (a menu item that runs an editor command).
    constexpr explicit TJexCommandId(const char* name) : Name(name) {}

    // Left implicit so that a constant can be passed directly where a QString is expected, such as
    // a lookup by name. The number is lost on the way, so code that needs it must read Number from
    // the identity first. Each conversion builds a new string, which matters in a loop over many
    // commands. Latin-1 is enough because the names in the list are plain ASCII identifiers. An
    // identity without a name converts to a null string.
    operator QString() const { return QString::fromLatin1(Name); }
    // Looks at the name alone, so a command without a number is still valid: actEditUndo passes
    // with Number 0. Code that wants to bind a command to a keystroke must therefore test Number
    // as well. Conversely, a default-built identity fails here although its Number of 0 looks the
    // same as that of actEditUndo, which is why the number cannot serve as the test.
    constexpr bool IsValid() const { return Name != nullptr; }
};

// The main window's commands: one row each, name and number. Code refers to a command through
// the constants made from it (ActionName::actFindText), so that a misspelt name does not
// compile and a command's name and number cannot part.
//
// The rows with a number come first, in the order of the command table (key lists and the
// keystroke editor show that order); numbers are stable, since settings store them. The three
// actExtras* names are the table's names for numbers no action carries (the options, tool and
// language commands have names of their own). The menus follow the command rows, not this list.
#define JEX_ACTION_NAMES(X)                                                                        \
    X(actFileNew, 1500)                                                                            \
    X(actFileOpen, 1501)                                                                           \
    X(actFileSave, 1502)                                                                           \
    X(actFilePrint, 1503)                                                                          \
    X(actFileClose, 1504)                                                                          \
    X(actFileExport, 1505)                                                                         \
    X(actFileExit, 1506)                                                                           \
    X(actFileReload, 1507)                                                                         \
    X(actFileProperties, 1508)                                                                     \
    X(actFilePrinterSetup, 1509)                                                                   \
    X(actFilePageSetup, 1510)                                                                      \
    X(actFilePrintPreview, 1511)                                                                   \
    X(actFileFormatDOS, 1517)                                                                      \
    X(actFileFormatUNIX, 1518)                                                                     \
    X(actFileFormatMAC, 1519)                                                                      \
    X(actFileDeleteHistory, 1512)                                                                  \
    X(actFileSaveAs, 1513)                                                                         \
    X(actFindText, 1520)                                                                           \
    X(actReplaceText, 1521)                                                                        \
    X(actFindNext, 1522)                                                                           \
    X(actFindPrev, 1523)                                                                           \
    X(actGotoLine, 1524)                                                                           \
    X(actWindowCascade, 1540)                                                                      \
    X(actWindowTileHorizontal, 1541)                                                               \
    X(actWindowTileVertical, 1542)                                                                 \
    X(actWindowMinimizeAll, 1543)                                                                  \
    X(actWindowArrangeAll, 1544)                                                                   \
    X(actWindowCloseAll, 1545)                                                                     \
    X(actExtrasOptions, 1560)                                                                      \
    X(actExtrasConfigTools, 1561)                                                                  \
    X(actExtrasConfigLanguages, 1562)                                                              \
    X(actShowSpecialChars, 1580)                                                                   \
    X(actShowExplorer, 1581)                                                                       \
    X(actShowDosPrompt, 1582)                                                                      \
    X(actShowExplorerInFolder, 1583)                                                               \
    X(actShowStandardApplication, 1584)                                                            \
    X(actShowAutoSpellCheck, 1588)                                                                 \
    X(actShowStatusBar, 1585)                                                                      \
    X(actShowWindowBar, 1586)                                                                      \
    X(actShowOutputWindow, 1587)                                                                   \
    X(actEditInsertDate, 1600)                                                                     \
    X(actEditInsertTime, 1601)                                                                     \
    X(actEditInsertFile, 1602)                                                                     \
    X(actEditDeleteEmptyLines, 1603)                                                               \
    X(actEditMakeLowercase, 1604)                                                                  \
    X(actEditMakeUppercase, 1605)                                                                  \
    X(actEditSortAZ, 1606)                                                                         \
    X(actEditSortZA, 1607)                                                                         \
    X(actEditRemoveLineBreaks, 1608)                                                               \
    X(actEditWrapLongLines, 1609)                                                                  \
    X(actEditReformatBlock, 1610)                                                                  \
    X(actSpellCheck, 1612)                                                                         \
    X(actPauseMacro, 1900)                                                                         \
    X(actStopMacro, 1901)                                                                          \
    X(actEditMacro, 1902)                                                                          \
    X(actLoadMacro, 1903)                                                                          \
    X(actSaveMacro, 1904)                                                                          \
    X(actHelpAbout, 1700)                                                                          \
    X(actEditUndo, 0)                                                                              \
    X(actEditRedo, 0)                                                                              \
    X(actEditCut, 0)                                                                               \
    X(actEditCopy, 0)                                                                              \
    X(actEditPaste, 0)                                                                             \
    X(actEditDelete, 0)                                                                            \
    X(actEditSelectAll, 0)                                                                         \
    X(actEditDeleteLine, 0)                                                                        \
    X(actEditInsertLine, 0)                                                                        \
    X(actEditSelectToLineStart, 0)                                                                 \
    X(actEditSelectToLineEnd, 0)                                                                   \
    X(actEditIndent, 0)                                                                            \
    X(actEditUnindent, 0)                                                                          \
    X(actEditInsertCodeTemplate, 0)                                                                \
    X(actEditCapitalize, 0)                                                                        \
    X(actCopyAsHTML, 0)                                                                            \
    X(actCopyASRTF, 0)                                                                             \
    X(actCopyASLaTeX, 0)                                                                           \
    X(actShowBookmarkList, 0)                                                                      \
    X(actRecordMacro, 0)                                                                           \
    X(actPlaybackMacro, 0)                                                                         \
    X(actRepeatMacro, 0)                                                                           \
    X(actNoSyntaxHighlighting, 0)                                                                  \
    X(actShowMatchingBrackets, 0)                                                                  \
    X(actShowHighlightedCurrentLine, 0)                                                            \
    X(actShowCodeLib, 0)                                                                           \
    X(actOptions, 0)                                                                               \
    X(actConfigTools, 0)                                                                           \
    X(actConfigLanguageOptions, 0)

namespace ActionName {
// Turns a row into a constant: X(actFindText, 1520) becomes a TJexCommandId called actFindText,
// holding "actFindText" and 1520. The # operator makes the text from the identifier itself, so the
// two cannot differ. The semicolon belongs here because the rows have no separator of their own.
// Inline gives all source files that include this header one shared object per constant. A name
// listed twice fails to compile as a redefinition, but a number listed twice goes unnoticed.
#define JEX_DECLARE_ACTION_NAME(name, number) inline constexpr TJexCommandId name{#name, number};
// Must come before All, whose entries are copies of these constants. One new row in the list is
// enough to create both the constant and its entry in All. Renaming a row also changes the text
// held in Name, so macro files and key lists that use the old name would no longer match. The
// options commands need care: actOptions.Number is 0, while 1560 is found under actExtrasOptions,
// and the tool and language commands are split in the same way.
JEX_ACTION_NAMES(JEX_DECLARE_ACTION_NAME)
#undef JEX_DECLARE_ACTION_NAME

// Every command above, in the order of the list.
inline constexpr TJexCommandId All[] = {
#define JEX_LIST_ACTION_NAME(name, number) name,
    JEX_ACTION_NAMES(JEX_LIST_ACTION_NAME)
#undef JEX_LIST_ACTION_NAME
};
} // namespace ActionName
