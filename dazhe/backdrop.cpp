#include "backdrop.h"

#include "formlayout.h"

#include <QPaintEvent>
#include <QPainter>

Backdrop::Backdrop(const QString &photoPath, QWidget *parent)
    : QWidget(parent), m_photo(photoPath, formlayout::clientSize())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Backdrop::sizeHint() const
{
    return formlayout::clientSize();
}

void Backdrop::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect photoRect(QPoint(0, 0), m_photo.size());
    const QRegion beyond = QRegion(event->rect()).subtracted(photoRect);
    for (const QRect &part : beyond)
        painter.fillRect(part, palette().color(QPalette::Highlight));
    if (event->rect().intersects(photoRect))
        painter.drawImage(QPoint(0, 0), m_photo.covering(size()));
}
