#include "commands/discountrate.h"

#include <QTest>

using discountrate::Reduction;
using discountrate::Tenths;

// What the rate box reads: numbers as everywhere, and the words shops write.
class TestDiscountRate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toRate_data();
    void toRate();
    void reductions_data();
    void reductions();
    void beyondRange_data();
    void beyondRange();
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
    QTest::newRow("half price after spaces") << u"  半价"_qs << 5.0;
    QTest::newRow("yuan sign and separators") << u"¥1,299.00"_qs << 1299.0;

    // A whole number from 11 to 99 before 折 is in hundredths.
    QTest::newRow("hundredths") << u"85折"_qs << 8.5;
    QTest::newRow("full-width hundredths") << u"８５折"_qs << 8.5;
    QTest::newRow("ninety-five") << u"95折"_qs << 9.5;
    QTest::newRow("seventy-five") << u"75折"_qs << 7.5;
    QTest::newRow("eleven") << u"11折"_qs << 1.1;
    QTest::newRow("ninety-nine") << u"99折"_qs << 9.9;
    QTest::newRow("space before the unit") << u"85 折"_qs << 8.5;
    QTest::newRow("spaces around") << u" \u3000８５\u3000折"_qs << 8.5;
    QTest::newRow("mixed widths") << u"8５折"_qs << 8.5;
    QTest::newRow("leading zero") << u"085折"_qs << 8.5;
    QTest::newRow("more after the unit") << u"85折起"_qs << 8.5;
    QTest::newRow("ten with unit") << u"10折"_qs << 10.0;
    QTest::newRow("one digit with unit") << u"8折"_qs << 8.0;
    QTest::newRow("decimal with unit") << u"8.5折"_qs << 8.5;
    QTest::newRow("hundred with unit") << u"100折"_qs << 100.0;
    QTest::newRow("whole with point before unit") << u"85.折"_qs << 85.0;
    QTest::newRow("without unit") << u"85"_qs << 85.0;
    QTest::newRow("twelve without unit") << u"12"_qs << 12.0;
    QTest::newRow("space inside the number") << u"8 5折"_qs << 8.0;
    QTest::newRow("sign before") << u"+85折"_qs << 85.0;

    // Texts that begin like a reduction and go on otherwise read as numbers.
    QTest::newRow("reduction word alone") << u"满减"_qs << 0.0;
    QTest::newRow("threshold alone") << u"满300"_qs << 0.0;
    QTest::newRow("no amount off") << u"满300减"_qs << 0.0;
    QTest::newRow("other word") << u"满300送40"_qs << 0.0;
    QTest::newRow("amount off alone") << u"减40"_qs << 0.0;
    QTest::newRow("each alone") << u"每满"_qs << 0.0;
    QTest::newRow("number first") << u"300满减40"_qs << 300.0;
}

void TestDiscountRate::toRate()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<discountrate::Rate> rate = discountrate::toRate(text);
    QVERIFY(rate.has_value());
    QVERIFY(std::holds_alternative<Tenths>(*rate));
    QCOMPARE(std::get<Tenths>(*rate).value, expected);
}

void TestDiscountRate::reductions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("amountOff");
    QTest::addColumn<bool>("forEachWhole");

    QTest::newRow("once") << u"满300减40"_qs << 300.0 << 40.0 << false;
    QTest::newRow("for each") << u"每满100减15"_qs << 100.0 << 15.0 << true;
    QTest::newRow("full-width digits") << u"满３００减４０"_qs << 300.0 << 40.0 << false;
    QTest::newRow("yuan after both") << u"每满100元减15元"_qs << 100.0 << 15.0 << true;
    QTest::newRow("spaces") << u"  满 300 元 减 40 元"_qs << 300.0 << 40.0 << false;
    QTest::newRow("ideographic spaces")
        << u"\u3000每满\u3000１００\u3000减\u3000１５"_qs << 100.0 << 15.0 << true;
    QTest::newRow("decimals") << u"满99.9减10.5"_qs << 99.9 << 10.5 << false;
    QTest::newRow("yuan signs") << u"满¥300减￥40"_qs << 300.0 << 40.0 << false;
    QTest::newRow("separators") << u"满1,000减100"_qs << 1000.0 << 100.0 << false;
    QTest::newRow("more text after") << u"满300减40，上不封顶"_qs << 300.0 << 40.0 << false;
    QTest::newRow("zero step") << u"每满0减5"_qs << 0.0 << 5.0 << true;
}

void TestDiscountRate::reductions()
{
    QFETCH(QString, text);
    QFETCH(double, threshold);
    QFETCH(double, amountOff);
    QFETCH(bool, forEachWhole);
    const std::optional<discountrate::Rate> rate = discountrate::toRate(text);
    QVERIFY(rate.has_value());
    QVERIFY(std::holds_alternative<Reduction>(*rate));
    const auto &reduction = std::get<Reduction>(*rate);
    QCOMPARE(reduction.threshold, threshold);
    QCOMPARE(reduction.amountOff, amountOff);
    QCOMPARE(reduction.forEachWhole, forEachWhole);
}

void TestDiscountRate::beyondRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << u"1e400"_qs;
    QTest::newRow("threshold") << u"满1e400减5"_qs;
    QTest::newRow("amount off") << u"每满100减1e400"_qs;
}

// A number too large for a double is an error, in a reduction too.
void TestDiscountRate::beyondRange()
{
    QFETCH(QString, text);
    QVERIFY(!discountrate::toRate(text).has_value());
}

QTEST_APPLESS_MAIN(TestDiscountRate)
#include "tst_discountrate.moc"
