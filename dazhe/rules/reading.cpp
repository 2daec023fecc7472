// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/reading.h"

#include "numbers/numbertext.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace rules {

namespace {

using numbers::Decimal;
using numbers::Number;

QString shown(const Decimal &value)
{
    return numbers::toText(value).value_or(QStringLiteral("…"));
}

QString shown(const Number &number)
{
    return shown(number.value);
}

// What comes before, then a translated text with its one value in place
// of %1: what arg() does with one value, without its search for every kind
// of marker, and without a string between, for the words every click of a
// plain rate writes.
QString filled(const QString &text, const QString &value, QString before = {})
{
    // These few characters are looked at one by one.
    qsizetype at = -1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%' || text[i + 1] != u'1')
            continue;
        if (at >= 0)
            return before + text.arg(value);
        at = i;
    }
    if (at < 0)
        return before + text.arg(value);
    const qsizetype start = before.size();
    const qsizetype rest = text.size() - at - 2;
    const qsizetype size = start + at + value.size() + rest;
    // Words begun here leave room for the few that most often follow
    // (，合每件83.33元), which are then written without moving these.
    constexpr qsizetype room = 16;
    if (before.isEmpty())
        before.reserve(size + room);
    before.resize(size);
    QChar *to = before.data() + start;
    std::memcpy(to, text.constData(), std::size_t(at) * sizeof(QChar));
    std::memcpy(to + at, value.constData(), std::size_t(value.size()) * sizeof(QChar));
    std::memcpy(to + at + value.size(), text.constData() + at + 2,
                std::size_t(rest) * sizeof(QChar));
    return before;
}

// The words of the first few tiers, and how many there are in all.
QString summed(const QStringList &named, qulonglong count)
{
    QString all = named.join(QCoreApplication::translate("rules", "、"));
    if (count > qulonglong(named.size()))
        all += QCoreApplication::translate("rules", "等%1档").arg(count);
    return all;
}

// So many tiers are named; a long list of them is summed up by its count.
constexpr std::size_t tiersNamed = 3;

template<typename Tier, typename Words>
QString named(const std::vector<Tier> &tiers, Words words)
{
    QStringList named;
    for (std::size_t i = 0; i < tiers.size() && i < tiersNamed; ++i)
        named << words(tiers[i]);
    return summed(named, tiers.size());
}

QString tierWords(const Reduction &tier)
{
    QString words = (tier.forEachWhole ? QCoreApplication::translate("rules", "每满%1元减%2元")
                                       : QCoreApplication::translate("rules", "满%1元减%2元"))
                        .arg(shown(tier.threshold), shown(tier.amountOff));
    if (tier.cap)
        words += QCoreApplication::translate("rules", "，最多减%1元").arg(shown(*tier.cap));
    if (tier.times)
        words += QCoreApplication::translate("rules", "，最多减%1次").arg(*tier.times);
    return words;
}

const Decimal ten(10);

QString rateWords(const Tenths &tenths)
{
    const QString rate = shown(tenths.value);
    if (tenths.percentOff) {
        const QString percent = shown((ten - tenths.value.value) * ten);
        if (tenths.threshold)
            return QCoreApplication::translate("rules", "满%1元减%2%，合%3折")
                .arg(shown(*tenths.threshold), percent, rate);
        return QCoreApplication::translate("rules", "减%1%，合%2折").arg(percent, rate);
    }
    if (tenths.threshold)
        return QCoreApplication::translate("rules", "满%1元打%2折")
            .arg(shown(*tenths.threshold), rate);
    // 85 typed bare is 85 tenths, which 85折 is not: said as what it pays.
    if (tenths.value.value.isNegative() || tenths.value.value > ten)
        return QCoreApplication::translate("rules", "原价的%1%")
            .arg(shown(tenths.value.value * ten));
    return filled(QCoreApplication::translate("rules", "%1折"), rate);
}

