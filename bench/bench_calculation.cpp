// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions, one whole click of the calculation, and the calculation
// over inputs from 10 to 1,000,000 characters, plain numbers in every box,
// a rate box of rules or words before a price (its cost should grow
// linearly). The cases marked OldBinary run the same click through the
// binary doubles of 51dfa27, the speed the exact decimals are held to.
// Run: scripts/bench calculation
#include "calculation/calculation.h"
#include "numbers/numbertext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The number reading and the calculation as they were at commit 51dfa27, in
// binary doubles, copied whole as the reference the exact decimals are
// measured against: the cases marked OldBinary run through it. Nothing of
// it is used by the program.
namespace oldbinary {

enum class CalculateOutcome {
    Calculated,
    RateMissing,
    ArithmeticError,
};

namespace numbertext {

// The number the text begins with, after leading white space: an optional
// sign, an optional yuan sign (¥ or ￥), digits with an optional decimal
// point and an optional exponent. Commas may group the whole-number part in
// thousands (1,299 or 12,345,678.5: one to three digits, then groups of
// exactly three); any other comma ends the number (1,5 is 1). Text that
// begins with no number reads as 0. Full-width digits, signs, points, commas
// and exponent marks (and the ideographic full stop as a point) read like
// their ASCII forms, as a Chinese input method in full-width mode types them;
// so does the minus sign U+2212 of text copied from a typeset page. Returns
// nothing when the number lies beyond the range of a double; a number too
// small for one reads as zero.
std::optional<double> toNumber(QStringView text);

// A number at the start of a text, read as toNumber reads it.
struct Reading
{
    std::optional<double> value; // nothing beyond the range of a double
    qsizetype length = 0;        // the characters it takes, 0 when there is no number
};
Reading readNumber(QStringView text);

// The text after its leading white space, as the conversions skip it.
QStringView afterSpace(QStringView text);

// The text form of a value: at most 15 significant digits without trailing
// zeros, plain digits where that takes no exponent (below 1E+15 and at most
// 15 digits after the point), otherwise a mantissa and an exponent such as
// "1.5E-16". Returns nothing for infinity, NaN, and a value whose rounded
// text would read back beyond the range of a double; every text it does
// return reads back (with toNumber) to exactly the value it shows.
std::optional<QString> toText(double value);

namespace {

// The ASCII form of a character other than a digit that can be part of a
// number, or 0.
char otherForm(char16_t u)
{
    switch (u) {
    case u'+':
    case u'-':
    case u'.':
    case u',':
    case u'e':
    case u'E':
        return char(u);
    case u'＋':
        return '+';
    case u'－':
    case u'−': // the minus sign of typeset text
        return '-';
    case u'ｅ':
        return 'e';
    case u'Ｅ':
        return 'E';
    case u'．':
    case u'。':
        return '.';
    case u'，':
        return ',';
    default:
        return 0;
    }
}

// The ASCII form of a character that can be part of a number, or 0. Digits,
// the most of any long number, go the short way.
inline char asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return char(u);
    if (u >= u'０' && u <= u'９')
        return char('0' + (u - u'０'));
    return otherForm(u);
}

// The text in ASCII up to the first character that can be part of no number.
std::string asciiFold(QStringView text)
{
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    std::size_t length = 0;
    for (QChar c : text) {
        const char a = asciiForm(c);
        if (!a)
            break;
        out[length++] = a;
    }
    out.resize(length);
    return out;
}

// The value of an exponent std::from_chars has read ("e-12", or nothing),
// saturated far beyond the range of a double.
long long exponentOf(std::string_view exponentText)
{
    if (exponentText.empty())
        return 0;
    std::string_view digits = exponentText.substr(1);
    if (digits.front() == '+')
        digits.remove_prefix(1); // std::from_chars reads only a minus
    constexpr long long limit = 1LL << 62;
    long long exponent = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec
        == std::errc::result_out_of_range)
        return digits.front() == '-' ? -limit : limit;
    return std::clamp(exponent, -limit, limit);
}

// For a number std::from_chars found out of range: whether it is too large
// rather than too small, that is whether the decimal exponent of its leading
// digit is positive.
bool beyondLargest(std::string_view number)
{
    const std::size_t mark = std::min({number.find('e'), number.find('E'), number.size()});
    const auto point = static_cast<long long>(std::min(number.find('.'), mark));
    const auto leading = static_cast<long long>(
        std::find_if(number.begin(), number.end(), [](char c) { return c >= '1' && c <= '9'; })
        - number.begin());
    const long long place = leading < point ? point - leading - 1 : point - leading;
    return place + exponentOf(number.substr(mark)) > 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a thousands separator stands at the place: a comma, then exactly
// three digits.
bool isSeparatorAt(std::string_view number, std::size_t at)
{
    return number.size() >= at + 4 && number[at] == ',' && isDigit(number[at + 1])
           && isDigit(number[at + 2]) && isDigit(number[at + 3])
           && (number.size() == at + 4 || !isDigit(number[at + 4]));
}

// Drops the commas of a whole-number part written in groups of three
// ("12,345,678"): the first group of one to three digits, each later one of
// exactly three. Any other comma is left to end the number. Returns how many
// it dropped.
std::size_t dropThousandsSeparators(std::string &number)
{
    const auto firstGroup = static_cast<std::size_t>(
        std::find_if_not(number.begin(), number.end(), isDigit) - number.begin());
    if (firstGroup < 1 || firstGroup > 3)
        return 0;
    std::size_t read = firstGroup;
    std::size_t write = firstGroup;
    for (; isSeparatorAt(number, read); read += 4, write += 3)
        std::copy_n(number.begin() + static_cast<std::ptrdiff_t>(read) + 1, 3,
                    number.begin() + static_cast<std::ptrdiff_t>(write));
    number.erase(write, read - write);
    return read - write;
}

// Whether an ASCII text begins with digits, or a point and digits: what
// std::from_chars reads, less its leading minus, "inf" and "nan".
bool beginsWithNumber(std::string_view text)
{
    const std::size_t first = text.starts_with('.') ? 1 : 0;
    return first < text.size() && isDigit(text[first]);
}

// The number an ASCII text that begins with one begins with, and its length;
// the value is nothing when it is beyond the range of a double, zero when it
// is too small for one.
Reading readUnsigned(std::string_view text)
{
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto length = static_cast<qsizetype>(read.ptr - text.data());
    if (read.ec != std::errc::result_out_of_range)
        return {value, length};
    if (beyondLargest(std::string_view(text.data(), read.ptr)))
        return {std::nullopt, length};
    return {0.0, length};
}

bool isYuanSign(QChar c)
{
    return c == u'¥' || c == u'￥';
}

} // namespace

QStringView afterSpace(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.sliced(start);
}

Reading readNumber(QStringView text)
{
    QStringView rest = afterSpace(text);
    const char sign = rest.isEmpty() ? 0 : asciiForm(rest.front());
    if (sign == '+' || sign == '-')
        rest = rest.sliced(1);
    if (!rest.isEmpty() && isYuanSign(rest.front()))
        rest = rest.sliced(1);
    std::string number = asciiFold(rest);
    const std::size_t separators = dropThousandsSeparators(number);
    if (!beginsWithNumber(number))
        return {0.0, 0}; // "-" alone, "--5" or "-abc"
    const Reading magnitude = readUnsigned(number);
    const qsizetype length =
        text.size() - rest.size() + magnitude.length + static_cast<qsizetype>(separators);
    if (!magnitude.value)
        return {std::nullopt, length};
    return {sign == '-' ? -*magnitude.value : *magnitude.value, length};
}

std::optional<double> toNumber(QStringView text)
{
    return readNumber(text).value;
}

std::optional<QString> toText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return QStringLiteral("0");

