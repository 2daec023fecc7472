#include "commands/calculation.h"

#include <QTest>

Q_DECLARE_METATYPE(BoxTexts)
Q_DECLARE_METATYPE(CalculateOutcome)

namespace {
// The six box texts, Text1 to Text6.
BoxTexts boxes(const QString &t1, const QString &t2, const QString &t3, const QString &t4,
               const QString &t5, const QString &t6)
{
    return {t1, t2, t3, t4, t5, t6};
}
} // namespace

// One click of "计算" over the six box texts, before and after.
class TestCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculate_data();
    void calculate();
    void secondClickChangesNothing();
};

void TestCalculation::calculate_data()
{
    QTest::addColumn<BoxTexts>("before");
    QTest::addColumn<BoxTexts>("after");
    QTest::addColumn<CalculateOutcome>("outcome");
    const auto done = CalculateOutcome::Calculated;
    const auto fault = CalculateOutcome::ArithmeticError;
    const QString big = u"1e200"_qs;

    QTest::newRow("rate missing changes nothing")
        << boxes(u"25"_qs, u"4"_qs, u"9"_qs, u"x"_qs, u"y"_qs, u""_qs)
        << boxes(u"25"_qs, u"4"_qs, u"9"_qs, u"x"_qs, u"y"_qs, u""_qs)
        << CalculateOutcome::RateMissing;
    QTest::newRow("price and quantity")
        << boxes(u"25"_qs, u"4"_qs, u""_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u"25"_qs, u"4"_qs, u"100"_qs, u"80"_qs, u"20"_qs, u"8"_qs) << done;
    QTest::newRow("amount typed directly")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"7"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"70"_qs, u"30"_qs, u"7"_qs) << done;
    QTest::newRow("quantity missing keeps the amount")
        << boxes(u"25"_qs, u""_qs, u"50"_qs, u""_qs, u""_qs, u"9"_qs)
        << boxes(u"25"_qs, u""_qs, u"50"_qs, u"45"_qs, u"5"_qs, u"9"_qs) << done;
    QTest::newRow("price missing keeps the amount")
        << boxes(u""_qs, u"3"_qs, u"50"_qs, u""_qs, u""_qs, u"9"_qs)
        << boxes(u""_qs, u"3"_qs, u"50"_qs, u"45"_qs, u"5"_qs, u"9"_qs) << done;
    QTest::newRow("product overwrites a typed amount")
        << boxes(u"10"_qs, u"3"_qs, u"999"_qs, u""_qs, u""_qs, u"5"_qs)
        << boxes(u"10"_qs, u"3"_qs, u"30"_qs, u"15"_qs, u"15"_qs, u"5"_qs) << done;
    QTest::newRow("everything empty but the rate")
        << boxes(u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u"7"_qs)
        << boxes(u""_qs, u""_qs, u""_qs, u"0"_qs, u"0"_qs, u"7"_qs) << done;
    QTest::newRow("rate of one space")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u" "_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"0"_qs, u"100"_qs, u" "_qs) << done;
    QTest::newRow("rate above ten")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"12"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"120"_qs, u"-20"_qs, u"12"_qs) << done;
    QTest::newRow("rate with its unit")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"7折"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"70"_qs, u"30"_qs, u"7折"_qs) << done;
    QTest::newRow("results overwrite typed texts")
        << boxes(u""_qs, u""_qs, u"100"_qs, u"abc"_qs, u"def"_qs, u"7"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"70"_qs, u"30"_qs, u"7"_qs) << done;
    QTest::newRow("full-width input")
        << boxes(u"１９．９"_qs, u"２"_qs, u""_qs, u""_qs, u""_qs, u"８．５"_qs)
        << boxes(u"１９．９"_qs, u"２"_qs, u"39.8"_qs, u"33.83"_qs, u"5.97"_qs, u"８．５"_qs)
        << done;
    // Binary arithmetic shows in the fifteenth digit; no rounding is added.
    QTest::newRow("fifteen digits, no more rounding")
        << boxes(u"19.9"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"8.5"_qs)
        << boxes(u"19.9"_qs, u"3"_qs, u"59.7"_qs, u"50.745"_qs, u"8.95500000000001"_qs, u"8.5"_qs)
        << done;
    // Each step reads back the rounded text of the one before, so the results
    // agree with what the boxes show: the discount is exactly 0.
    QTest::newRow("read back from the shown text")
        << boxes(u"1"_qs, u"0.333333333333333333"_qs, u""_qs, u""_qs, u""_qs, u"10"_qs)
        << boxes(u"1"_qs, u"0.333333333333333333"_qs, u"0.333333333333333"_qs,
                 u"0.333333333333333"_qs, u"0"_qs, u"10"_qs)
        << done;
    // With the unrounded product, 0.1000000000000004 × 20 / 10 would show as
    // 0.200000000000001.
    QTest::newRow("amount due from the shown amount spent")
        << boxes(u"0.1000000000000004"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs, u"20"_qs)
        << boxes(u"0.1000000000000004"_qs, u"1"_qs, u"0.1"_qs, u"0.2"_qs, u"-0.1"_qs, u"20"_qs)
        << done;
    // Spaces are not empty: the product of two zeros replaces the amount.
    QTest::newRow("price of spaces")
        << boxes(u"  "_qs, u"4"_qs, u"50"_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u"  "_qs, u"4"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"8"_qs) << done;
    QTest::newRow("quantity of spaces")
        << boxes(u"25"_qs, u" "_qs, u"50"_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u"25"_qs, u" "_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"8"_qs) << done;
    // Divided first, the smallest rate would vanish to 0.
    QTest::newRow("product before the division")
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u""_qs, u""_qs, u"4.9406564584124654e-324"_qs)
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"4.94065645841247E-25"_qs, u"1E+300"_qs,
                 u"4.9406564584124654e-324"_qs)
        << done;
    QTest::newRow("rate in words")
        << boxes(u""_qs, u""_qs, u"200"_qs, u""_qs, u""_qs, u"八五折"_qs)
        << boxes(u""_qs, u""_qs, u"200"_qs, u"170"_qs, u"30"_qs, u"八五折"_qs) << done;
    QTest::newRow("half price") << boxes(u"30"_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u"半价"_qs)
                                << boxes(u"30"_qs, u"2"_qs, u"60"_qs, u"30"_qs, u"30"_qs,
                                         u"半价"_qs)
                                << done;
    QTest::newRow("words only in the rate box")
        << boxes(u""_qs, u""_qs, u"八十"_qs, u""_qs, u""_qs, u"9"_qs)
        << boxes(u""_qs, u""_qs, u"八十"_qs, u"0"_qs, u"0"_qs, u"9"_qs) << done;
    QTest::newRow("rounded amount due")
        << boxes(u""_qs, u""_qs, u"0.1"_qs, u""_qs, u""_qs, u"3"_qs)
        << boxes(u""_qs, u""_qs, u"0.1"_qs, u"0.03"_qs, u"0.07"_qs, u"3"_qs) << done;
    QTest::newRow("half price after spaces")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"  半价"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"50"_qs, u"50"_qs, u"  半价"_qs) << done;

    // Prices as shops write them, in every box read as a number.
    QTest::newRow("yuan sign and separators")
        << boxes(u""_qs, u""_qs, u"¥1,299.00"_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u""_qs, u""_qs, u"¥1,299.00"_qs, u"1039.2"_qs, u"259.8"_qs, u"8"_qs) << done;
    QTest::newRow("full-width yuan sign")
        << boxes(u""_qs, u""_qs, u"￥1299"_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u""_qs, u""_qs, u"￥1299"_qs, u"1039.2"_qs, u"259.8"_qs, u"8"_qs) << done;
    QTest::newRow("separator") << boxes(u""_qs, u""_qs, u"1,299"_qs, u""_qs, u""_qs, u"8"_qs)
                               << boxes(u""_qs, u""_qs, u"1,299"_qs, u"1039.2"_qs, u"259.8"_qs,
                                        u"8"_qs)
                               << done;
    QTest::newRow("yuan unit after")
        << boxes(u""_qs, u""_qs, u"1299元"_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u""_qs, u""_qs, u"1299元"_qs, u"1039.2"_qs, u"259.8"_qs, u"8"_qs) << done;
    QTest::newRow("comma that is no separator")
        << boxes(u""_qs, u""_qs, u"1,5"_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u""_qs, u""_qs, u"1,5"_qs, u"0.8"_qs, u"0.2"_qs, u"8"_qs) << done;
    QTest::newRow("shop's price times quantity")
        << boxes(u"¥1,299.00"_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u"8"_qs)
        << boxes(u"¥1,299.00"_qs, u"2"_qs, u"2598"_qs, u"2078.4"_qs, u"519.6"_qs, u"8"_qs) << done;
    QTest::newRow("rate with yuan sign")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"¥8.5折"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"85"_qs, u"15"_qs, u"¥8.5折"_qs) << done;

    // Rates as shops write them.
    QTest::newRow("hundredths") << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"85折"_qs)
                                << boxes(u""_qs, u""_qs, u"100"_qs, u"85"_qs, u"15"_qs, u"85折"_qs)
                                << done;
    QTest::newRow("full-width hundredths")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"８５折"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"85"_qs, u"15"_qs, u"８５折"_qs) << done;
    QTest::newRow("decimal rate with unit")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"8.5折"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"85"_qs, u"15"_qs, u"8.5折"_qs) << done;
    QTest::newRow("ten with unit")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"10折"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"100"_qs, u"0"_qs, u"10折"_qs) << done;
    QTest::newRow("two digits without unit")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, u"85"_qs)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"850"_qs, u"-750"_qs, u"85"_qs) << done;
    QTest::newRow("reduction reached")
        << boxes(u""_qs, u""_qs, u"350"_qs, u""_qs, u""_qs, u"满300减40"_qs)
        << boxes(u""_qs, u""_qs, u"350"_qs, u"310"_qs, u"40"_qs, u"满300减40"_qs) << done;
    QTest::newRow("reduction just reached")
        << boxes(u""_qs, u""_qs, u"300"_qs, u""_qs, u""_qs, u"满300减40"_qs)
        << boxes(u""_qs, u""_qs, u"300"_qs, u"260"_qs, u"40"_qs, u"满300减40"_qs) << done;
    QTest::newRow("reduction not reached")
        << boxes(u""_qs, u""_qs, u"299.99"_qs, u""_qs, u""_qs, u"满300减40"_qs)
        << boxes(u""_qs, u""_qs, u"299.99"_qs, u"299.99"_qs, u"0"_qs, u"满300减40"_qs) << done;
    QTest::newRow("reduction with yuan and spaces")
        << boxes(u"100"_qs, u"4"_qs, u""_qs, u""_qs, u""_qs, u" 满 ３００元 减 ４０元"_qs)
        << boxes(u"100"_qs, u"4"_qs, u"400"_qs, u"360"_qs, u"40"_qs, u" 满 ３００元 减 ４０元"_qs)
        << done;
    QTest::newRow("reduction beyond the amount")
        << boxes(u""_qs, u""_qs, u"150"_qs, u""_qs, u""_qs, u"满100减200"_qs)
        << boxes(u""_qs, u""_qs, u"150"_qs, u"-50"_qs, u"200"_qs, u"满100减200"_qs) << done;
    QTest::newRow("reduction for each whole")
        << boxes(u""_qs, u""_qs, u"350"_qs, u""_qs, u""_qs, u"每满100减15"_qs)
        << boxes(u""_qs, u""_qs, u"350"_qs, u"305"_qs, u"45"_qs, u"每满100减15"_qs) << done;
    QTest::newRow("reduction for each, none whole")
        << boxes(u""_qs, u""_qs, u"99"_qs, u""_qs, u""_qs, u"每满100减15"_qs)
        << boxes(u""_qs, u""_qs, u"99"_qs, u"99"_qs, u"0"_qs, u"每满100减15"_qs) << done;
    // 0.3 / 0.1 is 2.9999999999999996 in binary; as a box shows it, 3.
    QTest::newRow("whole steps as the boxes show them")
        << boxes(u""_qs, u""_qs, u"0.3"_qs, u""_qs, u""_qs, u"每满0.1减0.01"_qs)
        << boxes(u""_qs, u""_qs, u"0.3"_qs, u"0.27"_qs, u"0.03"_qs, u"每满0.1减0.01"_qs) << done;
    QTest::newRow("unfinished reduction reads as 0")
        << boxes(u""_qs, u""_qs, u"350"_qs, u""_qs, u""_qs, u"满300"_qs)
        << boxes(u""_qs, u""_qs, u"350"_qs, u"0"_qs, u"350"_qs, u"满300"_qs) << done;

    // Faults end the click at the failing step; earlier steps keep their texts.
    QTest::newRow("product overflows")
        << boxes(big, big, u"5"_qs, u"a"_qs, u"b"_qs, u"7"_qs)
        << boxes(big, big, u"5"_qs, u"a"_qs, u"b"_qs, u"7"_qs) << fault;
    // Divided first, 1e300 × 1e9 / 10 would be 1e308 and fit.
    QTest::newRow("product overflows before the division")
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"a"_qs, u"b"_qs, u"1e9"_qs)
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"a"_qs, u"b"_qs, u"1e9"_qs) << fault;
    QTest::newRow("amount due overflows before the division")
        << boxes(u"1e300"_qs, u"10"_qs, u""_qs, u"a"_qs, u"b"_qs, u"1e10"_qs)
        << boxes(u"1e300"_qs, u"10"_qs, u"1E+301"_qs, u"a"_qs, u"b"_qs, u"1e10"_qs) << fault;
    QTest::newRow("discount overflows")
        << boxes(u""_qs, u""_qs, u"1.7e308"_qs, u"a"_qs, u"b"_qs, u"-1"_qs)
        << boxes(u""_qs, u""_qs, u"1.7e308"_qs, u"-1.7E+307"_qs, u"b"_qs, u"-1"_qs) << fault;
    QTest::newRow("price beyond a double")
        << boxes(u"1e400"_qs, u"1"_qs, u"5"_qs, u"a"_qs, u"b"_qs, u"7"_qs)
        << boxes(u"1e400"_qs, u"1"_qs, u"5"_qs, u"a"_qs, u"b"_qs, u"7"_qs) << fault;
    QTest::newRow("amount beyond a double")
        << boxes(u""_qs, u""_qs, u"2e308"_qs, u"a"_qs, u"b"_qs, u"7"_qs)
        << boxes(u""_qs, u""_qs, u"2e308"_qs, u"a"_qs, u"b"_qs, u"7"_qs) << fault;
    QTest::newRow("result next to the largest double")
        << boxes(u"1.7976931348623157e308"_qs, u"1"_qs, u""_qs, u"a"_qs, u"b"_qs, u"7"_qs)
        << boxes(u"1.7976931348623157e308"_qs, u"1"_qs, u""_qs, u"a"_qs, u"b"_qs, u"7"_qs) << fault;
    QTest::newRow("reduction for each zero")
        << boxes(u"50"_qs, u"7"_qs, u""_qs, u"a"_qs, u"b"_qs, u"每满0减5"_qs)
        << boxes(u"50"_qs, u"7"_qs, u"350"_qs, u"a"_qs, u"b"_qs, u"每满0减5"_qs) << fault;
    QTest::newRow("reduction for each zero of nothing")
        << boxes(u""_qs, u""_qs, u"0"_qs, u"a"_qs, u"b"_qs, u"每满0减0"_qs)
        << boxes(u""_qs, u""_qs, u"0"_qs, u"a"_qs, u"b"_qs, u"每满0减0"_qs) << fault;
    QTest::newRow("too many whole steps")
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"a"_qs, u"b"_qs, u"每满1e-300减1"_qs)
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"a"_qs, u"b"_qs, u"每满1e-300减1"_qs) << fault;
    QTest::newRow("reduction overflows")
        << boxes(u""_qs, u""_qs, u"1e10"_qs, u"a"_qs, u"b"_qs, u"每满1减1e300"_qs)
        << boxes(u""_qs, u""_qs, u"1e10"_qs, u"a"_qs, u"b"_qs, u"每满1减1e300"_qs) << fault;
    QTest::newRow("reduction beyond a double")
        << boxes(u""_qs, u""_qs, u"350"_qs, u"a"_qs, u"b"_qs, u"满300减1e400"_qs)
        << boxes(u""_qs, u""_qs, u"350"_qs, u"a"_qs, u"b"_qs, u"满300减1e400"_qs) << fault;
    QTest::newRow("underflow is no fault")
        << boxes(u"1e-200"_qs, u"1e-200"_qs, u""_qs, u""_qs, u""_qs, u"7"_qs)
        << boxes(u"1e-200"_qs, u"1e-200"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"7"_qs) << done;
}

void TestCalculation::calculate()
{
    QFETCH(BoxTexts, before);
    QFETCH(BoxTexts, after);
    QFETCH(CalculateOutcome, outcome);
    BoxTexts texts = before;
    QCOMPARE(::calculate(texts), outcome);
    QCOMPARE(texts.unitPrice, after.unitPrice);
    QCOMPARE(texts.quantity, after.quantity);
    QCOMPARE(texts.amountSpent, after.amountSpent);
    QCOMPARE(texts.amountDue, after.amountDue);
    QCOMPARE(texts.discount, after.discount);
    QCOMPARE(texts.rate, after.rate);
}

void TestCalculation::secondClickChangesNothing()
{
    BoxTexts texts = boxes(u"19.99"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"8.8"_qs);
    QCOMPARE(::calculate(texts), CalculateOutcome::Calculated);
    const BoxTexts first = texts;
    QCOMPARE(::calculate(texts), CalculateOutcome::Calculated);
    QCOMPARE(texts.amountSpent, first.amountSpent);
    QCOMPARE(texts.amountDue, first.amountDue);
    QCOMPARE(texts.discount, first.discount);
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
