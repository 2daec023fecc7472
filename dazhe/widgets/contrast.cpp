// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/contrast.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cmath>

namespace contrast {

namespace {
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The photograph's pixels are many: their channels are looked up.
const std::array<double, 256> &linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[i] = linear(i / 255.0);
        return values;
    }();
    return table;
}

// Relative luminance from linear channels.
double weighted(double red, double green, double blue)
{
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

double luminance(QRgb pixel)
{
    const std::array<double, 256> &channel = linearChannels();
    return weighted(channel[qRed(pixel)], channel[qGreen(pixel)], channel[qBlue(pixel)]);
}

double ratioOf(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
} // namespace

double luminance(QColor colour)
{
    const QColor rgb = colour.toRgb();
    return weighted(linear(rgb.redF()), linear(rgb.greenF()), linear(rgb.blueF()));
}

double ratio(QColor a, QColor b)
{
    return ratioOf(luminance(a), luminance(b));
}

void Range::include(const Range &other)
{
    darkest = std::min(darkest, other.darkest);
    lightest = std::max(lightest, other.lightest);
}

Range range(const QImage &image, const QRect &part)
{
    Range found;
    const QRect inside = part.intersected(image.rect());
    if (inside.isEmpty())
        return found;
    // Read a line at a time, which needs 32-bit pixels with the colour
    // unpremultiplied; any other picture gives just the part, converted.
    const bool direct =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage pixels =
        direct ? image : image.copy(inside).convertToFormat(QImage::Format_ARGB32);
    const QPoint from = direct ? inside.topLeft() : QPoint(0, 0);
    for (int y = 0; y < inside.height(); ++y) {
        const auto *line =
            reinterpret_cast<const QRgb *>(pixels.constScanLine(from.y() + y)) + from.x();
        for (int x = 0; x < inside.width(); ++x) {
            const double l = luminance(line[x]);
            found.darkest = std::min(found.darkest, l);
            found.lightest = std::max(found.lightest, l);
        }
    }
    return found;
}

double worst(QColor colour, const Range &behind)
{
    const double l = luminance(colour);
    if (behind.darkest > behind.lightest)
        return 21;
    if (l >= behind.darkest && l <= behind.lightest)
        return 1;
    return ratioOf(l, l < behind.darkest ? behind.darkest : behind.lightest);
}

QColor readableOn(QColor wanted, const Range &behind)
{
    if (worst(wanted, behind) >= readable)
        return wanted;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return worst(black, behind) >= worst(white, behind) ? black : white;
}

} // namespace contrast
