#include "qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtChineseTexts()
{
    const QString name = QStringLiteral("qtbase_zh_CN");
    auto *texts = new QTranslator(QCoreApplication::instance());
    if (texts->load(name, QStringLiteral(":/i18n"))
        || texts->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QCoreApplication::installTranslator(texts);
    delete texts;
    return false;
}
