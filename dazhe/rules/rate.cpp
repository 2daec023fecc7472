// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/rate.h"

#include "numbers/numbertext.h"
#include "numbers/pricetext.h"
#include "numbers/traditional.h"

#include <initializer_list>
#include <string_view>

namespace rules {

namespace {

using numbers::Decimal;
using numbers::Number;
using numbers::Precision;

Number exactly(long long coefficient, std::int64_t exponent)
{
    return Number{Decimal(coefficient, exponent), std::nullopt};
}

// The value of a Chinese digit as shops write rates and counts, or -1.
int chineseDigit(QChar c)
{
    constexpr std::u16string_view digits = u"一二三四五六七八九";
    if (c == u'两')
        return 2;
    const auto at = digits.find(c.unicode());
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at) + 1;
}

using numbers::digitValue;

// The value of the digits from end on, as far as they go or until it
// reaches limit; end moves past the digits read.
int wholeNumberAt(QStringView text, qsizetype &end, int limit)
{
    int value = 0;
    for (; end < text.size() && digitValue(text[end]) >= 0 && value < limit; ++end)
        value = value * 10 + digitValue(text[end]);
    return value;
}

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u'，' || c == u',' || c == u'、' || c == u'；' || c == u';'
           || c == u'/' || c == u'。';
}

// Whether text after a rule holds something of a rule or a number, which
// the reading must not pass over: a digit or a rule's word.
bool looksLikeRule(QStringView text)
{
    constexpr std::u16string_view words[] = {u"满", u"减",   u"折",   u"件",   u"送",   u"免",
                                             u"赠", u"封顶", u"上限", u"最多", u"最高", u"直降",
                                             u"第", u"买",   u"每满", u"打"};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (digitValue(text[i]) >= 0)
            return true;
        for (std::u16string_view word : words) {
            if (text[i].unicode() == word.front()
                && text.sliced(i).startsWith(QStringView(word.data(), qsizetype(word.size()))))
                return true;
        }
    }
    return false;
}

using numbers::quoted;

// Reads the rate box's rules from left to right. Each attempt at a rule
// reads no further than the rule would reach and the few attempts at a
// place are tried once, so a text is read in linear time.
class Reader
{
public:
    Reader(QStringView text, Precision precision) : m_text(text), m_precision(precision) {}

    std::optional<Rate> read(QStringView original);

private:
    QStringView rest() const { return m_text.sliced(m_at); }
    void skipSpace()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    void skipSeparators()
    {
        while (m_at < m_text.size() && isSeparator(m_text[m_at]))
            ++m_at;
    }
    // Compared here rather than with startsWith: a text of many rules asks
    // this most, and most words differ in their first character.
    bool take(std::u16string_view word)
    {
        const auto size = static_cast<qsizetype>(word.size());
        if (m_text.size() - m_at < size)
            return false;
        for (qsizetype i = 0; i < size; ++i) {
            if (m_text[m_at + i].unicode() != word[static_cast<std::size_t>(i)])
                return false;
        }
        m_at += size;
        return true;
    }
    bool takeAny(std::initializer_list<std::u16string_view> words)
    {
        for (std::u16string_view word : words) {
            if (take(word))
                return true;
        }
        return false;
    }

    std::optional<Number> number();
    std::optional<int> count();
    std::optional<Number> rate(bool unitRequired);
    std::optional<Step> step(bool first);
    std::optional<Step> stepAt(bool first);
    std::optional<Step> quantityOffer();
    std::optional<Step> reduction(bool forEachWhole);
    void modifiers(Reduction &reduction);
    bool startsLikeRule();

    QStringView m_text;
    Precision m_precision;
    qsizetype m_at = 0;
    bool m_beyondRange = false;
};

// A number as every box reads it, and a 元 after it.
std::optional<Number> Reader::number()
{
    numbers::Reading reading = numbers::readNumber(rest(), m_precision);
    if (reading.length == 0)
        return std::nullopt;
    m_at += reading.length;
    skipSpace();
    take(u"元");
    if (!reading.number) {
        m_beyondRange = true;
        return Number{};
    }
    return std::move(*reading.number);
}

// A count of items: 2, 两 or 十.
std::optional<int> Reader::count()
{
    skipSpace();
    qsizetype end = m_at;
    int value = wholeNumberAt(m_text, end, 10000);
    if (end == m_at && end < m_text.size()) {
        if (m_text[end] == u'十')
            value = 10;
        else
            value = std::max(chineseDigit(m_text[end]), 0);
        end += value > 0;
    }
    if (value <= 0)
        return std::nullopt;
    m_at = end;
    return value;
}

