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

// Keeps the words of shop offers in one constant table and finds which of them a text begins with
// or holds. The rows are sorted by kind, and two indexes are worked out from them at compile time:
// where each kind's run starts, and which kinds a first character may belong to. wordAt gives up
// early by the second and otherwise scans one run, which words cuts out by the first. beginsRule,
// holdsRule and holdsRuleWord go by the rows' flags instead, whatever the kind.
constexpr bool marks = true;
constexpr bool begins = true;

// Grouped by kind, in the order of the kinds.
constexpr RuleWord table[] = {
    {Word::ReadPast, u"88vip", false, begins},
    {Word::ReadPast, u"plus会员", false, begins},
    {Word::ReadPast, u"vip会员", false, begins},
    {Word::ReadPast, u"vip", false, begins},
    {Word::ReadPast, u"会员专享价", false, begins},
    {Word::ReadPast, u"会员专享", false, begins},
    {Word::ReadPast, u"会员价", false, begins},
    {Word::ReadPast, u"会员", false, begins},
    {Word::ReadPast, u"限时特惠", false, begins},
    {Word::ReadPast, u"限时", false, begins},
    {Word::ReadPast, u"特惠", false, begins},
    {Word::ReadPast, u"全场", false, begins},
    {Word::ReadPast, u"全馆", false, begins},
    {Word::ReadPast, u"全单", false, begins},
    {Word::ReadPast, u"跨店", false, begins},
    {Word::ReadPast, u"任选", false, begins},
    {Word::ReadPast, u"领券", false, begins},
    {Word::ReadPast, u"店铺", false, begins},
    {Word::ReadPast, u"新人专享", false, begins},
    {Word::ReadPast, u"新人", false, begins},
    {Word::ReadPast, u"专享", false, begins},
    {Word::ReadPast, u"官方", false, begins},
    {Word::ReadPast, u"秒杀", false, begins},
    {Word::ReadPast, u"百亿补贴", false, begins},
    {Word::ReadPast, u"任意", false, begins},
    {Word::ReadPast, u"折扣", false, begins},
    {Word::ReadPast, u"低至", false, begins},

    {Word::Joiner, u"后再"},
    {Word::Joiner, u"再叠加"},
    {Word::Joiner, u"叠加"},
    {Word::Joiner, u"叠"},
    {Word::Joiner, u"再"},
    {Word::Joiner, u"+"},
    {Word::Joiner, u"＋"},
    {Word::Joiner, u"并"},

    {Word::EachFull, u"每满", marks, begins},

    {Word::Full, u"买满", marks, begins},
    {Word::Full, u"购满", marks, begins},
    {Word::Full, u"满额", marks, begins},
    {Word::Full, u"满", marks, begins},

    {Word::Reduce, u"立减"},
    {Word::Reduce, u"可减"},
    {Word::Reduce, u"可省"},
    {Word::Reduce, u"减"},
    {Word::Reduce, u"省"},
    {Word::Reduce, u"折"},

    {Word::Dash, u"-"},
    {Word::Dash, u"－"},

    {Word::Enjoy, u"再享"},
    {Word::Enjoy, u"可享"},
    {Word::Enjoy, u"享受"},
    {Word::Enjoy, u"即享"},
    {Word::Enjoy, u"享"},

    {Word::AmountOff, u"下单立减"},
    {Word::AmountOff, u"立减"},
    {Word::AmountOff, u"立省"},
    {Word::AmountOff, u"优惠券"},
    {Word::AmountOff, u"优惠"},
    {Word::AmountOff, u"券"},
    {Word::AmountOff, u"减"},
    {Word::AmountOff, u"省"},
    {Word::AmountOff, u"折价"},
    {Word::AmountOff, u"现折"},
    {Word::AmountOff, u"折抵"},

    {Word::ListedCut, u"直降", marks, begins},

    {Word::Coupon, u"无门槛红包"},
    {Word::Coupon, u"无门槛券"},
    {Word::Coupon, u"店铺优惠券"},
    {Word::Coupon, u"店铺券"},
    {Word::Coupon, u"平台券"},
    {Word::Coupon, u"优惠券"},
    {Word::Coupon, u"代金券"},
    {Word::Coupon, u"红包"},
    {Word::Coupon, u"券"},

    {Word::Usable, u"可使用"},
    {Word::Usable, u"可用"},
    {Word::Usable, u"使用"},

    {Word::Off, u"off"},

    {Word::Percent, u"%", marks},
    {Word::Percent, u"％", marks},

    {Word::Cap, u"最多可减"},
    {Word::Cap, u"最高可减"},
    {Word::Cap, u"最多减"},
    {Word::Cap, u"最高减"},
    {Word::Cap, u"最多优惠"},
    {Word::Cap, u"最高优惠"},
    {Word::Cap, u"至多减"},
    {Word::Cap, u"最多", marks, begins},
    {Word::Cap, u"最高", marks, begins},
    {Word::Cap, u"封顶", marks, begins},
    {Word::Cap, u"上限", marks},

    {Word::Times, u"次"},

    {Word::NoTop, u"上不封顶", false, begins},
    {Word::NoTop, u"不封顶", false, begins},

    {Word::Free, u"免费"},
    {Word::Free, u"免单"},
    {Word::Free, u"白送"},

    {Word::Give, u"送", marks},
    {Word::Give, u"免", marks},
    {Word::Give, u"赠", marks},

    {Word::Unit, u"件", marks},
    {Word::Unit, u"杯"},
    {Word::Unit, u"份"},
    {Word::Unit, u"个"},
    {Word::Unit, u"瓶"},
    {Word::Unit, u"支"},
    {Word::Unit, u"盒"},
    {Word::Unit, u"双"},
    {Word::Unit, u"条"},
    {Word::Unit, u"套"},
    {Word::Unit, u"袋"},
    {Word::Unit, u"包"},
    {Word::Unit, u"箱"},
    {Word::Unit, u"只"},
    {Word::Unit, u"张"},
    {Word::Unit, u"本"},
    {Word::Unit, u"罐"},
    {Word::Unit, u"片"},
    {Word::Unit, u"桶"},
    {Word::Unit, u"组"},
    {Word::Unit, u"台"},

    {Word::Each, u"每"},

    {Word::Nth, u"第", marks, begins},

    {Word::Buy, u"买", marks, begins},

    {Word::Da, u"打", marks, begins},

    {Word::Zhe, u"折", marks},

    {Word::Half, u"半价"},

    {Word::Yuan, u"元"},
    {Word::Yuan, u"块"},

    {Word::Limit, u"每人限购"},
    {Word::Limit, u"限购"},
    {Word::Limit, u"每人限"},

    {Word::Open, u"（"},
    {Word::Open, u"("},
    {Word::Open, u"【"},
    {Word::Open, u"["},

    {Word::Close, u"）"},
    {Word::Close, u")"},
    {Word::Close, u"】"},
    {Word::Close, u"]"},

    {Word::Ordinal, u"st"},
    {Word::Ordinal, u"nd"},
    {Word::Ordinal, u"rd"},
    {Word::Ordinal, u"th"},

    {Word::ItemWord, u"items"},
    {Word::ItemWord, u"item"},
    {Word::ItemWord, u"pcs"},
    {Word::ItemWord, u"pc"},

    {Word::HalfWord, u"half price"},
    {Word::HalfWord, u"half-price"},

    {Word::FreeWord, u"free"},

    {Word::BuyWord, u"buy", false, begins},

    {Word::GetWord, u"get"},

    {Word::ShopWord, u"off"},
    {Word::ShopWord, u"for"},
    {Word::ShopWord, u"each"},
    {Word::ShopWord, u"price"},
    {Word::ShopWord, u"save"},
    {Word::ShopWord, u"free"},
    {Word::ShopWord, u"get"},
    {Word::ShopWord, u"item"},
    {Word::ShopWord, u"items"},
    {Word::ShopWord, u"pcs"},
};

