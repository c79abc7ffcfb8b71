// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TToolRunner.h"

#include "gui/util/IUserPrompts.h"

void TToolRunner::ExecuteTool(const QString& /*caption*/, int /*position*/, TFrmEditor* /*editor*/)
{
    NichtDa();
}
