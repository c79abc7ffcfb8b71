// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>

// Where an exception that no code could handle goes: the report dialog unless a handler was
// set (tests set one). Used by the application's notify and by code that catches around a step
// that must not end the program (a macro step, a command handler).

// `e` is null for an exception that is no std::exception; `className` names its type.
using TExceptionHandler = std::function<void(const std::exception* e, const QString& className)>;

// Null restores the default handler, TExceptionDialog::HandleException.
void SetExceptionHandler(TExceptionHandler handler);
// Hands an exception to the handler. Never throws.
void DispatchException(const std::exception* e, const QString& className);
// Hands the exception being handled (call inside a catch block) to the handler. Never throws.
void ReportCurrentException();
