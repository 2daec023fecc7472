// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/frameextents.h"

// Where the frame is known only once the window is on the screen.
std::optional<QMargins> frameExtentsAhead(QWidget *window)
{
    Q_UNUSED(window);
    return std::nullopt;
}
