#pragma once

#include <QString>

// The lines of the window's texts break only at spaces and after Chinese
// punctuation, as words are told apart there: never inside a web address
// ("Http://" from its host) nor inside a Chinese phrase (希望 / 大家喜欢),
// where the line breaking rules would.
namespace wholewords {

// The text with a word joiner (U+2060, invisible and of no width) between
// any two neighbouring characters that may not be broken apart.
QString keepWhole(const QString &text);

} // namespace wholewords
