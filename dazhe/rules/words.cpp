// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/words.h"

#include "numbers/numbertext.h"

#include <array>
#include <bitset>
#include <utility>

namespace rules {

namespace {

constexpr bool marks = true;
constexpr bool begins = true;

// Grouped by kind, in the order of the kinds.
constexpr RuleWord table[] = {
    {Word::Joiner, u"后再"},
    {Word::Joiner, u"再叠加"},
    {Word::Joiner, u"叠加"},
    {Word::Joiner, u"叠"},
    {Word::Joiner, u"再"},
    {Word::Joiner, u"+"},
    {Word::Joiner, u"＋"},
    {Word::Joiner, u"并"},

    {Word::EachFull, u"每满", marks, begins},

    {Word::Full, u"满", marks, begins},

    {Word::Reduce, u"减", marks},
    {Word::Dash, u"-"},
    {Word::Dash, u"－"},

    {Word::AmountOff, u"下单立减"},
    {Word::AmountOff, u"领券立减"},
    {Word::AmountOff, u"领券减"},
    {Word::AmountOff, u"立减", false, begins},
    {Word::AmountOff, u"直降", marks, begins},
    {Word::AmountOff, u"立省"},
    {Word::AmountOff, u"优惠券"},
    {Word::AmountOff, u"优惠", false, begins},
    {Word::AmountOff, u"券", false, begins},
    {Word::AmountOff, u"减", marks, begins},
    {Word::AmountOff, u"省"},

    {Word::Coupon, u"优惠券"},
    {Word::Coupon, u"券"},

    {Word::Cap, u"最多减"},
    {Word::Cap, u"最高减"},
    {Word::Cap, u"最多优惠"},
    {Word::Cap, u"最高优惠"},
    {Word::Cap, u"至多减"},
    {Word::Cap, u"最多", marks, begins},
    {Word::Cap, u"最高", marks, begins},
    {Word::Cap, u"封顶", marks, begins},
    {Word::Cap, u"上限", marks},

    {Word::NoTop, u"上不封顶", false, begins},

    {Word::Free, u"免费"},
    {Word::Free, u"免单"},
    {Word::Free, u"白送"},

    {Word::Give, u"送", marks},
    {Word::Give, u"免", marks},
    {Word::Give, u"赠", marks},

    {Word::Unit, u"件", marks},

    {Word::Nth, u"第", marks, begins},

    {Word::Buy, u"买", marks, begins},

    {Word::Da, u"打", marks, begins},

    {Word::Zhe, u"折", marks},

    {Word::Half, u"半价"},

    {Word::Yuan, u"元"},
};

constexpr std::size_t kinds = std::size_t(Word::Yuan) + 1;

constexpr bool grouped()
{
    for (std::size_t i = 1; i < std::size(table); ++i) {
        if (table[i].kind < table[i - 1].kind)
            return false;
    }
    return true;
}
static_assert(grouped(), "the table lists its words by kind, in the order of the kinds");

// Where each kind's words begin in the table, and where the last ends.
constexpr std::array<std::size_t, kinds + 1> starts = [] {
    std::array<std::size_t, kinds + 1> at{};
    std::size_t i = 0;
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        at[kind] = i;
        while (i < std::size(table) && std::size_t(table[i].kind) == kind)
            ++i;
    }
    at[kinds] = i;
    return at;
}();

// The first characters of the words that mark a rule.
const std::bitset<0x10000> &markingFirsts()
{
    static const std::bitset<0x10000> firsts = [] {
        std::bitset<0x10000> set;
        for (const RuleWord &word : table) {
            if (word.marks)
                set.set(word.text.front());
        }
        return set;
    }();
    return firsts;
}

} // namespace

std::span<const RuleWord> words(Word kind)
{
    const auto k = std::size_t(kind);
    return std::span<const RuleWord>(table).subspan(starts[k], starts[k + 1] - starts[k]);
}

bool beginsRule(std::u16string_view text)
{
    for (const RuleWord &word : table) {
        if (word.begins && text.starts_with(word.text))
            return true;
    }
    return false;
}

bool holdsRule(std::u16string_view text)
{
    const std::bitset<0x10000> &firsts = markingFirsts();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (numbers::digitValue(QChar(text[i])) >= 0)
            return true;
        if (!firsts.test(text[i]))
            continue;
        for (const RuleWord &word : table) {
            if (word.marks && text.substr(i).starts_with(word.text))
                return true;
        }
    }
    return false;
}

} // namespace rules
