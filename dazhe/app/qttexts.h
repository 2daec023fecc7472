// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/chinesefont.h"

#include <QLocale>

// The Chinese the program speaks: the Simplified Chinese it is written in,
// or Traditional Chinese, as Taiwan or as Hong Kong and Macau write it, for a
// desktop whose first language is Traditional Chinese.
chinesefont::Region regionOf(const QLocale &locale);

// Installs the program's texts in the region's Chinese (written in the
// mainland's, they need none there) and Qt's own texts, such as the boxes'
// context menu, in the same script: on Windows, whose Qt has no
// translations, from the program's resources; elsewhere from the Qt
// installation. Returns whether every one was found.
bool installTexts(chinesefont::Region region);
