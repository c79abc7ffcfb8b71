// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal) close the window the
// normal way: documents ask their close question and the settings are saved, instead of the
// process ending on the spot. The handler only writes to a pipe; the window closes on the
// user-interface thread.
void CloseOnTerminationSignals(QWidget& window);
