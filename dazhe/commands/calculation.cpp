#include "commands/calculation.h"

#include "commands/discountrate.h"
#include "runtime/numbertext.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Applies an operation to two numbers read from the boxes and writes the
// result as text. Nothing comes back when a text was beyond the range of a
// double or the result overflows, including a result whose rounded text would
// not read back.
std::optional<QString> combine(std::optional<double> a, std::optional<double> b,
                               const std::function<double(double, double)> &operation)
{
    if (!a || !b)
        return std::nullopt;
    return numbertext::toText(operation(*a, *b));
}

std::optional<double> number(const QString &text)
{
    return numbertext::toNumber(text);
}

// How many whole steps an amount holds, from the quotient as a box would show
// it, so that 0.3 holds three of 0.1. Infinite or NaN on a fault.
double wholeSteps(double amount, double step)
{
    const std::optional<QString> quotient = numbertext::toText(amount / step);
    return quotient ? std::floor(*numbertext::toNumber(*quotient)) : HUGE_VAL;
}

// The amount due on an amount spent; infinite or NaN when a step overflows.
double amountDue(double spent, const discountrate::Rate &rate)
{
    if (const auto *tenths = std::get_if<discountrate::Tenths>(&rate))
        return spent * tenths->value / 10; // the product first, then the division
    const auto &reduction = std::get<discountrate::Reduction>(rate);
    if (reduction.forEachWhole)
        return spent - reduction.amountOff * wholeSteps(spent, reduction.threshold);
    return spent >= reduction.threshold ? spent - reduction.amountOff : spent;
}

} // namespace

CalculateOutcome calculate(BoxTexts &boxes)
{
    if (boxes.rate.isEmpty())
        return CalculateOutcome::RateMissing;

    if (!boxes.unitPrice.isEmpty() && !boxes.quantity.isEmpty()) {
        const auto spent =
            combine(number(boxes.unitPrice), number(boxes.quantity), std::multiplies<double>());
        if (!spent)
            return CalculateOutcome::ArithmeticError;
        boxes.amountSpent = *spent;
    }

    // The rate box alone also reads the words shops write for rates.
    const std::optional<discountrate::Rate> rate = discountrate::toRate(boxes.rate);
    const std::optional<double> spent = number(boxes.amountSpent);
    if (!rate || !spent)
        return CalculateOutcome::ArithmeticError;
    const auto due = numbertext::toText(amountDue(*spent, *rate));
    if (!due)
        return CalculateOutcome::ArithmeticError;
    boxes.amountDue = *due;

    const auto discount =
        combine(number(boxes.amountSpent), number(boxes.amountDue), std::minus<double>());
    if (!discount)
        return CalculateOutcome::ArithmeticError;
    boxes.discount = *discount;
    return CalculateOutcome::Calculated;
}
