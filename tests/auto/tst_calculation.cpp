// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculation/calculation.h"
#include "rules/rate.h"

#include <QTest>

Q_DECLARE_METATYPE(calculation::BoxTexts)
Q_DECLARE_METATYPE(calculation::CalculateOutcome)
Q_DECLARE_METATYPE(calculation::Box)

using namespace calculation;

namespace {
// The six box texts, from the unit price down to the rate.
BoxTexts boxes(const QString &t1, const QString &t2, const QString &t3, const QString &t4,
               const QString &t5, const QString &t6)
{
    return {t1, t2, t3, t4, t5, t6};
}

// An amount given in units of 10^-places yuan, written as the boxes write
// it: worked out on whole numbers, apart from the calculation's decimals.
QString inUnits(qint64 units, int places)
{
    qint64 scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const qint64 magnitude = units < 0 ? -units : units;
    QString text = QString::number(magnitude / scale);
    QString fraction = QString::number(magnitude % scale).rightJustified(places, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return units < 0 ? u'-' + text : text;
}

// The first digits of numerator / denominator (below 2^59), by long
// division, written as a box writes a number.
QString quotientDigits(qint64 numerator, qint64 denominator, int digits)
{
    QString text = QString::number(numerator / denominator) + u'.';
    for (qint64 rest = numerator % denominator; text.size() < digits; rest %= denominator) {
        rest *= 10;
        text += QChar(u'0' + int(rest / denominator));
    }
    return text;
}

// Prices as shops mark them, in fen.
const QList<qint64> everydayPrices{
    1,     9,     50,    99,     100,    128,    199,    250,    450,     990,     1280,  1990,
    1999,  2990,  3990,  4990,   5900,   5990,   9900,   9999,   12800,   19900,   29900, 39900,
    49999, 59900, 99900, 129900, 199999, 259900, 499900, 999999, 1299900, 99999999};
} // namespace

// One click of "计算" over the six box texts, before and after.
class TestCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculate_data();
    void calculate();
    void droppedDigitsDecide_data();
    void droppedDigitsDecide();
    void deals_data();
    void deals();
    void reading_data();
    void reading();
    void nothingChanges_data();
    void nothingChanges();
    void everydayPricesAtEveryRate();
    void everydayReductions();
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
    // Decimal arithmetic: no binary fraction's noise in the last digits.
    QTest::newRow("exact discount")
        << boxes(u"19.9"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"8.5"_qs)
        << boxes(u"19.9"_qs, u"3"_qs, u"59.7"_qs, u"50.745"_qs, u"8.955"_qs, u"8.5"_qs) << done;
    QTest::newRow("12.8 at 9.5") << boxes(u""_qs, u""_qs, u"12.8"_qs, u""_qs, u""_qs, u"9.5"_qs)
                                 << boxes(u""_qs, u""_qs, u"12.8"_qs, u"12.16"_qs, u"0.64"_qs,
                                          u"9.5"_qs)
                                 << done;
    QTest::newRow("1299 at 9.95") << boxes(u""_qs, u""_qs, u"1299"_qs, u""_qs, u""_qs, u"9.95"_qs)
                                  << boxes(u""_qs, u""_qs, u"1299"_qs, u"1292.505"_qs, u"6.495"_qs,
                                           u"9.95"_qs)
                                  << done;
    QTest::newRow("19.9 at 9.9") << boxes(u""_qs, u""_qs, u"19.9"_qs, u""_qs, u""_qs, u"9.9"_qs)
                                 << boxes(u""_qs, u""_qs, u"19.9"_qs, u"19.701"_qs, u"0.199"_qs,
                                          u"9.9"_qs)
                                 << done;
    QTest::newRow("4.5 at 9.9") << boxes(u""_qs, u""_qs, u"4.5"_qs, u""_qs, u""_qs, u"9.9"_qs)
                                << boxes(u""_qs, u""_qs, u"4.5"_qs, u"4.455"_qs, u"0.045"_qs,
                                         u"9.9"_qs)
                                << done;
    QTest::newRow("19.99 at 9") << boxes(u""_qs, u""_qs, u"19.99"_qs, u""_qs, u""_qs, u"9"_qs)
                                << boxes(u""_qs, u""_qs, u"19.99"_qs, u"17.991"_qs, u"1.999"_qs,
                                         u"9"_qs)
                                << done;
    QTest::newRow("a tenth three times")
        << boxes(u"0.1"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"10"_qs)
        << boxes(u"0.1"_qs, u"3"_qs, u"0.3"_qs, u"0.3"_qs, u"0"_qs, u"10"_qs) << done;
    // Rounded to fifteen digits at the end alone, halves away from zero.
    QTest::newRow("half rounds up")
        << boxes(u"0.1234567890123445"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs, u"10"_qs)
        << boxes(u"0.1234567890123445"_qs, u"1"_qs, u"0.123456789012345"_qs,
                 u"0.123456789012345"_qs, u"0"_qs, u"10"_qs)
        << done;
    QTest::newRow("digits past the fifteenth count")
        << boxes(u"0.1000000000000004"_qs, u"20"_qs, u""_qs, u""_qs, u""_qs, u"10"_qs)
        << boxes(u"0.1000000000000004"_qs, u"20"_qs, u"2.00000000000001"_qs, u"2.00000000000001"_qs,
                 u"0"_qs, u"10"_qs)
        << done;
    // Hundreds of digits that sit just below a rounding boundary are read whole.
    QTest::newRow("a long number just below half")
        << boxes(u"1.000000000000004"_qs + QString(400, u'9') + u"8"_qs, u"1"_qs, u""_qs, u""_qs,
                 u""_qs, u"10"_qs)
        << boxes(u"1.000000000000004"_qs + QString(400, u'9') + u"8"_qs, u"1"_qs, u"1"_qs, u"1"_qs,
                 u"0"_qs, u"10"_qs)
        << done;
    QTest::newRow("a long number at half")
        << boxes(u"1.000000000000004"_qs + QString(400, u'9') + u"8"_qs,
                 u"1.000000000000000"_qs + QString(400, u'0') + u"2"_qs, u""_qs, u""_qs, u""_qs,
                 u"10"_qs)
        << boxes(u"1.000000000000004"_qs + QString(400, u'9') + u"8"_qs,
                 u"1.000000000000000"_qs + QString(400, u'0') + u"2"_qs, u"1.00000000000001"_qs,
                 u"1.00000000000001"_qs, u"0"_qs, u"10"_qs)
        << done;
    // A long number kept at its leading digits lies below the end of its
    // range, so a result a hair under half rounds down with its digits
    // unread; one whose digits follow the half's own repeating figures past
    // those kept is read whole.
    const auto spentAt = [&](const QString &spent, QStringView rate, QStringView due,
                             QStringView discount) {
        return QList<BoxTexts>{
            boxes(u""_qs, u""_qs, spent, u""_qs, u""_qs, rate.toString()),
            boxes(u""_qs, u""_qs, spent, due.toString(), discount.toString(), rate.toString())};
    };
    const QString repeating = u"1.42857142857143"_qs + u"571428"_qs.repeated(70);
    const struct
    {
        const char *name;
        QString spent;
        QStringView rate;
        QStringView due;
        QStringView discount;
    } nearHalves[] = {
        {"a long amount a hair under half", u"1.25000000000000624"_qs + QString(400, u'9'), u"8",
         u"1", u"0.250000000000006"},
        {"a long amount a hair over half", u"1.25000000000000625"_qs + QString(400, u'0') + u'1',
         u"8", u"1.00000000000001", u"0.249999999999996"},
        {"a long negative amount a hair under half",
         u"-1.25000000000000624"_qs + QString(400, u'9'), u"8", u"-1", u"-0.250000000000006"},
        {"a long amount repeating the half, under", repeating, u"7", u"1", u"0.428571428571436"},
        {"a long amount repeating the half, over", repeating + u'6', u"7", u"1.00000000000001",
         u"0.428571428571426"},
    };
    for (const auto &row : nearHalves) {
        const QList<BoxTexts> texts = spentAt(row.spent, row.rate, row.due, row.discount);
        QTest::newRow(row.name) << texts[0] << texts[1] << done;
    }
    // A long threshold the amount lies within is taken at both its ends, and
    // read whole where they differ; one far from the amount decides alone.
    const QString justAbove = u"满300."_qs + QString(400, u'0') + u'1';
    const QString justBelow = u"满299."_qs + QString(400, u'9');
    const struct
    {
        const char *name;
        QString rule;
        const char16_t *due;
        const char16_t *discount;
    } thresholds[] = {
        {"a long threshold just above", justAbove + u"减40"_qs, u"300", u"0"},
        {"a long threshold just below", justBelow + u"减40"_qs, u"260", u"40"},
        {"a long rate threshold just above", justAbove + u"元8折"_qs, u"300", u"0"},
        {"a long rate threshold just below", justBelow + u"元8折"_qs, u"240", u"60"},
    };
    for (const auto &threshold : thresholds) {
        QTest::newRow(threshold.name)
            << boxes(u""_qs, u""_qs, u"300"_qs, u""_qs, u""_qs, threshold.rule)
            << boxes(u""_qs, u""_qs, u"300"_qs, QString::fromUtf16(threshold.due),
                     QString::fromUtf16(threshold.discount), threshold.rule)
            << done;
    }
    // Stacked long rates move together, so that more of them than a click
    // takes at all their ends are still worked out at their leading digits;
    // where the ends of their product round apart, they are read whole.
    const QString longRates = (u"9."_qs + QString(400, u'9') + u"折再"_qs).repeated(8).chopped(1);
    QTest::newRow("stacked long rates")
        << boxes(u""_qs, u""_qs, u"100"_qs, u""_qs, u""_qs, longRates)
        << boxes(u""_qs, u""_qs, u"100"_qs, u"100"_qs, u"0"_qs, longRates) << done;
    const QString aboveHalf = u"1.000000000000005"_qs + QString(336, u'0') + u'1';
    QTest::newRow("stacked long rates over a long amount above half")
        << boxes(u""_qs, u""_qs, aboveHalf, u""_qs, u""_qs, longRates)
        << boxes(u""_qs, u""_qs, aboveHalf, u"1.00000000000001"_qs, u"-0.000000000000005"_qs,
                 longRates)
        << done;
    const QString longTiers = [] {
        QString tiers;
        for (int i = 1; i <= 8; ++i)
            tiers += u"满%1."_qs.arg(i * 100) + QString(400, u'3') + u"减%1，"_qs.arg(i);
        return tiers;
    }();
    // Seven long amounts off: only those of the tiers reached are read.
    const QString longOffs = [] {
        QString tiers;
        for (int i = 1; i <= 7; ++i)
            tiers += u"满%1减%2."_qs.arg(i * 100).arg(i) + QString(400, u'3') + u'，';
        return tiers;
    }();
    QTest::newRow("long amounts off, two tiers reached")
        << boxes(u""_qs, u""_qs, u"250"_qs, u""_qs, u""_qs, longOffs)
        << boxes(u""_qs, u""_qs, u"250"_qs, u"247.666666666667"_qs, u"2.333333333333"_qs, longOffs)
        << done;
    QTest::newRow("long thresholds far from the amount")
        << boxes(u""_qs, u""_qs, u"550"_qs, u""_qs, u""_qs, longTiers)
        << boxes(u""_qs, u""_qs, u"550"_qs, u"545"_qs, u"5"_qs, longTiers) << done;
    QTest::newRow("long thresholds, the amount within one")
        << boxes(u""_qs, u""_qs, u"500."_qs + QString(400, u'3') + u"4"_qs, u""_qs, u""_qs,
                 longTiers)
        << boxes(u""_qs, u""_qs, u"500."_qs + QString(400, u'3') + u"4"_qs, u"495.333333333333"_qs,
                 u"5.00000000000033"_qs, longTiers)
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
    QTest::newRow("Chinese numerals in the amount")
        << boxes(u""_qs, u""_qs, u"八十"_qs, u""_qs, u""_qs, u"9"_qs)
        << boxes(u""_qs, u""_qs, u"八十"_qs, u"72"_qs, u"8"_qs, u"9"_qs) << done;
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
    // 0.3 / 0.1 is 2.9999999999999996 in binary; in decimal, 3.
    QTest::newRow("whole steps exactly")
        << boxes(u""_qs, u""_qs, u"0.3"_qs, u""_qs, u""_qs, u"每满0.1减0.01"_qs)
        << boxes(u""_qs, u""_qs, u"0.3"_qs, u"0.27"_qs, u"0.03"_qs, u"每满0.1减0.01"_qs) << done;

