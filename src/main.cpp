// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the single-instance hand-over, then the splash window, the main window
// and the event loop.
#include "core/settings/uJexSettings.h"
#include "core/util/uMallocTuning.h"
#include "gui/app/TJexApplication.h"
#include "gui/app/TJexInstance.h"
#include "gui/app/TfrmMain.h"
#include "gui/app/TfrmSplashScreen.h"
#include "gui/app/uTerminationSignals.h"
#include "gui/errors/uFatalSignalHandlers.h"

#include <QPointer>

#include <cstdio>
#include <exception>
#include <memory>

// Sets up the process in a fixed order and returns the exit code: 0 after a hand-over to a running
// instance, the event loop's result after a normal run, 1 after an exception. The application
// object comes before all widgets, and the signals are connected before the main window is shown,
// so that the splash window can follow the first steps.
int main(int argc, char* argv[])
{
    // Must come before the first allocation it is meant to shape.
    EnableHugePageMalloc(argv);
    TJexApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(JEX_VERSION));
    const QStringList arguments = app.arguments().mid(1);

    std::unique_ptr<TJexInstance> instance;
    if (TJexInstance::IsOnlyOneInstanceAllowed(SettingsFileName())) {
        instance = std::make_unique<TJexInstance>(TJexInstance::DefaultKey());
        // If another instance is primary but the arguments cannot be sent to it, the program goes
        // on and starts normally.
        if (!instance->TryBecomePrimary() && instance->SendToPrimary(arguments))
            return 0;
    }

    app.InstallGermanTranslation();
    InstallFatalSignalHandlers();

    // The QPointer turns null once the splash window is deleted, which the checks below rely on.
    // It is declared outside the try block so that the lambdas' references to it stay valid and
    // the handlers can delete it.
    QPointer<TfrmSplashScreen> splash = new TfrmSplashScreen;
    splash->ShowNextStep(10);
    try {
        TfrmMain frmMain;
        if (splash)
            splash->ShowNextStep(30);
        frmMain.SetCommandLine(arguments);
        CloseOnTerminationSignals(frmMain);
        if (instance)
            QObject::connect(instance.get(), &TJexInstance::ArgumentsReceived, &frmMain,
                             &TfrmMain::ReceiveArguments);
        QObject::connect(&frmMain, &TfrmMain::DictionaryLoading, &frmMain, [&splash] {
            if (splash) {
                splash->SetInfoText(QStringLiteral("Wörterbuch wird initialisiert."));
                splash->ShowNextStep(100);
            }
        });
        QObject::connect(&frmMain, &TfrmMain::FirstShown, &frmMain, [&splash] {
            if (splash)
                splash->deleteLater();
        });
        frmMain.show();
        return app.exec();
    } catch (const std::exception& e) {
        // The main window is already destroyed here, as leaving the try block unwinds it. Deleting
        // through a null QPointer does nothing, so a splash window that is already gone does no
        // harm.
        delete splash;
        std::fprintf(stderr, "jexeditor: %s\n", e.what());
    } catch (...) {
        delete splash;
    }
    return 1;
}
