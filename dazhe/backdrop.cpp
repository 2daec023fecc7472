#include "backdrop.h"

#include "contrast.h"
#include "formlayout.h"

#include <QLabel>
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

void Backdrop::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && isVisible())
        keepTextReadable();
}

void Backdrop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    keepTextReadable();
}

// One colour for all the labels, chosen against the photograph behind any
// of them. Labels with a colour of their own keep it.
void Backdrop::keepTextReadable()
{
    const QImage &photo = m_photo.covering(size());
    contrast::Range behind;
    for (const QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        behind.include(contrast::range(photo, label->geometry()));
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QPalette();
    const QColor readable = contrast::readableOn(desktop.color(QPalette::WindowText), behind);
    if (palette().color(QPalette::WindowText) == readable
        && palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    QPalette own = palette();
    own.setColor(QPalette::WindowText, readable);
    setPalette(own);
}
