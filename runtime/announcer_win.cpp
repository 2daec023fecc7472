// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/announcer.h"

#include <QAccessible>

// Qt's UI Automation bridge drops the show of a notification, but raises a
// value change whose value is a text as a UI Automation notification
// (UiaRaiseNotificationEvent), which Narrator and NVDA speak at once. The
// notification stays hidden: nothing else of it is told.
void Announcer::tellPlatform()
{
    QAccessibleValueChangeEvent event(this, text());
    QAccessible::updateAccessibility(&event);
}
