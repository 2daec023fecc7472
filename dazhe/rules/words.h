// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The words of the rate box's rules, in one table. Each is Simplified (the
// Traditional forms fold to it before the reading, numbers/traditional.h),
// Latin letters in lower case (the reading takes them in either case).
namespace rules {

// What a word stands for where the reading meets it.
enum class Word : std::uint8_t {
    Joiner,    // between steps: 再, +, 叠加
    EachFull,  // before a threshold taken for each whole: 每满
    Full,      // before a threshold: 满
    Reduce,    // between a threshold and what it takes off: 减
    Dash,      // a reduction's 减 as deal posts write it: -
    AmountOff, // before an amount off: 立减, 优惠, 券
    Coupon,    // after an amount off: 券
    Cap,       // before a cap: 最多减, 封顶
    NoTop,     // after a reduction, makes it one for each whole: 上不封顶
    Free,      // an item that costs nothing: 免费
    Give,      // between what is bought and what comes free: 送, 免
    Unit,      // after a count of items: 件
    Nth,       // before the count of the item an offer is on: 第
    Buy,       // before what is bought: 买
    Da,        // before a rate: 打
    Zhe,       // after a rate: 折
    Half,      // a rate of 5: 半价
    Yuan,      // after an amount: 元
};

// A word of the table: what it stands for, and whether it tells a rule
// from other words where it stands in a text (marks), or at its start
// (begins).
struct RuleWord
{
    Word kind;
    std::u16string_view text;
    bool marks = false;
    bool begins = false;
};

// The words of a kind, longest first where one begins another.
std::span<const RuleWord> words(Word kind);

// Whether a word that begins a rule stands at the start of the text.
bool beginsRule(std::u16string_view text);

// Whether the text holds something of a rule: a digit, or a word that
// marks one. Looks at each character once and at the few words it may
// begin, so a long text is read in linear time.
bool holdsRule(std::u16string_view text);

} // namespace rules
