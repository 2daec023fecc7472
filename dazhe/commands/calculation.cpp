#include "commands/calculation.h"

#include "commands/discountrate.h"
#include "runtime/numbertext.h"

#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>

namespace {

using numbertext::Decimal;
using numbertext::Number;
using numbertext::Precision;

// A step's text, nothing when its result lies beyond the range of a double
// or the step cannot be taken (每满0减5).
using Written = std::optional<QString>;

// The text of a step's exact result over numbers read from the boxes, or
// nothing when the reading was too short to be sure of it. Where a number
// kept only its leading digits, the step is taken at each end of the range
// that number lies in: every step grows or falls with each of its numbers
// between the places where the rule changes, so where the texts at all the
// ends agree, the text of the whole number is theirs too.
template<std::size_t N, typename Step>
std::optional<Written> textOf(const std::array<const Number *, N> &numbers, Step step)
{
    std::optional<Written> agreed;
    for (unsigned corner = 0; corner < (1u << N); ++corner) {
        std::array<Decimal, N> values;
        bool exists = true;
        for (std::size_t i = 0; i < N && exists; ++i) {
            const bool far = (corner >> i) & 1;
            exists = !far || numbers[i]->beyond;
            if (exists)
                values[i] = far ? *numbers[i]->beyond : numbers[i]->value;
        }
        if (!exists)
            continue;
        const std::optional<Decimal> result = std::apply(step, values);
        Written text = result ? numbertext::toText(*result) : std::nullopt;
        if (!agreed)
            agreed = std::move(text);
        else if (*agreed != text)
            return std::nullopt;
    }
    return agreed;
}

std::optional<Decimal> product(const Decimal &a, const Decimal &b)
{
    return a * b;
}

std::optional<Decimal> difference(const Decimal &a, const Decimal &b)
{
    return a - b;
}

// The product first, then the division by 10.
std::optional<Decimal> atRate(const Decimal &spent, const Decimal &tenths)
{
    return spent * tenths * Decimal(1, -1);
}

std::optional<Decimal> afterReduction(const Decimal &spent, const Decimal &threshold,
                                      const Decimal &amountOff)
{
    return spent >= threshold ? spent - amountOff : spent;
}

std::optional<Decimal> afterEachReduction(const Decimal &spent, const Decimal &step,
                                          const Decimal &amountOff)
{
    if (step.isZero())
        return std::nullopt;
    return spent - amountOff * spent.wholeQuotient(step);
}

std::optional<Written> amountDue(const Number &spent, const discountrate::Rate &rate)
{
    if (const auto *tenths = std::get_if<discountrate::Tenths>(&rate))
        return textOf<2>({&spent, &tenths->value}, atRate);
    const auto &reduction = std::get<discountrate::Reduction>(rate);
    return textOf<3>({&spent, &reduction.threshold, &reduction.amountOff},
                     reduction.forEachWhole ? afterEachReduction : afterReduction);
}

// One click at a precision; nothing when a number read at it was too short
// to be sure of a result, and the boxes are then as they were.
std::optional<CalculateOutcome> calculateAt(BoxTexts &boxes, Precision precision)
{
    auto number = [precision](const QString &text) {
        return numbertext::toNumber(text, precision);
    };

    if (!boxes.unitPrice.isEmpty() && !boxes.quantity.isEmpty()) {
        const std::optional<Number> price = number(boxes.unitPrice);
        const std::optional<Number> quantity = number(boxes.quantity);
        if (!price || !quantity)
            return CalculateOutcome::ArithmeticError;
        const std::optional<Written> spent = textOf<2>({&*price, &*quantity}, product);
        if (!spent)
            return std::nullopt;
        if (!*spent)
            return CalculateOutcome::ArithmeticError;
        boxes.amountSpent = **spent;
    }

    // The rate box alone also reads the words shops write for rates.
    const std::optional<discountrate::Rate> rate = discountrate::toRate(boxes.rate, precision);
    const std::optional<Number> spent = number(boxes.amountSpent);
    if (!rate || !spent)
        return CalculateOutcome::ArithmeticError;
    const std::optional<Written> due = amountDue(*spent, *rate);
    if (!due)
        return std::nullopt;
    if (!*due)
        return CalculateOutcome::ArithmeticError;
    boxes.amountDue = **due;

    const std::optional<Number> dueRead = number(boxes.amountDue);
    const std::optional<Written> discount = textOf<2>({&*spent, &*dueRead}, difference);
    if (!discount)
        return std::nullopt;
    if (!*discount)
        return CalculateOutcome::ArithmeticError;
    boxes.discount = **discount;
    return CalculateOutcome::Calculated;
}

} // namespace

CalculateOutcome calculate(BoxTexts &boxes)
{
    if (boxes.rate.isEmpty())
        return CalculateOutcome::RateMissing;
    // Every number a shopper types is read whole at the leading precision;
    // only a number of hundreds of digits written to sit on a rounding
    // boundary needs all of its digits, which takes far longer to read.
    BoxTexts texts = boxes;
    if (const std::optional<CalculateOutcome> outcome = calculateAt(texts, Precision::Leading)) {
        boxes = std::move(texts);
        return *outcome;
    }
    return *calculateAt(boxes, Precision::All);
}
