// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any text, read as a number and written back, and the
// part of it that the number takes read again alone.
#include "numbers/numbertext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

    const std::optional<numbers::Number> number = numbers::toNumber(text);
    if (!number)
        return 0;
    const std::optional<QString> written = numbers::toText(number->value);
    if (!written)
        return 0;
    // The written text is a number of its own that reads back to itself.
    const std::optional<numbers::Number> back = numbers::toNumber(*written);
    if (!back || back->beyond || numbers::toText(back->value) != written)
        std::abort();
    return 0;
}
