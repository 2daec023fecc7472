// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/amount.h"

namespace rules {

namespace {

using numbers::Decimal;
using numbers::Number;

const Decimal tenth(1, -1);

// What a tier takes off the amount; nothing when the amount does not reach
// it, or its step is 0.
std::optional<Decimal> tierOff(const Decimal &amount, const Reduction &tier, const Corner &at,
                               bool &fault)
{
    const Decimal &threshold = at(tier.threshold);
    if (!tier.forEachWhole)
        return amount >= threshold ? std::optional(at(tier.amountOff)) : std::nullopt;
    if (threshold.isZero()) {
        fault = true;
        return std::nullopt;
    }
    Decimal off = at(tier.amountOff) * amount.wholeQuotient(threshold);
    if (tier.cap && off > at(*tier.cap))
        off = at(*tier.cap);
    return off;
}

std::optional<Decimal> afterTiers(const Decimal &amount, const Tiers &tiers, const Corner &at)
{
    std::optional<Decimal> best;
    bool fault = false;
    for (const Reduction &tier : tiers.tiers) {
        const std::optional<Decimal> off = tierOff(amount, tier, at, fault);
        if (off && (!best || *off > *best))
            best = off;
    }
    if (fault)
        return std::nullopt;
    return best ? amount - *best : amount;
}

std::optional<Decimal> afterOffer(const Decimal &amount, const QuantityOffer &offer,
                                  const Items &items, const Corner &at)
{
    if (!items.price || !items.quantity)
        return std::nullopt;
    const Decimal &price = at(*items.price);
    const Decimal &quantity = at(*items.quantity);
    switch (offer.kind) {
    case QuantityOffer::Kind::EveryNth: {
        std::optional<Decimal> each;
        if (offer.tenths)
            each = price * at(*offer.tenths) * tenth;
        else if (offer.price)
            each = at(*offer.price);
        if (!each)
            return std::nullopt;
        return amount - (price - *each) * quantity.wholeQuotient(Decimal(offer.count));
    }
    case QuantityOffer::Kind::Free:
        return amount
               - price * Decimal(offer.free)
                     * quantity.wholeQuotient(Decimal(offer.count + offer.free));
    case QuantityOffer::Kind::AtLeast:
        if (!offer.tenths)
            return std::nullopt;
        return quantity >= Decimal(offer.count) ? amount * at(*offer.tenths) * tenth : amount;
    }
    return std::nullopt;
}

} // namespace

const Decimal &Corner::operator()(const Number &number) const
{
    for (std::size_t i = 0; i < m_shortened.size(); ++i) {
        if (m_shortened[i] == &number)
            return (m_ends >> i) & 1 ? *number.beyond : number.value;
    }
    return number.value;
}

void addShortened(const rules::Rate &rate, std::vector<const Number *> &numbers)
{
    for (const rules::Step &step : rate.steps) {
        forEachNumber(step, [&numbers](const Number &number) {
            if (number.beyond)
                numbers.push_back(&number);
        });
    }
}

std::optional<Decimal> afterStep(const Decimal &amount, const rules::Step &step, const Items &items,
                                 const Corner &at)
{
    if (const auto *tenths = std::get_if<Tenths>(&step)) {
        // The product first, then the division by 10.
        const bool applies = !tenths->threshold || amount >= at(*tenths->threshold);
        return applies ? amount * at(tenths->value) * tenth : amount;
    }
    if (const auto *tiers = std::get_if<Tiers>(&step))
        return afterTiers(amount, *tiers, at);
    if (const auto *off = std::get_if<AmountOff>(&step))
        return amount - at(off->value);
    return afterOffer(amount, std::get<QuantityOffer>(step), items, at);
}

std::optional<Decimal> amountDue(const Decimal &spent, const rules::Rate &rate, const Items &items,
                                 const Corner &at)
{
    Decimal amount = spent;
    for (const rules::Step &step : rate.steps) {
        std::optional<Decimal> next = afterStep(amount, step, items, at);
        if (!next)
            return std::nullopt;
        amount = std::move(*next);
    }
    return amount;
}

} // namespace rules