QString stepWords(const Step &step, const rules::Items &items)
{
    if (const auto *tenths = std::get_if<Tenths>(&step))
        return rateWords(*tenths);
    if (const auto *choice = std::get_if<Choice>(&step))
        return named(choice->options,
                     [&items](const Step &option) { return stepWords(option, items); });
    if (const auto *tiers = std::get_if<Tiers>(&step)) {
        return named(tiers->tiers, [](const Reduction &tier) { return tierWords(tier); });
    }
    if (const auto *off = std::get_if<AmountOff>(&step)) {
        if (off->per == AmountOff::Per::Item)
            return QCoreApplication::translate("rules", "每件减%1元").arg(shown(off->value));
        if (off->per == AmountOff::Per::ListedItem && items.quantity)
            return QCoreApplication::translate("rules", "每件直降%1元").arg(shown(off->value));
        return QCoreApplication::translate("rules", "减%1元").arg(shown(off->value));
    }
    const auto &offer = std::get<QuantityOffer>(step);
    switch (offer.kind) {
    case QuantityOffer::Kind::EveryNth:
        if (offer.tenths)
            return QCoreApplication::translate("rules", "第%1件%2折")
                .arg(offer.count)
                .arg(shown(*offer.tenths));
        if (offer.price)
            return QCoreApplication::translate("rules", "第%1件%2元")
                .arg(offer.count)
                .arg(shown(*offer.price));
        return {};
    case QuantityOffer::Kind::Free:
        return QCoreApplication::translate("rules", "买%1送%2").arg(offer.count).arg(offer.free);
    case QuantityOffer::Kind::AtLeast:
        if (offer.tenths)
            return QCoreApplication::translate("rules", "满%1件打%2折")
                .arg(offer.count)
                .arg(shown(*offer.tenths));
        return {};
    case QuantityOffer::Kind::Bundle:
        if (offer.price)
            return QCoreApplication::translate("rules", "每%1件%2元")
                .arg(offer.count)
                .arg(shown(*offer.price));
        return {};
    case QuantityOffer::Kind::AtLeastOff:
        if (offer.price)
            return QCoreApplication::translate("rules", "满%1件减%2元")
                .arg(offer.count)
                .arg(shown(*offer.price));
        return {};
    }
    return {};
}

// Rates alone make one rate: 8.5折再9.5折 is 8.075折.
std::optional<Decimal> combinedRate(const rules::Rate &rate)
{
    if (rate.steps.size() < 2)
        return std::nullopt;
    Decimal combined(1);
    for (const Step &step : rate.steps) {
        const auto *tenths = std::get_if<Tenths>(&step);
        if (!tenths || tenths->threshold)
            return std::nullopt;
        combined = combined * tenths->value.value * Decimal(1, -1);
    }
    return combined * Decimal(10);
}

const Decimal cent(1, -2);

// What goods must be added before the steps so that the amount after them
// grows by the shortfall: the shortfall over the rate the steps before
// leave (9折 then 满300减40 at 330 needs 3.34 more), up to the cent.
Decimal inGoods(const Decimal &shortfall, const Decimal &scale)
{
    if (scale == Decimal(1))
        return shortfall;
    const Decimal hundredfold = shortfall * Decimal(100);
    Decimal cents = hundredfold.wholeQuotient(scale);
    if (cents * scale < hundredfold)
        cents = cents + Decimal(1);
    return cents * cent;
}

// What more reaches a threshold: whether anything does, its words where
// they are asked for, and for a threshold of the amount, how much more of
// it.
struct Hint
{
    QString words;
    std::optional<Decimal> need;

    // Whether anything reaches more: a threshold of the amount has its
    // need, worded or not; a count of items its words.
    bool given() const { return need || !words.isEmpty(); }
};

// The nearest threshold not reached of tiers that would take more off:
// another tier (还差49元可减10元), or the next whole of a 每满 rule
// (还差10元可再减15元). Only the nearest is put in words, once it is found,
// and only where worded.
Hint missingTier(const Decimal &amount, const std::optional<Decimal> &after, const Tiers &tiers,
                 const Decimal &scale, bool worded)
{
    const Decimal off = after ? amount - *after : Decimal();
    std::optional<Decimal> need;
    Decimal more;
    bool again = false;
    auto offer = [&](Decimal &&needed, auto &&moreOff, bool anotherWhole) {
        if (!need || needed < *need) {
            need = std::move(needed);
            more = moreOff();
            again = anotherWhole;
        }
    };
    for (const Reduction &tier : tiers.tiers) {
        const Decimal &threshold = tier.threshold.value;
        if (tier.forEachWhole && !threshold.isZero() && !threshold.isNegative()) {
            const Decimal next = amount.wholeQuotient(threshold) + Decimal(1);
            Decimal nextOff = tier.amountOff.value * next;
            if (tier.cap && nextOff > tier.cap->value)
                nextOff = tier.cap->value;
            if ((tier.times && next > Decimal(*tier.times)) || !(nextOff > off))
                continue;
            offer(
                threshold * next - amount, [&] { return nextOff - off; }, next > Decimal(1));
        } else if (amount < threshold && tier.amountOff.value > off) {
            offer(
                threshold - amount, [&] { return tier.amountOff.value; }, false);
        }
    }
    if (!need)
        return {};
    if (!worded)
        return {{}, std::move(need)};
    const QString text = again ? QCoreApplication::translate("rules", "还差%1元可再减%2元")
                               : QCoreApplication::translate("rules", "还差%1元可减%2元");
    return {text.arg(shown(inGoods(*need, scale)), shown(more)), std::move(need)};
}

