// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appicon.h"
#include "app/builtform.h"
#include "app/startup.h"
#include "constants/buildconstants.h"
#include "runtime/qtservices.h"
#include "window/calculatorwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    QtServices services(buildconstants::applicationTitle());
    CalculatorWindow window(services, &builtForm());
    services.setParentWindow(&window);
    setApplicationIconAtShow(&window);
    window.showCentred();
    return app.exec();
}
