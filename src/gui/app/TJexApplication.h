// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/errors/uExceptionReport.h"

#include <QApplication>

// The program's application object. No exception leaves an event handler: notify catches it,
// hands it to the exception handler (the report dialog unless replaced) and reports the event
// as not handled, so an editor with unsaved text keeps running.
class TJexApplication : public QApplication
{
    Q_OBJECT

public:
    using TExceptionHandler = ::TExceptionHandler;

    // Sets the application name; no display name, which Qt would append to every window title.
    TJexApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Loads Qt's German translation (standard buttons, dialogs) from the first of
    // TranslationFolders that has it; false when none has. Call once at start.
    bool InstallGermanTranslation();
    // Qt's translations folder, then the installed program's own
    // (<bin>/../share/jexeditor/translations, where `cmake --install` puts qtbase_de.qm).
    static QStringList TranslationFolders();

    // See uExceptionReport.h.
    static void SetExceptionHandler(TExceptionHandler handler);

    // Hands the exception being handled (call inside a catch block) to the exception handler.
    // Never throws.
    static void ReportCurrentException();
};
