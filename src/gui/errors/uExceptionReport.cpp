// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/errors/uExceptionReport.h"

#include "gui/errors/TExceptionDialog.h"

#include <cstdio>

namespace {
// While this is empty, DispatchException falls back to the dialog.
TExceptionHandler g_handler;
}

void SetExceptionHandler(TExceptionHandler handler)
{
    g_handler = std::move(handler);
}

void DispatchException(const std::exception* e, const QString& className)
{
    // The handler must not throw back into Qt's event loop either.
    try {
        if (g_handler)
            g_handler(e, className);
        else
            TExceptionDialog::HandleException(e, className);
    } catch (...) {
        // Reached when the handler itself throws; the error first reported is printed, not the
        // handler's own.
        std::fprintf(stderr, "%s: %s\n", qPrintable(className),
                     e ? e->what() : "unknown exception");
    }
}

void ReportCurrentException()
{
    const QString className = TExceptionDialog::CurrentExceptionClassName();
    try {
        // Rethrowing lets the catch clauses sort the exception by type. Outside a catch block
        // there is nothing to rethrow and std::terminate is called.
        throw;
    } catch (const std::exception& e) {
        DispatchException(&e, className);
    } catch (...) {
        DispatchException(nullptr, className);
    }
}
