// libFuzzer target: any text, read as a number and written back.
#include "runtime/numbertext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                           static_cast<qsizetype>(size));
    const std::optional<double> value = numbertext::toNumber(text);
    if (!value)
        return 0;
    const std::optional<QString> written = numbertext::toText(*value);
    if (!written)
        return 0;
    // The written text is a number of its own that reads back to itself.
    const std::optional<double> back = numbertext::toNumber(*written);
    if (!back || numbertext::toText(*back) != written)
        std::abort();
    return 0;
}
