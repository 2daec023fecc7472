#include "runtime/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace numbertext {

namespace {

// The ASCII character a character of a number stands for, or 0 when it can
// be part of no number.
char asciiForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return char(u);
    if (u >= u'０' && u <= u'９')
        return char('0' + (u - u'０'));
    switch (u) {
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A double is decided by its first 768 significant decimal digits and by
// whether any digit after them is non-zero; keeping a few more than that
// bounds the work for texts of any length.
constexpr std::size_t keptDigits = 800;
// Exponents beyond this already make every kept mantissa overflow or vanish.
constexpr long long exponentLimit = 1'000'000'000;

class Scanner
{
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    char peek() const { return m_pos < m_text.size() ? asciiForm(m_text[m_pos]) : 0; }
    char peekAt(qsizetype ahead) const
    {
        const qsizetype at = m_pos + ahead;
        return at < m_text.size() ? asciiForm(m_text[at]) : 0;
    }
    void advance(qsizetype count = 1) { m_pos += count; }
    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Significant digits D and a decimal scale, so that the number is D * 10^scale.
struct Mantissa
{
    std::string digits;
    long long scale = 0;
    bool sticky = false; // a non-zero digit was dropped after the kept ones
    bool sawDigit = false;

    void addIntegerDigit(char d)
    {
        sawDigit = true;
        if (digits.empty() && d == '0')
            return;
        if (digits.size() < keptDigits) {
            digits += d;
        } else {
            ++scale;
            sticky = sticky || d != '0';
        }
    }

    void addFractionDigit(char d)
    {
        sawDigit = true;
        if (digits.empty() && d == '0') {
            --scale;
        } else if (digits.size() < keptDigits) {
            digits += d;
            --scale;
        } else {
            sticky = sticky || d != '0';
        }
    }
};

// The exponent after "e" or "E", if one follows; saturates far beyond the
// range of a double.
long long scanExponent(Scanner &in)
{
    const char mark = in.peek();
    if (mark != 'e' && mark != 'E')
        return 0;
    qsizetype ahead = 1;
    bool negative = false;
    if (in.peekAt(ahead) == '+' || in.peekAt(ahead) == '-') {
        negative = in.peekAt(ahead) == '-';
        ++ahead;
    }
    if (!isDigit(in.peekAt(ahead)))
        return 0; // "5e" and "5e+" are just 5
    in.advance(ahead);
    long long exponent = 0;
    for (char d = in.peek(); isDigit(d); d = in.peek()) {
        exponent = std::min(exponent * 10 + (d - '0'), exponentLimit);
        in.advance();
    }
    return negative ? -exponent : exponent;
}

} // namespace

std::optional<double> toNumber(QStringView text)
{
    Scanner in(text);
    in.skipSpace();
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.advance();
    }
    Mantissa m;
    for (char d = in.peek(); isDigit(d); d = in.peek()) {
        m.addIntegerDigit(d);
        in.advance();
    }
    if (in.peek() == '.') {
        in.advance();
        for (char d = in.peek(); isDigit(d); d = in.peek()) {
            m.addFractionDigit(d);
            in.advance();
        }
    }
    if (!m.sawDigit)
        return 0.0; // "-" alone, or "-abc", begins with no number
    const double zero = negative ? -0.0 : 0.0;
    if (m.digits.empty())
        return zero;
    long long exp10 = m.scale + scanExponent(in);
    if (m.sticky) {
        m.digits += '1';
        --exp10;
    }
    // The decimal exponent of the leading digit tells overflow and underflow
    // apart before the exact conversion below.
    const long long leading = exp10 + static_cast<long long>(m.digits.size()) - 1;
    if (leading > 309)
        return std::nullopt;
    if (leading < -400)
        return zero;

    std::string normal = m.digits;
    normal += 'e';
    normal += std::to_string(exp10);
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return leading > 0 ? std::nullopt : std::optional<double>(zero);
    return negative ? -value : value;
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
