// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QImage;
class QRect;

// Contrast of text against what is behind it, as the accessibility
// guidelines reckon it: relative luminance, and the ratio (L1 + 0.05) /
// (L2 + 0.05) of the lighter to the darker, from 1 to 21.
namespace contrast {

// What normal-sized text needs to be readable.
constexpr double readable = 4.5;

double luminance(QColor colour);
double ratio(QColor a, QColor b);

// The darkest and the lightest luminance over part of a picture.
struct Range
{
    double darkest = 1;
    double lightest = 0;

    void include(const Range &other);
};
Range range(const QImage &image, const QRect &part);

// The contrast of a colour against the pixel of the range nearest it.
double worst(QColor colour, const Range &behind);

// The wanted colour where it is readable against everything in the range,
// else black or white, whichever reads better.
QColor readableOn(QColor wanted, const Range &behind);

} // namespace contrast
