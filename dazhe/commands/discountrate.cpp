#include "commands/discountrate.h"

#include "runtime/numbertext.h"

namespace discountrate {

namespace {

using numbertext::afterSpace;
using numbertext::Decimal;
using numbertext::Number;
using numbertext::Precision;

// A rate given in hundredths: 85 is 8.5, exactly.
Tenths hundredthsRate(long long hundredths)
{
    return Tenths{Number{Decimal(hundredths, -1), std::nullopt}};
}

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
    return hundredthsRate(hundredths < 0 ? tenths * 10 : tenths * 10 + hundredths);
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
    return hundredthsRate(value);
}

// A number of a reduction and the text after it and a 元, if one follows.
struct Term
{
    std::optional<Number> value;
    QStringView rest;
};

std::optional<Term> term(QStringView text, Precision precision)
{
    numbertext::Reading number = numbertext::readNumber(text, precision);
    if (number.length == 0)
        return std::nullopt;
    QStringView rest = afterSpace(text.sliced(number.length));
    if (rest.startsWith(u'元'))
        rest = afterSpace(rest.sliced(1));
    return Term{std::move(number.number), rest};
}

// The two numbers of 满A减B after its 满, or nothing when the text does not
// go on as the rule does.
std::optional<std::pair<Term, Term>> reductionTerms(QStringView text, Precision precision)
{
    const std::optional<Term> threshold = term(text, precision);
    if (!threshold || !threshold->rest.startsWith(u'减'))
        return std::nullopt;
    const std::optional<Term> amountOff = term(threshold->rest.sliced(1), precision);
    if (!amountOff)
        return std::nullopt;
    return std::pair(*threshold, *amountOff);
}

// 满A减B or 每满A减B after its 满. A text that goes on otherwise reads as a
// number does: as 0.
std::optional<Rate> reduction(QStringView text, bool forEachWhole, Precision precision)
{
    const auto terms = reductionTerms(text, precision);
    if (!terms)
        return hundredthsRate(0);
    if (!terms->first.value || !terms->second.value)
        return std::nullopt;
    return Reduction{*terms->first.value, *terms->second.value, forEachWhole};
}

} // namespace

std::optional<Rate> toRate(QStringView text, Precision precision)
{
    const QStringView words = afterSpace(text);
    if (words.startsWith(u"半价"))
        return hundredthsRate(50);
    if (words.startsWith(u"每满"))
        return reduction(words.sliced(2), true, precision);
    if (words.startsWith(u'满'))
        return reduction(words.sliced(1), false, precision);
    if (const auto rate = inChineseDigits(words))
        return rate;
    if (const auto rate = inHundredths(words))
        return rate;
    if (std::optional<Number> number = numbertext::toNumber(text, precision))
        return Tenths{std::move(*number)};
    return std::nullopt;
}

} // namespace discountrate
