// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculation/calculation.h"

#include "numbers/numbertext.h"
#include "numbers/pricetext.h"
#include "numbers/traditional.h"
#include "rules/amount.h"
#include "rules/rate.h"
#include "rules/reading.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace calculation {

namespace {

using numbers::BoxReading;
using numbers::Decimal;
using numbers::Number;
using numbers::Precision;
using numbers::PriceBox;

// A step's text, nothing when its result lies beyond the range of a double
// or the step cannot be taken (每满0减5).
using Written = std::optional<QString>;

// Beyond this many numbers that kept only their leading digits, a click is
// taken again with every digit read rather than at all their ends.
constexpr std::size_t mostShortened = 6;

// How a step's result at a shortened number's other end rounds where it is
// an exact half. That end is itself excluded, so the results are only ever
// near it, on the side of the result at the number's value: a shopper's
// 1.25000000000000624999… at 8折 pays a hair under the half that
// 1.25000000000000625 would, and rounds down with every digit unread.
Decimal::Halves halvesAtEnd(const Decimal &atEnd, const Decimal &atValue)
{
    if (atEnd == atValue)
        return Decimal::Halves::AwayFromZero;
    const bool fromBelow = atEnd > atValue;
    return fromBelow != atEnd.isNegative() ? Decimal::Halves::TowardZero
                                           : Decimal::Halves::AwayFromZero;
}

// Whether a step's result moves along a straight line with each of its
// numbers between two ends that decided alike (a product, a difference, the
// amount due), or curves (a quotient).
enum class Line { Straight, Curved };

// The text of a step's result at a number kept short that keeps its
// dropped digits in view, where the results at its value and at its other
// end write texts one rounding step apart; or nothing where the digits
// cannot tell (the results lie further apart, or the step is steeper than
// the digits are compared at). The result moves in a straight line
// from atValue to atBeyond as the number goes from its value to its other
// end, so it reaches the half between the two roundings where the number
// has gone the share (half − atValue) / (atBeyond − atValue) of the way:
// the dropped digits, read as a fraction, say whether it has gone less,
// exactly that or more.
std::optional<Written> textBetween(const Number &number, const Decimal &atValue,
                                   const Decimal &atBeyond, Decimal::Halves halvesAtBeyond)
{
    const Decimal near = atValue.rounded(15);
    const Decimal far = atBeyond.rounded(15, halvesAtBeyond);
    // Two roundings next to each other, of one sign and far from the ends
    // of a double's range, where the texts write them as they are.
    constexpr std::int64_t farthest = 300;
    auto ordinary = [](const Decimal &rounded) {
        const std::int64_t leading = rounded.leadingExponent();
        return !rounded.isZero() && leading > -farthest && leading < farthest;
    };
    if (!ordinary(near) || !ordinary(far) || near.isNegative() != far.isNegative())
        return std::nullopt;
    auto size = [](const Decimal &value) { return value.isNegative() ? -value : value; };
    const Decimal nearSize = size(near);
    const Decimal farSize = size(far);
    const auto [nearer, further] = std::minmax(nearSize, farSize);
    if (further != nearer + Decimal(1, nearer.leadingExponent() - 14))
        return std::nullopt;
    const Decimal half = (near + far) * Decimal(5, -1);
    Decimal part = half - atValue;
    Decimal whole = atBeyond - atValue;
    if (whole.isNegative()) {
        part = -part;
        whole = -whole;
    }
    const std::optional<std::strong_ordering> gone =
        numbers::compareFraction(number.dropped, part, whole);
    if (!gone)
        return std::nullopt;
    if (*gone < 0)
        return numbers::toText(near);
    if (*gone > 0)
        return numbers::toText(far);
    return numbers::toText(half);
}

// The text of a step's result at a single number kept short whose two ends
// write texts that differ, where the step goes straight between them: it
// decides alike at both ends (taken again to note its decisions, which only
// this rare case pays for) and no stacked rate is tied to the number, which
// would move with it by digits of its own.
template<typename Step>
std::optional<Written> settled(const std::vector<const Number *> &shortened, Step &step,
                               const rules::Ties *ties, const Decimal &atValue,
                               const Decimal &atBeyond, Decimal::Halves halvesAtBeyond)
{
    const Number &number = *shortened.front();
    auto tiedToIt = [&number](const auto &tie) { return tie.second == &number; };
    if (number.dropped.isEmpty() || (ties && std::ranges::any_of(*ties, tiedToIt)))
        return std::nullopt;
    std::vector<const Number *> reached;
    std::array<rules::Decisions, 2> decisions;
    for (unsigned ends = 0; ends < 2; ++ends)
        step(rules::Corner(shortened, ends, &reached, ties, nullptr, &decisions[ends]));
    if (!reached.empty() || decisions[0] != decisions[1])
        return std::nullopt;
    return textBetween(number, atValue, atBeyond, halvesAtBeyond);
}

// The text of a step's exact result over numbers read from the boxes, or
// nothing when the reading was too short to be sure of it. Where a number
// kept only its leading digits, the step is taken at each end of the range
// that number lies in: every step grows or falls with each of its numbers
// between the places where the rule changes, so where the texts at all the
// ends agree, the text of the whole number is theirs too (with a single
// number kept short, the end it never reaches rounds as the results just
// inside it do). A long threshold the amount was found within joins them,
// and the ends are taken again. Where a single number's two ends write
// texts that differ and the step goes straight between them, the number's
// dropped digits decide.
template<typename Step>
std::optional<Written> textOf(std::span<const Number *const> numbers, Step step,
                              const rules::Ties *ties, Line line)
{
    std::vector<const Number *> shortened;
    for (const Number *number : numbers) {
        if (number && number->beyond)
            shortened.push_back(number);
    }
    std::vector<const Number *> reached;
    if (shortened.size() > mostShortened) {
        // Of many, only the numbers the step reads at the values are taken
        // at their ends (the amount off of the one tier reached, say); any
        // other it reads at an end joins them.
        std::vector<const Number *> read;
        step(rules::Corner(shortened, 0, &reached, ties, &read));
        shortened = std::move(read);
    }
    for (;;) {
        if (shortened.size() > mostShortened)
            return std::nullopt;
        std::optional<Written> agreed;
        std::optional<Decimal> atValues;
        for (unsigned ends = 0; ends < (1u << shortened.size()) && reached.empty(); ++ends) {
            const std::optional<Decimal> result =
                step(rules::Corner(shortened, ends, &reached, ties));
            const bool single = shortened.size() == 1;
            if (single && ends == 0)
                atValues = result;
            const Decimal::Halves halves = single && ends != 0 && result && atValues
                                               ? halvesAtEnd(*result, *atValues)
                                               : Decimal::Halves::AwayFromZero;
            Written text = result ? numbers::toText(*result, halves) : std::nullopt;
            if (!agreed) {
                agreed = std::move(text);
            } else if (*agreed != text) {
                if (single && line == Line::Straight && reached.empty() && result && atValues
                    && *agreed && text)
                    return settled(shortened, step, ties, *atValues, *result, halves);
                return std::nullopt;
            }
        }
        if (reached.empty())
            return agreed;
        shortened.insert(shortened.end(), reached.begin(), reached.end());
        reached.clear();
    }
}

// Writes a step's text into its box; nothing when the reading was too
// short to be sure of it, a fault when it lies beyond the range.
template<typename Step>
std::optional<CalculateOutcome> write(QString &box, std::span<const Number *const> numbers,
                                      Step step, const rules::Ties *ties = nullptr,
                                      Line line = Line::Straight)
{
    std::optional<Written> text = textOf(numbers, step, ties, line);
    if (!text)
        return std::nullopt;
    if (!*text)
        return CalculateOutcome::ArithmeticError;
    box = std::move(**text);
    return CalculateOutcome::Calculated;
}

// The amount spent, from unit price and quantity where both are given.
std::optional<CalculateOutcome> writeAmountSpent(BoxTexts &boxes,
                                                 const std::optional<Number> &price,
                                                 const std::optional<Number> &quantity)
{
    if (boxes.unitPrice.isEmpty() || boxes.quantity.isEmpty())
        return CalculateOutcome::Calculated;
    if (!price || !quantity)
        return CalculateOutcome::ArithmeticError;
    return write(boxes.amountSpent, std::array{&*price, &*quantity},
                 [&](const rules::Corner &at) -> std::optional<Decimal> {
                     return at(*price) * at(*quantity);
                 });
}

// The discount amount, from the amount spent and the amount due as read.
std::optional<CalculateOutcome> writeDiscount(BoxTexts &boxes, const std::optional<Number> &spent,
                                              const std::optional<Number> &due)
{
    if (!spent || !due)
        return CalculateOutcome::ArithmeticError;
    return write(
        boxes.discount, std::array{&*spent, &*due},
        [&](const rules::Corner &at) -> std::optional<Decimal> { return at(*spent) - at(*due); });
}

CalculateReport unreadable(Box box, const QString &part)
{
    CalculateReport report{CalculateOutcome::Unreadable, part, {}};
    report.box = box;
    return report;
}

// The boxes of prices and the quantity as a click reads them, each once:
// the unit price and the quantity where both are given, the amount spent
// where it is typed, and the amount due where the rate is worked out from it.
struct Readings
{
    BoxReading price;
    BoxReading quantity;
    BoxReading spent;
    BoxReading due;
    std::optional<CalculateReport> refused; // the first box that could not be read
};

Readings readBoxes(const BoxTexts &boxes, Precision precision, bool dueRead)
{
    Readings read;
    auto check = [&read](const BoxReading &reading, Box box) {
        if (reading.refused() && !read.refused)
            read.refused = unreadable(box, reading.unread);
    };
    if (dueRead) {
        read.due = numbers::readPrice(boxes.amountDue, PriceBox::Amount, precision);
        check(read.due, Box::AmountDue);
    }
    if (!boxes.unitPrice.isEmpty() && !boxes.quantity.isEmpty()) {
        read.price = numbers::readPrice(boxes.unitPrice, PriceBox::UnitPrice, precision);
        check(read.price, Box::UnitPrice);
        read.quantity = numbers::readQuantity(boxes.quantity, precision);
        check(read.quantity, Box::Quantity);
    } else {
        read.spent = numbers::readPrice(boxes.amountSpent, PriceBox::Amount, precision);
        check(read.spent, Box::AmountSpent);
    }
    return read;
}

// A click's outcome once its steps are written; nothing while a reading was
// too short, so that the click is taken again.
std::optional<CalculateReport> reportOf(const std::optional<CalculateOutcome> &outcome)
{
    if (!outcome)
        return std::nullopt;
    return CalculateReport{*outcome, {}, {}};
}

// One click at a precision; nothing when a number read at it was too short
// to be sure of a result, and the boxes are then as they were.
std::optional<CalculateReport> calculateAt(BoxTexts &boxes, QStringView foldedRate,
                                           Precision precision)
{
    // The rate box alone also reads the words shops write for rates.
    const std::optional<rules::Rate> rate = rules::toRate(boxes.rate, foldedRate, precision);
    if (rate && !rate->unread.isEmpty()) {
        CalculateReport report = unreadable(Box::Rate, rate->unread);
        report.unreadFrom = rate->unreadFrom;
        report.unreadLength = rate->unreadLength;
        return report;
    }
    const bool itemsGiven = !boxes.unitPrice.isEmpty() && !boxes.quantity.isEmpty();
    if (rate && rate->needsQuantity() && !itemsGiven)
        return CalculateReport{CalculateOutcome::QuantityMissing, boxes.rate.trimmed(), {}};
    const Readings read = readBoxes(boxes, precision, false);
    if (read.refused)
        return read.refused;

    const std::optional<Number> &price = read.price.number;
    const std::optional<Number> &quantity = read.quantity.number;
    const std::optional<CalculateOutcome> spentWritten = writeAmountSpent(boxes, price, quantity);
    if (spentWritten != CalculateOutcome::Calculated)
        return reportOf(spentWritten);

    const std::optional<Number> spent =
        itemsGiven ? numbers::toNumber(boxes.amountSpent, precision) : read.spent.number;
    if (!rate || !spent)
        return CalculateReport{CalculateOutcome::ArithmeticError, {}, {}};
    const rules::Items items{itemsGiven && price ? &*price : nullptr,
                             itemsGiven && quantity ? &*quantity : nullptr};
    // The boxes' numbers, then the rate's that kept only their leading
    // digits: a list on the heap only where the rate has any.
    const std::array given{&*spent, items.price, items.quantity};
    std::vector<const Number *> shortened;
    rules::Ties ties;
    rules::addShortened(*rate, shortened, &ties);
    if (!shortened.empty())
        shortened.insert(shortened.begin(), given.begin(), given.end());
    const std::span<const Number *const> numbers =
        shortened.empty() ? std::span<const Number *const>(given) : shortened;
    // The amounts the steps leave at the numbers as read, for the reading.
    std::vector<Decimal> worked;
    worked.reserve(rate->steps.size() + 1);
    const std::optional<CalculateOutcome> due = write(
        boxes.amountDue, numbers,
        [&](const rules::Corner &at) -> std::optional<Decimal> {
            return rules::amountDue(at(*spent), *rate, items, at,
                                    at.atValues() ? &worked : nullptr);
        },
        &ties);
    if (due != CalculateOutcome::Calculated)
        return reportOf(due);
    std::optional<CalculateReport> report =
        reportOf(writeDiscount(boxes, spent, numbers::toNumber(boxes.amountDue, precision)));
    if (report && report->outcome == CalculateOutcome::Calculated)
        report->reading = rules::describe(*rate, worked, items);
    return report;
}

// With the rate box empty: the rate the amount spent and the amount due
// make, in tenths, where both hold numbers and the amount spent is not 0.
std::optional<CalculateReport> deriveRateAt(BoxTexts &boxes, Precision precision)
{
    const CalculateReport missing{CalculateOutcome::RateMissing, {}, {}};
    const bool itemsGiven = !boxes.unitPrice.isEmpty() && !boxes.quantity.isEmpty();
    const Readings read = readBoxes(boxes, precision, true);
    // A box without a number leaves the rate to be entered; one with a
    // number it cannot read whole is named.
    if (!read.due.found && !read.due.refused())
        return missing;
    if (!itemsGiven && !read.spent.found && !read.spent.refused())
        return missing;
    if (read.refused)
        return read.refused;
    BoxTexts texts = boxes;
    const std::optional<CalculateOutcome> spentWritten =
        writeAmountSpent(texts, read.price.number, read.quantity.number);
    if (spentWritten != CalculateOutcome::Calculated) {
        boxes = std::move(texts);
        return reportOf(spentWritten);
    }
    const std::optional<Number> spent =
        itemsGiven ? numbers::toNumber(texts.amountSpent, precision) : read.spent.number;
    const std::optional<Number> &due = read.due.number;
    if (spent && spent->value.isZero())
        return missing;
    boxes = std::move(texts);
    if (!spent || !due)
        return CalculateReport{CalculateOutcome::ArithmeticError, {}, {}};
    const std::optional<CalculateOutcome> tenths = write(
        boxes.rate, std::array{&*spent, &*due},
        [&](const rules::Corner &at) -> std::optional<Decimal> {
            return (at(*due) * Decimal(10)).quotient(at(*spent), 15);
        },
        nullptr, Line::Curved);
    if (tenths != CalculateOutcome::Calculated)
        return reportOf(tenths);
    std::optional<CalculateReport> report = reportOf(writeDiscount(boxes, spent, due));
    if (report && report->outcome == CalculateOutcome::Calculated) {
        report->rateWritten = true;
        if (const std::optional<rules::Rate> rate = rules::toRate(boxes.rate)) {
            std::vector<Decimal> worked;
            const std::vector<const Number *> none;
            rules::amountDue(spent->value, *rate, {}, rules::Corner(none, 0), &worked);
            report->reading = rules::describe(*rate, worked, {});
        }
    }
    return report;
}

// The rate box's text folded for the rules, or nothing where it has nothing
// to fold (a plain number) and is read as it stands: folded once, however
// often the click is taken.
QString foldedRate(const QString &rate)
{
    return numbers::needsFolding(rate) ? numbers::simplified(QStringView(rate)) : QString();
}

// One click at a precision, over the rate box folded as foldedRate folds it.
std::optional<CalculateReport> clickAt(BoxTexts &boxes, const QString &folded, Precision precision)
{
    if (boxes.rate.isEmpty())
        return deriveRateAt(boxes, precision);
    return calculateAt(boxes, folded.isNull() ? QStringView(boxes.rate) : QStringView(folded),
                       precision);
}

} // namespace

CalculateReport calculate(BoxTexts &boxes)
{
    const QString folded = foldedRate(boxes.rate);
    // Every number a shopper types is read whole at the leading precision;
    // only a number of hundreds of digits written to sit on a rounding
    // boundary needs all of its digits, which takes far longer to read.
    // Boxes no longer than the digits kept are read whole at once, to the
    // same numbers.
    const bool longBox =
        std::ranges::any_of(std::array{&boxes.unitPrice, &boxes.quantity, &boxes.amountSpent,
                                       &boxes.amountDue, &boxes.discount, &boxes.rate},
                            [](const QString *text) { return text->size() > numbers::keptDigits; });
    if (!longBox)
        return *clickAt(boxes, folded, Precision::All);
    const BoxTexts before = boxes;
    if (std::optional<CalculateReport> report = clickAt(boxes, folded, Precision::Leading))
        return std::move(*report);
    boxes = before;
    return *clickAt(boxes, folded, Precision::All);
}

CalculateReport calculateWhole(BoxTexts &boxes)
{
    return *clickAt(boxes, foldedRate(boxes.rate), Precision::All);
}

} // namespace calculation
