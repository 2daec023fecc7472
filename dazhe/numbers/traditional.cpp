// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/traditional.h"

#include <string_view>

namespace numbers {

namespace {

// Each Traditional character above its Simplified form. Only characters
// that differ are listed; the words of the rules, the price labels, the
// currencies and the multipliers need no more.
constexpr std::u16string_view traditional =
    u"滿減兩價買後疊頂優贈單領並費劵現貨員會額計約萬幣館選時場紅無門檻鋪舖購個雙條張隻組專塊";
constexpr std::u16string_view simple =
    u"满减两价买后叠顶优赠单领并费券现货员会额计约万币馆选时场红无门槛铺铺购个双条张只组专块";
static_assert(traditional.size() == simple.size());

} // namespace

QChar simplified(QChar c)
{
    // Digits, Latin letters and signs, most of any text, go the short way.
    if (c.unicode() < 0x4e00)
        return c;
    const auto at = traditional.find(c.unicode());
    return at == std::u16string_view::npos ? c : QChar(simple[at]);
}

QString simplified(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (QChar c : text)
        *out++ = simplified(c);
    return folded;
}

} // namespace numbers
