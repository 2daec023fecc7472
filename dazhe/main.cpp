#include "appicon.h"
#include "chinesefont.h"
#include "dazhe.h"
#include "qtservices.h"
#include "qttexts.h"
#include "settings.h"

#include <QApplication>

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
    // and so do Qt's own texts, such as the boxes' context menu.
    installQtChineseTexts();

    QtServices services(settings::applicationTitle());
    Dazhe window(services);
    services.setParentWindow(&window);
    window.showCentred();
    return app.exec();
}
