// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The edit control's command numbers. Settings and macro files store them, so the numbers
// never change. Numbers from ecUserFirst up are the program's own commands (TJexKeyCommands).

constexpr int ecNone = 0;
constexpr int ecLeft = 1;
constexpr int ecRight = 2;
constexpr int ecUp = 3;
constexpr int ecDown = 4;
constexpr int ecWordLeft = 5;
constexpr int ecWordRight = 6;
constexpr int ecLineStart = 7;
constexpr int ecLineEnd = 8;
constexpr int ecPageUp = 9;
constexpr int ecPageDown = 10;
constexpr int ecPageLeft = 11;
constexpr int ecPageRight = 12;
constexpr int ecPageTop = 13;
constexpr int ecPageBottom = 14;
constexpr int ecEditorTop = 15;
constexpr int ecEditorBottom = 16;
constexpr int ecGotoXY = 17;

constexpr int ecSelLeft = 101;
constexpr int ecSelRight = 102;
constexpr int ecSelUp = 103;
constexpr int ecSelDown = 104;
constexpr int ecSelWordLeft = 105;
constexpr int ecSelWordRight = 106;
constexpr int ecSelLineStart = 107;
constexpr int ecSelLineEnd = 108;
constexpr int ecSelPageUp = 109;
constexpr int ecSelPageDown = 110;
constexpr int ecSelPageLeft = 111;
constexpr int ecSelPageRight = 112;
constexpr int ecSelPageTop = 113;
constexpr int ecSelPageBottom = 114;
constexpr int ecSelEditorTop = 115;
constexpr int ecSelEditorBottom = 116;
constexpr int ecSelGotoXY = 117;
constexpr int ecSelectAll = 199;

constexpr int ecCopy = 201;
constexpr int ecScrollUp = 211;
constexpr int ecScrollDown = 212;
constexpr int ecScrollLeft = 213;
constexpr int ecScrollRight = 214;
constexpr int ecInsertMode = 221;
constexpr int ecOverwriteMode = 222;
constexpr int ecToggleMode = 223;
constexpr int ecNormalSelect = 231;
constexpr int ecColumnSelect = 232;
constexpr int ecLineSelect = 233;
constexpr int ecMatchBracket = 250;

constexpr int ecGotoMarker0 = 301;
constexpr int ecGotoMarker1 = 302;
constexpr int ecGotoMarker2 = 303;
constexpr int ecGotoMarker3 = 304;
constexpr int ecGotoMarker4 = 305;
constexpr int ecGotoMarker5 = 306;
constexpr int ecGotoMarker6 = 307;
constexpr int ecGotoMarker7 = 308;
constexpr int ecGotoMarker8 = 309;
constexpr int ecGotoMarker9 = 310;
constexpr int ecSetMarker0 = 351;
constexpr int ecSetMarker1 = 352;
constexpr int ecSetMarker2 = 353;
constexpr int ecSetMarker3 = 354;
constexpr int ecSetMarker4 = 355;
constexpr int ecSetMarker5 = 356;
constexpr int ecSetMarker6 = 357;
constexpr int ecSetMarker7 = 358;
constexpr int ecSetMarker8 = 359;
constexpr int ecSetMarker9 = 360;

constexpr int ecContextHelp = 490;

constexpr int ecDeleteLastChar = 501;
constexpr int ecDeleteChar = 502;
constexpr int ecDeleteWord = 503;
constexpr int ecDeleteLastWord = 504;
constexpr int ecDeleteBOL = 505;
constexpr int ecDeleteEOL = 506;
constexpr int ecDeleteLine = 507;
constexpr int ecClearAll = 508;
constexpr int ecLineBreak = 509;
constexpr int ecInsertLine = 510;
constexpr int ecChar = 511;
constexpr int ecImeStr = 550;

constexpr int ecUndo = 601;
constexpr int ecRedo = 602;
constexpr int ecCut = 603;
constexpr int ecPaste = 604;
constexpr int ecBlockIndent = 610;
constexpr int ecBlockUnindent = 611;
constexpr int ecTab = 612;
constexpr int ecShiftTab = 613;
constexpr int ecUpperCase = 620;
constexpr int ecLowerCase = 621;
constexpr int ecToggleCase = 622;
constexpr int ecTitleCase = 623;
constexpr int ecUpperCaseBlock = 625;
constexpr int ecLowerCaseBlock = 626;
constexpr int ecToggleCaseBlock = 627;
constexpr int ecString = 630;
constexpr int ecAutoCompletion = 650;

// The first of the program's own commands; every number from here up names a user command.
constexpr int ecUserFirst = 1001;

// Numbers drawn at run time by components that add commands of their own (the macro recorder's
// record and playback commands); see TJexKeyCommands::NewPluginCommand.
constexpr int ecPluginFirst = 64000;

// The identifier of an edit-control command (the name macro files and key lists use), false
// when the number has none. 1001 is listed as "ecUserFirst"; the names of the program's user
// commands come from TJexKeyCommands, which callers ask first for numbers from ecUserFirst up.
bool EditorCommandToIdent(int command, QString& ident);
// The number of an identifier, compared ignoring case; false (command untouched) when unknown.
bool IdentToEditorCommand(const QString& ident, int& command);
// The identifier table in its fixed order, for lists that offer every edit-control command.
QList<QPair<QString, int>> EditorCommandIdents();
