#include "calculation.h"

#include "numbertext.h"

#include <functional>
#include <optional>

namespace {

// Applies an operation to the numbers two texts stand for. Nothing comes back
// when a text is beyond the range of a double or the result overflows,
// including a result whose rounded text would not read back.
std::optional<QString> combine(const QString &left, const QString &right,
                               const std::function<double(double, double)> &operation)
{
    const std::optional<double> a = numbertext::toNumber(left);
    const std::optional<double> b = numbertext::toNumber(right);
    if (!a || !b)
        return std::nullopt;
    return numbertext::toText(operation(*a, *b));
}

} // namespace

CalculateOutcome calculate(BoxTexts &boxes)
{
    if (boxes.text6.isEmpty())
        return CalculateOutcome::RateMissing;

    if (!boxes.text1.isEmpty() && !boxes.text2.isEmpty()) {
        const auto spent = combine(boxes.text1, boxes.text2, std::multiplies<double>());
        if (!spent)
            return CalculateOutcome::ArithmeticError;
        boxes.text3 = *spent;
    }

    // The product first, then the division by ten.
    const auto due = combine(boxes.text3, boxes.text6,
                             [](double amount, double rate) { return amount * rate / 10; });
    if (!due)
        return CalculateOutcome::ArithmeticError;
    boxes.text4 = *due;

    const auto discount = combine(boxes.text3, boxes.text4, std::minus<double>());
    if (!discount)
        return CalculateOutcome::ArithmeticError;
    boxes.text5 = *discount;
    return CalculateOutcome::Calculated;
}
