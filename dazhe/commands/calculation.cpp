#include "commands/calculation.h"

#include "commands/discountrate.h"
#include "runtime/numbertext.h"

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

    // The product first, then the division by ten. The rate box alone also
    // reads the words shops write for rates.
    const auto due = combine(number(boxes.amountSpent), discountrate::toRate(boxes.rate),
                             [](double amount, double rate) { return amount * rate / 10; });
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
