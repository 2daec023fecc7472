// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language.h"

#include <QStringList>

// Maps a locale to the program's Chinese by its first interface language alone, and that Chinese
// to a glyph region.
Language languageOf(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    // With zh-Hans-CN first and zh-Hant-TW second, the result is still Simplified.
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    if (first.language() != QLocale::Chinese || first.script() != QLocale::TraditionalHanScript)
        return Language::Simplified;
    switch (first.territory()) {
    case QLocale::HongKong:
    case QLocale::Macao:
        return Language::TraditionalHongKong;
    // Traditional script with any other territory, such as zh-Hant-MY, takes Taiwan's.
    default:
        return Language::TraditionalTaiwan;
    }
}

chinesefont::Region fontRegion(Language language)
{
    switch (language) {
    case Language::TraditionalTaiwan:
        return chinesefont::Region::Taiwan;
    case Language::TraditionalHongKong:
        return chinesefont::Region::HongKong;
    // With no default here, compilers can warn when a new Language lacks a case.
    case Language::Simplified:
        break;
    }
    return chinesefont::Region::Mainland;
}
