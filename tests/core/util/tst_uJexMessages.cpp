// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uJexMessages.h"

#include <QtTest>

// Tests the rules behind message boxes without opening one: which caption a message type gets and
// which fixed row of buttons serves a requested set.
class TestJexMessages : public QObject
{
    Q_OBJECT

private slots:
    void messageRules();
};

void TestJexMessages::messageRules()
{
    // With true the program name precedes the word for the type; mtCustom has no word of its own
    // and shows the program name.
    QCOMPARE(JexMessageDlgCaption(mtWarning, true), QStringLiteral("Jex Editor - Warnung"));
    QCOMPARE(JexMessageDlgCaption(mtConfirmation, false), QStringLiteral("Bestätigung"));
    QCOMPARE(JexMessageDlgCaption(mtCustom, false), QStringLiteral("Jex Editor"));

    const struct
    {
        int buttons;
        TJexMsgButtons row;
    } rows[] = {
        {mbYes | mbNo | mbCancel, TJexMsgButtons::YesNoCancel},
        {mbYes, TJexMsgButtons::YesNo},
        {mbNo | mbCancel, TJexMsgButtons::YesNo},
        {mbOK | mbCancel, TJexMsgButtons::OKCancel},
        {mbAbort | mbRetry | mbIgnore, TJexMsgButtons::AbortRetryIgnore},
        {mbRetry | mbCancel, TJexMsgButtons::RetryCancel},
        {mbCancel, TJexMsgButtons::OK},
        {0, TJexMsgButtons::OK},
    };
    // Yes alone still gets YesNo, while Cancel alone and an empty set fall back to OK.
    for (const auto& r : rows)
        QCOMPARE(JexMessageDlgButtons(r.buttons), r.row);
}

QTEST_GUILESS_MAIN(TestJexMessages)
#include "tst_uJexMessages.moc"
