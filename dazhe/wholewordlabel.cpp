#include "wholewordlabel.h"

#include "wholewords.h"

#include <QPainter>
#include <QStyle>

WholeWordLabel::WholeWordLabel(const QString &text, int index, QWidget *parent)
    : ClickLabel(text, index, parent)
{
    setWordWrap(true);
}

int WholeWordLabel::flags() const
{
    return int(alignment()) | Qt::TextWordWrap;
}

// Where the text goes when laid out in the given width, the margins left
// out.
QRect WholeWordLabel::textBounds(int width) const
{
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const QRect room(0, 0, std::max(1, width - margins.left() - margins.right()), 1 << 20);
    return fontMetrics().boundingRect(room, flags(), wholewords::keepWhole(text()))
        .marginsAdded(margins);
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

// As a label draws plain text, with the joiners that keep the runs whole.
void WholeWordLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
                          flags(), palette(), isEnabled(), wholewords::keepWhole(text()),
                          foregroundRole());
}