// A rate in tenths, after an optional 打: 8.5折, 85折 (hundredths), 八五折,
// 半价; without 折 only where a plain number may stand.
std::optional<Number> Reader::rate(bool unitRequired)
{
    const qsizetype start = m_at;
    skipSpace();
    const bool da = take(u"打");
    skipSpace();
    if (take(u"半价"))
        return exactly(5, 0);
    auto unit = [this, unitRequired, da] {
        skipSpace();
        return take(u"折") || !(unitRequired || da);
    };
    if (m_at < m_text.size() && chineseDigit(m_text[m_at]) >= 0) {
        const int tenths = chineseDigit(m_text[m_at++]);
        const int hundredths = m_at < m_text.size() ? chineseDigit(m_text[m_at]) : -1;
        m_at += hundredths >= 0;
        if (unit())
            return exactly(hundredths < 0 ? tenths : tenths * 10 + hundredths,
                           hundredths < 0 ? 0 : -1);
        m_at = start;
        return std::nullopt;
    }
    // 85折: a whole number from 11 to 99 before 折 is that many hundredths.
    qsizetype end = m_at;
    const int value = wholeNumberAt(m_text, end, 100);
    const qsizetype digitsEnd = end;
    while (end < m_text.size() && m_text[end].isSpace())
        ++end;
    if (value >= 11 && value <= 99 && digitsEnd > m_at && end < m_text.size()
        && m_text[end] == u'折') {
        m_at = end + 1;
        return exactly(value, -1);
    }
    if (std::optional<Number> tenths = number(); tenths && unit())
        return tenths;
    m_at = start;
    return std::nullopt;
}

// 第二件半价, 第2件5折, 第二件0元, 买一送一, 买2免1, 2件9折, 满3件7折.
std::optional<Step> Reader::quantityOffer()
{
    const qsizetype start = m_at;
    QuantityOffer offer;
    if (take(u"第")) {
        const std::optional<int> nth = count();
        skipSpace();
        if (nth && take(u"件")) {
            offer.count = *nth;
            skipSpace();
            if (takeAny({u"免费", u"免单", u"白送"}))
                offer.price = exactly(0, 0);
            else if (!(offer.tenths = rate(true)))
                offer.price = number();
            if (offer.tenths || offer.price)
                return offer;
        }
    } else if (take(u"买")) {
        offer.kind = QuantityOffer::Kind::Free;
        const std::optional<int> bought = count();
        skipSpace();
        if (bought && takeAny({u"送", u"免", u"赠"})) {
            if (const std::optional<int> free = count()) {
                offer.count = *bought;
                offer.free = *free;
                return offer;
            }
        }
    } else {
        offer.kind = QuantityOffer::Kind::AtLeast;
        take(u"满");
        const std::optional<int> items = count();
        skipSpace();
        if (items && take(u"件")) {
            offer.count = *items;
            if ((offer.tenths = rate(true)))
                return offer;
        }
    }
    m_at = start;
    return std::nullopt;
}

// What follows 满 or 每满: A减B, A-B, and after 满 also a rate (满1000元8.8折).
std::optional<Step> Reader::reduction(bool forEachWhole)
{
    const std::optional<Number> threshold = number();
    if (!threshold)
        return std::nullopt;
    skipSpace();
    if (!takeAny({u"减", u"-", u"－"})) {
        if (forEachWhole)
            return std::nullopt;
        std::optional<Number> tenths = rate(true);
        if (!tenths)
            return std::nullopt;
        return Tenths{std::move(*tenths), *threshold};
    }
    const std::optional<Number> amountOff = number();
    if (!amountOff)
        return std::nullopt;
    Reduction reduction{*threshold, *amountOff, forEachWhole, std::nullopt};
    modifiers(reduction);
    return Tiers{{std::move(reduction)}};
}

// 上不封顶 and the caps after a reduction.
void Reader::modifiers(Reduction &reduction)
{
    for (;;) {
        const qsizetype start = m_at;
        skipSeparators();
        if (take(u"上不封顶")) {
            reduction.forEachWhole = true;
            continue;
        }
        if (takeAny({u"最多减", u"最高减", u"最多优惠", u"最高优惠", u"至多减", u"最多", u"最高",
                     u"封顶", u"上限"})) {
            if (std::optional<Number> cap = number()) {
                reduction.cap = std::move(cap);
                continue;
            }
        }
        m_at = start;
        return;
    }
}

