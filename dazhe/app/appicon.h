// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon, with an image drawn for each size the window system
// asks for, high-density screens included.
QIcon applicationIcon();
