// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TJexApplication.h"
#include "gui/util/TQtUserPrompts.h"
#include "util/TScriptedPrompts.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

// Checks the Qt message boxes that TQtUserPrompts builds and the global prompts hook through which
// JexMessageDlg and InputQuery reach whichever prompts are installed. The boxes are built and
// inspected but never executed, so nothing here waits for a click. Slots with a _data partner run
// once per row of its table. The hook tests install a TScriptedPrompts, ask questions, then read
// back what was recorded; the installed pointer is global state, so each of them must uninstall
// before its prompts object dies. main supplies the TJexApplication that the widgets and the
// translation test depend on.
class tst_TQtUserPrompts : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void messageTextIsPlain();
    void modalResults_data();
    void modalResults();
    void jexMessageDlgGoesThroughInstalledPrompts();
    void unansweredQuestionIsRecorded();
    void uninstallRestoresQtPrompts();
    void standardButtonsSpeakGerman();
};

using Btn = QMessageBox::StandardButton;

// Each row pairs the arguments of CreateMessageBox with the caption, icon, buttons and default
// button expected from it. The streamed values must follow the column order and types, which is
// why enum values are cast to int. In all rows the expected default is the first button listed.
void tst_TQtUserPrompts::messageBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("withTitle");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QList<Btn>>("row");
    QTest::addColumn<int>("defaultButton");

    QTest::newRow("warning OK with title")
        << int(mtWarning) << int(mbOK) << true << "Jex Editor - Warnung"
        << int(QMessageBox::Warning) << QList<Btn>{QMessageBox::Ok} << int(QMessageBox::Ok);
    // Without the title the caption is the kind alone, "Fehler"; the abort row has the same kind
    // with the title and expects "Jex Editor - Fehler".
    QTest::newRow("error without title")
        << int(mtError) << int(mbOK) << false << "Fehler" << int(QMessageBox::Critical)
        << QList<Btn>{QMessageBox::Ok} << int(QMessageBox::Ok);
    QTest::newRow("information yes no cancel")
        << int(mtInformation) << int(mbYes | mbNo | mbCancel) << true << "Jex Editor - Information"
        << int(QMessageBox::Information)
        << QList<Btn>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}
        << int(QMessageBox::Yes);
    // A lone mbYes still expects a No button, so the row differs from the mask passed in.
    QTest::newRow("confirmation yes alone gives yes no")
        << int(mtConfirmation) << int(mbYes) << true << "Jex Editor - Bestätigung"
        << int(QMessageBox::Question) << QList<Btn>{QMessageBox::Yes, QMessageBox::No}
        << int(QMessageBox::Yes);
    // mtCustom has no kind text to show, so the caption stays "Jex Editor" even though withTitle
    // is false.
    QTest::newRow("custom is title alone, no icon")
        << int(mtCustom) << int(mbOK | mbCancel) << false << "Jex Editor"
        << int(QMessageBox::NoIcon) << QList<Btn>{QMessageBox::Ok, QMessageBox::Cancel}
        << int(QMessageBox::Ok);
    QTest::newRow("abort retry ignore")
        << int(mtError) << int(mbAbort | mbRetry | mbIgnore) << true << "Jex Editor - Fehler"
        << int(QMessageBox::Critical)
        << QList<Btn>{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}
        << int(QMessageBox::Abort);
    QTest::newRow("retry cancel") << int(mtWarning) << int(mbRetry | mbCancel) << true
                                  << "Jex Editor - Warnung" << int(QMessageBox::Warning)
                                  << QList<Btn>{QMessageBox::Retry, QMessageBox::Cancel}
                                  << int(QMessageBox::Retry);
    // An empty mask must still give a box that can be answered, hence the single OK.
    QTest::newRow("no bits gives OK")
        << int(mtWarning) << 0 << true << "Jex Editor - Warnung" << int(QMessageBox::Warning)
        << QList<Btn>{QMessageBox::Ok} << int(QMessageBox::Ok);
}

void tst_TQtUserPrompts::messageBox()
{
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(bool, withTitle);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QList<Btn>, row);
    QFETCH(int, defaultButton);

    const auto box = TQtUserPrompts::CreateMessageBox(QStringLiteral("Text"), TMsgDlgType(kind),
                                                      buttons, withTitle);
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(int(box->icon()), icon);
    QList<Btn> shown;
    for (QAbstractButton* b : box->buttons())
        shown << box->standardButton(b);
    // Both lists are sorted because only the set of buttons matters here, not the order in which
    // buttons() returns them.
    std::sort(shown.begin(), shown.end());
    std::sort(row.begin(), row.end());
    QCOMPARE(shown, row);
    // QVERIFY leaves the slot on failure, so the next line never passes a null default button to
    // standardButton().
    QVERIFY(box->defaultButton());
    QCOMPARE(int(box->standardButton(box->defaultButton())), defaultButton);
}

