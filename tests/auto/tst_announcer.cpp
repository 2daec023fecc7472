// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/announcer.h"
#include "runtime/qtservices.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// What the Qt services tell a screen reader: a notification in the window,
// shown anew with each text, which takes neither the focus nor any room.
class TestAnnouncer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachTextIsShown();
    void nothingWithoutAWindow();
};

namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    int shown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

} // namespace

void TestAnnouncer::eachTextIsShown()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt's own announcement event tells the text; no notification is shown");
#endif
    QWidget window;
    auto *box = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QtServices services(u"应用标题"_qs);
    services.setParentWindow(&window);

    services.announce(u"应收金额 280，折扣金额 70"_qs);
    auto *announcer = window.findChild<Announcer *>();
    QVERIFY(announcer);
    QVERIFY(announcer->isVisible());
    QVERIFY(announcer->size().isEmpty());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), u"应收金额 280，折扣金额 70"_qs);
    QVERIFY(!iface->state().focusable);
    QVERIFY(!iface->state().invisible);
    QCOMPARE(QApplication::focusWidget(), box);

    // The same text again is shown again, through the same notification.
    ShowCounter counter;
    announcer->installEventFilter(&counter);
    services.announce(u"应收金额 280，折扣金额 70"_qs);
    services.announce(u"正在打开网页"_qs);
    QCOMPARE(counter.shown, 2);
    QCOMPARE(window.findChildren<Announcer *>().size(), 1);
    QCOMPARE(iface->text(QAccessible::Name), u"正在打开网页"_qs);
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestAnnouncer::nothingWithoutAWindow()
{
    QtServices services(u"应用标题"_qs);
    services.announce(u"正在打开网页"_qs);
    QVERIFY(QApplication::allWidgets().isEmpty());
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
