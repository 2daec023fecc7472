#include "dazhe.h"
#include "qtservices.h"
#include "settings.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dazhe"));
    QApplication::setApplicationVersion(settings::versionText());
    QApplication::setDesktopFileName(QStringLiteral(DAZHE_APP_ID));
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/dazhe/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QtServices services(settings::applicationTitle());
    Dazhe window(services);
    services.setParentWindow(&window);
    window.showCentred();
    return app.exec();
}
