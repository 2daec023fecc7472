// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appicon.h"

#include "app/iconimages.h"

#include <QPixmap>

QIcon applicationIcon()
{
    QIcon icon;
    for (const QImage &image : iconImages())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
