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

bool installTexts(Language language)
{
    const QString resources = QStringLiteral(":/i18n");
    bool found = true;
    // Hong Kong's catalogue holds only what Hong Kong writes otherwise than
    // Taiwan: it goes over Taiwan's, as the texts installed last are the
    // ones looked up first.
    if (language != Language::Simplified)
        found = install(QStringLiteral("dazhe_zh_TW"), {resources});
    if (language == Language::TraditionalHongKong)
        found = install(QStringLiteral("dazhe_zh_HK"), {resources}) && found;
    // Qt has no texts of Hong Kong's own; Taiwan's are in the same script.
    const QString qt = language == Language::Simplified ? QStringLiteral("qtbase_zh_CN")
                                                        : QStringLiteral("qtbase_zh_TW");
    return install(qt, {resources, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) && found;
}
