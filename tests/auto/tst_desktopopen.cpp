// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/buildconstants.h"
#include "harness/testmain.h"
#include "runtime/qtservices.h"
#include "widgets/clicklabel.h"
#include "window/calculatorwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// On a real X display, or under wine, the menu commands and the link labels
// reach the desktop's opener (a recording stand-in for xdg-open) with the web
// page and the mail link, and the boxes still appear, their OK in the words
// the platform's own theme gives it.
class TestDesktopOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void labelsOpenTheWebPage_data();
    void labelsOpenTheWebPage();
    void instructionsOpenTheWebPage();
    void aboutOpensTheMailer();

private:
    QStringList opened() const;
    // Triggers a menu command and closes the box it shows; returns its title
    // and the text of its OK.
    QStringList runMenuCommand(const char *name);

    QString m_log;
    std::unique_ptr<QtServices> m_services;
    std::unique_ptr<CalculatorWindow> m_window;
};

void TestDesktopOpen::initTestCase()
{
    m_log = qEnvironmentVariable("DAZHE_OPENED_LOG");
    QVERIFY2(!m_log.isEmpty(),
             "run through tests/harness/run-under-xvfb or tests/harness/run-under-wine");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral(DAZHE_DESKTOP_PLATFORM));
    m_services = std::make_unique<QtServices>(buildconstants::applicationTitle());
    m_window = std::make_unique<CalculatorWindow>(*m_services);
    m_services->setParentWindow(m_window.get());
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDesktopOpen::init()
{
    QFile::remove(m_log);
}

QStringList TestDesktopOpen::opened() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList TestDesktopOpen::runMenuCommand(const char *name)
{
    // The command runs after the trigger returns, and its box is closed from
    // inside the box's own event loop.
    QString title, ok;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&title, &ok] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            if (const QAbstractButton *button = box->button(QMessageBox::Ok))
                ok = button->text();
            box->accept();
        }
    });
    closer.start(50);
    m_window->findChild<QAction *>(QLatin1StringView(name))->trigger();
    if (!QTest::qWaitFor([&title] { return !title.isEmpty(); }, 10000))
        return {};
    return {title, ok};
}

void TestDesktopOpen::labelsOpenTheWebPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("link label") << u"webLink"_qs;
    QTest::newRow("rate caption") << u"rateCaption"_qs;
}

void TestDesktopOpen::labelsOpenTheWebPage()
{
    QFETCH(QString, name);
    ClickLabel *link = m_window->findChild<ClickLabel *>(name);
    QVERIFY(link);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    const QStringList expected{u"http://"_qs + buildconstants::wangzhi() + u"/?dz"_qs};
    QTRY_COMPARE_WITH_TIMEOUT(opened(), expected, 10000);
}

void TestDesktopOpen::instructionsOpenTheWebPage()
{
    QCOMPARE(runMenuCommand("shuoming"), (QStringList{u"说明"_qs, u"确定"_qs}));
    const QStringList expected{u"http://"_qs + buildconstants::wangzhi() + u"/?dz"_qs};
    QTRY_COMPARE_WITH_TIMEOUT(opened(), expected, 10000);
}

void TestDesktopOpen::aboutOpensTheMailer()
{
    QCOMPARE(runMenuCommand("guanyu"), (QStringList{u"关于"_qs, u"确定"_qs}));
    const QStringList expected{u"mailto:"_qs + buildconstants::youxiang()};
    QTRY_COMPARE_WITH_TIMEOUT(opened(), expected, 10000);
}

DAZHE_TEST_MAIN(TestDesktopOpen)
#include "tst_desktopopen.moc"
