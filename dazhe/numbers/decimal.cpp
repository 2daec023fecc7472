// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace numbers {

using boost::multiprecision::cpp_int;

namespace {

// The powers of ten a 64-bit integer holds, the most asked for.
constexpr int smallPowers = 20;
constexpr std::array<std::uint64_t, smallPowers> smallPowersOfTen = [] {
    std::array<std::uint64_t, smallPowers> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();
constexpr std::uint64_t smallPowerOfTen(int exponent)
{
    return smallPowersOfTen[static_cast<std::size_t>(exponent)];
}

// Ten to a large power: five to it, a number of a third fewer bits, moved
// up as many bits.
cpp_int largePowerOfTen(std::int64_t exponent)
{
    const auto power = static_cast<unsigned>(exponent);
    return boost::multiprecision::pow(cpp_int(5), power) << power;
}

// The large powers last asked for: a click asks for the same few again and
// again (a long number's length, its length less a price's), and each one
// of a million digits takes as long to make as reading its digits. One a
// few places from one kept is made from that one in a single short step.
class RecentPowers
{
public:
    const cpp_int &operator()(std::int64_t exponent)
    {
        auto nearest = m_powers.end();
        for (auto at = m_powers.begin(); at != m_powers.end(); ++at) {
            const std::int64_t apart = std::abs(at->first - exponent);
            if (apart < smallPowers
                && (nearest == m_powers.end() || apart < std::abs(nearest->first - exponent)))
                nearest = at;
        }
        if (nearest != m_powers.end() && nearest->first == exponent) {
            std::rotate(m_powers.begin(), nearest, nearest + 1);
            return m_powers.front().second;
        }
        cpp_int power;
        if (nearest == m_powers.end())
            power = largePowerOfTen(exponent);
        else if (nearest->first < exponent)
            power = nearest->second * smallPowerOfTen(int(exponent - nearest->first));
        else
            power = nearest->second / smallPowerOfTen(int(nearest->first - exponent));
        if (m_powers.size() == kept)
            m_powers.pop_back();
        m_powers.emplace(m_powers.begin(), exponent, std::move(power));
        return m_powers.front().second;
    }

private:
    static constexpr std::size_t kept = 8;
    std::vector<std::pair<std::int64_t, cpp_int>> m_powers;
};

// Ten to a power that is not negative. The power stays only until the
// next one is asked for.
const cpp_int &powerOfTen(std::int64_t exponent)
{
    thread_local const std::vector<cpp_int> small = [] {
        std::vector<cpp_int> powers;
        for (int i = 0; i < smallPowers; ++i)
            powers.emplace_back(smallPowerOfTen(i));
        return powers;
    }();
    if (exponent < smallPowers)
        return small[static_cast<std::size_t>(exponent)];
    thread_local RecentPowers recent;
    return recent(exponent);
}

// At least how many decimal digits a positive integer has, from its bits:
// log10(2) is a little above 0.30102999.
std::int64_t fewestDigits(const cpp_int &magnitude)
{
    const auto bits = static_cast<std::int64_t>(boost::multiprecision::msb(magnitude)) + 1;
    return (bits - 1) * 30102999 / 100000000 + 1;
}

// The magnitude of an integer as 64 bits, where it fits: most numbers a
// shop prints, and every rounded result. Boost keeps the sign apart from
// the limbs.
static_assert(sizeof(boost::multiprecision::limb_type) == sizeof(std::uint64_t));
std::optional<std::uint64_t> shortMagnitude(const cpp_int &value)
{
    if (value.backend().size() != 1)
        return std::nullopt;
    return *value.backend().limbs();
}

// The coefficient as a 64-bit integer where its magnitude fits in 63 bits:
// every price and rate a shopper types, and most of what a click works out
// from them, which then go the short way around Boost's general arithmetic.
std::optional<long long> shortCoefficient(const cpp_int &value)
{
    const auto &backend = value.backend();
    if (backend.size() != 1
        || *backend.limbs() > std::uint64_t(std::numeric_limits<long long>::max()))
        return std::nullopt;
    const auto coefficient = static_cast<long long>(*backend.limbs());
    return backend.sign() ? -coefficient : coefficient;
}

// A short coefficient times ten to a power, where that fits in 64 bits too.
std::optional<long long> shortScaled(long long coefficient, std::int64_t power)
{
    constexpr std::int64_t mostPower = 18; // the largest power of ten a long long holds
    long long scaled = 0;
    if (power < 0 || power > mostPower
        || __builtin_mul_overflow(coefficient, static_cast<long long>(smallPowerOfTen(int(power))),
                                  &scaled))
        return std::nullopt;
    return scaled;
}

// A value's short coefficient over a lower exponent, where that fits.
std::optional<long long> shortAligned(const Decimal &value, std::int64_t exponent)
{
    const std::optional<long long> coefficient = shortCoefficient(value.coefficient());
    return coefficient ? shortScaled(*coefficient, value.exponent() - exponent) : std::nullopt;
}

// Two values' short coefficients over the lower of their exponents, where
// both fit in 64 bits: what a sum, a comparison or a whole quotient of
// prices works on.
std::optional<std::pair<long long, long long>> shortPair(const Decimal &a, const Decimal &b)
{
    const std::int64_t lower = std::min(a.exponent(), b.exponent());
    const std::optional<long long> x = shortAligned(a, lower);
    const std::optional<long long> y = shortAligned(b, lower);
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

// The coefficient of the sum or the difference of two values over the
// lower of their exponents, where their short coefficients and the result
// fit in 64 bits.
std::optional<long long> shortSum(const Decimal &a, const Decimal &b, bool difference)
{
    const auto both = shortPair(a, b);
    long long result = 0;
    if (!both
        || (difference ? __builtin_sub_overflow(both->first, both->second, &result)
                       : __builtin_add_overflow(both->first, both->second, &result)))
        return std::nullopt;
    return result;
}

int shortDigitCount(std::uint64_t value)
{
    // From the bits, then one comparison: log10(2) is a little above
    // 1233/4096. Powers of ten are even, so the lowest bit, set to count 0
    // as a digit, moves no value past one.
    const std::uint64_t odd = value | 1;
    const int below = std::bit_width(odd) * 1233 >> 12;
    return below + (odd >= smallPowerOfTen(below) ? 1 : 0);
}

// How many decimal digits a positive integer has. Its 64 leading bits give
// its logarithm to far better than a millionth; only where that lies so
// close to a whole number is it compared with the power of ten itself.
std::int64_t digitCount(const cpp_int &magnitude)
{
    if (const std::optional<std::uint64_t> value = shortMagnitude(magnitude))
        return shortDigitCount(*value);
    const std::int64_t fewest = fewestDigits(magnitude);
    const auto bits = static_cast<std::int64_t>(boost::multiprecision::msb(magnitude)) + 1;
    // Past 2^32 bits the double's error would near the margin.
    if (bits < (std::int64_t(1) << 32)) {
        const auto leading = static_cast<std::uint64_t>(magnitude >> (bits - 64));
        const double logarithm = std::log10(static_cast<double>(leading))
                                 + static_cast<double>(bits - 64) * std::log10(2.0);
        const double below = std::floor(logarithm - 1e-6);
        if (below == std::floor(logarithm + 1e-6))
            return static_cast<std::int64_t>(below) + 1;
    }
    return magnitude >= powerOfTen(fewest) ? fewest + 1 : fewest;
}

// Eighteen decimal digits, the most a 64-bit integer always holds, are read
// at a time, a block of them one after the other; the blocks are then
// joined pairwise, halves of ever larger powers of ten, so that the long
// products fall to Boost's fast multiplication rather than a million
// digits being taken one run at a time.
constexpr std::size_t runDigits = 18;
constexpr std::size_t blockDigits = runDigits * 32; // below Boost's fast products

// Five to the power of blockDigits × 2^level: ten to it is this moved up as
// many bits.
const cpp_int &blockFivePower(std::size_t level)
{
    thread_local std::vector<cpp_int> powers{
        boost::multiprecision::pow(cpp_int(5), static_cast<unsigned>(blockDigits))};
    while (powers.size() <= level)
        powers.push_back(powers.back() * powers.back());
    return powers[level];
}

std::uint64_t shortValue(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

cpp_int blockValue(std::string_view digits)
{
    const std::size_t head = digits.size() % runDigits;
    cpp_int value = shortValue(digits.substr(0, head));
    for (std::size_t at = head; at < digits.size(); at += runDigits) {
        value *= smallPowerOfTen(runDigits);
        value += shortValue(digits.substr(at, runDigits));
    }
    return value;
}

cpp_int longValue(std::string_view digits)
{
    // The blocks, the lowest first.
    std::vector<cpp_int> parts;
    parts.reserve(digits.size() / blockDigits + 1);
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > blockDigits ? end - blockDigits : 0;
        parts.push_back(blockValue(digits.substr(begin, end - begin)));
        end = begin;
    }
    for (std::size_t level = 0; parts.size() > 1; ++level) {
        std::size_t joined = 0;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            parts[joined++] =
                parts[i] + ((parts[i + 1] * blockFivePower(level)) << (blockDigits << level));
        if (parts.size() % 2 != 0)
            parts[joined++] = std::move(parts.back());
        parts.resize(joined);
    }
    return std::move(parts.front());
}

// The most characters shortPlainText writes: a sign, 15 digits before the
// point and 15 after.
constexpr std::size_t shortPlainLength = 32;

// Writes the text of a value of a short coefficient, other than zero,
// where it takes no exponent, as toString writes it, in 64-bit arithmetic:
// every click writes a few of these. Returns where the text ends, or
// nothing where the value is not written so.
char *shortPlainText(const cpp_int &coefficient, std::int64_t exponent, char *out)
{
    const std::optional<std::uint64_t> magnitude = shortMagnitude(coefficient);
    if (!magnitude)
        return nullptr;
    std::uint64_t digits = *magnitude;
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    constexpr std::int64_t mostPlaces = 15;
    const std::int64_t leading = shortDigitCount(digits) - 1 + exponent;
    if (leading >= mostPlaces || exponent < -mostPlaces)
        return nullptr;
    char *const end = out + shortPlainLength;
    if (coefficient.sign() < 0)
        *out++ = '-';
    if (exponent >= 0)
        return std::to_chars(out, end, digits * smallPowerOfTen(int(exponent))).ptr;
    const int places = int(-exponent);
    std::uint64_t fraction = digits % smallPowerOfTen(places);
    out = std::to_chars(out, end, digits / smallPowerOfTen(places)).ptr;
    *out++ = '.';
    out += places;
    for (char *digit = out; digit > out - places; fraction /= 10)
        *--digit = char('0' + fraction % 10);
    return out;
}

// The two coefficients over the lower of the two exponents.
struct Aligned
{
    cpp_int a;
    cpp_int b;
    std::int64_t exponent;
};

Aligned align(const cpp_int &a, std::int64_t ea, const cpp_int &b, std::int64_t eb)
{
    if (ea == eb)
        return {a, b, ea};
    if (ea > eb)
        return {a * powerOfTen(ea - eb), b, eb};
    return {a, b * powerOfTen(eb - ea), ea};
}

} // namespace

Decimal::Decimal(cpp_int coefficient, std::int64_t exponent)
    : m_coefficient(std::move(coefficient)), m_exponent(exponent)
{}

Decimal Decimal::fromDigits(std::string_view digits, std::int64_t exponent, bool negative)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {};
    digits.remove_prefix(first);
    // A price's few digits go the short way.
    cpp_int coefficient = digits.size() < smallPowers    ? cpp_int(shortValue(digits))
                          : digits.size() <= blockDigits ? blockValue(digits)
                                                         : longValue(digits);
    if (negative)
        coefficient = -coefficient;
    return {std::move(coefficient), exponent};
}

std::int64_t Decimal::leadingExponent() const
{
    if (isZero())
        return 0;
    if (const std::optional<std::uint64_t> value = shortMagnitude(m_coefficient))
        return shortDigitCount(*value) - 1 + m_exponent;
    return digitCount(abs(m_coefficient)) - 1 + m_exponent;
}

Decimal Decimal::operator-() const
{
    return {-m_coefficient, m_exponent};
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    if (const std::optional<long long> sum = shortSum(a, b, false))
        return Decimal(*sum, std::min(a.m_exponent, b.m_exponent));
    Aligned both = align(a.m_coefficient, a.m_exponent, b.m_coefficient, b.m_exponent);
    return {both.a + both.b, both.exponent};
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    if (a.isZero())
        return -b;
    if (b.isZero())
        return a;
    if (const std::optional<long long> difference = shortSum(a, b, true))
        return Decimal(*difference, std::min(a.m_exponent, b.m_exponent));
    return a + -b;
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    const std::optional<long long> x = shortCoefficient(a.m_coefficient);
    const std::optional<long long> y = shortCoefficient(b.m_coefficient);
    long long product = 0;
    if (x && y && !__builtin_mul_overflow(*x, *y, &product))
        return Decimal(product, a.m_exponent + b.m_exponent);
    return {a.m_coefficient * b.m_coefficient, a.m_exponent + b.m_exponent};
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    const int sa = a.m_coefficient.sign();
    const int sb = b.m_coefficient.sign();
    if (sa != sb || sa == 0)
        return sa <=> sb;
    // Close together, as prices are, a small power of ten aligns them.
    const std::int64_t apart = a.m_exponent - b.m_exponent;
    if (apart > -smallPowers && apart < smallPowers) {
        if (const auto both = shortPair(a, b))
            return both->first <=> both->second;
        const int order =
            apart >= 0
                ? cpp_int(a.m_coefficient * smallPowerOfTen(int(apart))).compare(b.m_coefficient)
                : a.m_coefficient.compare(b.m_coefficient * smallPowerOfTen(int(-apart)));
        return order <=> 0;
    }
    // Far apart, the leading digits' places decide, without aligning.
    const std::int64_t la = a.leadingExponent();
    const std::int64_t lb = b.leadingExponent();
    if (la != lb)
        return sa > 0 ? la <=> lb : lb <=> la;
    const Aligned both = align(a.m_coefficient, a.m_exponent, b.m_coefficient, b.m_exponent);
    const int order = both.a.compare(both.b);
    return order <=> 0;
}

Decimal Decimal::wholeQuotient(const Decimal &divisor) const
{
    if (const auto both = shortPair(*this, divisor);
        both && both->second != 0 && both->first != std::numeric_limits<long long>::min()) {
        const auto [num, den] = *both;
        // Rounded down, as below.
        long long quotient = num / den;
        if (num % den != 0 && (num < 0) != (den < 0))
            --quotient;
        return Decimal(quotient, 0);
    }
    cpp_int numerator = m_coefficient;
    cpp_int denominator = divisor.m_coefficient;
    const std::int64_t shift = m_exponent - divisor.m_exponent;
    if (shift > 0)
        numerator *= powerOfTen(shift);
    else if (shift < 0)
        denominator *= powerOfTen(-shift);
    cpp_int quotient;
    cpp_int remainder;
    boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);
    // divide_qr truncates toward zero; a negative quotient with a remainder
    // lies one below.
    if (!remainder.is_zero() && (numerator.sign() < 0) != (denominator.sign() < 0))
        --quotient;
    return {std::move(quotient), 0};
}

