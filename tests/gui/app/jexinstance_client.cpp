// SPDX-License-Identifier: GPL-3.0-or-later
// A second start as the program makes it: try to become the primary instance, else hand the
// arguments over. The instance group comes from JEX_INSTANCE_KEY. Exit codes: 0 handed over,
// 2 hand-over failed, 3 became primary. With JEX_INSTANCE_MODE=hold a start that becomes
// primary prints "primary" and keeps running until it is killed.
#include "gui/app/TJexInstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TJexInstance instance(qEnvironmentVariable("JEX_INSTANCE_KEY"));
    if (instance.TryBecomePrimary()) {
        if (qEnvironmentVariable("JEX_INSTANCE_MODE") != QLatin1String("hold"))
            return 3;
        std::printf("primary\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (instance.SendToPrimary(app.arguments().mid(1)))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(instance.ErrorString()));
    return 2;
}
