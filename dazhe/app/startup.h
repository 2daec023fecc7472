// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets up on its application before it builds its window,
// and the suites do the same before they build theirs: its name, version,
// desktop entry, the Chinese face in the application's font (kept
// there whenever the desktop or a platform theme sets another font), and the
// program's and Qt's own texts in the Chinese of the desktop's language:
// Traditional for Taiwan, Hong Kong and Macau, Simplified for every other;
// and the allocator's keeping of large blocks (app/largeblocks.h).
// Once, after QApplication is made.
void setUpApplication();
