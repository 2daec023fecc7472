// libFuzzer target: one click of "计算" over six arbitrary box texts, given
// as one input split at 0x1F bytes.
#include "commands/calculation.h"
#include "runtime/numbertext.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A text the calculation wrote must be wholly a number that reads back to
// exactly itself.
void checkWritten(const QString &before, const QString &after)
{
    if (before == after)
        return;
    const std::optional<double> value = numbertext::toNumber(after);
    if (!value || numbertext::toText(*value) != after)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
            .split('\x1f');
    auto part = [&parts](int i) { return QString::fromUtf8(parts.value(i)); };
    BoxTexts texts{part(0), part(1), part(2), part(3), part(4), part(5)};
    const BoxTexts before = texts;

    const CalculateOutcome outcome = calculate(texts);
    if (texts.unitPrice != before.unitPrice || texts.quantity != before.quantity
        || texts.rate != before.rate)
        std::abort();
    if (outcome == CalculateOutcome::RateMissing
        && (texts.amountSpent != before.amountSpent || texts.amountDue != before.amountDue
            || texts.discount != before.discount))
        std::abort();
    checkWritten(before.amountSpent, texts.amountSpent);
    checkWritten(before.amountDue, texts.amountDue);
    checkWritten(before.discount, texts.discount);
    // A finished click always leaves its two results as numbers.
    if (outcome == CalculateOutcome::Calculated) {
        if (!numbertext::toNumber(texts.amountDue) || !numbertext::toNumber(texts.discount))
            std::abort();
    }
    return 0;
}
