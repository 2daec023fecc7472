// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/largeblocks.h"

// Other allocators keep large blocks without being shown one.
void keepLargeBlocksOnTheHeap() {}
