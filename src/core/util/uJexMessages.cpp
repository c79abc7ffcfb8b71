// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uJexMessages.h"

// Turns message kinds and button bits into the German captions and button rows of the message
// boxes. The functions keep no state, and the caption builder takes its title from
// JexApplicationTitle.
QString JexApplicationTitle()
{
    return QStringLiteral("Jex Editor");
}

QString JexMessageDlgCaption(TMsgDlgType kind, bool withTitle)
{
    QString word;
    switch (kind) {
    case mtWarning:
        word = QStringLiteral("Warnung");
        break;
    case mtError:
        word = QStringLiteral("Fehler");
        break;
    case mtInformation:
        word = QStringLiteral("Information");
        break;
    case mtConfirmation:
        word = QStringLiteral("Bestätigung");
        break;
    case mtCustom:
        return JexApplicationTitle();
    }
    return withTitle ? JexApplicationTitle() + QStringLiteral(" - ") + word : word;
}

TJexMsgButtons JexMessageDlgButtons(int buttons)
{
    const auto has = [buttons](int b) { return (buttons & b) != 0; };
    // Must come before the YesNo test, which either bit satisfies: 1 + 2 + 8 = 11 would otherwise
    // lose its Cancel button.
    if (has(mbYes) && has(mbNo) && has(mbCancel))
        return TJexMsgButtons::YesNoCancel;
    if (has(mbYes) || has(mbNo))
        return TJexMsgButtons::YesNo;
    if (has(mbOK) && has(mbCancel))
        return TJexMsgButtons::OKCancel;
    if (has(mbAbort) && has(mbRetry) && has(mbIgnore))
        return TJexMsgButtons::AbortRetryIgnore;
    if (has(mbRetry) && has(mbCancel))
        return TJexMsgButtons::RetryCancel;
    // Sets that fit no rule end here, such as 0 or mbCancel alone.
    return TJexMsgButtons::OK;
}

QString NichtDaText()
{
    return QStringLiteral("Diese Funktion ist in dieser Version\r\nnoch nicht verfügbar.");
}
