// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

// The window's menu bar behaves like every menu bar on the desktop: it
// stays in the window where the desktop exports menus to a global bar (that
// bar drops commands without sub-items), the item under the pointer and the
// keyboard's current item are highlighted, and F10 enters it as Alt does.
void giveMenuBarFeedback(QMainWindow *window);
