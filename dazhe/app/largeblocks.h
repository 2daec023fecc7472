// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Has the C library's allocator keep blocks of up to a megabyte or so on its
// heap from the start, where the layout of a box's long text takes several
// of them at every click, instead of mapping and faulting in fresh pages for
// each. Once, before the window is built.
void keepLargeBlocksOnTheHeap();
