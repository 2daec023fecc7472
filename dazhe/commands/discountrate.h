#pragma once

#include <QStringView>

#include <optional>

namespace discountrate {

// The rate in tenths a text in the rate box stands for. Besides numbers
// (7, 8.5, 7折) it reads the words shops write: one or two Chinese digits
// as tenths and hundredths (八折 is 8, 八五折 8.5, 两折 2) and 半价 as 5.
// Every other text reads as a number does; nothing comes back for a number
// beyond the range of a double.
std::optional<double> toRate(QStringView text);

} // namespace discountrate
