// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/twips.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

// How the controls of the fixed form are placed at a scale, and the
// smallest scale at which the desktop's font fits them all. The form was
// drawn for a 9 pt font; a larger one may run a caption into its box or cut
// a box's text. Scaling the whole form, as a denser screen does, keeps its
// proportions and gives the text room.
namespace form {

struct Control
{
    enum Sizing {
        Fixed,   // a box or button: its box, which must be at least `need`
        Label,   // grows to `need`, keeping its left edge and vertical centre
        Wrapping // grows to `need`'s width and its height for that width,
                 // keeping its top-left corner
    };

    form::Twips box;
    Sizing sizing = Fixed;
    QSize need;
    std::function<int(int)> heightForWidth;
};

QRect place(const Control &control, double scale);

// Whether at the scale every fixed control has the room its text needs, no
// two controls overlap and all lie inside the client area.
bool fits(const std::vector<Control> &controls, double scale);

// The smallest scale from 1 at which they fit (to a thousandth), at most 4.
double fittingScale(const std::vector<Control> &controls);

} // namespace form