    // Faults end the click at the failing step; earlier steps keep their texts.
    QTest::newRow("product overflows")
        << boxes(big, big, u"5"_qs, u"a"_qs, u"b"_qs, u"7"_qs)
        << boxes(big, big, u"5"_qs, u"a"_qs, u"b"_qs, u"7"_qs) << fault;
    // Exact, the product needs no room of its own: only results are bound.
    QTest::newRow("a product beyond a double divided into range")
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"a"_qs, u"b"_qs, u"1e9"_qs)
        << boxes(u""_qs, u""_qs, u"1e300"_qs, u"1E+308"_qs, u"-9.9999999E+307"_qs, u"1e9"_qs)
        << done;
    QTest::newRow("amount due overflows")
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
    // With the rate box empty, the rate the amount spent and the amount due
    // make; where they make none, the reminder.
    QTest::newRow("from the amount spent")
        << boxes(u""_qs, u""_qs, u"300"_qs, u"216"_qs, u""_qs, u""_qs)
        << boxes(u""_qs, u""_qs, u"300"_qs, u"216"_qs, u"84"_qs, u"7.2"_qs) << done;
    QTest::newRow("from price and quantity")
        << boxes(u"100"_qs, u"3"_qs, u"5"_qs, u"216"_qs, u"x"_qs, u""_qs)
        << boxes(u"100"_qs, u"3"_qs, u"300"_qs, u"216"_qs, u"84"_qs, u"7.2"_qs) << done;
    QTest::newRow("shop's texts") << boxes(u""_qs, u""_qs, u"原价：¥1,299"_qs, u"到手价 ¥999"_qs,
                                           u""_qs, u""_qs)
                                  << boxes(u""_qs, u""_qs, u"原价：¥1,299"_qs, u"到手价 ¥999"_qs,
                                           u"300"_qs, u"7.6905311778291"_qs)
                                  << done;
    QTest::newRow("rounded to fifteen digits")
        << boxes(u""_qs, u""_qs, u"3"_qs, u"1"_qs, u""_qs, u""_qs)
        << boxes(u""_qs, u""_qs, u"3"_qs, u"1"_qs, u"2"_qs, u"3.33333333333333"_qs) << done;
    QTest::newRow("amount due empty") << boxes(u""_qs, u""_qs, u"300"_qs, u""_qs, u"x"_qs, u""_qs)
                                      << boxes(u""_qs, u""_qs, u"300"_qs, u""_qs, u"x"_qs, u""_qs)
                                      << CalculateOutcome::RateMissing;
    QTest::newRow("amount due no number")
        << boxes(u""_qs, u""_qs, u"300"_qs, u"abc"_qs, u"x"_qs, u""_qs)
        << boxes(u""_qs, u""_qs, u"300"_qs, u"abc"_qs, u"x"_qs, u""_qs)
        << CalculateOutcome::RateMissing;
    QTest::newRow("amount spent 0") << boxes(u""_qs, u""_qs, u"0"_qs, u"216"_qs, u"x"_qs, u""_qs)
                                    << boxes(u""_qs, u""_qs, u"0"_qs, u"216"_qs, u"x"_qs, u""_qs)
                                    << CalculateOutcome::RateMissing;
    QTest::newRow("amount spent empty") << boxes(u""_qs, u""_qs, u""_qs, u"216"_qs, u"x"_qs, u""_qs)
                                        << boxes(u""_qs, u""_qs, u""_qs, u"216"_qs, u"x"_qs, u""_qs)
                                        << CalculateOutcome::RateMissing;
    QTest::newRow("product 0") << boxes(u"100"_qs, u"0"_qs, u"300"_qs, u"216"_qs, u"x"_qs, u""_qs)
                               << boxes(u"100"_qs, u"0"_qs, u"300"_qs, u"216"_qs, u"x"_qs, u""_qs)
                               << CalculateOutcome::RateMissing;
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
    QCOMPARE(calculation::calculate(texts).outcome, outcome);
    QCOMPARE(texts.unitPrice, after.unitPrice);
    QCOMPARE(texts.quantity, after.quantity);
    QCOMPARE(texts.amountSpent, after.amountSpent);
    QCOMPARE(texts.amountDue, after.amountDue);
    QCOMPARE(texts.discount, after.discount);
    QCOMPARE(texts.rate, after.rate);
}