    // Round to 15 significant digits: "d.dddddddddddddde+XX".
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string_view rounded(buffer, written.ptr);
    const std::size_t mark = rounded.find('e');
    std::string digits;
    digits += rounded[0];
    digits += rounded.substr(2, mark - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exp10 = std::atoi(std::string(rounded.substr(mark + 1)).c_str());
    const int ndigits = static_cast<int>(digits.size());
    const int fractionDigits = std::max(0, ndigits - 1 - exp10);

    std::string out = value < 0 ? "-" : "";
    if (exp10 < 15 && fractionDigits <= 15) {
        if (exp10 < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exp10 - 1), '0');
            out += digits;
        } else {
            const int whole = exp10 + 1;
            out += digits.substr(0, static_cast<std::size_t>(std::min(whole, ndigits)));
            if (whole > ndigits)
                out.append(static_cast<std::size_t>(whole - ndigits), '0');
            if (ndigits > whole) {
                out += '.';
                out += digits.substr(static_cast<std::size_t>(whole));
            }
        }
    } else {
        out += digits[0];
        if (ndigits > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exp10 < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exp10);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    }
    QString text = QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
    // Next to the largest double the rounded text can lie beyond it.
    if (exp10 >= 308 && !toNumber(text))
        return std::nullopt;
    return text;
}

} // namespace numbertext

