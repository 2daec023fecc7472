// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: one click of "计算" over six arbitrary box texts, given
// as one input split at 0x1F bytes. Each result written must be the exact
// decimal result rounded to 15 significant digits, worked out again here on
// Boost's exact fractions, apart from the calculation's own decimals: every
// step of the rate box as read, and the rate from what is paid. A rule the
// reading could not finish, a price box holding what it cannot read whole,
// or an offer over the quantity without one, must leave every box as it
// was.
#include "calculation/calculation.h"
#include "numbers/numbertext.h"
#include "numbers/pricetext.h"
#include "rules/rate.h"

#include <QByteArray>
#include <QList>

#include <boost/multiprecision/cpp_int.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;
using numbers::Precision;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

cpp_rational powerOfTen(std::int64_t exponent)
{
    const cpp_int power = boost::multiprecision::pow(cpp_int(10), unsigned(std::abs(exponent)));
    return exponent < 0 ? cpp_rational(1, power) : cpp_rational(power);
}

cpp_rational fraction(const numbers::Decimal &value)
{
    return cpp_rational(value.coefficient()) * powerOfTen(value.exponent());
}

cpp_int floorOf(const cpp_rational &value)
{
    cpp_int quotient;
    cpp_int remainder;
    boost::multiprecision::divide_qr(numerator(value), denominator(value), quotient, remainder);
    return remainder < 0 || (remainder != 0 && value < 0) ? quotient - 1 : quotient;
}

std::optional<cpp_rational> fractionOf(const std::optional<numbers::Number> &read)
{
    if (!read)
        return std::nullopt;
    return fraction(read->value);
}

// A number read whole, as a fraction; nothing beyond a double's range.
std::optional<cpp_rational> number(const QString &text)
{
    return fractionOf(numbers::toNumber(text, Precision::All));
}

// A box's reading, every digit kept.
numbers::BoxReading unitPriceOf(const QString &text)
{
    return numbers::readPrice(text, numbers::PriceBox::UnitPrice, Precision::All);
}
numbers::BoxReading quantityOf(const QString &text)
{
    return numbers::readQuantity(text, Precision::All);
}
numbers::BoxReading amountOf(const QString &text)
{
    return numbers::readPrice(text, numbers::PriceBox::Amount, Precision::All);
}

const cpp_rational &largestDouble()
{
    static const cpp_rational largest = number(QStringLiteral("1.7976931348623157081452742373170"
                                                              "4356798070567525844996598917476803"
                                                              "157260780028538760589558632766878"
                                                              "171540458953514382464234321326889"
                                                              "464182768467546703537516986049910"
                                                              "576551282076245490090389328944075"
                                                              "868508455133942304583236903222948"
                                                              "165808559332123348274797826204144"
                                                              "723168738177180919299881250404026"
                                                              "184124858368e308"))
                                            .value();
    return largest;
}

// The value rounded to 15 significant digits, halves away from zero, zero
// below 1E-324; nothing beyond the largest double.
std::optional<cpp_rational> shown(const cpp_rational &value)
{
    if (value == 0)
        return cpp_rational(0);
    const cpp_rational magnitude = abs(value);
    // The place of the leading digit, from the digits' counts, then exactly.
    std::int64_t lead = static_cast<std::int64_t>(numerator(magnitude).str().size())
                        - static_cast<std::int64_t>(denominator(magnitude).str().size());
    while (magnitude >= powerOfTen(lead + 1))
        ++lead;
    while (magnitude < powerOfTen(lead))
        --lead;
    cpp_int digits = floorOf(magnitude * powerOfTen(14 - lead) + cpp_rational(1, 2));
    cpp_rational rounded = cpp_rational(digits) * powerOfTen(lead - 14);
    if (rounded > largestDouble())
        return std::nullopt;
    if (rounded < powerOfTen(-324))
        return cpp_rational(0);
    return value < 0 ? cpp_rational(-rounded) : rounded;
}

