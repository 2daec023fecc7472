// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/rate.h"

#include "numbers/numbertext.h"
#include "numbers/pricetext.h"
#include "numbers/traditional.h"
#include "rules/words.h"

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

// Whether the character is white space. Qt asks its tables of every
// character past Latin-1, the Chinese of a rule among them; none past the
// ideographic space is one.
bool isSpace(QChar c)
{
    return c.unicode() <= u'\u3000' && c.isSpace();
}

bool isSeparator(QChar c)
{
    return isSpace(c) || c == u'，' || c == u',' || c == u'、' || c == u'；' || c == u';'
           || c == u'/' || c == u'。';
}

std::u16string_view utf16(QStringView text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

// Whether text after a rule holds something of a rule or a number, which
// the reading must not pass over.
bool looksLikeRule(QStringView text)
{
    return holdsRule(utf16(text));
}

using numbers::quoted;

// The rate that pays what a percentage off leaves: 20 % off is 8折.
Number payingAfter(const Number &percentOff)
{
    auto tenths = [](const Decimal &percent) { return (Decimal(100) - percent) * Decimal(1, -1); };
    Number rate{tenths(percentOff.value), std::nullopt, percentOff.dropped};
    if (percentOff.beyond)
        rate.beyond = tenths(*percentOff.beyond);
    return rate;
}

// Whether both ends of a number lie from 0 to the limit.
bool within(const Number &number, long long limit)
{
    auto in = [limit](const Decimal &value) {
        return !value.isNegative() && value <= Decimal(limit);
    };
    return in(number.value) && (!number.beyond || in(*number.beyond));
}

// An amount off as shops print it, with or without a minus: 优惠-20.
Number magnitude(Number number)
{
    if (number.value.isNegative()) {
        number.value = -number.value;
        if (number.beyond)
            number.beyond = -*number.beyond;
    }
    return number;
}

bool closesNote(QChar c)
{
    return c == u'）' || c == u')' || c == u'】' || c == u']';
}

bool isLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A rule of one tier, the tier moved in: a list written in braces would be
// copied, tier by tier of a long line of them.
Tiers oneTier(Reduction &&tier)
{
    Tiers tiers;
    tiers.tiers.push_back(std::move(tier));
    return tiers;
}

// Which rules side by side are tiers of one choice: rules of the amount
// (满300减40, 满500打9折) with each other, rules of the count of items
// (满2件9折, 满2件减20) with each other.
enum class Family { None, Amount, Items };

Family familyOf(const Step &step)
{
    if (std::holds_alternative<Tiers>(step))
        return Family::Amount;
    if (const auto *tenths = std::get_if<Tenths>(&step))
        return tenths->threshold ? Family::Amount : Family::None;
    if (const auto *offer = std::get_if<QuantityOffer>(&step)) {
        const bool tier = offer->kind == QuantityOffer::Kind::AtLeast
                          || offer->kind == QuantityOffer::Kind::AtLeastOff;
        return tier ? Family::Items : Family::None;
    }
    if (const auto *choice = std::get_if<Choice>(&step))
        return familyOf(choice->options.front());
    return Family::None;
}

// Room for the tiers (or a choice's options) a line of them may still
// hold: as many as the rest of the text makes at the length of those read
// so far, and at least as many again, so that a long line is moved once or
// twice as it grows rather than at every doubling.
template<typename Tier>
void makeRoom(std::vector<Tier> &tiers, qsizetype read, qsizetype rest)
{
    if (tiers.size() < tiers.capacity())
        return;
    const auto each = std::max<qsizetype>(read / qsizetype(tiers.size() + 1), 1);
    tiers.reserve(tiers.size() + std::max(tiers.size(), std::size_t(rest / each) + 1));
}

// Takes the next rule into the one before where they are tiers of one
// choice; whether it did. Read is how much of the text the two took, rest
// how much follows them.
bool merge(Step &before, Step &next, qsizetype read, qsizetype rest)
{
    auto *tiers = std::get_if<Tiers>(&before);
    auto *more = std::get_if<Tiers>(&next);
    if (tiers && more) {
        makeRoom(tiers->tiers, read, rest);
        for (Reduction &tier : more->tiers)
            tiers->tiers.push_back(std::move(tier));
        return true;
    }
    const Family family = familyOf(before);
    if (family == Family::None || familyOf(next) != family)
        return false;
    if (!std::holds_alternative<Choice>(before)) {
        // Moved in, not copied out of a braced list: it may be a long line of tiers.
        Choice choice;
        choice.options.push_back(std::move(before));
        before = std::move(choice);
    }
    std::vector<Step> &options = std::get<Choice>(before).options;
    makeRoom(options, read, rest);
    options.push_back(std::move(next));
    return true;
}

// Reads the rate box's rules from left to right. Each attempt at a rule
// reads no further than the rule would reach and the few attempts at a
// place are tried once, so a text is read in linear time.
class Reader
{
public:
    // Where the text read dies with the reading, its numbers keep no view
    // of their dropped digits.
    Reader(QStringView text, Precision precision, bool textOutlives)
        : m_text(text), m_precision(precision), m_textOutlives(textOutlives)
    {}

    std::optional<Rate> read(QStringView original);

private:
    QStringView rest() const { return m_text.sliced(m_at); }
    void skipSpace()
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
    }
    bool skipSeparators()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isSeparator(m_text[m_at]))
            ++m_at;
        return m_at > start;
    }
    bool take(std::u16string_view word)
    {
        if (!beginsWith(utf16(rest()), word))
            return false;
        m_at += static_cast<qsizetype>(word.size());
        return true;
    }
    // The first word of the kind that stands at the place.
    bool take(Word kind)
    {
        const std::size_t length = wordAt(kind, utf16(rest()));
        m_at += static_cast<qsizetype>(length);
        return length > 0;
    }
    // The reading cannot go on from the place: the rate box is refused
    // with the text from there.
    void refuse(qsizetype at)
    {
        if (!m_refused)
            m_refused = at;
    }

    std::optional<Number> number();
    std::optional<Number> chineseAmount();
    std::optional<Number> amount();
    std::optional<int> count();
    std::optional<Number> rate(bool unitRequired);
    std::optional<Step> percentOff(const Number &percent, qsizetype start,
                                   std::optional<Number> threshold = std::nullopt);
    std::optional<Step> step(bool first);
    std::optional<Step> stepAt(bool first);
    std::optional<Step> quantityOffer();
    std::optional<Step> englishOffer();
    std::optional<Step> freeItems(Word give);
    std::optional<Step> reduction(bool forEachWhole);
    std::optional<Step> amountOff(AmountOff::Per per);
    std::optional<Step> perItem();
    Step coupon(const Number &off);
    void modifiers(Reduction &reduction);
    bool note(Rate &rate, QStringView original);
    bool unknownWordAt(qsizetype at) const;
    bool startsLikeRule();

    QStringView m_text;
    Precision m_precision;
    bool m_textOutlives;
    qsizetype m_at = 0;
    bool m_beyondRange = false;
    std::optional<qsizetype> m_refused;
    // What the last number read had about it: a currency before it, 元 after it.
    bool m_currency = false;
    bool m_yuan = false;
    // Whether the last rate read was a number with nothing of a rate about it.
    bool m_plain = false;
    // The last number read, where it began, and whether a currency stood
    // before its digits.
    struct Kept
    {
        qsizetype at = 0;
        numbers::Reading reading;
        bool currency = false;
    };
    std::optional<Kept> m_kept;
};

