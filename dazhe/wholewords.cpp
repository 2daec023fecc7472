#include "wholewords.h"

namespace wholewords {

namespace {
constexpr char16_t wordJoiner = 0x2060;

// The ideographic space and punctuation and the full-width forms.
bool isChinesePunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return ((u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF)) && !c.isLetterOrNumber();
}

// Whether a joiner goes between two neighbouring characters: not at a
// space, not after Chinese punctuation, not beside a joiner already there
// and not inside a surrogate pair.
bool joined(QChar before, QChar after)
{
    return !before.isSpace() && !after.isSpace() && !isChinesePunctuation(before)
           && before.unicode() != wordJoiner && after.unicode() != wordJoiner
           && !after.isLowSurrogate();
}
} // namespace

QString keepWhole(const QString &text)
{
    QString kept;
    kept.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && joined(text[i - 1], text[i]))
            kept.append(QChar(wordJoiner));
        kept.append(text[i]);
    }
    return kept;
}

} // namespace wholewords