// What a step should leave in its box: the exact result's text, or the box
// as it was when the step faults. Returns whether the step faulted.
bool checkStep(const std::optional<cpp_rational> &exact, const QString &before,
               const QString &after)
{
    const std::optional<cpp_rational> expected = exact ? shown(*exact) : std::nullopt;
    if (!expected) {
        check(after == before);
        return true;
    }
    const std::optional<cpp_rational> written = number(after);
    check(written && *written == *expected);
    return false;
}

cpp_rational rational(const std::optional<numbers::Number> &number)
{
    return number ? fraction(number->value) : cpp_rational(0);
}

// The unit price and quantity, where both boxes are given.
struct Items
{
    std::optional<cpp_rational> price;
    std::optional<cpp_rational> quantity;
};

// What a tier takes off; nothing when not reached; false for a zero step.
bool tierOff(const cpp_rational &amount, const rules::Reduction &tier,
             std::optional<cpp_rational> &off)
{
    const cpp_rational threshold = fraction(tier.threshold.value);
    const cpp_rational each = fraction(tier.amountOff.value);
    off.reset();
    if (!tier.forEachWhole) {
        if (amount >= threshold)
            off = each;
        return true;
    }
    if (threshold == 0)
        return false;
    cpp_rational times(floorOf(amount / threshold));
    if (tier.times && times > *tier.times)
        times = *tier.times;
    off = each * times;
    if (tier.cap && *off > fraction(tier.cap->value))
        off = fraction(tier.cap->value);
    return true;
}

std::optional<cpp_rational> afterStep(const cpp_rational &amount, const rules::Step &step,
                                      const Items &items)
{
    if (const auto *tenths = std::get_if<rules::Tenths>(&step)) {
        if (tenths->threshold && amount < rational(tenths->threshold))
            return amount;
        return amount * fraction(tenths->value.value) / 10;
    }
    if (const auto *tiers = std::get_if<rules::Tiers>(&step)) {
        std::optional<cpp_rational> best;
        for (const rules::Reduction &tier : tiers->tiers) {
            std::optional<cpp_rational> off;
            if (!tierOff(amount, tier, off))
                return std::nullopt;
            if (off && (!best || *off > *best))
                best = off;
        }
        return best ? amount - *best : amount;
    }
    if (const auto *off = std::get_if<rules::AmountOff>(&step)) {
        const cpp_rational value = fraction(off->value.value);
        if (off->per == rules::AmountOff::Per::Whole
            || (off->per == rules::AmountOff::Per::ListedItem && !items.quantity))
            return amount - value;
        return amount - value * *items.quantity;
    }
    if (const auto *choice = std::get_if<rules::Choice>(&step)) {
        std::optional<cpp_rational> least;
        for (const rules::Step &option : choice->options) {
            const std::optional<cpp_rational> after = afterStep(amount, option, items);
            if (!after)
                return std::nullopt;
            if (!least || *after < *least)
                least = after;
        }
        return least;
    }
    const auto &offer = std::get<rules::QuantityOffer>(step);
    const cpp_rational price = *items.price;
    const cpp_rational quantity = *items.quantity;
    switch (offer.kind) {
    case rules::QuantityOffer::Kind::EveryNth: {
        const cpp_rational each =
            offer.tenths ? price * rational(offer.tenths) / 10 : rational(offer.price);
        return amount - (price - each) * cpp_rational(floorOf(quantity / offer.count));
    }
    case rules::QuantityOffer::Kind::Free:
        return amount
               - price * offer.free * cpp_rational(floorOf(quantity / (offer.count + offer.free)));
    case rules::QuantityOffer::Kind::AtLeast:
        return quantity >= offer.count ? amount * rational(offer.tenths) / 10 : amount;
    case rules::QuantityOffer::Kind::Bundle:
        return amount
               - (price * offer.count - rational(offer.price))
                     * cpp_rational(floorOf(quantity / offer.count));
    case rules::QuantityOffer::Kind::AtLeastOff:
        return quantity >= offer.count ? amount - rational(offer.price) : amount;
    }
    return std::nullopt;
}

