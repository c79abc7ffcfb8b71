// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The program's application object. No exception leaves an event handler: notify catches it,
// hands it to the exception handler (the report dialog unless replaced) and reports the event
// as not handled, so an editor with unsaved text keeps running.
class TJexApplication : public QApplication
{
    Q_OBJECT

public:
    // `e` is null for an exception that is no std::exception; `className` names its type.
    using TExceptionHandler =
        std::function<void(const std::exception* e, const QString& className)>;

    // Sets the application name; no display name, which Qt would append to every window title.
    TJexApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Loads Qt's German translation (standard buttons, dialogs) from the first of
    // TranslationFolders that has it; false when none has. Call once at start.
    bool InstallGermanTranslation();
    // Qt's translations folder, then the installed program's own
    // (<bin>/../share/jexeditor/translations, where `cmake --install` puts qtbase_de.qm).
    static QStringList TranslationFolders();

    // Null restores the default handler, TExceptionDialog::HandleException.
    static void SetExceptionHandler(TExceptionHandler handler);

    // Hands the exception being handled (call inside a catch block) to the exception handler.
    // Never throws.
    static void ReportCurrentException();

private:
    static void Dispatch(const std::exception* e, const QString& className);
};
