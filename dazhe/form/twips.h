// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// The window's fixed layout, given in twips (1/1440 inch) as the form was
// drawn: 15 twips to a logical pixel, times the form's scale where the
// desktop's font needs more room (see form/fit.h). Qt's device-pixel ratio maps
// logical pixels to other screen densities.
namespace form {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

constexpr int twipsPerPixel = 15;

QRect toPixels(Twips box, double scale = 1);

// The client area below the menu bar at start.
QSize clientSize(double scale = 1);

} // namespace form