// Numbers past the digits a click keeps whose results round only as their
// last digits say: the click agrees with reading every digit.
void TestCalculation::droppedDigitsDecide_data()
{
    QTest::addColumn<BoxTexts>("before");
    QTest::addColumn<QString>("due");

    // The figures of 1.000000000000005 / 0.7, where 7折 pays a half, cut
    // after two thousand characters, and the same a digit over.
    QString under = u"1.42857142857143"_qs + u"571428"_qs.repeated(331);
    const QString over = under.chopped(1) + QChar(under.back().unicode() + 1);
    const QString one = u"1"_qs;
    const QString oneUp = u"1.00000000000001"_qs;
    auto spent = [](const QString &amount, const QString &rate) {
        return boxes(u""_qs, u""_qs, amount, u""_qs, u""_qs, rate);
    };
    const QString seven = u"7"_qs;
    QTest::newRow("under the half") << spent(under, seven) << one;
    QTest::newRow("a digit over the half") << spent(over, seven) << oneUp;
    QTest::newRow("negative, under") << spent(u'-' + under, seven) << u"-1"_qs;
    QTest::newRow("negative, a digit over") << spent(u'-' + over, seven) << u"-1.00000000000001"_qs;
    QTest::newRow("grouping commas, under")
        << spent(u"1,428.57142857143"_qs + under.sliced(16), seven) << u"1000"_qs;
    QTest::newRow("grouping commas, a digit over")
        << spent(u"1,428.57142857143"_qs + over.sliced(16), seven) << u"1000.00000000001"_qs;
    auto fullWidth = [](QString text) {
        for (QChar &c : text)
            c = c == u'.' ? QChar(u'．') : QChar(c.unicode() - u'0' + u'０');
        return text;
    };
    QTest::newRow("full-width digits, under") << spent(fullWidth(under), seven) << one;
    QTest::newRow("full-width digits, a digit over") << spent(fullWidth(over), seven) << oneUp;
    QTest::newRow("a long unit price, under")
        << boxes(under, seven, u""_qs, u""_qs, u""_qs, u"10"_qs) << u"10"_qs;
    QTest::newRow("a long unit price, a digit over")
        << boxes(over, seven, u""_qs, u""_qs, u""_qs, u"10"_qs) << u"10.0000000000001"_qs;

    // 1.25000000000000625 + 0.000000000555…, of 330 digits: at 8折 less
    // 0.000000000444… it pays exactly the half, rounded away from zero.
    const QString onHalf = u"1.25000000055556180"_qs + QString(312, u'5');
    const QString off = u"8折再立减0.000000000"_qs + QString(320, u'4');
    QTest::newRow("on the half") << spent(onHalf, off) << oneUp;
    QTest::newRow("a digit under the half") << spent(onHalf.chopped(1) + u'4', off) << one;
    QTest::newRow("a digit over the half") << spent(onHalf.chopped(1) + u'6', off) << oneUp;

    // The amount reaches the threshold, and loses 5E-321, where the digits
    // after those kept pass 0.857…: the result does not go straight from one
    // end to the other, and only the digits read whole tell.
    const QString kept = under.first(numbers::keptDigits + 1);
    const QString threshold = u"7折再满1.000000000000005减0."_qs + QString(320, u'0') + u'5';
    QTest::newRow("a threshold among the digits dropped, short of the half")
        << spent(kept + u"925"_qs, threshold) << one;
    QTest::newRow("a threshold among the digits dropped, past the half")
        << spent(kept + u"93"_qs, threshold) << oneUp;

    // Read whole, as the dropped digits cannot tell.
    QTest::newRow("an exponent") << spent(over + u"e0"_qs, seven) << oneUp;
    const QString large = u"1"_qs + QString(25, u'3') + u'.' + QString(294, u'3');
    QTest::newRow("roundings apart between the ends")
        << spent(large + u"35"_qs, u"立减1"_qs + QString(25, u'3') + u'.' + QString(289, u'3')
                                       + u'2' + QString(4, u'3'))
        << u"1.000035E-290"_qs;
    QTest::newRow("two long numbers")
        << boxes(over, u"7."_qs + QString(400, u'0') + u'1', u""_qs, u""_qs, u""_qs, u"10"_qs)
        << u"10.0000000000001"_qs;
    // 10 / 7.000000000000005, where the rate worked out is a half: not a
    // straight line with the amount spent.
    QTest::newRow("the rate worked out") << boxes(
        u""_qs, u""_qs, quotientDigits(10'000'000'000'000'000, 7'000'000'000'000'005, 2000),
        u"1"_qs, u""_qs, u""_qs) << u"1"_qs;
}

