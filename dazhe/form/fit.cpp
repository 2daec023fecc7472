// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/fit.h"

namespace form {

QRect place(const Control &control, double scale)
{
    const QRect drawn = form::toPixels(control.box, scale);
    switch (control.sizing) {
    case Control::Fixed:
        return drawn;
    case Control::Label: {
        const int width = std::max(drawn.width(), control.need.width());
        const int height = std::max(drawn.height(), control.need.height());
        return QRect(drawn.left(), drawn.top() + (drawn.height() - height) / 2, width, height);
    }
    case Control::Wrapping: {
        const int width = std::max(drawn.width(), control.need.width());
        const int height =
            std::max(drawn.height(), control.heightForWidth ? control.heightForWidth(width) : 0);
        return QRect(drawn.topLeft(), QSize(width, height));
    }
    }
    return drawn;
}

bool fits(const std::vector<Control> &controls, double scale)
{
    const QRect client(QPoint(0, 0), form::clientSize(scale));
    std::vector<QRect> placed;
    placed.reserve(controls.size());
    for (const Control &control : controls) {
        const QRect rect = place(control, scale);
        if (control.sizing == Control::Fixed
            && (rect.width() < control.need.width() || rect.height() < control.need.height()))
            return false;
        if (!client.contains(rect))
            return false;
        for (const QRect &other : placed)
            if (other.intersects(rect))
                return false;
        placed.push_back(rect);
    }
    return true;
}

double fittingScale(const std::vector<Control> &controls)
{
    constexpr double largest = 4;
    double low = 1;
    if (fits(controls, low))
        return low;
    // Past the first hundredth that fits, then halving the step back.
    double high = low;
    while (high < largest && !fits(controls, high))
        high += 0.01;
    if (high >= largest)
        return largest;
    low = high - 0.01;
    while (high - low > 0.001) {
        const double middle = (low + high) / 2;
        (fits(controls, middle) ? high : low) = middle;
    }
    return high;
}

} // namespace form
