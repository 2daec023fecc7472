// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/wholewordlabel.h"

#include "runtime/wholewords.h"

#include <QPainter>
#include <QStyle>

WholeWordLabel::WholeWordLabel(const QString &text, QWidget *parent) : ClickLabel(text, parent)
{
    setWordWrap(true);
}

QMargins WholeWordLabel::margins() const
{
    return contentsMargins() + QMargins(margin(), margin(), margin(), margin());
}

// The text broken into lines by hand, so the font needs no glyph beyond the
// text's own.
QString WholeWordLabel::lines(int textWidth) const
{
    const QFontMetrics metrics = fontMetrics();
    return wholewords::wrap(text(), textWidth, [&metrics](QStringView line) {
        return metrics.horizontalAdvance(line.toString());
    });
}

// Where the text goes when laid out in the given width, the margins left
// out.
QRect WholeWordLabel::textBounds(int width) const
{
    const QMargins around = margins();
    const QRect room(0, 0, std::max(1, width - around.left() - around.right()), 1 << 20);
    return fontMetrics()
        .boundingRect(room, int(alignment()), lines(room.width()))
        .marginsAdded(around);
}

int WholeWordLabel::heightForWidth(int width) const
{
    return textBounds(width).height();
}

QSize WholeWordLabel::minimumSizeHint() const
{
    const int width = textBounds(1).width();
    return QSize(width, heightForWidth(width));
}

QSize WholeWordLabel::sizeHint() const
{
    const int width = std::max(minimumSizeHint().width(), QLabel::sizeHint().width());
    return QSize(width, heightForWidth(width));
}

// As a label draws plain text, in the lines broken between whole pieces.
void WholeWordLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = rect().marginsRemoved(margins());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(),
                          lines(room.width()), foregroundRole());
}