// ShopWord has to stay the last kind of the enum: the arrays below are sized by this count, and
// words would index past them for a kind added after it.
constexpr std::size_t kinds = std::size_t(Word::ShopWord) + 1;

// A row out of place would be lost to words, which takes each kind as one unbroken run. The order
// within a kind is not checked here: a Chinese word has to come before any shorter one that begins
// it, as 优惠券 before 优惠, or wordAt would stop at the shorter.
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
    // The index i only moves forward, so this is one pass: the 27 words of ReadPast put Joiner at
    // 27, and its 8 words put EachFull at 35. A kind without words would share its start with the
    // next and so get an empty run.
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        at[kind] = i;
        while (i < std::size(table) && std::size_t(table[i].kind) == kind)
            ++i;
    }
    at[kinds] = i;
    return at;
}();

// The kinds that have a word whose first character ends in the byte: no
// word of the other kinds begins with a character that ends in it, which
// tells most places of a text from most kinds at once.
static_assert(kinds <= 64);
constexpr std::array<std::uint64_t, 256> kindsByFirst = [] {
    std::array<std::uint64_t, 256> by{};
    // Bit n stands for the kind numbered n, hence the limit of 64. 折, U+6298, sets its kinds in
    // entry 0x98, shared with any other character that ends in 98. Such a clash costs wordAt a
    // needless scan, not a wrong answer.
    for (const RuleWord &word : table)
        by[word.text.front() & 0xff] |= std::uint64_t(1) << std::size_t(word.kind);
    return by;
}();

