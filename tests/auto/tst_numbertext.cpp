#include "runtime/numbertext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace numbertext;

// The conversions as tables: what a text reads as, and how a value is written.
class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toNumber_data();
    void toNumber();
    void lengthRead_data();
    void lengthRead();
    void beyondRange_data();
    void beyondRange();
    void longTexts();
    void toText_data();
    void toText();
    void unwritable_data();
    void unwritable();
    void roundTripOverASample();
    void agreesWithAPlainReading();
};

void TestNumberText::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << u""_qs << 0.0;
    QTest::newRow("integer") << u"100"_qs << 100.0;
    QTest::newRow("decimal") << u"8.5"_qs << 8.5;
    QTest::newRow("point first") << u".5"_qs << 0.5;
    QTest::newRow("point last") << u"5."_qs << 5.0;
    QTest::newRow("point alone") << u"."_qs << 0.0;
    QTest::newRow("plus") << u"+3"_qs << 3.0;
    QTest::newRow("minus") << u"-2.25"_qs << -2.25;
    QTest::newRow("sign alone") << u"-"_qs << 0.0;
    QTest::newRow("double sign") << u"--5"_qs << 0.0;
    QTest::newRow("leading spaces") << u"  \t42"_qs << 42.0;
    QTest::newRow("space after sign") << u"- 4"_qs << 0.0;
    QTest::newRow("only spaces") << u"   "_qs << 0.0;
    QTest::newRow("trailing text") << u"7折"_qs << 7.0;
    QTest::newRow("garbage first") << u"abc"_qs << 0.0;
    QTest::newRow("two points") << u"1.2.3"_qs << 1.2;
    QTest::newRow("exponent") << u"1.5e3"_qs << 1500.0;
    QTest::newRow("capital exponent") << u"2E-2"_qs << 0.02;
    QTest::newRow("exponent plus") << u"3e+2"_qs << 300.0;
    QTest::newRow("bare e") << u"5e"_qs << 5.0;
    QTest::newRow("e and sign") << u"5e+"_qs << 5.0;
    QTest::newRow("e then text") << u"5eX"_qs << 5.0;
    QTest::newRow("exponent without mantissa") << u"e5"_qs << 0.0;
    QTest::newRow("point then exponent") << u".e5"_qs << 0.0;
    QTest::newRow("leading zeros") << u"000123.4500"_qs << 123.45;
    QTest::newRow("hex is not read") << u"0x1A"_qs << 0.0;
    QTest::newRow("inf is not read") << u"inf"_qs << 0.0;
    QTest::newRow("nan is not read") << u"nan"_qs << 0.0;
    QTest::newRow("comma ends the number") << u"1,5"_qs << 1.0;
    QTest::newRow("full-width digits") << u"８．５"_qs << 8.5;
    QTest::newRow("full-width signs") << u"－１２"_qs << -12.0;
    QTest::newRow("full-width plus") << u"＋３"_qs << 3.0;
    QTest::newRow("full-width exponent") << u"１．５ｅ３"_qs << 1500.0;
    QTest::newRow("full-width capital exponent") << u"２Ｅ－２"_qs << 0.02;
    QTest::newRow("minus sign") << u"\u22122.5"_qs << -2.5;
    QTest::newRow("minus sign in the exponent") << u"5e\u22121"_qs << 0.5;
    QTest::newRow("ideographic full stop") << u"２。５"_qs << 2.5;
    QTest::newRow("ideographic space") << u"\u3000７"_qs << 7.0;
    QTest::newRow("mixed widths") << u"1２.５"_qs << 12.5;
    QTest::newRow("tiny underflows to zero") << u"1e-400"_qs << 0.0;
    QTest::newRow("many digits before a tiny exponent") << u"1000e-327"_qs << 0.0;
    QTest::newRow("long zero fraction underflows")
        << u"0."_qs + QString(400, u'0') + u"1"_qs << 0.0;
    QTest::newRow("zeros before a huge exponent") << u"0e99999999999999999999"_qs << 0.0;
    QTest::newRow("smallest subnormal") << u"4.9406564584124654e-324"_qs << 4.9406564584124654e-324;
    QTest::newRow("largest double") << u"1.7976931348623157e308"_qs << DBL_MAX;
    QTest::newRow("rounds down to largest") << u"1.7976931348623158e308"_qs << DBL_MAX;
    QTest::newRow("correctly rounded") << u"0.1"_qs << 0.1;
    QTest::newRow("halfway rounds to even") << u"9007199254740993"_qs << 9007199254740992.0;
    QTest::newRow("halfway plus a far digit")
        << u"9007199254740993."_qs + QString(1000, u'0') + u"1"_qs << 9007199254740994.0;

    // Prices as shops write them: a yuan sign before the digits, and commas
    // between groups of three.
    QTest::newRow("yuan sign and separators") << u"¥1,299.00"_qs << 1299.0;
    QTest::newRow("full-width yuan sign") << u"￥1299"_qs << 1299.0;
    QTest::newRow("separator") << u"1,299"_qs << 1299.0;
    QTest::newRow("several separators") << u"12,345,678.5"_qs << 12345678.5;
    QTest::newRow("full-width separator") << u"１，２９９"_qs << 1299.0;
    QTest::newRow("mixed separators") << u"1，234,567"_qs << 1234567.0;
    QTest::newRow("first group of three") << u"123,456"_qs << 123456.0;
    QTest::newRow("zero first group") << u"0,125"_qs << 125.0;
    QTest::newRow("separators and exponent") << u"1,000e3"_qs << 1e6;
    QTest::newRow("yuan unit after") << u"1299元"_qs << 1299.0;
    QTest::newRow("rate unit after") << u"8.5折"_qs << 8.5;
    QTest::newRow("spaces before yuan sign") << u" 　¥5"_qs << 5.0;
    QTest::newRow("sign before yuan sign") << u"-¥5"_qs << -5.0;
    QTest::newRow("full-width sign before yuan sign") << u"－￥１２"_qs << -12.0;
    QTest::newRow("yuan sign before point") << u"¥.5"_qs << 0.5;
    QTest::newRow("yuan sign then separator") << u"¥1,000"_qs << 1000.0;
    QTest::newRow("yuan sign alone") << u"¥"_qs << 0.0;
    QTest::newRow("yuan sign before sign") << u"¥-5"_qs << 0.0;
    QTest::newRow("space after yuan sign") << u"¥ 5"_qs << 0.0;
    QTest::newRow("two yuan signs") << u"¥¥5"_qs << 0.0;
    QTest::newRow("yuan sign after digits") << u"5¥3"_qs << 5.0;
    QTest::newRow("group of one after") << u"1,5"_qs << 1.0;
    QTest::newRow("group of four after") << u"1,2345"_qs << 1.0;
    QTest::newRow("group of two after") << u"1,23"_qs << 1.0;
    QTest::newRow("first group of four") << u"1234,567"_qs << 1234.0;
    QTest::newRow("later group too long") << u"1,234,5678"_qs << 1234.0;
    QTest::newRow("trailing comma") << u"1,234,"_qs << 1234.0;
    QTest::newRow("two commas") << u"1,,234"_qs << 1.0;
    QTest::newRow("comma first") << u",123"_qs << 0.0;
    QTest::newRow("comma in the fraction") << u"1.234,567"_qs << 1.234;
    QTest::newRow("comma in the exponent") << u"1e1,000"_qs << 10.0;
    QTest::newRow("comma after the point") << u"1.,234"_qs << 1.0;
}