Hint missing(const Decimal &amount, const std::optional<Decimal> &after, const Step &step,
             const Decimal &scale, const rules::Items &items, const rules::Corner &at,
             bool worded = true);

// Of a choice's options, the nearest one not reached that, once reached,
// leaves the least of them all (满100减50，满200打9折 at 150 names none:
// 9折 on 200 leaves more than 50 off); a count of items first. Only the
// few nearest are tried, each against the whole choice, and only the one
// named is put in words, so that a long choice is described in linear time.
Hint missingOption(const Decimal &amount, const Step &step, const Choice &choice,
                   const Decimal &scale, const rules::Items &items, const rules::Corner &at)
{
    auto missingFrom = [&](const Step &option, bool worded) {
        const std::optional<Decimal> after = std::holds_alternative<Tiers>(option)
                                                 ? rules::afterStep(amount, option, items, at)
                                                 : std::nullopt;
        return missing(amount, after, option, scale, items, at, worded);
    };
    std::vector<std::pair<Hint, const Step *>> hints;
    for (const Step &option : choice.options) {
        Hint hint = missingFrom(option, false);
        if (!hint.given())
            continue;
        if (!hint.need)
            return missingFrom(option, true);
        hints.emplace_back(std::move(hint), &option);
    }
    const auto tried = hints.begin() + std::ptrdiff_t(std::min(hints.size(), tiersNamed));
    std::partial_sort(hints.begin(), tried, hints.end(),
                      [](const auto &a, const auto &b) { return *a.first.need < *b.first.need; });
    for (auto hint = hints.begin(); hint != tried; ++hint) {
        const Decimal reached = amount + *hint->first.need;
        const std::optional<Decimal> mine = rules::afterStep(reached, *hint->second, items, at);
        const std::optional<Decimal> least = rules::afterStep(reached, step, items, at);
        if (mine && least && *mine == *least)
            return missingFrom(*hint->second, true);
    }
    return {};
}

// How much more the amount before a step needs to reach what it does not
// yet: the lowest threshold of a tier that takes more off, a threshold on a
// rate, a count of items, a free item not taken. Where the steps before
// leave a part of each yuan (scale), the amount is counted in goods. After
// is what the step leaves of tiers, nothing where it could not be taken.
// The words of a threshold of the amount are written only where worded; a
// choice's and those of a count of items always are.
Hint missing(const Decimal &amount, const std::optional<Decimal> &after, const Step &step,
             const Decimal &scale, const rules::Items &items, const rules::Corner &at, bool worded)
{
    if (const auto *tiers = std::get_if<Tiers>(&step))
        return missingTier(amount, after, *tiers, scale, worded);
    if (const auto *choice = std::get_if<Choice>(&step))
        return missingOption(amount, step, *choice, scale, items, at);
    if (const auto *tenths = std::get_if<Tenths>(&step)) {
        if (!tenths->threshold || !(amount < tenths->threshold->value))
            return {};
        Decimal need = tenths->threshold->value - amount;
        if (!worded)
            return {{}, std::move(need)};
        return {QCoreApplication::translate("rules", "还差%1元可打%2折")
                    .arg(shown(inGoods(need, scale)), shown(tenths->value)),
                std::move(need)};
    }
    const auto *offer = std::get_if<QuantityOffer>(&step);
    if (!offer || !items.quantity)
        return {};
    const Decimal &quantity = items.quantity->value;
    const Decimal count(offer->count);
    const bool short_ = quantity < count;
    if (offer->kind == QuantityOffer::Kind::AtLeast && offer->tenths && short_)
        return {QCoreApplication::translate("rules", "还差%1件可打%2折")
                    .arg(shown(count - quantity), shown(*offer->tenths)),
                {}};
    if (offer->kind == QuantityOffer::Kind::AtLeastOff && offer->price && short_)
        return {QCoreApplication::translate("rules", "还差%1件可减%2元")
                    .arg(shown(count - quantity), shown(*offer->price)),
                {}};
    if (offer->kind == QuantityOffer::Kind::Free) {
        const Decimal group(offer->count + offer->free);
        const Decimal left = quantity - group * quantity.wholeQuotient(group);
        if (left >= count)
            return {QCoreApplication::translate("rules", "再拿%1件免费").arg(shown(group - left)),
                    {}};
    }
    return {};
}

