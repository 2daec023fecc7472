// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/wholewords.h"

namespace wholewords {

namespace {

// The ideographic space and punctuation and the full-width forms.
bool isChinesePunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return ((u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF)) && !c.isLetterOrNumber();
}

// Whether a line may break between two neighbouring characters: after a
// run of spaces or after Chinese punctuation.
bool breaksBetween(QChar before, QChar after)
{
    return (before.isSpace() && !after.isSpace())
           || (isChinesePunctuation(before) && !after.isSpace());
}

QStringView trimmedEnd(QStringView line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

QStringList pieces(const QString &text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i == text.size() || breaksBetween(text[i - 1], text[i])) {
            out.append(text.sliced(start, i - start));
            start = i;
        }
    }
    return out;
}

QString wrap(const QString &text, int width, const std::function<int(QStringView)> &advance)
{
    QStringList lines;
    QString line;
    for (const QString &piece : pieces(text)) {
        const QString longer = line + piece;
        if (!line.isEmpty() && advance(trimmedEnd(longer)) > width) {
            lines.append(trimmedEnd(line).toString());
            line = piece;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(trimmedEnd(line).toString());
    return lines.join(u'\n');
}

} // namespace wholewords
