#include "commands/discountrate.h"

#include "runtime/numbertext.h"

namespace discountrate {

namespace {

// The value of a Chinese digit as shops write rates, or -1.
int digitValue(QChar c)
{
    constexpr std::u16string_view digits = u"一二三四五六七八九";
    if (c == u'两')
        return 2;
    const auto at = digits.find(c.unicode());
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at) + 1;
}

} // namespace

std::optional<double> toRate(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    const QStringView words = text.sliced(start);
    if (words.startsWith(u"半价"))
        return 5.0;
    const int tenths = words.isEmpty() ? -1 : digitValue(words[0]);
    if (tenths < 0)
        return numbertext::toNumber(text);
    const int hundredths = words.size() > 1 ? digitValue(words[1]) : -1;
    // The division is correctly rounded, so 八三 is the same double as "8.3".
    return hundredths < 0 ? double(tenths) : (tenths * 10 + hundredths) / 10.0;
}

} // namespace discountrate