void TestNumberText::toNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> value = numbertext::toNumber(text);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

// How much of a text its number takes, spaces, signs and separators included.
void TestNumberText::lengthRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("no number") << u"abc"_qs << qsizetype(0);
    QTest::newRow("sign alone") << u" -"_qs << qsizetype(0);
    QTest::newRow("yuan sign alone") << u"¥元"_qs << qsizetype(0);
    QTest::newRow("plain") << u"300减40"_qs << qsizetype(3);
    QTest::newRow("everything") << u"  -¥1,299.00元"_qs << qsizetype(12);
    QTest::newRow("full-width") << u"　３，０００．５ｅ２x"_qs << qsizetype(10);
    QTest::newRow("bare e is left") << u"5e+"_qs << qsizetype(1);
    QTest::newRow("comma that ends it") << u"1,2345"_qs << qsizetype(1);
    QTest::newRow("beyond range") << u"1e400x"_qs << qsizetype(5);
}

void TestNumberText::lengthRead()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    QCOMPARE(numbertext::readNumber(text).length, length);
}

void TestNumberText::beyondRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("just past largest") << u"1.7976931348623159e308"_qs;
    QTest::newRow("1e309") << u"1e309"_qs;
    QTest::newRow("exponent with plus") << u"1e+309"_qs;
    QTest::newRow("fraction with a large exponent") << u"0.0001e313"_qs;
    QTest::newRow("negative") << u"-1e400"_qs;
    QTest::newRow("huge exponent") << u"1e99999999999999999999999"_qs;
    QTest::newRow("many digits") << QString(400, u'9');
    QTest::newRow("full-width digits") << QString(400, u'９');
}

