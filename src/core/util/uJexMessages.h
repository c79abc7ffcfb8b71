// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The kinds, buttons and results of the program's message boxes, and the rules for their
// captions and button rows. The boxes themselves are shown by the GUI layer.

enum TMsgDlgType
{
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4
};
// Button bits.
enum TMsgDlgBtn
{
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64
};
// Results, as the message box reports the pressed button.
enum TModalResult
{
    idOK = 1,
    idCancel = 2,
    idAbort = 3,
    idRetry = 4,
    idIgnore = 5,
    idYes = 6,
    idNo = 7
};
// The button rows a message box can show.
enum class TJexMsgButtons
{
    OK,
    OKCancel,
    YesNo,
    YesNoCancel,
    AbortRetryIgnore,
    RetryCancel
};

QString JexApplicationTitle(); // "Jex Editor"
// "Jex Editor - Warnung" with title, "Warnung" without; the title alone for mtCustom.
QString JexMessageDlgCaption(TMsgDlgType kind, bool withTitle);
// The row shown for a button bit set: the first rule that fits wins.
TJexMsgButtons JexMessageDlgButtons(int buttons);
// The text of the "not available" information box.
QString NichtDaText();
