// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any text, read as a number and written back, and the
// part of it that the number takes read again alone; read as each box of
// prices and the quantity box read it, at both precisions.
#include "numbers/numbertext.h"
#include "numbers/pricetext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Whether a number read whole lies where the leading reading says.
bool within(const numbers::Number &leading, const numbers::Number &all)
{
    if (!leading.beyond)
        return all.value == leading.value && !all.beyond;
    if (leading.value < *leading.beyond)
        return leading.value <= all.value && all.value < *leading.beyond;
    return *leading.beyond < all.value && all.value <= leading.value;
}

// A box's reading: a refusal names a part and reads no number; a reading
// kept to its leading digits agrees with the reading of every digit.
void checkBoxReading(const numbers::BoxReading &leading, const numbers::BoxReading &all)
{
    for (const numbers::BoxReading *reading : {&leading, &all}) {
        if (reading->refused())
            check(!reading->found && reading->number && reading->number->value.isZero());
        if (!reading->found && !reading->refused())
            check(reading->number && reading->number->value.isZero());
    }
    if (leading.refused())
        return;
    check(!all.refused() && all.found == leading.found);
    check(all.number.has_value() == leading.number.has_value());
    if (leading.number)
        check(within(*leading.number, *all.number));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The characters a reading takes read alone as the same number.
    const numbers::Reading reading = numbers::readNumber(text);
    if (reading.length < 0 || reading.length > text.size())
        std::abort();
    const numbers::Reading again = numbers::readNumber(QStringView(text).first(reading.length));
    if (again.length != reading.length || again.number.has_value() != reading.number.has_value())
        std::abort();
    if (reading.number
        && (again.number->value != reading.number->value
            || again.number->beyond.has_value() != reading.number->beyond.has_value()))
        std::abort();

    using numbers::Precision;
    using numbers::PriceBox;
    checkBoxReading(numbers::readPrice(text, PriceBox::UnitPrice),
                    numbers::readPrice(text, PriceBox::UnitPrice, Precision::All));
    checkBoxReading(numbers::readPrice(text, PriceBox::Amount),
                    numbers::readPrice(text, PriceBox::Amount, Precision::All));
    checkBoxReading(numbers::readQuantity(text), numbers::readQuantity(text, Precision::All));

    const std::optional<numbers::Number> number = numbers::toNumber(text);
    if (!number)
        return 0;
    const std::optional<QString> written = numbers::toText(number->value);
    if (!written)
        return 0;
    // The written text is a number of its own that reads back to itself, in
    // every box.
    const std::optional<numbers::Number> back = numbers::toNumber(*written);
    if (!back || back->beyond || numbers::toText(back->value) != written)
        std::abort();
    for (PriceBox box : {PriceBox::UnitPrice, PriceBox::Amount}) {
        const numbers::BoxReading price = numbers::readPrice(*written, box);
        check(!price.refused() && price.number && price.number->value == back->value);
    }
    const numbers::BoxReading quantity = numbers::readQuantity(*written);
    check(!quantity.refused() && quantity.number && quantity.number->value == back->value);
    return 0;
}