// A number too large for a double is an error, never infinity.
void TestNumberText::beyondRange()
{
    QFETCH(QString, text);
    QVERIFY(!numbertext::toNumber(text).has_value());
}

// Very long texts read in linear time and exactly.
void TestNumberText::longTexts()
{
    const int n = 1'000'000;
    QCOMPARE(numbertext::toNumber(u"0."_qs + QString(n, u'0') + u"1e1000001"_qs), 1.0);
    QCOMPARE(numbertext::toNumber(u"1"_qs + QString(n, u'0') + u"e-1000000"_qs), 1.0);
    QCOMPARE(numbertext::toNumber(QString(n, u'0') + u"7"_qs), 7.0);
    QVERIFY(!numbertext::toNumber(QString(n, u'1')).has_value());
    QCOMPARE(numbertext::toNumber(u"0."_qs + QString(n, u'3')), 1.0 / 3);
    QCOMPARE(numbertext::toNumber(u"5e-"_qs + QString(n, u'9')), 0.0);
    QCOMPARE(numbertext::toNumber(u"1"_qs + u",000"_qs.repeated(n / 4) + u"e-750000"_qs), 1.0);
    QCOMPARE(numbertext::toNumber(u"¥"_qs + QString(n, u'0') + u",000"_qs), 0.0);
    QVERIFY(!numbertext::toNumber(u"5e"_qs + QString(n, u'9')).has_value());
}

void TestNumberText::toText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << u"0"_qs;
    QTest::newRow("negative zero") << -0.0 << u"0"_qs;
    QTest::newRow("integer") << 70.0 << u"70"_qs;
    QTest::newRow("negative") << -20.5 << u"-20.5"_qs;
    QTest::newRow("no binary noise") << 0.1 + 0.2 << u"0.3"_qs;
    QTest::newRow("product noise") << 19.99 * 3 << u"59.97"_qs;
    QTest::newRow("fifteen digits") << 1.0 / 3 << u"0.333333333333333"_qs;
    QTest::newRow("two thirds rounds") << 2.0 / 3 << u"0.666666666666667"_qs;
    QTest::newRow("small plain") << 0.00001 << u"0.00001"_qs;
    QTest::newRow("fifteen places") << 1e-15 << u"0.000000000000001"_qs;
    QTest::newRow("sixteen places") << 1.5e-15 << u"1.5E-15"_qs;
    QTest::newRow("small exponent") << 5.6789e-12 << u"5.6789E-12"_qs;
    QTest::newRow("many digits small") << 1.23456789012345e-5 << u"1.23456789012345E-05"_qs;
    QTest::newRow("largest plain") << 999999999999999.0 << u"999999999999999"_qs;
    QTest::newRow("1E+15") << 1e15 << u"1E+15"_qs;
    QTest::newRow("rounds up to 1E+15") << 999999999999999.9 << u"1E+15"_qs;
    QTest::newRow("big mantissa") << 1234567890123456.0 << u"1.23456789012346E+15"_qs;
    QTest::newRow("huge") << 1e300 << u"1E+300"_qs;
    QTest::newRow("near largest") << 1.7976931348623e308 << u"1.7976931348623E+308"_qs;
    QTest::newRow("subnormal") << 4.9406564584124654e-324 << u"4.94065645841247E-324"_qs;
    QTest::newRow("negative exponent form") << -2.5e20 << u"-2.5E+20"_qs;
}