namespace discountrate {

// A rate in tenths: 7 means pay 70 %.
struct Tenths
{
    double value = 0;
};

// 满A减B: B off when the amount spent is at least A. 每满A减B: B off for
// each whole A in the amount spent.
struct Reduction
{
    double threshold = 0; // A
    double amountOff = 0; // B
    bool forEachWhole = false;
};

using Rate = std::variant<Tenths, Reduction>;

// What a text in the rate box stands for. Besides numbers (7, 8.5, 7折) it
// reads what shops write: a whole number from 11 to 99 before 折 as
// hundredths (85折 is 8.5), one or two Chinese digits as tenths and
// hundredths (八折 is 8, 八五折 8.5, 两折 2), 半价 as 5, and the reductions
// 满A减B and 每满A减B, whose numbers read as every box reads them and may
// each be followed by 元. Every other text reads as a number does; nothing
// comes back for a number beyond the range of a double.
std::optional<Rate> toRate(QStringView text);

namespace {

using numbertext::afterSpace;

// The value of a Chinese digit as shops write rates, or -1.
int chineseDigit(QChar c)
{
    constexpr std::u16string_view digits = u"一二三四五六七八九";
    if (c == u'两')
        return 2;
    const auto at = digits.find(c.unicode());
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at) + 1;
}

// 八折 is 8, 八五折 8.5.
std::optional<Tenths> inChineseDigits(QStringView words)
{
    const int tenths = words.isEmpty() ? -1 : chineseDigit(words[0]);
    if (tenths < 0)
        return std::nullopt;
    const int hundredths = words.size() > 1 ? chineseDigit(words[1]) : -1;
    // The division is correctly rounded, so 八三 is the same double as "8.3".
    return Tenths{hundredths < 0 ? double(tenths) : (tenths * 10 + hundredths) / 10.0};
}

// The value of a half- or full-width digit, or -1.
int digit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'０' && u <= u'９')
        return u - u'０';
    return -1;
}

// 85折: a whole number from 11 to 99 before 折 is that many hundredths.
std::optional<Tenths> inHundredths(QStringView words)
{
    int value = 0;
    qsizetype end = 0;
    for (; end < words.size() && digit(words[end]) >= 0 && value < 100; ++end)
        value = value * 10 + digit(words[end]);
    if (value < 11 || value > 99 || !afterSpace(words.sliced(end)).startsWith(u'折'))
        return std::nullopt;
    return Tenths{value / 10.0};
}

// A number of a reduction and the text after it and a 元, if one follows.
struct Term
{
    std::optional<double> value;
    QStringView rest;
};

std::optional<Term> term(QStringView text)
{
    const numbertext::Reading number = numbertext::readNumber(text);
    if (number.length == 0)
        return std::nullopt;
    QStringView rest = afterSpace(text.sliced(number.length));
    if (rest.startsWith(u'元'))
        rest = afterSpace(rest.sliced(1));
    return Term{number.value, rest};
}

// The two numbers of 满A减B after its 满, or nothing when the text does not
// go on as the rule does.
std::optional<std::pair<Term, Term>> reductionTerms(QStringView text)
{
    const std::optional<Term> threshold = term(text);
    if (!threshold || !threshold->rest.startsWith(u'减'))
        return std::nullopt;
    const std::optional<Term> amountOff = term(threshold->rest.sliced(1));
    if (!amountOff)
        return std::nullopt;
    return std::pair(*threshold, *amountOff);
}

// 满A减B or 每满A减B after its 满. A text that goes on otherwise reads as a
// number does: as 0.
std::optional<Rate> reduction(QStringView text, bool forEachWhole)
{
    const auto terms = reductionTerms(text);
    if (!terms)
        return Tenths{0.0};
    if (!terms->first.value || !terms->second.value)
        return std::nullopt;
    return Reduction{*terms->first.value, *terms->second.value, forEachWhole};
}

} // namespace

