// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/contrast.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>

#include <span>
#include <vector>

// The form as the build fitted it at the desktop's font of the machine it
// was built on (tools/makeformfit.cpp): where the controls measure from the
// same font, style and texts, as the key says, they go where the build put
// them and the labels' text colour is chosen against the range the build
// found behind them, both of which would come out the same if worked out
// again. Any other font, style, language or scale is fitted at start.
struct Prefit
{
    // What the controls' measures come from (ControlPlacer::key()).
    QByteArrayView key;
    double scale = 1;
    // Each control's place, in the order the window adds them.
    std::span<const QRect> places;
    // The photograph's luminance behind the labels at those places.
    contrast::Range behindLabels;
};

// The same as the window has it now, which the build writes out.
struct FittedForm
{
    QByteArray key;
    double scale = 1;
    std::vector<QRect> places;
    contrast::Range behindLabels;
};
