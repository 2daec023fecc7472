#include "dazhe.h"
#include "recordingservices.h"
#include "settings.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What a screen reader is told about the window's controls.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void boxesAreNamedByTheirCaptions_data();
    void boxesAreNamedByTheirCaptions();
    void buttonAndLink();

private:
    RecordingServices m_services;
    Dazhe *m_window = nullptr;
};

void TestAccessibility::initTestCase()
{
    m_window = new Dazhe(m_services);
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestAccessibility::cleanupTestCase()
{
    delete m_window;
}

void TestAccessibility::boxesAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Text1") << u"Text1"_qs << u"单价"_qs << u"单价："_qs;
    QTest::newRow("Text2") << u"Text2"_qs << u"数量"_qs << u"数量："_qs;
    QTest::newRow("Text3") << u"Text3"_qs << u"消费金额"_qs << u"消费金额："_qs;
    QTest::newRow("Text4") << u"Text4"_qs << u"应收金额"_qs << u"应收金额："_qs;
    QTest::newRow("Text5") << u"Text5"_qs << u"折扣金额"_qs << u"折扣金额："_qs;
    QTest::newRow("Text6") << u"Text6"_qs << u"几折"_qs << u"几折："_qs;
}

void TestAccessibility::boxesAreNamedByTheirCaptions()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto *edit = m_window->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // The caption is the box's label, so readers can relate the two.
    bool labelled = false;
    const auto relations = iface->relations(QAccessible::Label);
    for (const auto &[other, relation] : relations)
        labelled = labelled || other->text(QAccessible::Name) == caption;
    QVERIFY(labelled);
}

void TestAccessibility::buttonAndLink()
{
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(
        m_window->findChild<QPushButton *>(u"Command1"_qs));
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"计算"_qs);

    QLabel *link = nullptr;
    for (QLabel *l : m_window->findChildren<QLabel *>(u"Label6"_qs))
        if (l->property("index").toInt() == 0)
            link = l;
    QVERIFY(link);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(iface->text(QAccessible::Name), link->text());
    QVERIFY(iface->text(QAccessible::Name).contains(settings::wangzhi()));
    QVERIFY(iface->text(QAccessible::Description).contains(settings::wangzhi()));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