std::optional<Rate> toRate(QStringView text)
{
    const QStringView words = afterSpace(text);
    if (words.startsWith(u"半价"))
        return Tenths{5.0};
    if (words.startsWith(u"每满"))
        return reduction(words.sliced(2), true);
    if (words.startsWith(u'满'))
        return reduction(words.sliced(1), false);
    if (const auto rate = inChineseDigits(words))
        return rate;
    if (const auto rate = inHundredths(words))
        return rate;
    if (const std::optional<double> number = numbertext::toNumber(text))
        return Tenths{*number};
    return std::nullopt;
}

} // namespace discountrate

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

CalculateOutcome calculate(calculation::BoxTexts &boxes)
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

} // namespace oldbinary

namespace {

void toNumberShort(benchmark::State &state)
{
    const QString text = QStringLiteral("1234.5678");
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toNumber(text));
}
BENCHMARK(toNumberShort);

void toNumberFullWidth(benchmark::State &state)
{
    const QString text = QStringLiteral("１２３４．５６７８折");
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toNumber(text));
}
BENCHMARK(toNumberFullWidth);

// A number of state.range(0) digits read whole, as a click reads one whose
// far digits decide its rounding.
void toNumberWhole(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString text = QStringLiteral("0.") + QString(length - 2, u'3');
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toNumber(text, numbers::Precision::All));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(toNumberWhole)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

void toTextPlain(benchmark::State &state)
{
    const numbers::Decimal value(12345678, -4);
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toText(value));
}
BENCHMARK(toTextPlain);

void toTextExponent(benchmark::State &state)
{
    const numbers::Decimal value(1234567890123456, -215);
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toText(value));
}
BENCHMARK(toTextExponent);

calculation::CalculateReport exact(calculation::BoxTexts &texts)
{
    return calculation::calculate(texts);
}

template<auto calculate>
void oneClickWith(benchmark::State &state)
{
    const calculation::BoxTexts start{
        QStringLiteral("19.99"), QStringLiteral("3"), QString(), QString(), QString(),
        QStringLiteral("8.5")};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculate(texts));
    }
}
BENCHMARK(oneClickWith<exact>)->Name("oneClick");
BENCHMARK(oneClickWith<oldbinary::calculate>)->Name("oneClickOldBinary");

// Every input box holding state.range(0) characters of digits.
template<auto calculate>
void clickOverLongInputsWith(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString digits = QStringLiteral("0.") + QString(length - 2, u'3');
    const calculation::BoxTexts start{digits, digits, digits, digits, digits, digits};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 6);
}
BENCHMARK(clickOverLongInputsWith<exact>)
    ->Name("clickOverLongInputs")
    ->RangeMultiplier(10)
    ->Range(10, 1'000'000)
    ->Complexity();
BENCHMARK(clickOverLongInputsWith<oldbinary::calculate>)
    ->Name("clickOverLongInputsOldBinary")
    ->RangeMultiplier(10)
    ->Range(10, 1'000'000)
    ->Complexity();

