// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/reading.h"

#include "numbers/numbertext.h"

#include <QCoreApplication>
#include <QStringList>

// Every text names its context in the call, so that lupdate files it where
// the program looks it up, whatever the code around the call.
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

// So many tiers are named; a long list of them is summed up by its count.
constexpr std::size_t tiersNamed = 3;

QString tierWords(const Reduction &tier)
{
    QString words = (tier.forEachWhole ? QCoreApplication::translate("rules", "每满%1元减%2元")
                                       : QCoreApplication::translate("rules", "满%1元减%2元"))
                        .arg(shown(tier.threshold), shown(tier.amountOff));
    if (tier.cap)
        words += QCoreApplication::translate("rules", "，最多减%1元").arg(shown(*tier.cap));
    return words;
}

QString stepWords(const Step &step)
{
    if (const auto *tenths = std::get_if<Tenths>(&step)) {
        if (tenths->threshold)
            return QCoreApplication::translate("rules", "满%1元打%2折")
                .arg(shown(*tenths->threshold), shown(tenths->value));
        return QCoreApplication::translate("rules", "%1折").arg(shown(tenths->value));
    }
    if (const auto *tiers = std::get_if<Tiers>(&step)) {
        QStringList words;
        for (std::size_t i = 0; i < tiers->tiers.size() && i < tiersNamed; ++i)
            words << tierWords(tiers->tiers[i]);
        QString all = words.join(QCoreApplication::translate("rules", "、"));
        if (tiers->tiers.size() > tiersNamed)
            all += QCoreApplication::translate("rules", "等%1档")
                       .arg(static_cast<qulonglong>(tiers->tiers.size()));
        return all;
    }
    if (const auto *off = std::get_if<AmountOff>(&step))
        return QCoreApplication::translate("rules", "减%1元").arg(shown(off->value));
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

// How much more the amount before a step needs to reach what it does not
// yet: the lowest threshold of a tier that takes more off, a threshold on a
// rate, a count of items.
QString missing(const Decimal &amount, const Step &step, const rules::Items &items,
                const rules::Corner &at)
{
    if (const auto *tiers = std::get_if<Tiers>(&step)) {
        const std::optional<Decimal> after = rules::afterStep(amount, step, items, at);
        const Decimal off = after ? amount - *after : Decimal();
        const Reduction *next = nullptr;
        for (const Reduction &tier : tiers->tiers) {
            if (amount < tier.threshold.value && tier.amountOff.value > off
                && (!next || tier.threshold.value < next->threshold.value))
                next = &tier;
        }
        if (next)
            return QCoreApplication::translate("rules", "还差%1元可减%2元")
                .arg(shown(next->threshold.value - amount), shown(next->amountOff));
        return {};
    }
    if (const auto *tenths = std::get_if<Tenths>(&step)) {
        if (tenths->threshold && amount < tenths->threshold->value)
            return QCoreApplication::translate("rules", "还差%1元可打%2折")
                .arg(shown(tenths->threshold->value - amount), shown(tenths->value));
        return {};
    }
    const auto *offer = std::get_if<QuantityOffer>(&step);
    if (offer && offer->kind == QuantityOffer::Kind::AtLeast && offer->tenths && items.quantity
        && items.quantity->value < Decimal(offer->count))
        return QCoreApplication::translate("rules", "还差%1件可打%2折")
            .arg(shown(Decimal(offer->count) - items.quantity->value), shown(*offer->tenths));
    return {};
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

Reading describe(const rules::Rate &rate, const Decimal &spent, const rules::Items &items)
{
    QStringList steps;
    for (const Step &step : rate.steps)
        steps << stepWords(step);
    QString words = steps.join(QCoreApplication::translate("rules", "再"));
    if (const std::optional<Decimal> combined = combinedRate(rate))
        words += QCoreApplication::translate("rules", "，合%1折").arg(shown(*combined));

    const std::vector<const Number *> none;
    const rules::Corner exact(none, 0);
    Decimal amount = spent;
    QStringList hints;
    for (const Step &step : rate.steps) {
        if (const QString hint = missing(amount, step, items, exact); !hint.isEmpty())
            hints << hint;
        const std::optional<Decimal> after = rules::afterStep(amount, step, items, exact);
        if (!after)
            break;
        amount = *after;
    }
    return {words, hints};
}

} // namespace rules
