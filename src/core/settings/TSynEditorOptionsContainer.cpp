// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TSynEditorOptionsContainer.h"

// Gives a new container its default keys and exposes its own Options set by name, for reading and
// writing.
TSynEditorOptionsContainer::TSynEditorOptionsContainer()
{
    Keystrokes.ResetDefaults();
}

TJexSetProperties TSynEditorOptionsContainer::SetProperties()
{
    TJexSetProperties props;
    props.Add(QStringLiteral("Options"), SynEditorOptionsType(), Options);
    return props;
}
