// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/photograph.h"

QImage photograph()
{
    return QImage(QStringLiteral(":/dazhe/photo.jpg")).convertToFormat(QImage::Format_RGB32);
}