Decimal Decimal::quotient(const Decimal &divisor, int digits) const
{
    if (isZero())
        return {};
    // Enough places that the whole quotient has a digit past those kept: the
    // digits after that one, which the division drops, cannot move a
    // rounding that only asks whether that digit is at least 5.
    const cpp_int numerator = abs(m_coefficient);
    const cpp_int denominator = abs(divisor.m_coefficient);
    const std::int64_t shift =
        std::max<std::int64_t>(0, digits + 2 + fewestDigits(denominator) - fewestDigits(numerator));
    cpp_int quotient = numerator * powerOfTen(shift) / denominator;
    if (isNegative() != divisor.isNegative())
        quotient = -quotient;
    return Decimal(std::move(quotient), m_exponent - divisor.m_exponent - shift).rounded(digits);
}

Decimal Decimal::rounded(int digits, Halves halves) const
{
    if (isZero())
        return {};
    // A price's few digits are kept as they are.
    if (const std::optional<long long> value = shortCoefficient(m_coefficient);
        value && shortDigitCount(static_cast<std::uint64_t>(std::abs(*value))) <= digits)
        return Decimal(*value, m_exponent);
    // Only the leading digits and the one after them decide, and, for a
    // half rounded toward zero, whether anything follows: the rest is
    // divided away first, so that a number of a million digits is never
    // written out whole.
    cpp_int magnitude = abs(m_coefficient);
    std::int64_t exponent = m_exponent;
    bool restZero = true;
    const std::int64_t dropped = fewestDigits(magnitude) - (digits + 1);
    if (dropped > 0) {
        if (halves == Halves::TowardZero) {
            cpp_int quotient;
            cpp_int rest;
            divide_qr(magnitude, powerOfTen(dropped), quotient, rest);
            magnitude = std::move(quotient);
            restZero = rest.is_zero();
        } else {
            magnitude /= powerOfTen(dropped);
        }
        exponent += dropped;
    }
    // Whether what follows the kept digits, `next` against `half`, rounds up.
    auto up = [&](auto next, auto half) {
        return next > half || (next == half && (halves == Halves::AwayFromZero || !restZero));
    };
    // Rounded to a box's 15 digits, what is left fits in 64 bits.
    const std::optional<std::uint64_t> value = shortMagnitude(magnitude);
    if (value && digits <= smallPowers - 3) {
        std::uint64_t kept = *value;
        const int extra = shortDigitCount(kept) - digits;
        if (extra > 0) {
            const std::uint64_t unit = smallPowerOfTen(extra);
            kept = kept / unit + (up(kept % unit, unit / 2) ? 1 : 0);
            exponent += extra;
        }
        cpp_int coefficient(kept);
        if (isNegative())
            coefficient = -coefficient;
        return {std::move(coefficient), exponent};
    }
    std::string text = magnitude.str();
    if (text.size() > static_cast<std::size_t>(digits)) {
        const auto cut = static_cast<std::size_t>(digits);
        const bool restOfTextZero = text.find_first_not_of('0', cut + 1) == std::string::npos;
        restZero = restZero && restOfTextZero;
        const bool roundUp = up(text[cut], '5');
        exponent += static_cast<std::int64_t>(text.size()) - digits;
        text.resize(cut);
        if (roundUp) {
            auto at = text.rbegin();
            for (; at != text.rend() && *at == '9'; ++at)
                *at = '0';
            if (at == text.rend())
                text.insert(text.begin(), '1');
            else
                ++*at;
        }
    }
    return fromDigits(text, exponent, isNegative());
}

