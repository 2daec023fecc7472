#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QStyleOptionFrame>

// Whether a box is drawn showing the start of its text: its picture matches,
// over the first characters and the space before them, that of a box of the
// same size, font and place holding only those characters.
inline bool showsStartOfText(QLineEdit *box, int characters = 3)
{
    QLineEdit reference(box->text().left(characters), box->parentWidget());
    reference.setGeometry(box->geometry());
    reference.setFont(box->font());
    reference.setCursorPosition(0);
    const QImage shown = box->grab().toImage();
    const QImage expected = reference.grab().toImage();
    QStyleOptionFrame option;
    option.initFrom(box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const int width = contents.left() + box->fontMetrics().horizontalAdvance(reference.text()) - 1;
    const qreal ratio = shown.devicePixelRatio();
    const QRect compared(0, 0, int(width * ratio), shown.height());
    return shown.size() == expected.size() && shown.copy(compared) == expected.copy(compared);
}