std::optional<cpp_rational> amountDue(const cpp_rational &spent, const rules::Rate &rate,
                                      const Items &items)
{
    std::optional<cpp_rational> amount = spent;
    for (const rules::Step &step : rate.steps) {
        amount = afterStep(*amount, step, items);
        if (!amount)
            return std::nullopt;
    }
    return amount;
}

bool unchanged(const calculation::BoxTexts &before, const calculation::BoxTexts &after)
{
    return after.amountSpent == before.amountSpent && after.amountDue == before.amountDue
           && after.discount == before.discount && after.rate == before.rate;
}

bool itemsGiven(const calculation::BoxTexts &boxes)
{
    return !boxes.unitPrice.isEmpty() && !boxes.quantity.isEmpty();
}

// The amount spent from unit price and quantity; whether that step faulted.
bool checkAmountSpent(const calculation::BoxTexts &before, const calculation::BoxTexts &after)
{
    if (!itemsGiven(before))
        return false;
    const std::optional<cpp_rational> price = fractionOf(unitPriceOf(before.unitPrice).number);
    const std::optional<cpp_rational> quantity = fractionOf(quantityOf(before.quantity).number);
    return checkStep(price && quantity ? std::optional(*price * *quantity) : std::nullopt,
                     before.amountSpent, after.amountSpent);
}

// A box among those the click reads that could not be read: then the click
// names it and changes nothing. The amount due is read only where the rate
// is worked out from it.
std::optional<calculation::Box> refusedBox(const calculation::BoxTexts &before, bool dueRead)
{
    if (dueRead && amountOf(before.amountDue).refused())
        return calculation::Box::AmountDue;
    if (itemsGiven(before)) {
        if (unitPriceOf(before.unitPrice).refused())
            return calculation::Box::UnitPrice;
        if (quantityOf(before.quantity).refused())
            return calculation::Box::Quantity;
    } else if (amountOf(before.amountSpent).refused()) {
        return calculation::Box::AmountSpent;
    }
    return std::nullopt;
}

bool refusedWith(const calculation::CalculateReport &report, calculation::Box box)
{
    return report.outcome == calculation::CalculateOutcome::Unreadable && report.box == box
           && !report.detail.isEmpty();
}

// The calculation worked out again, step by step over what the boxes held
// when each step read them.
void checkResults(const calculation::BoxTexts &before, const calculation::BoxTexts &after,
                  const calculation::CalculateReport &report)
{
    const std::optional<rules::Rate> rate = rules::toRate(before.rate, Precision::All);
    if (rate && !rate->unread.isEmpty()) {
        check(refusedWith(report, calculation::Box::Rate) && report.detail == rate->unread
              && unchanged(before, after));
        return;
    }
    if (rate && rate->needsQuantity() && !itemsGiven(before)) {
        check(report.outcome == calculation::CalculateOutcome::QuantityMissing
              && unchanged(before, after));
        return;
    }
    if (const std::optional<calculation::Box> box = refusedBox(before, false)) {
        check(refusedWith(report, *box) && unchanged(before, after));
        return;
    }
    // The amount spent as typed, or as the click wrote it.
    auto spentOf = [&before](const calculation::BoxTexts &boxes) {
        return itemsGiven(before) ? number(boxes.amountSpent)
                                  : fractionOf(amountOf(boxes.amountSpent).number);
    };
    bool faulted = checkAmountSpent(before, after);
    if (!faulted) {
        const std::optional<cpp_rational> spent = spentOf(after);
        Items items;
        if (itemsGiven(before)) {
            items.price = fractionOf(unitPriceOf(before.unitPrice).number);
            items.quantity = fractionOf(quantityOf(before.quantity).number);
        }
        faulted = checkStep(rate && spent ? amountDue(*spent, *rate, items) : std::nullopt,
                            before.amountDue, after.amountDue);
    }
    if (!faulted) {
        const std::optional<cpp_rational> spent = spentOf(after);
        const std::optional<cpp_rational> due = number(after.amountDue);
        faulted = checkStep(*spent - *due, before.discount, after.discount);
    }
    check(faulted == (report.outcome == calculation::CalculateOutcome::ArithmeticError));
}

