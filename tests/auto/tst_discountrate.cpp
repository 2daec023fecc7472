#include "commands/discountrate.h"

#include <QTest>

// What the rate box reads: numbers as everywhere, and the words shops write.
class TestDiscountRate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toRate_data();
    void toRate();
};

void TestDiscountRate::toRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("number") << u"7"_qs << 7.0;
    QTest::newRow("number with its unit") << u"8.5折"_qs << 8.5;
    QTest::newRow("full-width number") << u"９．５"_qs << 9.5;
    QTest::newRow("one digit") << u"八"_qs << 8.0;
    QTest::newRow("one digit with its unit") << u"八折"_qs << 8.0;
    QTest::newRow("two digits") << u"八五折"_qs << 8.5;
    QTest::newRow("two digits without unit") << u"九五"_qs << 9.5;
    QTest::newRow("seven five") << u"七五折"_qs << 7.5;
    QTest::newRow("liang") << u"两折"_qs << 2.0;
    QTest::newRow("er") << u"二折"_qs << 2.0;
    QTest::newRow("one") << u"一折"_qs << 1.0;
    QTest::newRow("third digit ignored") << u"八五五"_qs << 8.5;
    QTest::newRow("leading spaces") << u" \u3000八折"_qs << 8.0;
    QTest::newRow("half price") << u"半价"_qs << 5.0;
    QTest::newRow("half price, more text") << u"半价出售"_qs << 5.0;
    QTest::newRow("half alone") << u"半"_qs << 0.0;
    QTest::newRow("ten is no rate digit") << u"十折"_qs << 0.0;
    QTest::newRow("zero is no rate digit") << u"零"_qs << 0.0;
    QTest::newRow("digit after text") << u"打八折"_qs << 0.0;
    QTest::newRow("number before words") << u"8八"_qs << 8.0;
    QTest::newRow("spaces") << u"  "_qs << 0.0;
}

void TestDiscountRate::toRate()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> rate = discountrate::toRate(text);
    QVERIFY(rate.has_value());
    QCOMPARE(*rate, expected);
}

QTEST_APPLESS_MAIN(TestDiscountRate)
#include "tst_discountrate.moc"
