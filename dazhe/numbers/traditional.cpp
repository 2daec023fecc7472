// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/traditional.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace numbers {

namespace {

// Each Traditional character above its Simplified form. Only characters
// that differ are listed; the words of the rules, the price labels, the
// currencies, the multipliers, the units of a quantity and the notes beside
// a rule need no more.
constexpr std::u16string_view traditional =
    u"滿減兩價買後疊頂優贈單領並費劵現貨員會額計約萬幣門臺塊個隻條雙張劃線專櫃參動補貼"
    u"國數稅運郵標錢團購搶實應裝對組顆銷館選時場紅無檻鋪舖";
constexpr std::u16string_view simple =
    u"满减两价买后叠顶优赠单领并费券现货员会额计约万币门台块个只条双张划线专柜参动补贴"
    u"国数税运邮标钱团购抢实应装对组颗销馆选时场红无槛铺铺";
static_assert(traditional.size() == simple.size());

// The table's characters are all of the CJK Unified Ideographs.
constexpr char16_t firstFolded = 0x4e00;
constexpr char16_t pastFolded = 0xa000;
static_assert(std::ranges::all_of(traditional,
                                  [](char16_t c) { return c >= firstFolded && c < pastFolded; }));

// The folded form of every character of that block, so that folding a
// character is one look-up however long the table grows: the price boxes
// fold each character of a text several times.
const std::array<char16_t, pastFolded - firstFolded> &folds()
{
    static const std::array<char16_t, pastFolded - firstFolded> table = [] {
        std::array<char16_t, pastFolded - firstFolded> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<char16_t>(firstFolded + i);
        for (std::size_t i = 0; i < traditional.size(); ++i)
            all[traditional[i] - firstFolded] = simple[i];
        return all;
    }();
    return table;
}

} // namespace

QChar simplified(QChar c)
{
    // Digits, Latin letters and signs, most of any text, go the short way.
    const char16_t u = c.unicode();
    if (u < firstFolded || u >= pastFolded)
        return c;
    return QChar(folds()[u - firstFolded]);
}

QString simplified(QStringView text)
{
    // Copied whole, then only the characters of the folded range looked up.
    QString folded = text.toString();
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    const auto &table = folds();
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const char16_t u = out[i];
        if (u >= firstFolded && u < pastFolded)
            out[i] = table[u - firstFolded];
    }
    return folded;
}

bool needsFolding(QStringView text)
{
    const auto &table = folds();
    return std::ranges::any_of(text, [&table](QChar c) {
        const char16_t u = c.unicode();
        return u >= firstFolded && u < pastFolded && table[u - firstFolded] != u;
    });
}

} // namespace numbers