// With the rate box empty: the reminder and no change, or the rate the
// amount spent and the amount due make.
void checkDerivedRate(const calculation::BoxTexts &before, const calculation::BoxTexts &after,
                      const calculation::CalculateReport &report)
{
    // A box holds a number, or something it cannot read whole.
    auto holdsNumber = [](const numbers::BoxReading &reading) {
        return reading.found || reading.refused();
    };
    const bool given = holdsNumber(amountOf(before.amountDue))
                       && (itemsGiven(before) || holdsNumber(amountOf(before.amountSpent)));
    if (given) {
        if (const std::optional<calculation::Box> box = refusedBox(before, true)) {
            check(refusedWith(report, *box) && unchanged(before, after));
            return;
        }
    }
    if (report.outcome == calculation::CalculateOutcome::RateMissing) {
        check(unchanged(before, after));
        if (!given)
            return;
        // The amount spent as it would be written, which must be 0.
        std::optional<cpp_rational> spent = fractionOf(amountOf(before.amountSpent).number);
        if (itemsGiven(before)) {
            const std::optional<cpp_rational> price =
                fractionOf(unitPriceOf(before.unitPrice).number);
            const std::optional<cpp_rational> quantity =
                fractionOf(quantityOf(before.quantity).number);
            spent = price && quantity ? shown(*price * *quantity) : std::nullopt;
        }
        check(spent && *spent == 0);
        return;
    }
    check(given);
    if (checkAmountSpent(before, after)) {
        check(report.outcome == calculation::CalculateOutcome::ArithmeticError);
        return;
    }
    const std::optional<cpp_rational> spent = itemsGiven(before)
                                                  ? number(after.amountSpent)
                                                  : fractionOf(amountOf(after.amountSpent).number);
    const std::optional<cpp_rational> due = fractionOf(amountOf(after.amountDue).number);
    check(after.amountDue == before.amountDue);
    if (!spent || !due) {
        check(report.outcome == calculation::CalculateOutcome::ArithmeticError
              && after.rate == before.rate);
        return;
    }
    check(*spent != 0);
    if (checkStep(*due * 10 / *spent, before.rate, after.rate)) {
        check(report.outcome == calculation::CalculateOutcome::ArithmeticError);
        return;
    }
    const bool faulted = checkStep(*spent - *due, before.discount, after.discount);
    check(faulted == (report.outcome == calculation::CalculateOutcome::ArithmeticError));
}

// A text the calculation wrote is wholly a number that reads back to
// exactly itself.
void checkWritten(const QString &before, const QString &after)
{
    if (before == after)
        return;
    const std::optional<numbers::Number> value = numbers::toNumber(after);
    check(value && !value->beyond && numbers::toText(value->value) == after);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
            .split('\x1f');
    auto part = [&parts](int i) { return QString::fromUtf8(parts.value(i)); };
    calculation::BoxTexts texts{part(0), part(1), part(2), part(3), part(4), part(5)};
    const calculation::BoxTexts before = texts;

    const calculation::CalculateReport report = calculation::calculate(texts);
    check(texts.unitPrice == before.unitPrice && texts.quantity == before.quantity);
    check(texts.rate == before.rate || before.rate.isEmpty());
    checkWritten(before.amountSpent, texts.amountSpent);
    checkWritten(before.amountDue, texts.amountDue);
    checkWritten(before.discount, texts.discount);
    checkWritten(before.rate, texts.rate);
    // Fractions of thousands of digits take long to reduce; texts that long
    // are left to the other checks.
    if (size > 4000)
        return 0;
    if (before.rate.isEmpty())
        checkDerivedRate(before, texts, report);
    else
        checkResults(before, texts, report);
    return 0;
}
