// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/decimal.h"
#include "numbers/seldom.h"

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// Conversions between the text of a box and the decimal number it stands
// for. Both are independent of the user's locale: the decimal point is
// always ".", because whatever is written into a box is read back from it.
namespace numbers {

// How much of a long number a reading keeps. Leading keeps its first
// keptDigits significant digits, which is all of any number a shopper types
// and more than the largest double has (309), and notes whether more
// followed; All keeps every digit, however many.
enum class Precision { Leading, All };
inline constexpr int keptDigits = 320;

// A number read from a text. Where digits were dropped, the number lies
// between value and beyond: one unit of the last kept digit further from
// zero, the bound being itself excluded.
//
// Where every dropped digit stands after the point and no exponent follows,
// dropped views them in the text read, as typed: a run of half- or
// full-width digits and nothing else, since no comma groups a fraction.
// Read as the fraction 0.ddd…, they are how far the number lies from value
// toward beyond, whatever its sign, the point's place, a 万 after it or the
// commas before it, and so a number scaled or shifted with its bound keeps
// them. They let a step look at the digits a reading left out without
// reading the number again; the view is valid while the text read lives,
// which for a click's boxes is the whole click. Empty otherwise.
struct Number
{
    Decimal value;
    Seldom<Decimal> beyond; // nothing when the value is exact
    QStringView dropped = {};
};

// The number the text begins with, as shop pages print prices: after
// leading white space, an optional price label (Chinese words ending as
// 到手价, 券后, 合计 or 低至 end, with or without a colon), an optional sign,
// an optional currency sign, code or word (¥ ￥ $ NT$ HK$ MOP$ US$ HKD MOP
// NTD TWD USD RMB CNY 人民币 港币 港元 澳门元 新台币), white space and line
// breaks between them, then digits with an optional decimal point and an
// optional exponent, read as the exact decimal it writes, and a multiplier
// right after them: 万 or w multiplies by 10 000, 千 or k by 1000 (not the
// k of 3kg, nor the 千 of 千克). Commas may group
// the whole-number part in thousands (1,299 or 12,345,678.5: one to three
// digits, then groups of exactly three); any other comma ends the number
// (1,5 is 1). Text that begins with no number (Latin words such as abc12
// too) reads as 0. Full-width digits, signs, points, commas and exponent
// marks (and the ideographic full stop as a point) read like their ASCII
// forms, as a Chinese input method in full-width mode types them; so does
// the minus sign U+2212 of text copied from a typeset page. The range is a
// double's: nothing comes back for a number beyond the largest double
// (1.7976931348623157E+308), and a number below 1E-324 reads as zero.
std::optional<Number> toNumber(QStringView text, Precision precision = Precision::Leading);

// The value of a text that is nothing but a short plain number, ASCII
// digits with at most one point and at most plainDigits digits (19.99, 3,
// .5), read the short way, as the most typed of any box is: exactly the
// value toNumber reads from it, which is never long. Nothing for any other
// text, which is read the long way. Inline, so that the value is made
// where it is taken.
inline constexpr qsizetype plainDigits = 18;
inline std::optional<Decimal> plainValue(QStringView text)
{
    if (text.isEmpty() || text.size() > plainDigits + 1)
        return std::nullopt;
    long long coefficient = 0; // plainDigits digits fit
    qsizetype digits = 0;
    qsizetype point = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= u'0' && u <= u'9' && digits < plainDigits) {
            coefficient = coefficient * 10 + (u - u'0');
            ++digits;
        } else if (u == u'.' && point < 0) {
            point = i;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (coefficient == 0)
        return Decimal();
    return Decimal(coefficient, point < 0 ? 0 : point + 1 - text.size());
}

// The value of a half- or full-width digit, or -1.
inline int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'０' && u <= u'９')
        return u - u'０';
    return -1;
}

// How the fraction 0.ddd… a run of half- or full-width digits writes
// compares with part / whole, for 0 <= part and 0 < whole: digits taken 18
// at a time against those of the quotient, as long division gives them,
// until they differ. Nothing where whole, with part brought to its places,
// needs more than 64 bits.
std::optional<std::strong_ordering> compareFraction(QStringView digits, const Decimal &part,
                                                    const Decimal &whole);

// A number at the start of a text, read as toNumber reads it.
struct Reading
{
    std::optional<Number> number; // nothing beyond the range of a double
    qsizetype length = 0;         // the characters it takes, 0 when there is no number
};
Reading readNumber(QStringView text, Precision precision = Precision::Leading);

// The length of the currency sign, code or word the text begins with, or 0.
qsizetype currencyLength(QStringView text);

// The length of the price label and its colon the text begins with, or 0:
// the longest run of at most longestLabel Chinese characters that ends as
// a price label ends.
inline constexpr qsizetype longestLabel = 12;
qsizetype labelLength(QStringView text);

// Whether a character ends a price label: the 价 of 到手价 and 秒杀价, the 后
// of 券后, the 额 of 金额, the 计 of 合计, the 至 of 低至 and the like.
bool endsPriceLabel(QChar c);

// The text after its leading white space, as the conversions skip it.
QStringView afterSpace(QStringView text);

// The text form of a value rounded to 15 significant digits, halves away
// from zero, without trailing zeros: plain digits where that takes no
// exponent (below 1E+15 and at most 15 digits after the point), otherwise a
// mantissa and an exponent such as "1.5E-16". A rounded value below 1E-324
// is written "0". Returns nothing where the rounded value lies beyond the
// largest double; every text it does return reads back (with toNumber) to
// exactly the value it shows. An exact half rounds as `halves` says.
std::optional<QString> toText(const Decimal &value,
                              Decimal::Halves halves = Decimal::Halves::AwayFromZero);

} // namespace numbers