void TestNumberText::toText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    const std::optional<QString> text = numbertext::toText(value);
    QVERIFY(text.has_value());
    QCOMPARE(*text, expected);
    // What is written reads back to what it shows, and writes the same again.
    const std::optional<double> back = numbertext::toNumber(*text);
    QVERIFY(back.has_value());
    QCOMPARE(numbertext::toText(*back), text);
}

void TestNumberText::unwritable_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("infinity") << HUGE_VAL;
    QTest::newRow("minus infinity") << -HUGE_VAL;
    QTest::newRow("nan") << std::nan("");
    QTest::newRow("largest double") << DBL_MAX; // 1.79769313486232E+308 is beyond it
    QTest::newRow("negative largest") << -DBL_MAX;
}

void TestNumberText::unwritable()
{
    QFETCH(double, value);
    QVERIFY(!numbertext::toText(value).has_value());
}

namespace {

// Doubles of every kind: random bit patterns (all exponents, subnormals),
// values at the 15-digit rounding boundary and just beside it, and the
// special ones.
QList<double> sampleOfDoubles(int count)
{
    QRandomGenerator random(20261218);
    QList<double> sample{0.0, -0.0, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, DBL_MAX / 2, 999999999999999.5,
                         0.1, 1e15, 1e-15,   1.5e-15};
    while (sample.size() < count) {
        switch (random.bounded(4)) {
        case 0: { // any finite double
            const quint64 bits = random.generate64();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value))
                sample << value;
            break;
        }
        case 1: { // a 16-digit value ending in 5: halfway at 15 digits
            const double mantissa =
                double(random.bounded(100000000000000LL, 999999999999999LL)) * 10 + 5;
            const double value = mantissa * std::pow(10.0, random.bounded(-330, 290));
            sample << value << std::nextafter(value, 0.0) << std::nextafter(value, HUGE_VAL);
            break;
        }
        case 2: // everyday amounts
            sample << double(random.bounded(100000000)) / 100 * (random.bounded(2) ? 1 : -1);
            break;
        default: // near the point where exponents begin
            sample << std::ldexp(random.generateDouble() + 0.5, random.bounded(-60, 60));
            break;
        }
    }
    return sample;
}

// Maps full-width forms and the ideographic space to ASCII.
QString asciiForms(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(u'0' + (u - u'０'));
        else if (u == u'＋')
            c = u'+';
        else if (u == u'－' || u == u'\u2212')
            c = u'-';
        else if (u == u'ｅ')
            c = u'e';
        else if (u == u'Ｅ')
            c = u'E';
        else if (u == u'．' || u == u'。')
            c = u'.';
        else if (u == u'，')
            c = u',';
        else if (u == u'\u3000')
            c = u' ';
    }
    return out;
}