// The rate box holding state.range(0) characters of tiers (满1-0.5，满2-1，
// ...), over a plain amount spent: every tier read and tried.
void clickOverLongRateRules(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    QString rules;
    for (int i = 1;; ++i) {
        const QString tier = QStringLiteral("满%1-%2，").arg(i).arg(i * 0.5);
        if (rules.size() + tier.size() > length)
            break;
        rules += tier;
    }
    rules += QString(length - rules.size(), u' ');
    const calculation::BoxTexts start{QString(), QString(), QStringLiteral("12345.67"),
                                      QString(), QString(), rules};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(clickOverLongRateRules)->RangeMultiplier(10)->Range(10, 1'000'000)->Complexity();

// One click over boxes whose one long text has state.range(0) characters:
// every character of it looked at.
void clickOnLong(benchmark::State &state, const calculation::BoxTexts &start)
{
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The amount spent holding state.range(0) characters of campaign words
// before its price, as a shop page's text pasted whole: every word looked
// at once.
void clickOverLongPriceWords(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString price = QStringLiteral(" ¥59.9");
    const QString words =
        QStringLiteral("限时秒杀百亿补贴").repeated(length / 8 + 1).first(length - price.size());
    clickOnLong(state,
                {QString(), QString(), words + price, QString(), QString(), QStringLiteral("9")});
}
BENCHMARK(clickOverLongPriceWords)->RangeMultiplier(10)->Range(10, 1'000'000)->Complexity();

// The longest take seconds where they grow too fast: those are timed once,
// the shorter for a tenth of a second.
void longInputs(benchmark::internal::Benchmark *benchmark)
{
    benchmark->RangeMultiplier(4)->Range(10'000, 1'000'000)->MinTime(0.1)->Complexity();
}

// 9.9折再9.9折再… (or 8折再…, +9折…): a step of a rule for every few
// characters, each on what the one before left.
void stackedSteps(benchmark::State &state, QStringView step)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    QString rate = step.toString().repeated(length / step.size());
    rate.chop(1);
    clickOnLong(state,
                {QString(), QString(), QStringLiteral("12345.67"), QString(), QString(), rate});
}
BENCHMARK_CAPTURE(stackedSteps, 9.9折再, u"9.9折再")->Apply(longInputs);
BENCHMARK_CAPTURE(stackedSteps, 8折再, u"8折再")->Apply(longInputs);
BENCHMARK_CAPTURE(stackedSteps, +9折, u"+9折")->Apply(longInputs);

// An amount spent whose digits after the first 320 would decide the
// rounding of the amount due at 8折 were they read: 1.25000000000000624999…
// lies below 1.25000000000000625, whose amount due is a half, so it rounds
// down whatever those digits are.
void amountOnRoundingBoundary(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    QString amount = QStringLiteral("1.25000000000000624");
    amount += QString(length - amount.size(), u'9');
    clickOnLong(state, {QString(), QString(), amount, QString(), QString(), QStringLiteral("8")});
}
BENCHMARK(amountOnRoundingBoundary)->Apply(longInputs);

// An amount spent that follows the repeating figures of the amount whose
// amount due at 7折 is a half (1.000000000000005 / 0.7) to its last digit:
// the one input whose rounding only every digit decides, read whole.
void amountRepeatingHalf(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    QString amount = QStringLiteral("1.42857142857143");
    amount += QStringLiteral("571428").repeated((length - amount.size()) / 6 + 1);
    amount.truncate(length);
    clickOnLong(state, {QString(), QString(), amount, QString(), QString(), QStringLiteral("7")});
}
BENCHMARK(amountRepeatingHalf)->Apply(longInputs);

// Seven tiers sharing the rate box's state.range(0) characters, each made
// by tier from its number and the run of 3s that fills its share.
template<typename Tier>
void clickOverSevenTiers(benchmark::State &state, Tier tier, const QString &spent)
{
    constexpr int tiers = 7;
    const auto length = static_cast<qsizetype>(state.range(0));
    QString rules;
    for (int i = 1; i <= tiers; ++i) {
        const qsizetype around = tier(i, QString()).size();
        rules += tier(i, QString(length / tiers - around, u'3'));
    }
    clickOnLong(state, {QString(), QString(), spent, QString(), QString(), rules});
}

// 满100.333…减1，满200.333…减2，…: more long thresholds than a click takes
// at their leading digits, so every threshold is read whole.
void tiersOfLongThresholds(benchmark::State &state)
{
    clickOverSevenTiers(
        state,
        [](int i, const QString &threes) {
            return QStringLiteral("满%1.%2减%3，").arg(i * 100).arg(threes).arg(i);
        },
        QStringLiteral("12345.67"));
}
BENCHMARK(tiersOfLongThresholds)->Apply(longInputs);

// 满100减1.333…，满200减2.333…，… over 250: of the long numbers, only the
// amounts off of the two tiers the amount reaches move the amount due.
void tiersOfLongOffs(benchmark::State &state)
{
    clickOverSevenTiers(
        state,
        [](int i, const QString &threes) {
            return QStringLiteral("满%1减%2.%3，").arg(i * 100).arg(i).arg(threes);
        },
        QStringLiteral("250"));
}
BENCHMARK(tiersOfLongOffs)->Apply(longInputs);

// 满300减40， over and over, as a shop's line of tiers pasted many times,
// after a unit price and a quantity whose amount reaches none of them:
// every tier read and tried, and the nearest named in the reading.
void repeatedTier(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString tier = QStringLiteral("满300减40，");
    clickOnLong(state, {QStringLiteral("19.99"), QStringLiteral("3"), QString(), QString(),
                        QString(), tier.repeated(length / tier.size())});
}
BENCHMARK(repeatedTier)->Apply(longInputs);

} // namespace

BENCHMARK_MAIN();
