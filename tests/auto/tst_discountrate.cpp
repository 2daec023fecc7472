#include "commands/discountrate.h"

#include <QTest>

using discountrate::Reduction;
using discountrate::Tenths;

namespace {
// A rate's number, exactly as read.
QString exact(const numbertext::Number &number)
{
    return number.beyond ? u"inexact"_qs : QString::fromStdString(number.value.toString());
}
} // namespace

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
    QTest::addColumn<QString>("expected");

    QTest::newRow("number") << u"7"_qs << u"7"_qs;
    QTest::newRow("number with its unit") << u"8.5折"_qs << u"8.5"_qs;
    QTest::newRow("full-width number") << u"９．５"_qs << u"9.5"_qs;
    QTest::newRow("one digit") << u"八"_qs << u"8"_qs;
    QTest::newRow("one digit with its unit") << u"八折"_qs << u"8"_qs;
    QTest::newRow("two digits") << u"八五折"_qs << u"8.5"_qs;
    QTest::newRow("two digits without unit") << u"九五"_qs << u"9.5"_qs;
    QTest::newRow("seven five") << u"七五折"_qs << u"7.5"_qs;
    QTest::newRow("liang") << u"两折"_qs << u"2"_qs;
    QTest::newRow("er") << u"二折"_qs << u"2"_qs;
    QTest::newRow("one") << u"一折"_qs << u"1"_qs;
    QTest::newRow("third digit ignored") << u"八五五"_qs << u"8.5"_qs;
    QTest::newRow("leading spaces") << u" \u3000八折"_qs << u"8"_qs;
    QTest::newRow("half price") << u"半价"_qs << u"5"_qs;
    QTest::newRow("half price, more text") << u"半价出售"_qs << u"5"_qs;
    QTest::newRow("half alone") << u"半"_qs << u"0"_qs;
    QTest::newRow("ten is no rate digit") << u"十折"_qs << u"0"_qs;
    QTest::newRow("zero is no rate digit") << u"零"_qs << u"0"_qs;
    QTest::newRow("digit after text") << u"打八折"_qs << u"0"_qs;
    QTest::newRow("number before words") << u"8八"_qs << u"8"_qs;
    QTest::newRow("spaces") << u"  "_qs << u"0"_qs;
    QTest::newRow("half price after spaces") << u"  半价"_qs << u"5"_qs;
    QTest::newRow("yuan sign and separators") << u"¥1,299.00"_qs << u"1299"_qs;

    // A whole number from 11 to 99 before 折 is in hundredths.
    QTest::newRow("hundredths") << u"85折"_qs << u"8.5"_qs;
    QTest::newRow("full-width hundredths") << u"８５折"_qs << u"8.5"_qs;
    QTest::newRow("ninety-five") << u"95折"_qs << u"9.5"_qs;
    QTest::newRow("seventy-five") << u"75折"_qs << u"7.5"_qs;
    QTest::newRow("eleven") << u"11折"_qs << u"1.1"_qs;
    QTest::newRow("ninety-nine") << u"99折"_qs << u"9.9"_qs;
    QTest::newRow("space before the unit") << u"85 折"_qs << u"8.5"_qs;
    QTest::newRow("spaces around") << u" \u3000８５\u3000折"_qs << u"8.5"_qs;
    QTest::newRow("mixed widths") << u"8５折"_qs << u"8.5"_qs;
    QTest::newRow("leading zero") << u"085折"_qs << u"8.5"_qs;
    QTest::newRow("more after the unit") << u"85折起"_qs << u"8.5"_qs;
    QTest::newRow("ten with unit") << u"10折"_qs << u"10"_qs;
    QTest::newRow("one digit with unit") << u"8折"_qs << u"8"_qs;
    QTest::newRow("decimal with unit") << u"8.5折"_qs << u"8.5"_qs;
    QTest::newRow("hundred with unit") << u"100折"_qs << u"100"_qs;
    QTest::newRow("whole with point before unit") << u"85.折"_qs << u"85"_qs;
    QTest::newRow("without unit") << u"85"_qs << u"85"_qs;
    QTest::newRow("twelve without unit") << u"12"_qs << u"12"_qs;
    QTest::newRow("space inside the number") << u"8 5折"_qs << u"8"_qs;
    QTest::newRow("sign before") << u"+85折"_qs << u"85"_qs;

    // Texts that begin like a reduction and go on otherwise read as numbers.
    QTest::newRow("reduction word alone") << u"满减"_qs << u"0"_qs;
    QTest::newRow("threshold alone") << u"满300"_qs << u"0"_qs;
    QTest::newRow("no amount off") << u"满300减"_qs << u"0"_qs;
    QTest::newRow("other word") << u"满300送40"_qs << u"0"_qs;
    QTest::newRow("amount off alone") << u"减40"_qs << u"0"_qs;
    QTest::newRow("each alone") << u"每满"_qs << u"0"_qs;
    QTest::newRow("number first") << u"300满减40"_qs << u"300"_qs;
}

void TestDiscountRate::toRate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<discountrate::Rate> rate = discountrate::toRate(text);
    QVERIFY(rate.has_value());
    QVERIFY(std::holds_alternative<Tenths>(*rate));
    QCOMPARE(exact(std::get<Tenths>(*rate).value), expected);
}

void TestDiscountRate::reductions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("amountOff");
    QTest::addColumn<bool>("forEachWhole");

    QTest::newRow("once") << u"满300减40"_qs << u"300"_qs << u"40"_qs << false;
    QTest::newRow("for each") << u"每满100减15"_qs << u"100"_qs << u"15"_qs << true;
    QTest::newRow("full-width digits") << u"满３００减４０"_qs << u"300"_qs << u"40"_qs << false;
    QTest::newRow("yuan after both") << u"每满100元减15元"_qs << u"100"_qs << u"15"_qs << true;
    QTest::newRow("spaces") << u"  满 300 元 减 40 元"_qs << u"300"_qs << u"40"_qs << false;
    QTest::newRow("ideographic spaces")
        << u"\u3000每满\u3000１００\u3000减\u3000１５"_qs << u"100"_qs << u"15"_qs << true;
    QTest::newRow("decimals") << u"满99.9减10.5"_qs << u"99.9"_qs << u"10.5"_qs << false;
    QTest::newRow("yuan signs") << u"满¥300减￥40"_qs << u"300"_qs << u"40"_qs << false;
    QTest::newRow("separators") << u"满1,000减100"_qs << u"1000"_qs << u"100"_qs << false;
    QTest::newRow("more text after") << u"满300减40，上不封顶"_qs << u"300"_qs << u"40"_qs << false;
    QTest::newRow("zero step") << u"每满0减5"_qs << u"0"_qs << u"5"_qs << true;
}

void TestDiscountRate::reductions()
{
    QFETCH(QString, text);
    QFETCH(QString, threshold);
    QFETCH(QString, amountOff);
    QFETCH(bool, forEachWhole);
    const std::optional<discountrate::Rate> rate = discountrate::toRate(text);
    QVERIFY(rate.has_value());
    QVERIFY(std::holds_alternative<Reduction>(*rate));
    const auto &reduction = std::get<Reduction>(*rate);
    QCOMPARE(exact(reduction.threshold), threshold);
    QCOMPARE(exact(reduction.amountOff), amountOff);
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