// A number as every box reads it, and a 元 after it. Words before the
// digits are the rules' own to read, never a price label.
std::optional<Number> Reader::number()
{
    skipSpace();
    m_currency = false;
    m_yuan = false;
    if (m_at >= m_text.size()
        || (m_text[m_at].script() == QChar::Script_Han && !beginsWith(utf16(rest()), u"人民币")))
        return std::nullopt;
    // A step tried as A-B and then as a rate reads its number once.
    if (!m_kept || m_kept->at != m_at) {
        numbers::Reading reading = numbers::readNumber(rest(), m_precision);
        if (reading.number && !m_textOutlives)
            reading.number->dropped = {};
        bool currency = false;
        for (qsizetype i = m_at; i < m_at + reading.length && digitValue(m_text[i]) < 0; ++i) {
            const QChar c = m_text[i];
            if (!c.isSpace() && !QStringView(u"+-＋－−.．。").contains(c))
                currency = true;
        }
        m_kept = Kept{m_at, std::move(reading), currency};
    }
    const numbers::Reading &reading = m_kept->reading;
    if (reading.length == 0)
        return std::nullopt;
    m_currency = m_kept->currency;
    m_at += reading.length;
    skipSpace();
    m_yuan = take(Word::Yuan);
    if (!reading.number) {
        m_beyondRange = true;
        return Number{};
    }
    return *reading.number;
}

