// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/buildconstants.h"
#include "harness/testmain.h"
#include "harness/windowfixture.h"
#include "runtime/qtservices.h"
#include "window/calculatorwindow.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include <qt_windows.h>

namespace {

// What WM_GETOBJECT asks for when a client wants a window's UI Automation
// root (uiautomationcoreapi.h).
constexpr LPARAM uiaRootObjectId = -25;

} // namespace

// What the window tells UI Automation, and so Narrator and NVDA, as it is
// used with the keyboard: the results of each 计算 in one notification, and
// no notification while typing. Run under wine with the recording stand-in
// for UIAutomationCore.dll (tests/harness/uiautomationcore_win.cpp).
class TestUiAutomation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void typingNotifiesNothing();
    void calculateNotifiesOnce_data();
    void calculateNotifiesOnce();

private:
    QLineEdit *box(Box which) const;
    QPushButton *button() const;
    // What the stand-in wrote down for this step, a line each; and the
    // notifications among it.
    QStringList recorded() const;
    QStringList notifications() const;
    void type(Box which, const QString &text);
    void recordAs(const QString &step);

    QString m_log;
    std::unique_ptr<QtServices> m_services;
    std::unique_ptr<CalculatorWindow> m_window;
};

QLineEdit *TestUiAutomation::box(Box which) const
{
    return boxIn(*m_window, which);
}

QPushButton *TestUiAutomation::button() const
{
    return buttonIn(*m_window);
}

QStringList TestUiAutomation::recorded() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList TestUiAutomation::notifications() const
{
    return recorded().filter(QRegularExpression(QStringLiteral("^notification ")));
}

// As typed with the keyboard into the box, which has it, over what it held:
// Chinese characters as an input method commits them.
void TestUiAutomation::type(Box which, const QString &text)
{
    QLineEdit *edit = box(which);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, char(c.unicode()));
        } else {
            QInputMethodEvent committed;
            committed.setCommitString(QString(c));
            QCoreApplication::sendEvent(edit, &committed);
        }
    }
    QCOMPARE(edit->text(), text);
}

// A screen reader first asks the window for its root element, and Qt tells
// UI Automation nothing until one has.
void TestUiAutomation::initTestCase()
{
    recordAs(u"root"_qs);
    QCOMPARE(QGuiApplication::platformName(), u"windows"_qs);
    m_services = std::make_unique<QtServices>(buildconstants::applicationTitle());
    m_window = std::make_unique<CalculatorWindow>(*m_services);
    m_services->setParentWindow(m_window.get());
    m_window->showCentred();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    SendMessageW(reinterpret_cast<HWND>(m_window->winId()), WM_GETOBJECT, 0, uiaRootObjectId);
    QVERIFY2(recorded().contains(u"root from CalculatorWindow \"岚禾打折计算器\""_qs),
             "the stand-in for UIAutomationCore.dll took the window's root (run under "
             "tests/harness/run-under-wine with DAZHE_WINE_NATIVE_DLLS naming it)");
}

// Each step's record is left in the build tree, uiautomation/STEP.log.
void TestUiAutomation::recordAs(const QString &step)
{
    m_log = QDir::toNativeSeparators(
        QDir::current().absoluteFilePath(QStringLiteral("uiautomation/%1.log").arg(step)));
    QFile::remove(m_log);
    SetEnvironmentVariableW(L"DAZHE_UIA_LOG", reinterpret_cast<LPCWSTR>(m_log.utf16()));
}

void TestUiAutomation::init()
{
    const char *row = QTest::currentDataTag();
    recordAs(row ? QString::fromLatin1(row) + u"-typing"_qs
                 : QString::fromLatin1(QTest::currentTestFunction()));
}

// Each box tells its new text as it changes, and nothing is announced.
void TestUiAutomation::typingNotifiesNothing()
{
    type(Box::UnitPrice, u"100"_qs);
    type(Box::Quantity, u"2"_qs);
    type(Box::Rate, u"7"_qs);
    QVERIFY(recorded().contains(u"event Text_TextChanged from TextBox \"几折\""_qs));
    QCOMPARE(notifications(), QStringList());
}

// 计算 with Space, then with Enter at a rule not reached: one notification
// each, with both results and what more reaches the rule.
void TestUiAutomation::calculateNotifiesOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("announced");
    QTest::newRow("Space") << Qt::Key_Space << u"7"_qs << u"应收金额 140，折扣金额 60"_qs;
    QTest::newRow("Enter") << Qt::Key_Return << u"满300减40"_qs
                           << u"应收金额 200，折扣金额 0；还差100元可减40元"_qs;
}

void TestUiAutomation::calculateNotifiesOnce()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, rate);
    QFETCH(QString, announced);
    type(Box::Rate, rate);
    QCOMPARE(notifications(), QStringList());
    button()->setFocus(Qt::TabFocusReason);
    recordAs(QString::fromLatin1(QTest::currentDataTag()));
    QTest::keyClick(button(), key);
    const QString notification = u"notification Other ImportantMostRecent from Announcer \""_qs
                                 + announced + u"\": \""_qs + announced + u'"';
    QCOMPARE(notifications(), QStringList{notification});
    QCOMPARE(QApplication::focusWidget(), button());
}

DAZHE_TEST_MAIN(TestUiAutomation)
#include "tst_uiautomation_win.moc"
