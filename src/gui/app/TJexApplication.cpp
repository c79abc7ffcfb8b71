// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TJexApplication.h"

#include "gui/app/uProgramIcon.h"
#include "gui/errors/TExceptionDialog.h"
#include "gui/errors/uExceptionReport.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TJexApplication::TJexApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: the platform would append it to every window title, and the main
    // window's caption is the product name with its version alone.
    setApplicationName(QStringLiteral("jexeditor"));
    // The installed desktop entry's id: Wayland compositors match windows to it.
    setDesktopFileName(QStringLiteral("jexeditor"));
    // The installed icon when the theme has it; the drawn one for an uninstalled copy.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("jexeditor"), JexProgramIcon()));
}

bool TJexApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        DispatchException(&e, TExceptionDialog::CurrentExceptionClassName());
    } catch (...) {
        DispatchException(nullptr, TExceptionDialog::CurrentExceptionClassName());
    }
    return false;
}

void TJexApplication::ReportCurrentException()
{
    ::ReportCurrentException();
}

QStringList TJexApplication::TranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(applicationDirPath()).filePath(QStringLiteral("../share/jexeditor/translations"))};
}

bool TJexApplication::InstallGermanTranslation()
{
    auto* translator = new QTranslator(this);
    for (const QString& folder : TranslationFolders()) {
        if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                             QStringLiteral("_"), folder)) {
            installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

void TJexApplication::SetExceptionHandler(TExceptionHandler handler)
{
    ::SetExceptionHandler(std::move(handler));
}
