// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/largeblocks.h"

#include <cstdlib>

namespace {
// Where the block's address leaves, so that the pair of calls is kept.
void *volatile lastTaken = nullptr;
} // namespace

// glibc maps a block over its threshold (128 KiB at first) apart from the
// heap, and raises the threshold to a block's size only once such a block
// is freed. Freeing one at start sets it where the photograph's decoding
// used to set it, and lets it grow on from there as glibc's own rule has it;
// fixing it with mallopt() would stop that growth, and the clicks over
// boxes of 10^5 characters would fault their pages in again.
void keepLargeBlocksOnTheHeap()
{
    constexpr std::size_t block = 1280 * 1024;
    void *const taken = std::malloc(block);
    lastTaken = taken;
    std::free(taken);
}