std::string Decimal::toString() const
{
    if (isZero())
        return "0";
    char plain[shortPlainLength];
    if (char *end = shortPlainText(m_coefficient, m_exponent, plain))
        return std::string(plain, std::size_t(end - plain));
    // The digits of the coefficient's magnitude: a short one's on the stack.
    char buffer[smallPowers];
    std::string longDigits;
    std::string_view digits;
    if (const std::optional<std::uint64_t> magnitude = shortMagnitude(m_coefficient)) {
        digits = {buffer, std::to_chars(buffer, buffer + sizeof buffer, *magnitude).ptr};
    } else {
        longDigits = cpp_int(abs(m_coefficient)).str();
        digits = longDigits;
    }
    std::int64_t exponent = m_exponent;
    const auto last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);

    const auto ndigits = static_cast<std::int64_t>(digits.size());
    const std::int64_t exp10 = ndigits - 1 + exponent;
    const std::int64_t fractionDigits = std::max<std::int64_t>(0, -exponent);

    // Written into a buffer on the stack where the digits are few, as
    // every click writes a few of these: beside the digits, a sign, a
    // point, 15 zeros or an exponent.
    constexpr std::size_t besides = 40;
    char stack[smallPowers + besides];
    std::string heap;
    char *out = stack;
    if (digits.size() > smallPowers) {
        heap.resize(digits.size() + besides);
        out = heap.data();
    }
    char *at = out;
    auto put = [&at](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
    auto zeros = [&at](std::int64_t count) { at = std::fill_n(at, count, '0'); };
    if (isNegative())
        put("-");
    if (exp10 < 15 && fractionDigits <= 15) {
        if (exp10 < 0) {
            put("0.");
            zeros(-exp10 - 1);
            put(digits);
        } else {
            const std::int64_t whole = exp10 + 1;
            put(digits.substr(0, static_cast<std::size_t>(std::min(whole, ndigits))));
            if (whole > ndigits)
                zeros(whole - ndigits);
            if (ndigits > whole) {
                put(".");
                put(digits.substr(static_cast<std::size_t>(whole)));
            }
        }
    } else {
        put(digits.substr(0, 1));
        if (ndigits > 1) {
            put(".");
            put(digits.substr(1));
        }
        put(exp10 < 0 ? "E-" : "E+");
        const std::int64_t magnitude = std::abs(exp10);
        if (magnitude < 10)
            put("0");
        at = std::to_chars(at, at + 24, magnitude).ptr;
    }
    if (out == stack)
        return std::string(stack, at);
    heap.resize(static_cast<std::size_t>(at - out));
    return heap;
}

} // namespace numbers