void TestCalculation::droppedDigitsDecide()
{
    QFETCH(BoxTexts, before);
    BoxTexts texts = before;
    BoxTexts whole = before;
    const CalculateReport report = calculation::calculate(texts);
    QCOMPARE(report.outcome, CalculateOutcome::Calculated);
    QCOMPARE(calculation::calculateWhole(whole).outcome, report.outcome);
    QTEST(texts.amountDue, "due");
    QCOMPARE(texts.amountSpent, whole.amountSpent);
    QCOMPARE(texts.amountDue, whole.amountDue);
    QCOMPARE(texts.discount, whole.discount);
    QCOMPARE(texts.rate, whole.rate);
}

// Prices as shop pages print them and the deals shoppers have, with the
// amount spent given or made of unit price and quantity.
void TestCalculation::deals_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("spentBefore");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("spent");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("discount");
    auto spent = [](const char *name, const QString &amount, const QString &rate,
                    const QString &due, const QString &discount) {
        QTest::newRow(name) << QString() << QString() << amount << rate << amount << due
                            << discount;
    };
    auto items = [](const char *name, const QString &quantity, const QString &rate,
                    const QString &spent, const QString &due, const QString &discount) {
        QTest::newRow(name) << u"100"_qs << quantity << QString() << rate << spent << due
                            << discount;
    };
    spent("yuan sign, space and separator", u"¥ 5,999"_qs, u"8"_qs, u"4799.2"_qs, u"1199.8"_qs);
    spent("yuan sign and line break", u"¥\n5999"_qs, u"8"_qs, u"4799.2"_qs, u"1199.8"_qs);
    spent("price label", u"到手价：¥499"_qs, u"10"_qs, u"499"_qs, u"0"_qs);
    spent("price label and words after", u"秒杀价 ¥ 59.9 起"_qs, u"10"_qs, u"59.9"_qs, u"0"_qs);
    spent("ten thousand", u"2.5万"_qs, u"10"_qs, u"25000"_qs, u"0"_qs);
    spent("dollar", u"$1,299"_qs, u"10"_qs, u"1299"_qs, u"0"_qs);
    spent("new Taiwan dollar", u"NT$1,299"_qs, u"10"_qs, u"1299"_qs, u"0"_qs);
    spent("Hong Kong dollar", u"HK$1,299"_qs, u"10"_qs, u"1299"_qs, u"0"_qs);
    spent("second price ignored", u"¥59¥99"_qs, u"10"_qs, u"59"_qs, u"0"_qs);
    spent("da", u"500"_qs, u"打7折"_qs, u"350"_qs, u"150"_qs);
    spent("two rates, exactly", u"500"_qs, u"8.5折再95折"_qs, u"403.75"_qs, u"96.25"_qs);
    spent("rate, then a reduction", u"500"_qs, u"8折+满200减20"_qs, u"380"_qs, u"120"_qs);
    spent("threshold judged after the rate", u"240"_qs, u"8折+满200减20"_qs, u"192"_qs, u"48"_qs);
    spent("reduction, then a rate", u"500"_qs, u"满300减40再9折"_qs, u"414"_qs, u"86"_qs);
    spent("flat amount off", u"500"_qs, u"立减50"_qs, u"450"_qs, u"50"_qs);
    spent("dash for 减", u"500"_qs, u"满199-20"_qs, u"480"_qs, u"20"_qs);
    spent("bare dash", u"150"_qs, u"199-20"_qs, u"150"_qs, u"0"_qs);
    spent("cap", u"900"_qs, u"每满300减40最多减80"_qs, u"820"_qs, u"80"_qs);
    spent("cap not reached", u"500"_qs, u"每满300减40最多减80"_qs, u"460"_qs, u"40"_qs);
    spent("no top", u"900"_qs, u"满300减40上不封顶"_qs, u"780"_qs, u"120"_qs);
    spent("best tier", u"250"_qs, u"满99-10，满199-30，满299-50"_qs, u"220"_qs, u"30"_qs);
    spent("top tier", u"300"_qs, u"满99-10，满199-30，满299-50"_qs, u"250"_qs, u"50"_qs);
    spent("no tier", u"98"_qs, u"满99-10，满199-30，满299-50"_qs, u"98"_qs, u"0"_qs);
    spent("threshold on a rate", u"1200"_qs, u"满1000元8.8折"_qs, u"1056"_qs, u"144"_qs);
    spent("threshold on a rate at its threshold", u"1000"_qs, u"满1000元8.8折"_qs, u"880"_qs,
          u"120"_qs);
    spent("threshold on a rate not reached", u"999"_qs, u"满1000元8.8折"_qs, u"999"_qs, u"0"_qs);
    spent("traditional", u"350"_qs, u"滿300減40"_qs, u"310"_qs, u"40"_qs);
    spent("words after a whole rule", u"350"_qs, u"满300减40（限自营）"_qs, u"310"_qs, u"40"_qs);
    spent("percent off", u"200"_qs, u"8% off"_qs, u"184"_qs, u"16"_qs);
    spent("percent with 减", u"200"_qs, u"减20%"_qs, u"160"_qs, u"40"_qs);
    spent("percent with a minus", u"200"_qs, u"-20%"_qs, u"160"_qs, u"40"_qs);
    spent("red packet", u"30"_qs, u"3元红包"_qs, u"27"_qs, u"3"_qs);
    spent("Hong Kong dollars off", u"300"_qs, u"HK$30 off"_qs, u"270"_qs, u"30"_qs);
    spent("member price", u"200"_qs, u"会员价95折"_qs, u"190"_qs, u"10"_qs);
    spent("Taiwan's discount price", u"200"_qs, u"折價50"_qs, u"150"_qs, u"50"_qs);
    spent("at once from a threshold", u"500"_qs, u"满500立减50"_qs, u"450"_qs, u"50"_qs);
    spent("rate from a threshold", u"800"_qs, u"满800享9折"_qs, u"720"_qs, u"80"_qs);
    spent("no top in brackets", u"900"_qs, u"满300减30（上不封顶）"_qs, u"810"_qs, u"90"_qs);
    spent("whole hall", u"200"_qs, u"全館9折"_qs, u"180"_qs, u"20"_qs);
    spent("Taiwan's threshold", u"2000"_qs, u"滿2000折200"_qs, u"1800"_qs, u"200"_qs);
    spent("thousand and hundred", u"1500"_qs, u"滿千折百"_qs, u"1400"_qs, u"100"_qs);
    spent("bought over", u"500"_qs, u"買滿$500減$50"_qs, u"450"_qs, u"50"_qs);
    spent("cap in times", u"590"_qs, u"每满100减15，最多减3次"_qs, u"545"_qs, u"45"_qs);
    spent("coupon below its threshold", u"299"_qs, u"20元券满300可用"_qs, u"299"_qs, u"0"_qs);
    spent("coupon at its threshold", u"300"_qs, u"20元券满300可用"_qs, u"280"_qs, u"20"_qs);
    spent("rate and a rule side by side", u"400"_qs, u"9折，满300减40"_qs, u"320"_qs, u"80"_qs);
    spent("rate tiers", u"1000"_qs, u"满500打9折，满1000打8折"_qs, u"800"_qs, u"200"_qs);
    spent("rate tiers, the lower reached", u"600"_qs, u"满500打9折，满1000打8折"_qs, u"540"_qs,
          u"60"_qs);
    spent("price cut without items", u"300"_qs, u"直降10"_qs, u"290"_qs, u"10"_qs);
    items("any chosen", u"3"_qs, u"任選3件8折"_qs, u"300"_qs, u"240"_qs, u"60"_qs);
    items("bundle and one more", u"3"_qs, u"2件99元"_qs, u"300"_qs, u"199"_qs, u"101"_qs);
    items("item tiers, top", u"3"_qs, u"满2件9折，满3件8折"_qs, u"300"_qs, u"240"_qs, u"60"_qs);
    items("item tiers, lower", u"2"_qs, u"满2件9折，满3件8折"_qs, u"200"_qs, u"180"_qs, u"20"_qs);
    items("items, amount off", u"2"_qs, u"满2件减20"_qs, u"200"_qs, u"180"_qs, u"20"_qs);
    items("three, one free", u"3"_qs, u"满3件免1件"_qs, u"300"_qs, u"200"_qs, u"100"_qs);
    items("each item", u"3"_qs, u"每件减10元"_qs, u"300"_qs, u"270"_qs, u"30"_qs);
    items("price cut for each item", u"3"_qs, u"直降10"_qs, u"300"_qs, u"270"_qs, u"30"_qs);
    items("second cup", u"2"_qs, u"第二杯半价"_qs, u"200"_qs, u"150"_qs, u"50"_qs);
    items("second for a yuan", u"2"_qs, u"第2个1元"_qs, u"200"_qs, u"101"_qs, u"99"_qs);
    items("buy two get one free", u"3"_qs, u"buy 2 get 1 free"_qs, u"300"_qs, u"200"_qs, u"100"_qs);
    items("second item half price", u"2"_qs, u"2nd item half price"_qs, u"200"_qs, u"150"_qs,
          u"50"_qs);
    items("second half price", u"2"_qs, u"第二件半价"_qs, u"200"_qs, u"150"_qs, u"50"_qs);
    items("second half price of three", u"3"_qs, u"第二件半价"_qs, u"300"_qs, u"250"_qs, u"50"_qs);
    items("second half price of four", u"4"_qs, u"第2件5折"_qs, u"400"_qs, u"300"_qs, u"100"_qs);
    items("second free", u"2"_qs, u"第二件0元"_qs, u"200"_qs, u"100"_qs, u"100"_qs);
    items("buy one get one", u"2"_qs, u"买一送一"_qs, u"200"_qs, u"100"_qs, u"100"_qs);
    items("buy one get one, one item", u"1"_qs, u"买1送1"_qs, u"100"_qs, u"100"_qs, u"0"_qs);
    items("buy two get one", u"3"_qs, u"买二送一"_qs, u"300"_qs, u"200"_qs, u"100"_qs);
    items("buy two, one free, of five", u"5"_qs, u"买2免1"_qs, u"500"_qs, u"400"_qs, u"100"_qs);
    items("items at a rate", u"2"_qs, u"2件9折"_qs, u"200"_qs, u"180"_qs, u"20"_qs);
    items("too few items", u"2"_qs, u"满3件7折"_qs, u"200"_qs, u"200"_qs, u"0"_qs);
    items("enough items", u"3"_qs, u"满3件7折"_qs, u"300"_qs, u"210"_qs, u"90"_qs);
    items("offer, then a reduction", u"3"_qs, u"第二件半价+满200减20"_qs, u"300"_qs, u"230"_qs,
          u"70"_qs);
    items("traditional offer", u"2"_qs, u"第二件半價"_qs, u"200"_qs, u"150"_qs, u"50"_qs);

    // Prices and quantities as shops and shoppers write them.
    spent("campaign words", u"限时秒杀 ¥59.9"_qs, u"10"_qs, u"59.9"_qs, u"0"_qs);
    spent("title before a label", u"华为Mate 60 到手价¥4,999"_qs, u"9"_qs, u"4499.1"_qs,
          u"499.9"_qs);
    spent("Hong Kong dollars by code", u"HKD 980"_qs, u"10"_qs, u"980"_qs, u"0"_qs);
    spent("new Taiwan dollars", u"新台幣 980元"_qs, u"10"_qs, u"980"_qs, u"0"_qs);
    spent("thousands", u"2.5k"_qs, u"10"_qs, u"2500"_qs, u"0"_qs);
    spent("ten thousands", u"3w"_qs, u"10"_qs, u"30000"_qs, u"0"_qs);
    spent("Chinese numerals", u"一千二百"_qs, u"9"_qs, u"1080"_qs, u"120"_qs);
    spent("spoken", u"3块5"_qs, u"10"_qs, u"3.5"_qs, u"0"_qs);
    spent("price times two", u"¥59×2"_qs, u"10"_qs, u"118"_qs, u"0"_qs);
    spent("final over original", u"原价¥99 到手价¥59"_qs, u"10"_qs, u"59"_qs, u"0"_qs);
    auto tenYuan = [](const char *name, const QString &quantity, const QString &spent) {
        QTest::newRow(name) << u"10"_qs << quantity << QString() << u"10"_qs << spent << spent
                            << u"0"_qs;
    };
    tenYuan("quantity after a times sign", u"×3"_qs, u"30"_qs);
    tenYuan("quantity after an x", u"x3"_qs, u"30"_qs);
    tenYuan("quantity in all", u"共3件"_qs, u"30"_qs);
    tenYuan("quantity in bottles", u"3瓶"_qs, u"30"_qs);
    QTest::newRow("unit price with words") << u"秒杀价 ¥12.5/件"_qs << u"共4件"_qs << QString()
                                           << u"8"_qs << u"50"_qs << u"40"_qs << u"10"_qs;
}

