#include "runtime/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace numbertext {

namespace {

// The ASCII form of a character that can be part of a number, or 0.
char asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return char(u);
    if (u >= u'０' && u <= u'９')
        return char('0' + (u - u'０'));
    switch (u) {
    case u'+':
    case u'-':
    case u'.':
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
    default:
        return 0;
    }
}

QStringView afterSpace(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.sliced(start);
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
    const auto end = std::find_if(number.begin(), number.end(),
                                  [](char c) { return c == 'e' || c == 'E'; });
    const auto point = std::find(number.begin(), end, '.');
    const auto leading =
        std::find_if(number.begin(), end, [](char c) { return c >= '1' && c <= '9'; });
    const long long place = leading < point ? point - leading - 1 : point - leading;
    return place + exponentOf(std::string_view(end, number.end())) > 0;
}

// Whether an ASCII text begins with digits, or a point and digits: what
// std::from_chars reads, less its leading minus, "inf" and "nan".
bool beginsWithNumber(std::string_view text)
{
    const std::size_t first = text.starts_with('.') ? 1 : 0;
    return first < text.size() && text[first] >= '0' && text[first] <= '9';
}

// The number an ASCII text that begins with one begins with; nothing when it
// is beyond the range of a double, zero when it is too small for one.
std::optional<double> readUnsigned(std::string_view text)
{
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc::result_out_of_range)
        return value;
    if (beyondLargest(text.substr(0, static_cast<std::size_t>(read.ptr - text.data()))))
        return std::nullopt;
    return 0.0;
}

} // namespace

std::optional<double> toNumber(QStringView text)
{
    QStringView rest = afterSpace(text);
    const char sign = rest.isEmpty() ? 0 : asciiForm(rest.front());
    if (sign == '+' || sign == '-')
        rest = rest.sliced(1);
    const std::string number = asciiFold(rest);
    if (!beginsWithNumber(number))
        return 0.0; // "-" alone, "--5" or "-abc"
    const std::optional<double> magnitude = readUnsigned(number);
    if (!magnitude)
        return std::nullopt;
    return sign == '-' ? -*magnitude : *magnitude;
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
