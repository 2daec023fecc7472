#include "qttexts.h"

#include <QCoreApplication>
#include <QTest>

// Qt's own texts come in Simplified Chinese: on Windows, whose Qt has no
// translations, from the program's resources; elsewhere from the Qt
// installation.
class TestQtTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contextMenuInChinese();
};

void TestQtTexts::contextMenuInChinese()
{
    QVERIFY(installQtChineseTexts());
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), u"复制(&C)"_qs);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), u"全选"_qs);
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