// The rule read the plain way: a regular expression for the number the text
// begins with, its thousands separators dropped, then the C library's strtod. Nothing means out of
// range.
std::optional<double> referenceReading(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?)[¥￥]?((?:[0-9]{1,3}(?:,[0-9]{3}(?![0-9]))+(?:\.[0-9]*)?)"
                       R"(|[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?))"));
    const QRegularExpressionMatch match = number.match(asciiForms(text));
    if (!match.hasMatch())
        return 0.0;
    const QByteArray digits =
        QString(match.captured(1) + match.captured(2)).remove(u',').toLatin1();
    errno = 0;
    const double value = std::strtod(digits.constData(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

// Texts of many shapes, built from pieces that matter to the rule.
QString randomText(QRandomGenerator &random)
{
    auto pick = [&random](std::initializer_list<const char16_t *> pieces) {
        return QString::fromUtf16(pieces.begin()[random.bounded(int(pieces.size()))]);
    };
    auto exactDigits = [&random](int n) {
        QString out;
        const bool wide = random.bounded(4) == 0;
        for (int i = 0; i < n; ++i) {
            const int d = random.bounded(10);
            out += QChar(wide ? u'０' + d : u'0' + d);
        }
        return out;
    };
    auto digits = [&random, &exactDigits](int most) {
        return exactDigits(random.bounded(most + 1));
    };
    const int length = random.bounded(8) == 0 ? 3000 : 25;
    QString text = pick({u"", u"", u" ", u"\t", u"\u3000", u"  \u3000"});
    text += pick({u"", u"", u"-", u"+", u"－", u"＋", u"\u2212", u"--", u"+-"});
    if (random.bounded(4) == 0)
        text += pick({u"¥", u"￥", u"¥¥"});
    text += digits(length);
    for (int groups = random.bounded(3) == 0 ? random.bounded(1, 5) : 0; groups > 0; --groups)
        text += pick({u",", u",", u"，", u",,"}) + exactDigits(random.bounded(2, 5));
    text += pick({u"", u".", u"．", u"。", u".."});
    text += digits(length);
    if (random.bounded(2)) {
        text += pick({u"e", u"E", u"e+", u"E-", u"ｅ", u"Ｅ－", u"e\u2212"});
        text += random.bounded(10) == 0 ? QString(400, u'9') : digits(4);
    }
    text += pick({u"", u"折", u"abc", u",5", u"e", u" 5", u".5", u"%"});
    return text;
}

} // namespace

// Every written text reads back to the value it shows, converts to itself
// again, and never holds what a user could not type back in.
void TestNumberText::roundTripOverASample()
{
    const QList<double> sample = sampleOfDoubles(200000);
    for (double value : sample) {
        const std::optional<QString> text = numbertext::toText(value);
        if (!text) {
            QVERIFY2(std::fabs(value) > 1.797693134862315e308,
                     qPrintable(QString::number(value, 'g', 17)));
            continue;
        }
        const std::optional<double> back = numbertext::toNumber(*text);
        QVERIFY2(back, qPrintable(*text));
        QCOMPARE(numbertext::toText(*back), text);
        // Half a unit in the fifteenth digit, and half a unit of the double.
        const double magnitude = std::fabs(value);
        const double tolerance =
            0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 14) * (1 + 1e-12)
            + (std::nextafter(magnitude, HUGE_VAL) - magnitude);
        QVERIFY2(std::fabs(*back - value) <= tolerance || (value == 0 && *back == 0),
                 qPrintable(*text + u" for "_qs + QString::number(value, 'g', 17)));
        QVERIFY2(*text != u"-0"_qs && !text->contains(u','), qPrintable(*text));
        QVERIFY2(!text->contains(u"inf"_qs, Qt::CaseInsensitive)
                     && !text->contains(u"nan"_qs, Qt::CaseInsensitive),
                 qPrintable(*text));
        QVERIFY2(text->size() <= 22, qPrintable(*text));
    }
}

void TestNumberText::agreesWithAPlainReading()
{
    QRandomGenerator random(42);
    for (int i = 0; i < 20000; ++i) {
        const QString text = randomText(random);
        const std::optional<double> expected = referenceReading(text);
        const std::optional<double> actual = numbertext::toNumber(text);
        QVERIFY2(actual.has_value() == expected.has_value(), qPrintable(text));
        if (actual) {
            QVERIFY2(*actual == *expected && std::signbit(*actual) == std::signbit(*expected),
                     qPrintable(text + u" read as "_qs + QString::number(*actual, 'g', 17)
                                + u", expected "_qs + QString::number(*expected, 'g', 17)));
        }
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
