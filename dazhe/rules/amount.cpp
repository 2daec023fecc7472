// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/amount.h"

#include <algorithm>

namespace rules {

namespace {

using numbers::Decimal;
using numbers::Number;

// Exactly 0.1, so a rate in tenths is applied by multiplying alone and no rounding comes in: 200
// at 8.5 is 200 × 8.5 × 0.1 = 170.
const Decimal tenth(1, -1);

// What a tier takes off the amount; nothing when the amount does not reach
// it, or its step is 0.
std::optional<Decimal> tierOff(const Decimal &amount, const Reduction &tier, const Corner &at,
                               bool &fault)
{
    // A tier taken once asks reaches() rather than reading the threshold, so a long threshold far
    // from the amount is not noted as reached.
    if (!tier.forEachWhole)
        return at.reaches(amount, tier.threshold) ? std::optional(at(tier.amountOff))
                                                  : std::nullopt;
    const Decimal &threshold = at(tier.threshold);
    // A threshold of 0 has no whole quotient. The flag tells this apart from a tier merely not
    // reached, which returns nothing too.
    if (at.decided(threshold.isZero())) {
        fault = true;
        return std::nullopt;
    }
    // With 40 off for each whole 300, an amount of 650 holds 2 thresholds and loses 80. The limit
    // on times is applied before the cap on money, so both hold where both are given.
    Decimal times = at.decided(amount.wholeQuotient(threshold));
    if (tier.times && at.decided(times > Decimal(*tier.times)))
        times = Decimal(*tier.times);
    Decimal off = at(tier.amountOff) * times;
    if (tier.cap && at.decided(off > at(*tier.cap)))
        off = at(*tier.cap);
    return off;
}

std::optional<Decimal> afterTiers(const Decimal &amount, const Tiers &tiers, const Corner &at)
{
    std::optional<Decimal> best;
    bool fault = false;
    // Tiers are alternatives, not a sum: with 40 off from 300 and 80 off from 500, an amount of
    // 650 loses 80 only. The largest amount off wins whatever the order of the tiers.
    for (const Reduction &tier : tiers.tiers) {
        const std::optional<Decimal> off = tierOff(amount, tier, at, fault);
        if (off && (!best || at.decided(*off > *best)))
            best = off;
    }
    // One tier that cannot be worked out refuses the whole step, even where another gave an amount
    // off.
    if (fault)
        return std::nullopt;
    return best ? amount - *best : amount;
}

std::optional<Decimal> afterOffer(const Decimal &amount, const QuantityOffer &offer,
                                  const Items &items, const Corner &at)
{
    // Every kind of offer needs both boxes, even those that use only the quantity below, so the
    // pointers can be followed from here on.
    if (!items.price || !items.quantity)
        return std::nullopt;
    const Decimal &price = at(*items.price);
    const Decimal &quantity = at(*items.quantity);
    // How many whole groups of items the quantity makes; whether it is the
    // offer's count.
    auto groups = [&](int items) { return at.decided(quantity.wholeQuotient(Decimal(items))); };
    // Both are lambdas so that a kind notes only the decision it makes; worked out up front, the
    // unused one would be noted in the decisions too.
    auto reached = [&] { return at.decided(quantity >= Decimal(offer.count)); };
    switch (offer.kind) {
    // Each whole group has one item at the special price. Five items at 100 with every second at
    // half price make 2 groups: 500 - (100 - 50) × 2 = 400.
    case QuantityOffer::Kind::EveryNth: {
        std::optional<Decimal> each;
        if (offer.tenths)
            each = price * at(*offer.tenths) * tenth;
        else if (offer.price)
            each = at(*offer.price);
        if (!each)
            return std::nullopt;
        return amount - (price - *each) * groups(offer.count);
    }
    // The free items count towards the group. Buying 2 with 1 free at a price of 10, 7 items make
    // 2 groups of 3: 70 - 10 × 1 × 2 = 50.
    case QuantityOffer::Kind::Free:
        return amount - price * Decimal(offer.free) * groups(offer.count + offer.free);
    // Once the count is reached the rate applies to the whole amount, not just to the items
    // counted.
    case QuantityOffer::Kind::AtLeast:
        if (!offer.tenths)
            return std::nullopt;
        return reached() ? amount * at(*offer.tenths) * tenth : amount;
    // Items left over from the bundles keep their full price. Five at 60 with 2 for 99: 300 - (120
    // - 99) × 2 = 258.
    case QuantityOffer::Kind::Bundle:
        if (!offer.price)
            return std::nullopt;
        return amount - (price * Decimal(offer.count) - at(*offer.price)) * groups(offer.count);
    case QuantityOffer::Kind::AtLeastOff:
        if (!offer.price)
            return std::nullopt;
        return reached() ? amount - at(*offer.price) : amount;
    }
    return std::nullopt;
}

std::optional<Decimal> afterAmountOff(const Decimal &amount, const AmountOff &off,
                                      const Items &items, const Corner &at)
{
    // A listed cut is taken per item where the quantity is known and once otherwise, while
    // Per::Item without a quantity cannot be taken.
    const bool eachItem = off.per == AmountOff::Per::Item
                          || (off.per == AmountOff::Per::ListedItem && items.quantity);
    if (!eachItem)
        return amount - at(off.value);
    if (!items.quantity)
        return std::nullopt;
    return amount - at(off.value) * at(*items.quantity);
}

// The option that leaves the least; nothing where one cannot be taken.
std::optional<Decimal> afterChoice(const Decimal &amount, const Choice &choice, const Items &items,
                                   const Corner &at)
{
    // The options are all tried on the same incoming amount, never on what another left.
    std::optional<Decimal> least;
    for (const Step &option : choice.options) {
        const std::optional<Decimal> after = afterStep(amount, option, items, at);
        if (!after)
            return std::nullopt;
        if (!least || at.decided(*after < *least))
            least = after;
    }
    return least;
}

} // namespace

// The reference returned points into the number itself, so it is good only as long as the number
// is.
const Decimal &Corner::operator()(const Number &number) const
{
    const Number *taken = &number;
    // A tied number is looked up under its leader, but the value returned below is still its own:
    // only the choice of end is shared.
    if (m_ties && number.beyond) {
        for (const auto &[tied, leader] : *m_ties) {
            if (tied == &number)
                taken = leader;
        }
    }
    auto note = [taken](std::vector<const Number *> *list) {
        if (list && std::find(list->begin(), list->end(), taken) == list->end())
            list->push_back(taken);
    };
    // The index is the bit: with ends 2 (binary 10) the first number is at its value and the
    // second at its other end. The list must keep its order while ends is in use, and hold no more
    // numbers than an unsigned has bits.
    for (std::size_t i = 0; i < m_shortened.size(); ++i) {
        if (m_shortened[i] == taken) {
            note(m_read);
            return (m_ends >> i) & 1 ? *number.beyond : number.value;
        }
    }
    if (number.beyond)
        note(m_reached);
    return number.value;
}

bool Corner::reaches(const Decimal &amount, const Number &threshold) const
{
    if (!threshold.beyond
        || std::find(m_shortened.begin(), m_shortened.end(), &threshold) != m_shortened.end())
        return decided(amount >= (*this)(threshold));
    // Either end may be the larger, so the amount is compared with both. An amount equal to an end
    // counts as within the range.
    const bool below = amount < threshold.value && amount < *threshold.beyond;
    const bool above = amount > threshold.value && amount > *threshold.beyond;
    if (!below && !above && m_reached
        && std::find(m_reached->begin(), m_reached->end(), &threshold) == m_reached->end())
        m_reached->push_back(&threshold);
    return decided(amount >= threshold.value);
}

namespace {

// A rate that grows from its value to its other end, from 0 up: of a run of
// such stacked rates, the product grows with each, so all move together.
bool tiable(const Number &rate)
{
    return rate.beyond && !rate.value.isNegative() && *rate.beyond > rate.value;
}

} // namespace

// The pointers gathered lead into the rate, so it must outlive them and its steps must stay where
// they are.
void addShortened(const rules::Rate &rate, std::vector<const Number *> &numbers, Ties *ties)
{
    const Number *leader = nullptr;
    for (const rules::Step &step : rate.steps) {
        const auto *tenths = std::get_if<Tenths>(&step);
        // A step other than an unconditional rate ends the run, since the rates around it no
        // longer act through one product. A short unconditional rate is a constant factor and
        // leaves the run open.
        if (!tenths || tenths->threshold) {
            leader = nullptr;
        } else if (ties && tiable(tenths->value)) {
            if (leader) {
                ties->emplace_back(&tenths->value, leader);
                continue;
            }
            leader = &tenths->value;
        }
        // Only long thresholds are looked up, so that many short tiers sort nothing.
        std::vector<const Number *> compared;
        auto compare = [&compared](const Number &threshold) {
            if (threshold.beyond)
                compared.push_back(&threshold);
        };
        forEachStep(step, [&compare](const Step &one) {
            if (const auto *tenths = std::get_if<Tenths>(&one); tenths && tenths->threshold)
                compare(*tenths->threshold);
            if (const auto *tiers = std::get_if<Tiers>(&one)) {
                for (const Reduction &tier : tiers->tiers) {
                    // A threshold counted in wholes is left out here, so it goes into numbers: its
                    // quotient can change with the end taken.
                    if (!tier.forEachWhole)
                        compare(tier.threshold);
                }
            }
        });
        // Sorted by address, as the binary search below needs.
        std::sort(compared.begin(), compared.end());
        forEachNumber(step, [&numbers, &compared](const Number &number) {
            if (number.beyond && !std::binary_search(compared.begin(), compared.end(), &number))
                numbers.push_back(&number);
        });
    }
}

std::optional<Decimal> afterStep(const Decimal &amount, const rules::Step &step, const Items &items,
                                 const Corner &at)
{
    if (const auto *tenths = std::get_if<Tenths>(&step)) {
        // The product first, then the division by 10.
        const bool applies = !tenths->threshold || at.reaches(amount, *tenths->threshold);
        return applies ? amount * at(tenths->value) * tenth : amount;
    }
    if (const auto *tiers = std::get_if<Tiers>(&step))
        return afterTiers(amount, *tiers, at);
    if (const auto *off = std::get_if<AmountOff>(&step))
        return afterAmountOff(amount, *off, items, at);
    if (const auto *choice = std::get_if<Choice>(&step))
        return afterChoice(amount, *choice, items, at);
    return afterOffer(amount, std::get<QuantityOffer>(step), items, at);
}

// The order of steps matters: 100 at a rate of 8 and then 10 off leaves 70, while 10 off first
// leaves 72.
std::optional<Decimal> amountDue(const Decimal &spent, const rules::Rate &rate, const Items &items,
                                 const Corner &at, std::vector<Decimal> *worked)
{
    Decimal amount = spent;
    // Assigning drops what an earlier call left; after success worked holds one entry more than
    // there are steps.
    if (worked)
        worked->assign(1, amount);
    for (const rules::Step &step : rate.steps) {
        std::optional<Decimal> next = afterStep(amount, step, items, at);
        if (!next)
            return std::nullopt;
        amount = std::move(*next);
        if (worked)
            worked->push_back(amount);
    }
    return amount;
}

} // namespace rules
