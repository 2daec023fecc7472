#pragma once

#include "runtime/numbertext.h"

#include <QStringView>

#include <optional>
#include <variant>

namespace discountrate {

// A rate in tenths: 7 means pay 70 %.
struct Tenths
{
    numbertext::Number value;
};

// 满A减B: B off when the amount spent is at least A. 每满A减B: B off for
// each whole A in the amount spent.
struct Reduction
{
    numbertext::Number threshold; // A
    numbertext::Number amountOff; // B
    bool forEachWhole = false;
};

using Rate = std::variant<Tenths, Reduction>;

// What a text in the rate box stands for. Besides numbers (7, 8.5, 7折) it
// reads what shops write: a whole number from 11 to 99 before 折 as
// hundredths (85折 is 8.5), one or two Chinese digits as tenths and
// hundredths (八折 is 8, 八五折 8.5, 两折 2), 半价 as 5, and the reductions
// 满A减B and 每满A减B, whose numbers read as every box reads them and may
// each be followed by 元. Every other text reads as a number does; nothing
// comes back for a number beyond the range of a double. Numbers keep the
// digits the precision asks for.
std::optional<Rate> toRate(QStringView text,
                           numbertext::Precision precision = numbertext::Precision::Leading);

} // namespace discountrate