void TestCalculation::deals()
{
    QFETCH(QString, price);
    QFETCH(QString, quantity);
    QFETCH(QString, spentBefore);
    QFETCH(QString, rate);
    BoxTexts texts = boxes(price, quantity, spentBefore, u"x"_qs, u"y"_qs, rate);
    QCOMPARE(calculation::calculate(texts).outcome, CalculateOutcome::Calculated);
    QTEST(texts.amountSpent, "spent");
    QTEST(texts.amountDue, "due");
    QTEST(texts.discount, "discount");
    QCOMPARE(texts.rate, rate);
}

// How the rate box was read, and what is missing to reach a threshold.
void TestCalculation::reading_data()
{
    QTest::addColumn<BoxTexts>("before");
    QTest::addColumn<QString>("reading");
    auto spent = [](const QString &amount, const QString &rate) {
        return boxes(u""_qs, u""_qs, amount, u""_qs, u""_qs, rate);
    };
    QTest::newRow("rate") << spent(u"100"_qs, u"85折"_qs) << u"8.5折"_qs;
    QTest::newRow("stacked rates")
        << spent(u"500"_qs, u"8.5折再95折"_qs) << u"8.5折再9.5折，合8.075折"_qs;
    QTest::newRow("reduction reached") << spent(u"350"_qs, u"满300减40"_qs) << u"满300元减40元"_qs;
    QTest::newRow("reduction not reached")
        << spent(u"250"_qs, u"满300减40"_qs) << u"满300元减40元；还差50元可减40元"_qs;
    QTest::newRow("next tier")
        << spent(u"250"_qs, u"满99-10，满199-30，满299-50"_qs)
        << u"满99元减10元、满199元减30元、满299元减50元；还差49元可减50元"_qs;
    QTest::newRow("nearest of two tiers not reached")
        << spent(u"50"_qs, u"满99-10，满199-30"_qs)
        << u"满99元减10元、满199元减30元；还差49元可减10元"_qs;
    QTest::newRow("many tiers") << spent(u"10"_qs, u"满1-0.1 满2-0.2 满3-0.3 满4-0.4"_qs)
                                << u"满1元减0.1元、满2元减0.2元、满3元减0.3元等4档"_qs;
    // Shorter and shorter tiers, so that the line outgrows the room made for
    // it; the nearest stands last.
    QString falling;
    for (int threshold = 1000; threshold >= 20; --threshold)
        falling += u"满%1减1，"_qs.arg(threshold);
    QTest::newRow("long line of tiers")
        << spent(u"10"_qs, falling)
        << u"满1000元减1元、满999元减1元、满998元减1元等981档；还差10元可减1元"_qs;
    QTest::newRow("cap") << spent(u"900"_qs, u"每满300减40最多减80"_qs)
                         << u"每满300元减40元，最多减80元"_qs;
    QTest::newRow("threshold after a rate")
        << spent(u"240"_qs, u"8折+满200减20"_qs) << u"8折再满200元减20元；还差10元可减20元"_qs;
    QTest::newRow("threshold on a rate")
        << spent(u"900"_qs, u"满1000元8.8折"_qs) << u"满1000元打8.8折；还差100元可打8.8折"_qs;
    QTest::newRow("amount off") << spent(u"500"_qs, u"立减50"_qs) << u"减50元"_qs;
    QTest::newRow("second half price")
        << boxes(u"100"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"第二件半价"_qs)
        << u"第2件5折，合每件83.33元"_qs;
    QTest::newRow("items not reached")
        << boxes(u"100"_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u"满3件7折"_qs)
        << u"满3件打7折，合每件100元；还差1件可打7折"_qs;
    QTest::newRow("buy one get one")
        << boxes(u"100"_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u"買一送一"_qs)
        << u"买1送1，合每件50元"_qs;
    QTest::newRow("percentage off") << spent(u"200"_qs, u"减20%"_qs) << u"减20%，合8折"_qs;
    QTest::newRow("percentage off from a threshold")
        << spent(u"200"_qs, u"满300减10%"_qs) << u"满300元减10%，合9折；还差100元可打9折"_qs;
    QTest::newRow("bare number above ten") << spent(u"100"_qs, u"85"_qs) << u"原价的850%"_qs;
    QTest::newRow("shortfall in goods after a rate")
        << spent(u"330"_qs, u"9折再满300减40"_qs) << u"9折再满300元减40元；还差3.34元可减40元"_qs;
    QTest::newRow("shortfall after an amount off") << spent(u"280"_qs, u"立减10再满300减40"_qs)
                                                   << u"减10元再满300元减40元；还差30元可减40元"_qs;
    QTest::newRow("next whole of a for-each rule")
        << spent(u"590"_qs, u"每满100减15"_qs) << u"每满100元减15元；还差10元可再减15元"_qs;
    QTest::newRow("first whole of a for-each rule")
        << spent(u"50"_qs, u"每满100减15"_qs) << u"每满100元减15元；还差50元可减15元"_qs;
    QTest::newRow("for-each rule at its cap")
        << spent(u"590"_qs, u"每满100减15，最多减3次"_qs) << u"每满100元减15元，最多减3次"_qs;
    QTest::newRow("for-each rule below its cap")
        << spent(u"250"_qs, u"每满100减15，封顶45"_qs)
        << u"每满100元减15元，最多减45元；还差50元可再减15元"_qs;
    QTest::newRow("free item not taken")
        << boxes(u"100"_qs, u"2"_qs, u""_qs, u""_qs, u""_qs, u"买二送一"_qs)
        << u"买2送1，合每件100元；再拿1件免费"_qs;
    QTest::newRow("listed price cut for each item")
        << boxes(u"100"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"直降10"_qs)
        << u"每件直降10元，合每件90元"_qs;
    QTest::newRow("item tiers") << boxes(u"100"_qs, u"2"_qs, u""_qs, u""_qs, u""_qs,
                                         u"满2件9折，满3件8折"_qs)
                                << u"满2件打9折、满3件打8折，合每件90元；还差1件可打8折"_qs;
    QTest::newRow("bundle") << boxes(u"100"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"2件99元"_qs)
                            << u"每2件99元，合每件66.33元"_qs;
    QTest::newRow("items short of an amount off")
        << boxes(u"100"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs, u"满2件减20"_qs)
        << u"满2件减20元；还差1件可减20元"_qs;
    QTest::newRow("each item") << boxes(u"100"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs,
                                        u"每件减10元"_qs)
                               << u"每件减10元，合每件90元"_qs;
    QTest::newRow("each item's share of a reduction")
        << boxes(u"100"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"满300减40"_qs)
        << u"满300元减40元，合每件86.67元"_qs;
    QTest::newRow("option that would leave more")
        << spent(u"150"_qs, u"满100减50，满200打9折"_qs) << u"满100元减50元、满200元打9折"_qs;
    QTest::newRow("option that would leave less")
        << spent(u"150"_qs, u"满100减10，满200打8折"_qs)
        << u"满100元减10元、满200元打8折；还差50元可打8折"_qs;
    QTest::newRow("nearest rate tier named, not the first")
        << spent(u"100"_qs, u"满500打9折，满300打8折，满400打7折"_qs)
        << u"满500元打9折、满300元打8折、满400元打7折；还差200元可打8折"_qs;
    QTest::newRow("tier named among rate tiers")
        << spent(u"100"_qs, u"满200打9折，满150减40"_qs)
        << u"满200元打9折、满150元减40元；还差50元可减40元"_qs;
    QTest::newRow("many rate tiers")
        << spent(u"10"_qs, u"满1打9折，满2打8折，满3打7折，满4打6折"_qs)
        << u"满1元打9折、满2元打8折、满3元打7折等4档"_qs;
    QTest::newRow("many notes") << spent(u"10"_qs, u"9折（一）（二）（三）（四）"_qs)
                                << u"9折；未计入：（一）、（二）、（三）等4条"_qs;
    QTest::newRow("note not counted") << spent(u"350"_qs, u"满300减40（每人限1次）"_qs)
                                      << u"满300元减40元；未计入：（每人限1次）"_qs;
    QTest::newRow("rate from what is paid")
        << boxes(u""_qs, u""_qs, u"300"_qs, u"216"_qs, u""_qs, u""_qs) << u"7.2折"_qs;
    QTest::newRow("reminder") << boxes(u""_qs, u""_qs, u"300"_qs, u""_qs, u""_qs, u""_qs)
                              << QString();
}

