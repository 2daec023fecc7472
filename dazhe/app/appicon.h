// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QWidget;

// The program's icon, with an image drawn for each size the window system
// asks for, high-density screens included.
QIcon applicationIcon();

// Makes the program's icon the application's as the window is first shown:
// its native window is made by then and not yet mapped, so the window
// manager and the taskbar have the icon from the start.
void setApplicationIconAtShow(QWidget *window);
