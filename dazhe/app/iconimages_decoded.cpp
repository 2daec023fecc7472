// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/iconimages.h"

// Decodes one PNG resource per size in DAZHE_WINDOW_ICON_SIZES, in that order; one that fails
// stays as a null image.
QList<QImage> iconImages()
{
    QList<QImage> images;
    for (int size : {DAZHE_WINDOW_ICON_SIZES})
        images.append(QImage(QStringLiteral(":/dazhe/icons/%1.png").arg(size))
                          .convertToFormat(QImage::Format_ARGB32));
    return images;
}
