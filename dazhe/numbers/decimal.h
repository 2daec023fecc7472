// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Boost's cpp_int.hpp includes <iostream>, and with libstdc++ before GCC 13
// that puts in every file including it a static object that sets up the
// standard streams and the C++ locale on each start (GCC 13 does it once in
// the library). Nothing here reads or writes a standard stream: with
// <iostream>'s guard set, Boost's include adds nothing, and Boost's stream
// operators need only these two.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && _GLIBCXX_RELEASE < 13 && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#endif
#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbers {

// An exact decimal number: a whole coefficient times a power of ten, the
// form of decimal arithmetic (IEEE 754's decimal formats, mpdecimal). The
// coefficient is Boost.Multiprecision's integer of any size, so sums,
// differences, products and whole quotients are exact: 12.8 × 9.5 is 121.6,
// never its nearest binary fraction. Only rounded() drops digits.
class Decimal
{
public:
    Decimal() = default; // zero
    // Inline, so that a short value made and moved at once is kept in
    // registers rather than written and read back.
    Decimal(long long coefficient, std::int64_t exponent = 0)
        : m_coefficient(coefficient), m_exponent(exponent)
    {}

    // The digits (ASCII, leading zeros allowed) times ten to the exponent.
    static Decimal fromDigits(std::string_view digits, std::int64_t exponent, bool negative);

    bool isZero() const { return m_coefficient.is_zero(); }
    bool isNegative() const { return m_coefficient.sign() < 0; }
    // The power of ten of the leading digit: 2 for 123, -1 for 0.5. Zero for zero.
    std::int64_t leadingExponent() const;
    // The value is coefficient() × 10^exponent().
    const boost::multiprecision::cpp_int &coefficient() const { return m_coefficient; }
    std::int64_t exponent() const { return m_exponent; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);
    friend bool operator==(const Decimal &a, const Decimal &b) { return (a <=> b) == 0; }

    // The greatest whole number not above this divided by the divisor, which
    // must not be zero: how many whole divisors this holds.
    Decimal wholeQuotient(const Decimal &divisor) const;

    // This divided by the divisor, which must not be zero, rounded to at
    // most `digits` significant digits as rounded() rounds.
    Decimal quotient(const Decimal &divisor, int digits) const;

    // Where a value lies exactly halfway between two roundings: away from
    // zero, as shops and calculators round, or toward it, as every value a
    // hair nearer zero rounds.
    enum class Halves { AwayFromZero, TowardZero };

    // This with at most `digits` significant digits, halves rounded as
    // `halves` says.
    Decimal rounded(int digits, Halves halves = Halves::AwayFromZero) const;

    // The exact value as the boxes write numbers: plain digits below 1E+15
    // with at most 15 digits after the point, otherwise a mantissa and an
    // exponent ("1.5E-16", "-2.5E+20"); "0" for zero. No digit is dropped.
    std::string toString() const;

private:
    Decimal(boost::multiprecision::cpp_int coefficient, std::int64_t exponent);

    boost::multiprecision::cpp_int m_coefficient;
    std::int64_t m_exponent = 0;
};

} // namespace numbers