// An amount in Chinese numerals as Taiwan's 滿千折百 writes it: 千, 百,
// 三百, 一千二百, 两千五 (2500); a lone digit is no amount.
std::optional<Number> Reader::chineseAmount()
{
    skipSpace();
    const numbers::ChineseNumeral numeral = numbers::readChineseNumeral(rest());
    if (!numeral.counted)
        return std::nullopt;
    m_at += numeral.length;
    skipSpace();
    take(Word::Yuan);
    return exactly(numeral.value, 0);
}

// An amount of a rule, in digits or in Chinese numerals.
std::optional<Number> Reader::amount()
{
    if (std::optional<Number> read = number())
        return read;
    return chineseAmount();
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
// 半价; without 折 only where a plain number may stand. A rate written
// with 折 or 打 beyond 10 or below 0 is no rate shops give (120折).
std::optional<Number> Reader::rate(bool unitRequired)
{
    const qsizetype start = m_at;
    m_plain = false;
    skipSpace();
    const qsizetype rateStart = m_at;
    const bool da = take(Word::Da);
    skipSpace();
    if (take(Word::Half))
        return exactly(5, 0);
    auto unit = [this, unitRequired, da] {
        skipSpace();
        return take(Word::Zhe) || !(unitRequired || da);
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
    while (end < m_text.size() && isSpace(m_text[end]))
        ++end;
    if (value >= 11 && value <= 99 && digitsEnd > m_at && end < m_text.size()
        && m_text[end] == u'折') {
        m_at = end + 1;
        return exactly(value, -1);
    }
    if (std::optional<Number> tenths = number(); tenths && !m_yuan) {
        skipSpace();
        const bool zhe = take(Word::Zhe);
        if (zhe || !(unitRequired || da)) {
            if ((zhe || da) && !within(*tenths, 10)) {
                refuse(rateStart);
                m_at = start;
                return std::nullopt;
            }
            m_plain = !zhe && !da;
            return tenths;
        }
    }
    m_at = start;
    return std::nullopt;
}

// A percentage off (减20%, 20% off) as the rate it leaves, from a
// threshold on where one is given (满300减10%).
std::optional<Step> Reader::percentOff(const Number &percent, qsizetype start,
                                       std::optional<Number> threshold)
{
    if (!within(percent, 100)) {
        refuse(start);
        return std::nullopt;
    }
    return Tenths{payingAfter(percent), std::move(threshold), true};
}

// 第二件半价, 第2杯5折, 第二份0元, 买一送一, 买2免1, 2件9折, 满3件7折, 2件99元,
// 满2件减20, 满3件免1件.
std::optional<Step> Reader::quantityOffer()
{
    const qsizetype start = m_at;
    QuantityOffer offer;
    if (take(Word::Nth)) {
        const std::optional<int> nth = count();
        skipSpace();
        if (nth && take(Word::Unit)) {
            offer.count = *nth;
            skipSpace();
            if (take(Word::Free))
                offer.price = exactly(0, 0);
            else if (!(offer.tenths = rate(true)))
                offer.price = number();
            if (offer.tenths || offer.price)
                return offer;
        }
    } else if (take(Word::Buy)) {
        const qsizetype bought = m_at;
        if (std::optional<Step> free = freeItems(Word::Give))
            return free;
        // 买2件打9折 is 2件9折.
        m_at = bought;
        const std::optional<int> items = count();
        skipSpace();
        if (items && take(Word::Unit) && (offer.tenths = rate(true))) {
            offer.kind = QuantityOffer::Kind::AtLeast;
            offer.count = *items;
            return offer;
        }
    } else if (std::optional<Step> english = englishOffer()) {
        return english;
    } else {
        const bool full = take(Word::Full);
        const std::optional<int> items = count();
        skipSpace();
        if (items && take(Word::Unit)) {
            offer.count = *items;
            skipSpace();
            const qsizetype given = m_at;
            if (full && (take(Word::Reduce) || take(Word::Dash))) {
                if ((offer.price = number())) {
                    offer.kind = QuantityOffer::Kind::AtLeastOff;
                    offer.price = magnitude(*offer.price);
                    return offer;
                }
            } else if (full && take(Word::Give)) {
                // 满3件免1件: one of the three is free; 满3件送1件: one more.
                const bool ofThem = m_text[m_at - 1] == u'免';
                const std::optional<int> free = count();
                skipSpace();
                if (free && take(Word::Unit) && (!ofThem || *free < *items)) {
                    offer.kind = QuantityOffer::Kind::Free;
                    offer.count = ofThem ? *items - *free : *items;
                    offer.free = *free;
                    return offer;
                }
            } else if ((offer.tenths = rate(true))) {
                offer.kind = QuantityOffer::Kind::AtLeast;
                return offer;
            } else if (!full && (offer.price = number()) && (m_yuan || m_currency)) {
                offer.kind = QuantityOffer::Kind::Bundle;
                return offer;
            }
            m_at = given;
        }
    }
    m_at = start;
    return std::nullopt;
}

// What is bought, then what comes free, after 买 or buy: 一送一, 2免1,
// 2 get 1 free.
std::optional<Step> Reader::freeItems(Word give)
{
    const std::optional<int> bought = count();
    skipSpace();
    if (bought && take(give)) {
        if (const std::optional<int> free = count()) {
            skipSpace();
            take(Word::FreeWord);
            QuantityOffer offer;
            offer.kind = QuantityOffer::Kind::Free;
            offer.count = *bought;
            offer.free = *free;
            return offer;
        }
    }
    return std::nullopt;
}

// As Hong Kong and Macau shops write offers in English: 2nd item half
// price, 2nd item 50% off, 2nd item free, buy 2 get 1 free.
std::optional<Step> Reader::englishOffer()
{
    const qsizetype start = m_at;
    QuantityOffer offer;
    if (take(Word::BuyWord)) {
        if (std::optional<Step> free = freeItems(Word::GetWord))
            return free;
    } else if (const std::optional<int> nth = count(); nth && take(Word::Ordinal)) {
        offer.count = *nth;
        skipSpace();
        take(Word::ItemWord);
        skipSpace();
        const qsizetype percentStart = m_at;
        if (take(Word::HalfWord)) {
            offer.tenths = exactly(5, 0);
            return offer;
        }
        if (take(Word::FreeWord)) {
            offer.price = exactly(0, 0);
            return offer;
        }
        if (std::optional<Number> percent = number(); percent && take(Word::Percent)) {
            skipSpace();
            if (take(Word::Off) && within(*percent, 100)) {
                offer.tenths = payingAfter(*percent);
                return offer;
            }
            refuse(percentStart);
        }
    }
    m_at = start;
    return std::nullopt;
}

// What follows 满 or 每满: A减B, A-B, A立减B, A折B, and after 满 also a
// rate (满1000元8.8折, 满800享9折) or a percentage off (满300减10%).
std::optional<Step> Reader::reduction(bool forEachWhole)
{
    std::optional<Number> threshold = amount();
    if (!threshold)
        return std::nullopt;
    skipSpace();
    if (!take(Word::Reduce) && !take(Word::Dash)) {
        if (forEachWhole)
            return std::nullopt;
        take(Word::Enjoy);
        std::optional<Number> tenths = rate(true);
        if (!tenths)
            return std::nullopt;
        return Tenths{std::move(*tenths), *threshold};
    }
    skipSpace();
    const qsizetype offStart = m_at;
    std::optional<Number> amountOff = amount();
    if (!amountOff)
        return std::nullopt;
    if (take(Word::Percent)) {
        if (forEachWhole) {
            refuse(offStart);
            return std::nullopt;
        }
        return percentOff(*amountOff, offStart, *threshold);
    }
    Reduction reduction{std::move(*threshold), std::move(*amountOff), forEachWhole, std::nullopt,
                        std::nullopt};
    modifiers(reduction);
    return oneTier(std::move(reduction));
}

// 上不封顶 and the caps after a reduction, in brackets too: （最高减200）,
// 最多减3次.
void Reader::modifiers(Reduction &reduction)
{
    for (;;) {
        const qsizetype start = m_at;
        skipSeparators();
        const bool open = take(Word::Open);
        skipSpace();
        bool read = false;
        if (take(Word::NoTop)) {
            reduction.forEachWhole = true;
            read = true;
        } else if (take(Word::Cap)) {
            const qsizetype capStart = m_at;
            const std::optional<int> times = count();
            skipSpace();
            if (times && take(Word::Times)) {
                reduction.times = *times;
                reduction.forEachWhole = true;
                read = true;
            } else {
                m_at = capStart;
                if (std::optional<Number> cap = number()) {
                    reduction.cap = std::move(cap);
                    read = true;
                }
            }
        }
        if (read && open) {
            skipSpace();
            read = take(Word::Close);
        }
        if (!read) {
            m_at = start;
            return;
        }
    }
}

// An amount off after its word (立减50, 优惠-20, 折價50), a percentage off
// (减20%, 优惠20%), or a rate after it (优惠8.5折).
std::optional<Step> Reader::amountOff(AmountOff::Per per)
{
    skipSpace();
    const qsizetype start = m_at;
    // 优惠8.5折 is a rate all the same.
    if (std::optional<Number> tenths = rate(true))
        return Tenths{std::move(*tenths), std::nullopt};
    std::optional<Number> off = number();
    if (!off)
        return std::nullopt;
    if (take(Word::Percent))
        return percentOff(magnitude(*off), start);
    return AmountOff{magnitude(*off), per};
}

// 每件减10元: so much off each item.
std::optional<Step> Reader::perItem()
{
    const qsizetype start = m_at;
    if (take(Word::Each) && take(Word::Unit)
        && (take(Word::Reduce) || take(Word::AmountOff) || take(Word::ListedCut))) {
        if (std::optional<Number> off = number())
            return AmountOff{magnitude(*off), AmountOff::Per::Item};
    }
    m_at = start;
    return std::nullopt;
}

// A coupon after its amount (20元券, 3元红包), with the amount it needs
// (20元券满300可用 is 满300减20).
Step Reader::coupon(const Number &off)
{
    const qsizetype start = m_at;
    skipSeparators();
    const bool open = take(Word::Open);
    if (take(Word::Full)) {
        if (std::optional<Number> threshold = amount();
            threshold && take(Word::Usable) && (!open || take(Word::Close)))
            return oneTier(Reduction{*threshold, off, false, std::nullopt, std::nullopt});
    }
    m_at = start;
    return AmountOff{off};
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
    // Member and scope words before a rule, as price labels before a price,
    // and what they enjoy: 88VIP再享95折.
    bool readPast = false;
    while (take(Word::ReadPast)) {
        readPast = true;
        skipSpace();
    }
    if (readPast && take(Word::Enjoy))
        skipSpace();
    if (std::optional<Step> offer = quantityOffer())
        return offer;
    if (take(Word::EachFull))
        return reduction(true);
    if (take(Word::Full))
        return reduction(false);
    if (std::optional<Step> each = perItem())
        return each;
    if (take(Word::ListedCut))
        return amountOff(AmountOff::Per::ListedItem);
    if (take(Word::AmountOff))
        return amountOff(AmountOff::Per::Whole);
    // A bare A-B as deal posts write 满A减B, a percentage off (-20%,
    // 8% off; a bare 8% says not which), and amounts written first: 20元券,
    // 3元红包, 20元, $50 off.
    skipSpace();
    const qsizetype numberStart = m_at;
    if (const std::optional<Number> a = number()) {
        const bool money = m_currency || m_yuan;
        if (take(Word::Percent)) {
            skipSpace();
            const bool off = take(Word::Off);
            if (off != a->value.isNegative())
                return percentOff(magnitude(*a), numberStart);
            refuse(numberStart);
            return std::nullopt;
        }
        if (take(Word::Dash) && m_at < m_text.size() && digitValue(m_text[m_at]) >= 0) {
            const std::optional<Number> b = number();
            if (b && !b->value.isZero() && !b->value.isNegative() && a->value > b->value) {
                Reduction reduction{*a, *b, false, std::nullopt, std::nullopt};
                modifiers(reduction);
                return oneTier(std::move(reduction));
            }
        } else if (take(Word::Coupon)) {
            return coupon(magnitude(*a));
        } else {
            skipSpace();
            // ¥8.5折 is a rate all the same.
            const qsizetype after = m_at;
            const bool rate = !m_yuan && take(Word::Zhe);
            m_at = after;
            if (take(Word::Off) || (money && !rate))
                return AmountOff{magnitude(*a)};
        }
    }
    m_at = numberStart;
    if (std::optional<Number> tenths = rate(!first))
        return Tenths{std::move(*tenths), std::nullopt};
    return std::nullopt;
}

// A note beside the rules that does not change the money: text in
// brackets with no word of a rule in it (（每人限1次）, （11.11当天）), or
// 限购2件.
bool Reader::note(Rate &rate, QStringView original)
{
    const qsizetype start = m_at;
    if (take(Word::Open)) {
        while (m_at < m_text.size() && !closesNote(m_text[m_at]))
            ++m_at;
        if (m_at < m_text.size()
            && !holdsRuleWord(utf16(m_text.sliced(start + 1, m_at - start - 1)))) {
            ++m_at;
            rate.notes << original.sliced(start, m_at - start).toString();
            return true;
        }
    } else if (take(Word::Limit) && count()) {
        skipSpace();
        if (!take(Word::Unit))
            take(Word::Times);
        rate.notes << original.sliced(start, m_at - start).toString();
        return true;
    }
    m_at = start;
    return false;
}

// Whether an unknown word follows a plain number at the place: Chinese
// (95着, a slip for 95折) or an English word of offers (2 for).
bool Reader::unknownWordAt(qsizetype at) const
{
    while (at < m_text.size() && isSpace(m_text[at]))
        ++at;
    if (at == m_text.size())
        return false;
    const QChar c = m_text[at];
    if (c.script() == QChar::Script_Han)
        return true;
    if (!isLatinLetter(c))
        return false;
    const std::u16string_view after = utf16(m_text.sliced(at));
    return wordAt(Word::ShopWord, after) > 0 || wordAt(Word::Ordinal, after) > 0;
}

// Whether the text at the place begins as only a rule does.
bool Reader::startsLikeRule()
{
    const qsizetype start = m_at;
    skipSpace();
    const bool rule = beginsRule(utf16(rest()));
    m_at = start;
    return rule;
}

std::optional<Rate> Reader::read(QStringView original)
{
    Rate rate;
    auto stop = [this](qsizetype at) { refuse(at); };
    // Notes may come first too: （11.11当天）8折.
    skipSpace();
    while (note(rate, original))
        skipSpace();
    const qsizetype firstStart = m_at;
    std::optional<Step> first = step(true);
    if (!first) {
        // Not a rule: as a number, 0 when the text begins with none. Words
        // before a rule or a number (特价8折, 满减) would make that 0 a
        // plausible price of nothing, so they are quoted instead.
        if (startsLikeRule() || looksLikeRule(m_text.sliced(firstStart)))
            stop(firstStart);
        rate.steps.push_back(Tenths{Number{}, std::nullopt});
    }
    const bool plain = first && m_plain && std::holds_alternative<Tenths>(*first);
    if (first)
        rate.steps.push_back(std::move(*first));
    // Where the last step began.
    qsizetype lastFrom = firstStart;
    while (m_at < m_text.size() && !m_refused) {
        const qsizetype start = m_at;
        // A number's reading takes the spaces after it.
        const bool apart = (m_at > 0 && isSpace(m_text[m_at - 1])) | skipSeparators();
        if (note(rate, original))
            continue;
        const bool joined = take(Word::Joiner);
        skipSeparators();
        const qsizetype stepStart = m_at;
        std::optional<Step> next = step(false);
        if (next
            && (joined
                || !merge(rate.steps.back(), *next, m_at - lastFrom, m_text.size() - m_at))) {
            // Rules side by side are steps as if joined by 再; a plain
            // number is no rule (8 5折).
            if (joined || (apart && !plain)) {
                if (rate.steps.size() == mostSteps) {
                    stop(joined ? start : stepStart);
                    break;
                }
                rate.steps.push_back(std::move(*next));
                lastFrom = stepStart;
                continue;
            }
        } else if (next) {
            continue;
        }
        if (plain && rate.steps.size() == 1 && unknownWordAt(start))
            stop(firstStart);
        else if (joined || looksLikeRule(m_text.sliced(start)))
            stop(joined ? start : stepStart);
        break;
    }
    if (m_refused) {
        const QStringView part = original.sliced(*m_refused).trimmed();
        rate.unread = quoted(part);
        rate.unreadFrom = part.data() - original.data();
        rate.unreadLength = part.size();
    }
    return m_beyondRange ? std::nullopt : std::optional(std::move(rate));
}

} // namespace

bool Rate::needsQuantity() const
{
    for (const Step &step : steps) {
        bool needs = false;
        forEachStep(step, [&needs](const Step &one) {
            const auto *off = std::get_if<AmountOff>(&one);
            needs = needs || std::holds_alternative<QuantityOffer>(one)
                    || (off && off->per == AmountOff::Per::Item);
        });
        if (needs)
            return true;
    }
    return false;
}

namespace {

std::optional<Rate> readRate(QStringView text, QStringView folded, Precision precision,
                             bool foldedOutlives)
{
    // A plain number, the most typed rate, is a rate in tenths as it stands.
    if (std::optional<Decimal> plain = numbers::plainValue(folded)) {
        Tenths tenths;
        tenths.value.value = std::move(*plain);
        std::optional<Rate> rate(std::in_place);
        rate->steps.push_back(std::move(tenths));
        return rate;
    }
    return Reader(folded, precision, foldedOutlives).read(text);
}

} // namespace

std::optional<Rate> toRate(QStringView text, Precision precision)
{
    return readRate(text, numbers::simplified(text), precision, false);
}

std::optional<Rate> toRate(QStringView text, QStringView folded, Precision precision)
{
    return readRate(text, folded, precision, true);
}

} // namespace rules
