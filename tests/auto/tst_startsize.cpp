// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harness/windowfixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// The window's size and place at start on the screen CTest gives it:
// DAZHE_TEST_SCREEN names the screen's logical size and device-pixel ratio,
// for example "640x512@2".
class TestStartSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenIsTheOneAskedFor();
    void wholeWindowCentred();
};

void TestStartSize::screenIsTheOneAskedFor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QString expected = qEnvironmentVariable("DAZHE_TEST_SCREEN");
    QVERIFY2(!expected.isEmpty(), "DAZHE_TEST_SCREEN is not set");
    const QString actual = QString::number(screen->geometry().width()) + u'x'
                           + QString::number(screen->geometry().height()) + u'@'
                           + QString::number(screen->devicePixelRatio());
    QCOMPARE(actual, expected);
}

// The client area is 312 x 389 at the screen's density, whatever room the
// screen has; the window, its frame included, is centred where it fits and
// otherwise keeps its top-left corner on the screen.
void TestStartSize::wholeWindowCentred()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    CalculatorWindow &window = fixture.window();
    QWidget *client = window.centralWidget();
    QCOMPARE(client->size(), QSize(312, 389));
    const qreal ratio = window.screen()->devicePixelRatio();
    QCOMPARE(client->grab().size(), QSize(312, 389) * ratio);
    for (const QWidget *control : client->findChildren<QWidget *>())
        QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));

    const QRect available = window.screen()->availableGeometry();
    const QRect placed = window.frameGeometry();
    if (placed.width() <= available.width())
        QVERIFY(qAbs(placed.center().x() - available.center().x()) <= 1);
    else
        QCOMPARE(placed.left(), available.left());
    if (placed.height() <= available.height())
        QVERIFY(qAbs(placed.center().y() - available.center().y()) <= 1);
    else
        QCOMPARE(placed.top(), available.top());
}

DAZHE_TEST_MAIN(TestStartSize)
#include "tst_startsize.moc"
