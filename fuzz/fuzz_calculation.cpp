// libFuzzer target: one click of "计算" over six arbitrary box texts, given
// as one input split at 0x1F bytes. Each result written must be the exact
// decimal result rounded to 15 significant digits, worked out again here on
// Boost's exact fractions, apart from the calculation's own decimals.
#include "commands/calculation.h"
#include "commands/discountrate.h"
#include "runtime/numbertext.h"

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
using numbertext::Precision;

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

cpp_rational fraction(const numbertext::Decimal &value)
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

// A box's number read whole, as a fraction; nothing beyond a double's range.
std::optional<cpp_rational> number(const QString &text)
{
    const std::optional<numbertext::Number> read = numbertext::toNumber(text, Precision::All);
    if (!read)
        return std::nullopt;
    return fraction(read->value);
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

std::optional<cpp_rational> amountDue(const cpp_rational &spent, const discountrate::Rate &rate)
{
    if (const auto *tenths = std::get_if<discountrate::Tenths>(&rate))
        return spent * fraction(tenths->value.value) / 10;
    const auto &reduction = std::get<discountrate::Reduction>(rate);
    const cpp_rational threshold = fraction(reduction.threshold.value);
    const cpp_rational off = fraction(reduction.amountOff.value);
    if (!reduction.forEachWhole)
        return spent >= threshold ? spent - off : spent;
    if (threshold == 0)
        return std::nullopt;
    return spent - off * cpp_rational(floorOf(spent / threshold));
}

// The calculation worked out again, step by step over what the boxes held
// when each step read them.
void checkResults(const BoxTexts &before, const BoxTexts &after, CalculateOutcome outcome)
{
    bool faulted = false;
    if (!before.unitPrice.isEmpty() && !before.quantity.isEmpty()) {
        const std::optional<cpp_rational> price = number(before.unitPrice);
        const std::optional<cpp_rational> quantity = number(before.quantity);
        faulted = checkStep(price && quantity ? std::optional(*price * *quantity) : std::nullopt,
                            before.amountSpent, after.amountSpent);
    }
    if (!faulted) {
        const std::optional<discountrate::Rate> rate =
            discountrate::toRate(before.rate, Precision::All);
        const std::optional<cpp_rational> spent = number(after.amountSpent);
        faulted = checkStep(rate && spent ? amountDue(*spent, *rate) : std::nullopt,
                            before.amountDue, after.amountDue);
    }
    if (!faulted) {
        const std::optional<cpp_rational> spent = number(after.amountSpent);
        const std::optional<cpp_rational> due = number(after.amountDue);
        faulted = checkStep(*spent - *due, before.discount, after.discount);
    }
    check(faulted == (outcome == CalculateOutcome::ArithmeticError));
}

// A text the calculation wrote is wholly a number that reads back to
// exactly itself.
void checkWritten(const QString &before, const QString &after)
{
    if (before == after)
        return;
    const std::optional<numbertext::Number> value = numbertext::toNumber(after);
    check(value && !value->beyond && numbertext::toText(value->value) == after);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
            .split('\x1f');
    auto part = [&parts](int i) { return QString::fromUtf8(parts.value(i)); };
    BoxTexts texts{part(0), part(1), part(2), part(3), part(4), part(5)};
    const BoxTexts before = texts;

    const CalculateOutcome outcome = calculate(texts);
    check(texts.unitPrice == before.unitPrice && texts.quantity == before.quantity
          && texts.rate == before.rate);
    if (outcome == CalculateOutcome::RateMissing) {
        check(texts.amountSpent == before.amountSpent && texts.amountDue == before.amountDue
              && texts.discount == before.discount);
        return 0;
    }
    checkWritten(before.amountSpent, texts.amountSpent);
    checkWritten(before.amountDue, texts.amountDue);
    checkWritten(before.discount, texts.discount);
    // Fractions of thousands of digits take long to reduce; texts that long
    // are left to the other checks.
    if (size <= 4000)
        checkResults(before, texts, outcome);
    return 0;
}
