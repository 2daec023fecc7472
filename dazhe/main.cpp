#include "appicon.h"
#include "widgets/chinesefont.h"
#include "window/calculatorwindow.h"
#include "runtime/qtservices.h"
#include "qttexts.h"
#include "commands/buildconstants.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dazhe"));
    QApplication::setApplicationVersion(buildconstants::versionText());
    QApplication::setDesktopFileName(buildconstants::applicationId());
    QApplication::setWindowIcon(applicationIcon());
    // Message boxes and menus too, not only the window.
    QApplication::setFont(chinesefont::forChineseText(QApplication::font()));

    // The window speaks Simplified Chinese whatever the desktop's language,
    // and so do Qt's own texts, such as the boxes' context menu.
    installQtChineseTexts();

    QtServices services(buildconstants::applicationTitle());
    CalculatorWindow window(services);
    services.setParentWindow(&window);
    window.showCentred();
    return app.exec();
}