void TestCalculation::reading()
{
    QFETCH(BoxTexts, before);
    BoxTexts texts = before;
    QTEST(calculation::calculate(texts).reading.text(), "reading");
}

// Where a rule cannot be read whole, or an offer over the quantity has no
// quantity, the click says so and changes no box: never a plausible number.
void TestCalculation::nothingChanges_data()
{
    QTest::addColumn<BoxTexts>("before");
    QTest::addColumn<CalculateOutcome>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<Box>("box");
    const auto unread = CalculateOutcome::Unreadable;
    const Box rate = Box::Rate;
    const auto noItems = CalculateOutcome::QuantityMissing;
    QTest::newRow("unknown rule") << boxes(u"100"_qs, u"4"_qs, u"5"_qs, u"a"_qs, u"b"_qs,
                                           u"满300送40"_qs)
                                  << unread << u"满300送40"_qs << rate;
    QTest::newRow("unfinished reduction")
        << boxes(u""_qs, u""_qs, u"350"_qs, u"a"_qs, u"b"_qs, u"满300"_qs) << unread << u"满300"_qs
        << rate;
    QTest::newRow("a step it does not know")
        << boxes(u""_qs, u""_qs, u"500"_qs, u"a"_qs, u"b"_qs, u"8折再送礼品"_qs) << unread
        << u"再送礼品"_qs << rate;
    QTest::newRow("tier it cannot read")
        << boxes(u""_qs, u""_qs, u"500"_qs, u"a"_qs, u"b"_qs, u"满99-10，满199送30"_qs) << unread
        << u"满199送30"_qs << rate;
    QTest::newRow("rate beyond ten")
        << boxes(u""_qs, u""_qs, u"200"_qs, u"a"_qs, u"b"_qs, u"120折"_qs) << unread << u"120折"_qs
        << rate;
    QTest::newRow("bare percentage")
        << boxes(u""_qs, u""_qs, u"200"_qs, u"a"_qs, u"b"_qs, u"20%"_qs) << unread << u"20%"_qs
        << rate;
    QTest::newRow("slip for zhe") << boxes(u""_qs, u""_qs, u"200"_qs, u"a"_qs, u"b"_qs, u"95着"_qs)
                                  << unread << u"95着"_qs << rate;
    QTest::newRow("amount reached without its amount")
        << boxes(u""_qs, u""_qs, u"2000"_qs, u"a"_qs, u"b"_qs, u"滿額折100"_qs) << unread
        << u"滿額折100"_qs << rate;
    QTest::newRow("a step past the most a rate holds")
        << boxes(u""_qs, u""_qs, u"500"_qs, u"a"_qs, u"b"_qs,
                 u"9.9折再"_qs.repeated(qsizetype(rules::mostSteps)) + u"9.9折"_qs)
        << unread << u"再9.9折"_qs << rate;
    QTest::newRow("each item without items")
        << boxes(u""_qs, u""_qs, u"200"_qs, u"a"_qs, u"b"_qs, u"每件减10元"_qs) << noItems
        << u"每件减10元"_qs << rate;
    QTest::newRow("quantity missing")
        << boxes(u"100"_qs, u""_qs, u"200"_qs, u"a"_qs, u"b"_qs, u"第二件半价"_qs) << noItems
        << u"第二件半价"_qs << rate;
    QTest::newRow("unit price missing")
        << boxes(u""_qs, u"2"_qs, u"200"_qs, u"a"_qs, u"b"_qs, u" 买一送一 "_qs) << noItems
        << u"买一送一"_qs << rate;
    QTest::newRow("offer in a later step")
        << boxes(u""_qs, u""_qs, u"200"_qs, u"a"_qs, u"b"_qs, u"9折+2件9折"_qs) << noItems
        << u"9折+2件9折"_qs << rate;

    // A price box holding what it cannot read whole is named, with the part.
    QTest::newRow("range") << boxes(u""_qs, u""_qs, u"¥39.9-59.9"_qs, u"a"_qs, u"b"_qs, u"10"_qs)
                           << unread << u"¥39.9-59.9"_qs << Box::AmountSpent;
    QTest::newRow("range with a tilde")
        << boxes(u""_qs, u""_qs, u"39.9~59.9元"_qs, u"a"_qs, u"b"_qs, u"9"_qs) << unread
        << u"39.9~59.9"_qs << Box::AmountSpent;
    QTest::newRow("count in the unit price")
        << boxes(u"¥59×2"_qs, u"3"_qs, u"5"_qs, u"a"_qs, u"b"_qs, u"9"_qs) << unread << u"×2"_qs
        << Box::UnitPrice;
    QTest::newRow("rule in the quantity")
        << boxes(u"59"_qs, u"3件8折"_qs, u"5"_qs, u"a"_qs, u"b"_qs, u"9"_qs) << unread
        << u"3件8折"_qs << Box::Quantity;
    QTest::newRow("rate in the amount spent")
        << boxes(u""_qs, u""_qs, u"8折"_qs, u"a"_qs, u"b"_qs, u"9"_qs) << unread << u"8折"_qs
        << Box::AmountSpent;
    QTest::newRow("lower price after")
        << boxes(u""_qs, u""_qs, u"¥99¥59"_qs, u"a"_qs, u"b"_qs, u"9"_qs) << unread << u"¥99¥59"_qs
        << Box::AmountSpent;
    QTest::newRow("range in the amount due, rate worked out")
        << boxes(u""_qs, u""_qs, u"100"_qs, u"¥39.9-59.9"_qs, u"b"_qs, u""_qs) << unread
        << u"¥39.9-59.9"_qs << Box::AmountDue;
    QTest::newRow("two final prices in the amount due")
        << boxes(u""_qs, u""_qs, u"300"_qs, u"到手价¥259 券后价¥239"_qs, u"b"_qs, u""_qs) << unread
        << u"券后价¥239"_qs << Box::AmountDue;
    QTest::newRow("the rate box before a price box")
        << boxes(u""_qs, u""_qs, u"¥39.9-59.9"_qs, u"a"_qs, u"b"_qs, u"满300送40"_qs) << unread
        << u"满300送40"_qs << rate;
}

