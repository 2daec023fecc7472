#include "backdrop.h"

#include "formlayout.h"

#include <QPaintEvent>
#include <QPainter>

Backdrop::Backdrop(QPixmap photo, QWidget *parent) : QWidget(parent), m_photo(std::move(photo))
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
    const QRect photoRect(QPoint(0, 0), m_photo.deviceIndependentSize().toSize());
    const QRegion beyond = QRegion(event->rect()).subtracted(photoRect);
    for (const QRect &part : beyond)
        painter.fillRect(part, palette().color(QPalette::Highlight));
    painter.drawPixmap(photoRect.topLeft(), m_photo);
}
