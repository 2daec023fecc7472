// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/twips.h"

#include <cmath>

namespace form {

namespace {
int toPixels(int twips, double scale)
{
    return int(std::lround(twips * scale / twipsPerPixel));
}
} // namespace

QRect toPixels(Twips box, double scale)
{
    return QRect(toPixels(box.left, scale), toPixels(box.top, scale), toPixels(box.width, scale),
                 toPixels(box.height, scale));
}

QSize clientSize(double scale)
{
    return QSize(toPixels(4680, scale), toPixels(5835, scale));
}

} // namespace form