void TestCalculation::nothingChanges()
{
    QFETCH(BoxTexts, before);
    QFETCH(CalculateOutcome, outcome);
    BoxTexts texts = before;
    const CalculateReport report = calculation::calculate(texts);
    QCOMPARE(report.outcome, outcome);
    QTEST(report.detail, "detail");
    if (outcome == CalculateOutcome::Unreadable)
        QTEST(report.box, "box");
    QCOMPARE(texts.amountSpent, before.amountSpent);
    QCOMPARE(texts.amountDue, before.amountDue);
    QCOMPARE(texts.discount, before.discount);
}

// Every price at every rate from 9.9 to 5 gives the exact amounts, as whole
// numbers of ten-thousandths of a yuan give them.
void TestCalculation::everydayPricesAtEveryRate()
{
    for (qint64 fen : everydayPrices) {
        for (int tenths = 99; tenths >= 50; --tenths) {
            const QString rate = tenths % 10 ? inUnits(tenths, 1) : QString::number(tenths / 10);
            BoxTexts texts = boxes(u""_qs, u""_qs, inUnits(fen, 2), u""_qs, u""_qs, rate);
            QCOMPARE(calculation::calculate(texts).outcome, CalculateOutcome::Calculated);
            const QString due = inUnits(fen * tenths, 4);
            const QString discount = inUnits(fen * 100 - fen * tenths, 4);
            QVERIFY2(texts.amountDue == due && texts.discount == discount,
                     qPrintable(texts.amountSpent + u" at "_qs + rate + u": "_qs + texts.amountDue
                                + u", "_qs + texts.discount + u"; exactly "_qs + due + u", "_qs
                                + discount));
        }
    }
}