// One step of the rate; the first may be a plain number. Where none stands
// at the place, the reading stays there.
std::optional<Step> Reader::step(bool first)
{
    const qsizetype start = m_at;
    std::optional<Step> read = stepAt(first);
    if (!read)
        m_at = start;
    return read;
}

std::optional<Step> Reader::stepAt(bool first)
{
    skipSpace();
    if (std::optional<Step> offer = quantityOffer())
        return offer;
    if (take(u"每满"))
        return reduction(true);
    if (take(u"满"))
        return reduction(false);
    if (takeAny({u"下单立减", u"领券立减", u"领券减", u"立减", u"直降", u"立省", u"优惠券", u"优惠",
                 u"券", u"减", u"省"})) {
        if (std::optional<Number> off = number())
            return AmountOff{std::move(*off)};
        return std::nullopt;
    }
    // A bare A-B as deal posts write 满A减B, and 20元券.
    const qsizetype numberStart = m_at;
    if (const std::optional<Number> a = number()) {
        if ((take(u"-") || take(u"－")) && m_at < m_text.size() && digitValue(m_text[m_at]) >= 0) {
            const std::optional<Number> b = number();
            if (b && !b->value.isZero() && !b->value.isNegative() && a->value > b->value) {
                Reduction reduction{*a, *b, false, std::nullopt};
                modifiers(reduction);
                return Tiers{{std::move(reduction)}};
            }
        } else if (takeAny({u"优惠券", u"券"})) {
            return AmountOff{*a};
        }
    }
    m_at = numberStart;
    if (std::optional<Number> tenths = rate(!first))
        return Tenths{std::move(*tenths), std::nullopt};
    return std::nullopt;
}

// Whether the text at the place begins as only a rule does.
bool Reader::startsLikeRule()
{
    const qsizetype start = m_at;
    skipSpace();
    const bool rule = takeAny({u"满", u"每满", u"第", u"买", u"打", u"立减", u"直降", u"减",
                               u"优惠", u"券", u"上不封顶", u"封顶", u"最多", u"最高"});
    m_at = start;
    return rule;
}

std::optional<Rate> Reader::read(QStringView original)
{
    Rate rate;
    auto stop = [&rate, original](qsizetype at) {
        const QStringView part = original.sliced(at).trimmed();
        rate.unread = quoted(part);
        rate.unreadFrom = part.data() - original.data();
        rate.unreadLength = part.size();
    };
    std::optional<Step> first = step(true);
    if (!first) {
        // Not a rule: as a number, 0 when the text begins with none. Words
        // before a rule or a number (限时8折, 领券满300减50) would make that 0
        // a plausible price of nothing, so they are quoted instead.
        if (startsLikeRule() || looksLikeRule(m_text))
            stop(0);
        rate.steps.push_back(Tenths{Number{}, std::nullopt});
        return m_beyondRange ? std::nullopt : std::optional(std::move(rate));
    }
    rate.steps.push_back(std::move(*first));
    while (m_at < m_text.size()) {
        const qsizetype start = m_at;
        skipSeparators();
        const bool joined =
            takeAny({u"后再", u"再叠加", u"叠加", u"叠", u"再", u"+", u"＋", u"并"});
        skipSeparators();
        const qsizetype stepStart = m_at;
        std::optional<Step> next = step(false);
        if (next && joined) {
            rate.steps.push_back(std::move(*next));
            continue;
        }
        // Without a joiner only another tier of 满 rules goes on the rule.
        auto *tiers = std::get_if<Tiers>(&rate.steps.back());
        auto *more = next ? std::get_if<Tiers>(&*next) : nullptr;
        if (tiers && more) {
            for (Reduction &tier : more->tiers)
                tiers->tiers.push_back(std::move(tier));
            continue;
        }
        if (joined || looksLikeRule(m_text.sliced(start)))
            stop(joined ? start : stepStart);
        break;
    }
    return m_beyondRange ? std::nullopt : std::optional(std::move(rate));
}

} // namespace

bool Rate::needsQuantity() const
{
    for (const Step &step : steps) {
        if (std::holds_alternative<QuantityOffer>(step))
            return true;
    }
    return false;
}

std::optional<Rate> toRate(QStringView text, Precision precision)
{
    return Reader(numbers::simplified(text), precision).read(text);
}

} // namespace rules
