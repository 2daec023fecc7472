#include "runtime/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace numbertext {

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
