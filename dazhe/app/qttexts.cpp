// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

bool install(const QString &name, const QStringList &folders)
{
    auto *texts = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : folders) {
        if (texts->load(name, folder))
            return QCoreApplication::installTranslator(texts);
    }
    delete texts;
    return false;
}

} // namespace

chinesefont::Region regionOf(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    if (first.language() != QLocale::Chinese || first.script() != QLocale::TraditionalHanScript)
        return chinesefont::Region::Mainland;
    switch (first.territory()) {
    case QLocale::HongKong:
    case QLocale::Macao:
        return chinesefont::Region::HongKong;
    default:
        return chinesefont::Region::Taiwan;
    }
}

bool installTexts(chinesefont::Region region)
{
    const QString resources = QStringLiteral(":/i18n");
    bool found = true;
    if (region == chinesefont::Region::Taiwan)
        found = install(QStringLiteral("dazhe_zh_TW"), {resources});
    else if (region == chinesefont::Region::HongKong)
        found = install(QStringLiteral("dazhe_zh_HK"), {resources});
    // Qt has no texts of Hong Kong's own; Taiwan's are in the same script.
    const QString qt = region == chinesefont::Region::Mainland ? QStringLiteral("qtbase_zh_CN")
                                                               : QStringLiteral("qtbase_zh_TW");
    return install(qt, {resources, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) && found;
}
