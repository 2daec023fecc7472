#include "appicon.h"
#include "chinesefont.h"
#include "dazhe.h"
#include "qtservices.h"
#include "settings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dazhe"));
    QApplication::setApplicationVersion(settings::versionText());
    QApplication::setDesktopFileName(QStringLiteral(DAZHE_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    // Message boxes and menus too, not only the window.
    QApplication::setFont(chinesefont::forChineseText(QApplication::font()));

    // The window speaks Simplified Chinese whatever the desktop's language,
    // and so do Qt's own texts, such as the boxes' context menu, where the
    // desktop has Qt's translations.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_zh_CN"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtServices services(settings::applicationTitle());
    Dazhe window(services);
    services.setParentWindow(&window);
    window.showCentred();
    return app.exec();
}