// The reductions shops offer most, once and for each whole amount.
void TestCalculation::everydayReductions()
{
    struct Offer
    {
        qint64 threshold; // yuan
        qint64 amountOff;
        bool forEachWhole;
    };
    const QList<Offer> offers{{99, 10, false},  {199, 20, false}, {299, 30, false},
                              {300, 40, false}, {200, 30, false}, {100, 15, true},
                              {300, 40, true},  {200, 20, true},  {50, 5, true}};
    for (const Offer &offer : offers) {
        const QString rate = (offer.forEachWhole ? u"每满"_qs : u"满"_qs)
                             + QString::number(offer.threshold) + u"减"_qs
                             + QString::number(offer.amountOff);
        for (qint64 fen : everydayPrices) {
            const qint64 threshold = offer.threshold * 100;
            const qint64 times = offer.forEachWhole ? fen / threshold : fen >= threshold;
            const qint64 off = offer.amountOff * 100 * times;
            BoxTexts texts = boxes(u""_qs, u""_qs, inUnits(fen, 2), u""_qs, u""_qs, rate);
            QCOMPARE(calculation::calculate(texts).outcome, CalculateOutcome::Calculated);
            QVERIFY2(texts.amountDue == inUnits(fen - off, 2) && texts.discount == inUnits(off, 2),
                     qPrintable(texts.amountSpent + u" "_qs + rate + u": "_qs + texts.amountDue
                                + u", "_qs + texts.discount));
        }
    }
}

void TestCalculation::secondClickChangesNothing()
{
    BoxTexts texts = boxes(u"19.99"_qs, u"3"_qs, u""_qs, u""_qs, u""_qs, u"8.8"_qs);
    QCOMPARE(calculation::calculate(texts).outcome, CalculateOutcome::Calculated);
    const BoxTexts first = texts;
    QCOMPARE(calculation::calculate(texts).outcome, CalculateOutcome::Calculated);
    QCOMPARE(texts.amountSpent, first.amountSpent);
    QCOMPARE(texts.amountDue, first.amountDue);
    QCOMPARE(texts.discount, first.discount);
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
