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
    ReadPast,  // member and scope words before a rate or rule: 会员价, 全场
    Joiner,    // between steps: 再, +, 叠加
    EachFull,  // before a threshold taken for each whole: 每满
    Full,      // before a threshold: 满, 买满
    Reduce,    // between a threshold and what it takes off: 减, 立减, 折
    Dash,      // a reduction's 减 as deal posts write it: -
    Enjoy,     // between a threshold and a rate: 享
    AmountOff, // before an amount off: 立减, 优惠, 折价
    ListedCut, // before a cut of the listed price: 直降
    Coupon,    // after an amount off: 券, 红包
    Usable,    // after a coupon's threshold: 可用
    Off,       // after an amount or a percentage off: off
    Percent,   // after a percentage: %
    Cap,       // before a cap: 最多减, 封顶
    Times,     // after a cap in times: 次
    NoTop,     // after a reduction, makes it one for each whole: 上不封顶
    Free,      // an item that costs nothing: 免费
    Give,      // between what is bought and what comes free: 送, 免
    Unit,      // after a count of items: 件, 杯, 份
    Each,      // before a unit, for each item: 每
    Nth,       // before the count of the item an offer is on: 第
    Buy,       // before what is bought: 买
    Da,        // before a rate: 打
    Zhe,       // after a rate: 折
    Half,      // a rate of 5: 半价
    Yuan,      // after an amount: 元
    Limit,     // a note of how many may be bought: 限购
    Open,      // before a note: （
    Close,     // after a note: ）
    Ordinal,   // English, after the count of an item: 2nd
    ItemWord,  // English, an item: item
    HalfWord,  // English, a rate of 5: half price
    FreeWord,  // English, costs nothing: free
    BuyWord,   // English, before what is bought: buy
    GetWord,   // English, between what is bought and what comes free: get
    ShopWord,  // English words of offers the reading does not take: for, each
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

// The length of the first word of the kind the text begins with, as
// beginsWith reads it, or 0.
std::size_t wordAt(Word kind, std::u16string_view text);

// Whether the text begins with the word: Latin letters in either case, and
// a Latin word only where no letter follows it (off, not offer).
bool beginsWith(std::u16string_view text, std::u16string_view word);

// Whether a word that begins a rule stands at the start of the text.
bool beginsRule(std::u16string_view text);

// Whether the text holds something of a rule: a digit, or a word that
// marks one. Looks at each character once and at the few words it may
// begin, so a long text is read in linear time.
bool holdsRule(std::u16string_view text);

// Whether the text holds a word that marks a rule, digits aside.
bool holdsRuleWord(std::u16string_view text);

} // namespace rules