// File names can contain markup characters, so the text must show <b> literally instead of as
// bold. The expected text also has \n where the input had \r\n.
void tst_TQtUserPrompts::messageTextIsPlain()
{
    const auto box = TQtUserPrompts::CreateMessageBox(
        QStringLiteral("Die Datei \"<b>a.txt</b>\" ist nicht vorhanden!\r\nZweite Zeile"),
        mtWarning, mbOK, true);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(),
             QStringLiteral("Die Datei \"<b>a.txt</b>\" ist nicht vorhanden!\nZweite Zeile"));
}

void tst_TQtUserPrompts::modalResults_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(QMessageBox::Ok) << int(idOK);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(idCancel);
    QTest::newRow("Abort") << int(QMessageBox::Abort) << int(idAbort);
    QTest::newRow("Retry") << int(QMessageBox::Retry) << int(idRetry);
    QTest::newRow("Ignore") << int(QMessageBox::Ignore) << int(idIgnore);
    QTest::newRow("Yes") << int(QMessageBox::Yes) << int(idYes);
    QTest::newRow("No") << int(QMessageBox::No) << int(idNo);
    // NoButton stands for a box that ended without a standard button, and it must map to idCancel,
    // not to a confirming result.
    QTest::newRow("none counts as cancel") << int(QMessageBox::NoButton) << int(idCancel);
}

void tst_TQtUserPrompts::modalResults()
{
    QFETCH(int, button);
    QFETCH(int, result);
    QCOMPARE(TQtUserPrompts::ModalResultOf(QMessageBox::StandardButton(button)), result);
}

void tst_TQtUserPrompts::jexMessageDlgGoesThroughInstalledPrompts()
{
    TScriptedPrompts prompts;
    // Declared after prompts so that it is destroyed first: the global pointer is reset while
    // prompts still exists.
    TScriptedPrompts::TInstall install(prompts);
    // Answers are taken in question order: idNo goes to the JexMessageDlg call, idOK to the box
    // NichtDa raises. Without the second one, NichtDa would add an error and fail the test.
    prompts.MessageAnswers << idNo << idOK;

    QCOMPARE(JexMessageDlg(QStringLiteral("Speichern?"), mtConfirmation, mbYes | mbNo | mbCancel),
             int(idNo));
    NichtDa();

    const QList<TScriptedPrompts::TAsked> asked = prompts.Messages();
    // The size check comes before the indexing, since a failed QCOMPARE returns from the slot.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].Caption, QStringLiteral("Jex Editor - Bestätigung"));
    QCOMPARE(asked[0].Text, QStringLiteral("Speichern?"));
    QCOMPARE(asked[0].Buttons, int(mbYes | mbNo | mbCancel));
    QCOMPARE(asked[1].DlgType, mtInformation);
    QCOMPARE(asked[1].Caption, QStringLiteral("Jex Editor - Information"));
    QCOMPARE(asked[1].Text, NichtDaText());
    QCOMPARE(asked[1].Buttons, int(mbOK));
    QVERIFY(prompts.Errors().isEmpty());
}

void tst_TQtUserPrompts::unansweredQuestionIsRecorded()
{
    TScriptedPrompts prompts;
    // Must be off before the first question, otherwise Unanswered() would call qFail and fail this
    // very test.
    prompts.FailOnUnanswered = false;
    TScriptedPrompts::TInstall install(prompts);

    QCOMPARE(JexMessageDlg(QStringLiteral("Unerwartet"), mtWarning, mbOK), int(idCancel));
    QString value = QStringLiteral("alt");
    QVERIFY(!UserPrompts().InputQuery(QStringLiteral("Zeile"), QStringLiteral("Nummer:"), value));
    // The unanswered input box returns false before it assigns, so the caller's value keeps its
    // old content.
    QCOMPARE(value, QStringLiteral("alt"));
    // One error from the message box and one from the input box. The first reads "unexpected
    // message box (no answer queued): Unerwartet".
    QCOMPARE(prompts.Errors().size(), 2);
    QVERIFY(prompts.Errors()[0].contains(QStringLiteral("Unerwartet")));
}

void tst_TQtUserPrompts::uninstallRestoresQtPrompts()
{
    {
        TScriptedPrompts prompts;
        TScriptedPrompts::TInstall install(prompts);
        QCOMPARE(&UserPrompts(), static_cast<IUserPrompts*>(&prompts));
    }
    // Leaving the block ran the TInstall destructor, which sets the prompts to nullptr;
    // UserPrompts() must then return the Qt implementation again.
    QVERIFY(dynamic_cast<TQtUserPrompts*>(&UserPrompts()));
}

void tst_TQtUserPrompts::standardButtonsSpeakGerman()
{
    // The cast gives null unless main created a TJexApplication, so it is checked before use.
    auto* app = qobject_cast<TJexApplication*>(qApp);
    QVERIFY(app);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("jexeditor"));
    // Installed before the box is built, so that its button texts are already looked up in German.
    QVERIFY(app->InstallGermanTranslation());
    const auto box = TQtUserPrompts::CreateMessageBox(QStringLiteral("Speichern?"), mtConfirmation,
                                                      mbYes | mbNo | mbCancel, true);
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

int main(int argc, char** argv)
{
    // Must exist before any widget is created, and as the first local it outlives the test object.
    TJexApplication app(argc, argv);
    tst_TQtUserPrompts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TQtUserPrompts.moc"
