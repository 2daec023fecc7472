// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/chinesefont.h"

#include <QLocale>

// The Chinese the program speaks: the Simplified Chinese it is written in,
// or Traditional Chinese, as Taiwan or as Hong Kong and Macau write it, for a
// desktop whose first language is Traditional Chinese. The catalogues and
// the face's glyph forms follow from it.
enum class Language { Simplified, TraditionalTaiwan, TraditionalHongKong };

Language languageOf(const QLocale &locale);

// Whose glyph forms the language's Han characters take.
chinesefont::Region fontRegion(Language language);