// What each item comes to, to the cent, halves away from zero.
Decimal perItem(const Decimal &amount, const Decimal &quantity)
{
    const Decimal magnitude = amount.isNegative() ? -amount : amount;
    const Decimal twice = quantity * Decimal(2);
    const Decimal cents = (magnitude * Decimal(200) + quantity).wholeQuotient(twice);
    return amount.isNegative() ? -(cents * cent) : cents * cent;
}

QString joined(const QString &steps, const QStringList &hints)
{
    return hints.isEmpty() ? steps
                           : steps + QCoreApplication::translate("rules", "；")
                                 + hints.join(QCoreApplication::translate("rules", "；"));
}

} // namespace

QString Reading::text() const
{
    return joined(steps, hints);
}

Reading describe(const rules::Rate &rate, const std::vector<Decimal> &worked,
                 const rules::Items &items)
{
    // Built in place: most rates are one step.
    QString words;
    if (!rate.steps.empty()) {
        words = stepWords(rate.steps.front(), items);
        if (rate.steps.size() > 1) {
            const QString then = QCoreApplication::translate("rules", "再");
            for (auto step = rate.steps.begin() + 1; step != rate.steps.end(); ++step)
                words += then + stepWords(*step, items);
        }
    }
    if (const std::optional<Decimal> combined = combinedRate(rate))
        words += QCoreApplication::translate("rules", "，合%1折").arg(shown(*combined));

    const std::vector<const Number *> none;
    const rules::Corner exact(none, 0);
    Decimal scale(1);
    // The rate before a step matters only to the steps that may name a
    // threshold; stacked rates alone are not multiplied out twice.
    std::size_t thresholds = 0;
    for (const Step &step : rate.steps) {
        const auto *tenths = std::get_if<Tenths>(&step);
        thresholds += !std::holds_alternative<AmountOff>(step) && !(tenths && !tenths->threshold);
    }
    QStringList hints;
    for (std::size_t i = 0; i < rate.steps.size() && i < worked.size(); ++i) {
        const Step &step = rate.steps[i];
        const std::optional<Decimal> after =
            i + 1 < worked.size() ? std::optional(worked[i + 1]) : std::nullopt;
        // After a rate of 0 no goods reach a threshold.
        const QString hint = scale > Decimal()
                                 ? missing(worked[i], after, step, scale, items, exact).words
                                 : QString();
        if (!hint.isEmpty())
            hints << hint;
        if (!after)
            break;
        const auto *tenths = std::get_if<Tenths>(&step);
        if (tenths && !tenths->threshold) {
            if (thresholds > 0)
                scale = scale * tenths->value.value * Decimal(1, -1);
        } else if (!std::holds_alternative<AmountOff>(step)) {
            --thresholds;
        }
    }
    const bool allTaken = worked.size() == rate.steps.size() + 1;
    if (allTaken && items.quantity && items.quantity->value > Decimal(1))
        words = filled(QCoreApplication::translate("rules", "，合每件%1元"),
                       shown(perItem(worked.back(), items.quantity->value)), std::move(words));
    if (!rate.notes.isEmpty()) {
        const QStringList notes = rate.notes.mid(0, tiersNamed);
        QString all = notes.join(QCoreApplication::translate("rules", "、"));
        if (rate.notes.size() > notes.size())
            all += QCoreApplication::translate("rules", "等%1条").arg(rate.notes.size());
        words += QCoreApplication::translate("rules", "；未计入：%1").arg(all);
    }
    return {std::move(words), std::move(hints)};
}

} // namespace rules
