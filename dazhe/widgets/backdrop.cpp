// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/backdrop.h"

#include "form/twips.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>

Backdrop::Backdrop(const QImage &photo, QWidget *parent)
    : QWidget(parent), m_photo(photo.convertToFormat(QImage::Format_RGB32))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Backdrop::sizeHint() const
{
    return form::clientSize(m_scale);
}

void Backdrop::setScale(double scale)
{
    m_scale = scale;
    updateGeometry();
    update();
}

// The part of the photograph, in its own pixels, under part of the client
// area.
QRect Backdrop::inPhoto(const QRect &area) const
{
    const int left = int(std::floor(area.left() / m_scale));
    const int top = int(std::floor(area.top() / m_scale));
    const int right = int(std::ceil((area.right() + 1) / m_scale));
    const int bottom = int(std::ceil((area.bottom() + 1) / m_scale));
    return QRect(left, top, right - left, bottom - top);
}

void Backdrop::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QSize photoSize = m_photo.size();
    const QRect photoRect(0, 0, int(std::lround(photoSize.width() * m_scale)),
                          int(std::lround(photoSize.height() * m_scale)));
    const QRegion beyond = QRegion(event->rect()).subtracted(photoRect);
    for (const QRect &part : beyond)
        painter.fillRect(part, palette().color(QPalette::Highlight));
    if (!event->rect().intersects(photoRect))
        return;
    if (m_scale == 1) {
        painter.drawImage(QPoint(0, 0), m_photo);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_scale, m_scale);
    painter.drawImage(QPoint(0, 0), m_photo);
}

void Backdrop::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && isVisible() && !m_settingPalette)
        keepTextReadable();
}

void Backdrop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    keepTextReadable();
}

std::vector<QRect> Backdrop::labelPlaces() const
{
    std::vector<QRect> places;
    for (const QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        places.push_back(label->geometry());
    return places;
}

contrast::Range Backdrop::behindLabels() const
{
    contrast::Range behind;
    for (const QRect &place : labelPlaces())
        behind.include(contrast::range(m_photo, inPhoto(place)));
    return behind;
}

void Backdrop::knowRangeBehind(std::vector<QRect> labelPlaces, double scale,
                               const contrast::Range &range)
{
    m_knownRange = KnownRange{std::move(labelPlaces), scale, range};
}

// One colour for all the labels, chosen against the photograph behind any
// of them. Labels with a colour of their own keep it.
void Backdrop::keepTextReadable()
{
    const contrast::Range behind =
        m_knownRange && m_knownRange->scale == m_scale && m_knownRange->labelPlaces == labelPlaces()
            ? m_knownRange->range
            : behindLabels();
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QPalette();
    const QColor readable = contrast::readableOn(desktop.color(QPalette::WindowText), behind);
    if (palette().color(QPalette::WindowText) == readable
        && palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    QPalette own = palette();
    own.setColor(QPalette::WindowText, readable);
    const QScopedValueRollback settingPalette(m_settingPalette, true);
    setPalette(own);
}
