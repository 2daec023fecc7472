// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The photograph behind the form, as an RGB32 image. A native build decodes
// it when it is built (tools/makeimages.cpp) and wraps the pixels it compiled
// in, read only as far as the window draws them; a cross build, which cannot
// run what it builds, decodes it from the resources, in about 1.4 ms.
QImage photograph();
