#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Conversions between the text of a box and the number it stands for.
// Both are independent of the user's locale: the decimal point is always
// ".", because whatever is written into a box is read back from it.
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

} // namespace numbertext