// The first characters of the words that mark a rule.
const std::bitset<0x10000> &markingFirsts()
{
    // Built at the first call and only read afterwards. With a bit for each 16-bit value, no two
    // characters share one, unlike in the byte index.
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

std::size_t wordAt(Word kind, std::u16string_view text)
{
    if (text.empty())
        return 0;
    char16_t first = text.front();
    if (first >= u'A' && first <= u'Z')
        first = char16_t(first - u'A' + u'a');
    // A clear bit proves that no word of the kind fits. A set bit proves nothing, so the words
    // themselves are still compared.
    if (((kindsByFirst[first & 0xff] >> std::size_t(kind)) & 1) == 0)
        return 0;
    for (const RuleWord &word : words(kind)) {
        // The first fit is returned, so the order of the rows decides: 优惠券 read as AmountOff gives
        // 3, not the 2 of 优惠.
        if (word.text.front() == first && beginsWith(text, word.text))
            return word.text.size();
    }
    return 0;
}

bool beginsWith(std::u16string_view text, std::u16string_view word)
{
    if (text.size() < word.size())
        return false;
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(text[i]) != word[i])
            return false;
    }
    // A word that ends in a Latin letter must not run on into another: off fits OFF20 but not
    // offer. One that ends in a Chinese character, such as plus会员, takes anything after it. The
    // word must not be empty, as its last character is read here.
    return !(letter(word.back()) && text.size() > word.size() && letter(text[word.size()]));
}

bool beginsRule(std::u16string_view text)
{
    // 满300减40 begins a rule by its 满, but 300减40 does not, since no row with the flag fits a 3 and
    // 减 does not carry it.
    for (const RuleWord &word : table) {
        if (word.begins && beginsWith(text, word.text))
            return true;
    }
    return false;
}

namespace {

// The search shared by holdsRule and holdsRuleWord, which differ only in whether a digit settles
// it: 8.5 alone holds a rule but no rule word, while 8.5折 holds both.
bool holds(std::u16string_view text, bool digits)
{
    const std::bitset<0x10000> &firsts = markingFirsts();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (digits && numbers::digitValue(QChar(text[i])) >= 0)
            return true;
        if (!firsts.test(text[i]))
            continue;
        // The first character alone is not enough: 最 is in the set, but 最大 fits neither 最多 nor 最高,
        // and the search goes on. Comparing exactly will do because no marking word has a Latin
        // letter, whose capitals would need beginsWith.
        for (const RuleWord &word : table) {
            if (word.marks && text.substr(i).starts_with(word.text))
                return true;
        }
    }
    return false;
}

} // namespace

bool holdsRule(std::u16string_view text)
{
    return holds(text, true);
}

bool holdsRuleWord(std::u16string_view text)
{
    return holds(text, false);
}

} // namespace rules
