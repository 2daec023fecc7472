// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>

// The window icon's pictures, smallest first, each as its ARGB32 image. A
// native build decodes them when it is built (tools/makeimages.cpp) and
// wraps the pixels it compiled in; a cross build, which cannot run what it
// builds, decodes them from the resources at start.
QList<QImage> iconImages();
