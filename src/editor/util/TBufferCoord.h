// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The position type lives in core, where macro events store positions too.
#include "core/util/TBufferCoord.h"
