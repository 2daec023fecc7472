// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/announcer.h"

// Qt's AT-SPI bridge tells a notification as it is shown, and Orca speaks it
// then, so the notification is shown anew with each text.
void Announcer::tellPlatform()
{
    hide();
    show();
}
