// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/numbertext.h"
#include "numbers/pricetext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <string>

using namespace numbers;

namespace {

// The exact value of a number as the boxes write it, unrounded.
QString exact(const Decimal &value)
{
    // The tables compare this text, not the value, so an expected entry has to be in the form
    // toString writes: 1000000 and 12345678.5 stand plain, while the sixteen digits of
    // 9007199254740993 are expected as 9.007199254740993E+15. Trailing zeros do not show, so
    // 2.50000 is expected as 2.5.
    return QString::fromStdString(value.toString());
}

// A text read with every digit kept.
Decimal whole(const QString &text)
{
    // The default precision cuts a number after keptDigits digits and notes the rest as a range.
    // The arithmetic and rounding tables hold numbers with hundreds of digits whose last one
    // matters, so they have to come through here.
    const std::optional<Number> number = numbers::toNumber(text, Precision::All);
    // A text out of range gives no number. The fallback, 999E+999, lies far past the largest
    // double, so it cannot equal the value of a text that does read, and the callers need not test
    // for an empty optional.
    return number ? number->value : Decimal(999, 999);
}

} // namespace

// The conversions as tables: what a text reads as, and how a value is written.
class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot whose name ends in _data first, then the slot of the same name without
    // the ending once for each row it added. The two names must stay a pair, and each QFETCH must
    // use the column's name and exact type, or the run aborts.
    void toNumber_data();
    void toNumber();
    void lengthRead_data();
    void lengthRead();
    void boxReading_data();
    void boxReading();
    void boxReadingLongTexts();
    void plainNumbers_data();
    void plainNumbers();
    void plainNumbersBeforeMore_data();
    void plainNumbersBeforeMore();
    void beyondRange_data();
    void beyondRange();
    void longTexts();
    void arithmetic_data();
    void arithmetic();
    void shortArithmetic_data();
    void shortArithmetic();
    void leadingDigitsAtPowersOfTen();
    void digitsReadWhole_data();
    void digitsReadWhole();
    void digitsAgreeWithBoost();
    void toText_data();
    void toText();
    void halvesTowardZero_data();
    void halvesTowardZero();
    void droppedDigits_data();
    void droppedDigits();
    void fractionAgainstQuotient_data();
    void fractionAgainstQuotient();
    void unwritable();
    void roundTripOverASample();
    void agreesWithAPlainReading();
    void runsAroundTheirBlocks_data();
    void runsAroundTheirBlocks();
};

// A text that holds no number reads as zero and is not an error, so the rows for an empty text, a
// sign alone or letters first expect 0. An error is kept for numbers out of range, which
// beyondRange covers.
void TestNumberText::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << u""_qs << u"0"_qs;
    QTest::newRow("integer") << u"100"_qs << u"100"_qs;
    QTest::newRow("decimal") << u"8.5"_qs << u"8.5"_qs;
    QTest::newRow("point first") << u".5"_qs << u"0.5"_qs;
    QTest::newRow("point last") << u"5."_qs << u"5"_qs;
    QTest::newRow("point alone") << u"."_qs << u"0"_qs;
    QTest::newRow("plus") << u"+3"_qs << u"3"_qs;
    QTest::newRow("minus") << u"-2.25"_qs << u"-2.25"_qs;
    QTest::newRow("sign alone") << u"-"_qs << u"0"_qs;
    // Only one sign is taken, and the digits have to follow it. At the second minus there is no
    // number to read, so the result is 0 and not -5 or 5; a space after the sign has the same
    // effect.
    QTest::newRow("double sign") << u"--5"_qs << u"0"_qs;
    QTest::newRow("leading spaces") << u"  \t42"_qs << u"42"_qs;
    QTest::newRow("space after sign") << u"- 4"_qs << u"0"_qs;
    QTest::newRow("only spaces") << u"   "_qs << u"0"_qs;
    QTest::newRow("trailing text") << u"7折"_qs << u"7"_qs;
    QTest::newRow("garbage first") << u"abc"_qs << u"0"_qs;
    QTest::newRow("two points") << u"1.2.3"_qs << u"1.2"_qs;
    QTest::newRow("exponent") << u"1.5e3"_qs << u"1500"_qs;
    QTest::newRow("capital exponent") << u"2E-2"_qs << u"0.02"_qs;
    QTest::newRow("exponent plus") << u"3e+2"_qs << u"300"_qs;
    // An exponent mark counts only when digits follow it, with or without a sign between.
    // Otherwise the number ends before the mark, so 5e+ is 5 followed by unread text.
    QTest::newRow("bare e") << u"5e"_qs << u"5"_qs;
    QTest::newRow("e and sign") << u"5e+"_qs << u"5"_qs;
    QTest::newRow("e then text") << u"5eX"_qs << u"5"_qs;
    QTest::newRow("exponent without mantissa") << u"e5"_qs << u"0"_qs;
    QTest::newRow("point then exponent") << u".e5"_qs << u"0"_qs;
    QTest::newRow("leading zeros") << u"000123.4500"_qs << u"123.45"_qs;
    QTest::newRow("hex is not read") << u"0x1A"_qs << u"0"_qs;
    QTest::newRow("inf is not read") << u"inf"_qs << u"0"_qs;
    QTest::newRow("nan is not read") << u"nan"_qs << u"0"_qs;
    QTest::newRow("comma ends the number") << u"1,5"_qs << u"1"_qs;
    QTest::newRow("full-width digits") << u"８．５"_qs << u"8.5"_qs;
    QTest::newRow("full-width signs") << u"－１２"_qs << u"-12"_qs;
    QTest::newRow("full-width plus") << u"＋３"_qs << u"3"_qs;
    QTest::newRow("full-width exponent") << u"１．５ｅ３"_qs << u"1500"_qs;
    QTest::newRow("full-width capital exponent") << u"２Ｅ－２"_qs << u"0.02"_qs;
    QTest::newRow("minus sign") << u"\u22122.5"_qs << u"-2.5"_qs;
    QTest::newRow("minus sign in the exponent") << u"5e\u22121"_qs << u"0.5"_qs;
    QTest::newRow("ideographic full stop") << u"２。５"_qs << u"2.5"_qs;
    QTest::newRow("ideographic space") << u"\u3000７"_qs << u"7"_qs;
    QTest::newRow("mixed widths") << u"1２.５"_qs << u"12.5"_qs;
    // The lower limit is the place of the leading digit, not the smallest double. 9.99e-325 has
    // its leading digit at place -325 and reads as zero, while 1000e-327 is 1E-324 and is kept,
    // although its written exponent is the smaller one.
    QTest::newRow("below 1E-324 reads as zero") << u"1e-400"_qs << u"0"_qs;
    QTest::newRow("just below 1E-324") << u"9.99e-325"_qs << u"0"_qs;
    QTest::newRow("1E-324 is kept") << u"1000e-327"_qs << u"1E-324"_qs;
    QTest::newRow("long zero fraction reads as zero")
        << u"0."_qs + QString(400, u'0') + u"1"_qs << u"0"_qs;
    // Zero times a power of ten is zero whatever the exponent, so a zero mantissa has to be
    // recognised before the exponent is judged; otherwise this text would count as beyond the
    // range.
    QTest::newRow("zeros before a huge exponent") << u"0e99999999999999999999"_qs << u"0"_qs;
    QTest::newRow("smallest subnormal, exactly as written")
        << u"4.9406564584124654e-324"_qs << u"4.9406564584124654E-324"_qs;
    QTest::newRow("the largest double's seventeen digits")
        << u"1.7976931348623157e308"_qs << u"1.7976931348623157E+308"_qs;
    // The largest double is 1.79769313486231570814...E+308. This number differs from its first
    // seventeen digits only far out and still lies below it, so it must be read and not refused.
    QTest::newRow("just above those digits, below the largest double")
        << u"1.79769313486231570000001e308"_qs << u"1.79769313486231570000001E+308"_qs;
    // No binary fraction lies between: each reads as the decimal it writes.
    QTest::newRow("a tenth") << u"0.1"_qs << u"0.1"_qs;
    // This is 2 to the power 53, plus 1, the first whole number a double cannot hold. Read through
    // a double it would come out as 9007199254740992.
    QTest::newRow("beyond a double's 53 bits")
        << u"9007199254740993"_qs << u"9.007199254740993E+15"_qs;
    QTest::newRow("twenty digits")
        << u"12345678901234567890.5"_qs << u"1.23456789012345678905E+19"_qs;
    QTest::newRow("trailing zeros go") << u"2.50000"_qs << u"2.5"_qs;

    // Prices as shops write them: a yuan sign before the digits, and commas
    // between groups of three.
    QTest::newRow("yuan sign and separators") << u"¥1,299.00"_qs << u"1299"_qs;
    QTest::newRow("full-width yuan sign") << u"￥1299"_qs << u"1299"_qs;
    // A comma joins digits only between a first group of one to three digits and later groups of
    // exactly three. Where a group does not fit, the number ends before that comma and keeps the
    // groups already taken: 1,234,5678 gives 1234, and 1234,567 gives 1234.
    QTest::newRow("separator") << u"1,299"_qs << u"1299"_qs;
    QTest::newRow("several separators") << u"12,345,678.5"_qs << u"12345678.5"_qs;
    QTest::newRow("full-width separator") << u"１，２９９"_qs << u"1299"_qs;
    QTest::newRow("mixed separators") << u"1，234,567"_qs << u"1234567"_qs;
    QTest::newRow("first group of three") << u"123,456"_qs << u"123456"_qs;
    QTest::newRow("zero first group") << u"0,125"_qs << u"125"_qs;
    QTest::newRow("separators and exponent") << u"1,000e3"_qs << u"1000000"_qs;
    QTest::newRow("yuan unit after") << u"1299元"_qs << u"1299"_qs;
    QTest::newRow("rate unit after") << u"8.5折"_qs << u"8.5"_qs;
    QTest::newRow("spaces before yuan sign") << u" 　¥5"_qs << u"5"_qs;
    QTest::newRow("sign before yuan sign") << u"-¥5"_qs << u"-5"_qs;
    QTest::newRow("full-width sign before yuan sign") << u"－￥１２"_qs << u"-12"_qs;
    QTest::newRow("yuan sign before point") << u"¥.5"_qs << u"0.5"_qs;
    QTest::newRow("yuan sign then separator") << u"¥1,000"_qs << u"1000"_qs;
    QTest::newRow("yuan sign alone") << u"¥"_qs << u"0"_qs;
    QTest::newRow("yuan sign before sign") << u"¥-5"_qs << u"0"_qs;
    QTest::newRow("two yuan signs") << u"¥¥5"_qs << u"0"_qs;
    QTest::newRow("yuan sign after digits") << u"5¥3"_qs << u"5"_qs;
    QTest::newRow("group of one after") << u"1,5"_qs << u"1"_qs;
    QTest::newRow("group of four after") << u"1,2345"_qs << u"1"_qs;
    QTest::newRow("group of two after") << u"1,23"_qs << u"1"_qs;
    QTest::newRow("first group of four") << u"1234,567"_qs << u"1234"_qs;
    QTest::newRow("later group too long") << u"1,234,5678"_qs << u"1234"_qs;
    QTest::newRow("trailing comma") << u"1,234,"_qs << u"1234"_qs;
    QTest::newRow("two commas") << u"1,,234"_qs << u"1"_qs;
    QTest::newRow("comma first") << u",123"_qs << u"0"_qs;
    // Grouping belongs to the whole part alone. After a point or inside an exponent the comma ends
    // the number, so 1e1,000 is 1e1, which is 10.
    QTest::newRow("comma in the fraction") << u"1.234,567"_qs << u"1.234"_qs;
    QTest::newRow("comma in the exponent") << u"1e1,000"_qs << u"10"_qs;
    QTest::newRow("comma after the point") << u"1.,234"_qs << u"1"_qs;

    // Currency signs and codes, price labels and 万, as copied from shop pages.
    QTest::newRow("space after yuan sign") << u"¥ 5,999"_qs << u"5999"_qs;
    QTest::newRow("line break after yuan sign") << u"¥\n5999"_qs << u"5999"_qs;
    QTest::newRow("dollar") << u"$1,299"_qs << u"1299"_qs;
    QTest::newRow("full-width dollar") << u"＄1299"_qs << u"1299"_qs;
    QTest::newRow("new Taiwan dollar") << u"NT$1,299"_qs << u"1299"_qs;
    QTest::newRow("Hong Kong dollar") << u"HK$ 1,299"_qs << u"1299"_qs;
    QTest::newRow("pataca") << u"MOP$1299"_qs << u"1299"_qs;
    QTest::newRow("US dollar") << u"US$12.5"_qs << u"12.5"_qs;
    QTest::newRow("code") << u"RMB 1299"_qs << u"1299"_qs;
    QTest::newRow("code in small letters") << u"cny1299"_qs << u"1299"_qs;
    QTest::newRow("renminbi") << u"人民币1299元"_qs << u"1299"_qs;
    QTest::newRow("sign before code") << u"-RMB5"_qs << u"-5"_qs;
    QTest::newRow("label and colon") << u"到手价：¥499"_qs << u"499"_qs;
    QTest::newRow("label, spaces and line break") << u"秒杀价 ¥ 59.9 起"_qs << u"59.9"_qs;
    QTest::newRow("label without sign") << u"券后29.9"_qs << u"29.9"_qs;
    QTest::newRow("label and ASCII colon") << u"会员价: 88"_qs << u"88"_qs;
    QTest::newRow("label on its own line") << u"活动价\n¥1,299"_qs << u"1299"_qs;
    QTest::newRow("label not in the examples") << u"拼团价¥19.9"_qs << u"19.9"_qs;
    QTest::newRow("label of what is paid") << u"实付款：¥88"_qs << u"88"_qs;
    QTest::newRow("as low as") << u"低至¥9.9"_qs << u"9.9"_qs;
    QTest::newRow("traditional label") << u"售價：NT$1,299"_qs << u"1299"_qs;
    QTest::newRow("label then code") << u"现价人民币99"_qs << u"99"_qs;
    // Words in front are skipped only where they read as a price label or a currency. These words
    // state a condition, so the 300 after them is not taken as the number and the text reads as 0.
    QTest::newRow("words that are no label") << u"满300"_qs << u"0"_qs;
    QTest::newRow("label with nothing after") << u"到手价"_qs << u"0"_qs;
    QTest::newRow("Latin words") << u"abc12"_qs << u"0"_qs;
    QTest::newRow("Latin word before a sign") << u"price $12"_qs << u"0"_qs;
    // A multiplier directly after the digits is part of the number, so 2.5 becomes 2.5 × 10000 =
    // 25000. With a space between, as two rows below, the digits stand alone and give 3.
    QTest::newRow("ten thousand") << u"2.5万"_qs << u"25000"_qs;
    QTest::newRow("ten thousand with sign and unit") << u"¥3.6万元起"_qs << u"36000"_qs;
    QTest::newRow("ten thousand in traditional") << u"3萬"_qs << u"30000"_qs;
    QTest::newRow("ten thousand after a space") << u"3 万"_qs << u"3"_qs;
    QTest::newRow("second price ignored") << u"¥59¥99"_qs << u"59"_qs;
    QTest::newRow("struck-through price after") << u"¥59\n¥99"_qs << u"59"_qs;

    // Multipliers right after the digits, and the currencies of Hong Kong,
    // Macau, Taiwan and the dollar by code or word.
    QTest::newRow("k") << u"2.5k"_qs << u"2500"_qs;
    QTest::newRow("capital K") << u"3K"_qs << u"3000"_qs;
    QTest::newRow("w") << u"3w"_qs << u"30000"_qs;
    QTest::newRow("capital W") << u"1.2W元"_qs << u"12000"_qs;
    QTest::newRow("thousand") << u"2千"_qs << u"2000"_qs;
    // A letter or character that could multiply does not when it begins a longer unit or word: the
    // k of kg, the 千 of 千克 and the w of wx leave the number as it is, here 3 and not 3000.
    QTest::newRow("kilograms are no thousand") << u"3kg"_qs << u"3"_qs;
    QTest::newRow("kilograms in Chinese") << u"2千克"_qs << u"2"_qs;
    QTest::newRow("w before a word") << u"3wx"_qs << u"3"_qs;
    QTest::newRow("k after a space") << u"3 k"_qs << u"3"_qs;
    QTest::newRow("Hong Kong dollar code") << u"HKD 980"_qs << u"980"_qs;
    QTest::newRow("pataca code") << u"MOP 120"_qs << u"120"_qs;
    QTest::newRow("Taiwan dollar codes") << u"NTD1,200"_qs << u"1200"_qs;
    QTest::newRow("TWD") << u"twd 99"_qs << u"99"_qs;
    QTest::newRow("USD") << u"USD12.5"_qs << u"12.5"_qs;
    QTest::newRow("Hong Kong dollar word") << u"港币 500"_qs << u"500"_qs;
    QTest::newRow("Hong Kong dollar in traditional") << u"港幣500"_qs << u"500"_qs;
    QTest::newRow("Hong Kong yuan") << u"港元88"_qs << u"88"_qs;
    QTest::newRow("pataca word in traditional") << u"澳門元 60"_qs << u"60"_qs;
    QTest::newRow("new Taiwan dollar word") << u"新臺幣 980元"_qs << u"980"_qs;
    QTest::newRow("new Taiwan dollar, other form") << u"新台幣980"_qs << u"980"_qs;
}

void TestNumberText::toNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<Number> number = numbers::toNumber(text);
    QVERIFY(number.has_value());
    QCOMPARE(exact(number->value), expected);
    // With the default precision, beyond is set only when a digit other than zero was dropped.
    // None of these rows has that many significant digits, so an end of a range here would mean
    // that digits were lost or miscounted.
    QVERIFY(!number->beyond);
}

// How much of a text its number takes, spaces, signs and separators included.
void TestNumberText::lengthRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("no number") << u"abc"_qs << qsizetype(0);
    // When no number follows, nothing counts as taken, not even the space and the sign already
    // passed. A caller can therefore tell from a length of 0 that there was no number, which the
    // value 0 alone does not say.
    QTest::newRow("sign alone") << u" -"_qs << qsizetype(0);
    QTest::newRow("yuan sign alone") << u"¥元"_qs << qsizetype(0);
    QTest::newRow("plain") << u"300减40"_qs << qsizetype(3);
    // Two spaces, the minus, the yuan sign and the eight characters of 1,299.00 make 12. The unit
    // after the digits is not counted, whereas a multiplier is: 2.5万元 gives 4.
    QTest::newRow("everything") << u"  -¥1,299.00元"_qs << qsizetype(12);
    QTest::newRow("full-width") << u"　３，０００．５ｅ２x"_qs << qsizetype(10);
    QTest::newRow("bare e is left") << u"5e+"_qs << qsizetype(1);
    QTest::newRow("comma that ends it") << u"1,2345"_qs << qsizetype(1);
    // The length is reported even when the value is out of range, so a caller can step over a
    // number it cannot use. The five characters are 1e400, without the x.
    QTest::newRow("beyond range") << u"1e400x"_qs << qsizetype(5);
    QTest::newRow("label and currency") << u"到手价： HK$ 1,299起"_qs << qsizetype(14);
    QTest::newRow("ten thousand") << u"2.5万元"_qs << qsizetype(4);
    QTest::newRow("label alone") << u"到手价"_qs << qsizetype(0);
    QTest::newRow("second sign ends it") << u"300-40"_qs << qsizetype(3);
}

void TestNumberText::lengthRead()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    QCOMPARE(numbers::readNumber(text).length, length);
}

// What each box of prices and the quantity box read, and what they refuse
// with the part they could not read ("refused: part").
void TestNumberText::boxReading_data()
{
    // A box either gives a number or refuses the text and names the part it could not read. One
    // column holds both outcomes: the number as exact writes it, or the word refused with the
    // quoted part.
    QTest::addColumn<QString>("text");
    // The same text can mean different things in different boxes, so the box is part of the row:
    // ¥59×2 is 118 as an amount and refused as a unit price.
    QTest::addColumn<int>("box"); // 0 unit price, 1 an amount, 2 the quantity
    QTest::addColumn<QString>("expected");
    const int unit = 0;
    const int amount = 1;
    const int quantity = 2;

    // Plain readings stay as every box read them.
    QTest::newRow("empty") << u""_qs << amount << u"0"_qs;
    QTest::newRow("spaces") << u"  "_qs << amount << u"0"_qs;
    QTest::newRow("plain") << u"19.9"_qs << unit << u"19.9"_qs;
    QTest::newRow("negative") << u"-1"_qs << amount << u"-1"_qs;
    QTest::newRow("Latin after") << u"12abc"_qs << amount << u"12"_qs;
    QTest::newRow("Latin after, digits in it") << u"12abc3"_qs << amount << u"12"_qs;
    QTest::newRow("Latin before") << u"abc12"_qs << amount << u"0"_qs;
    QTest::newRow("Latin words before") << u"iPhone 15"_qs << amount << u"0"_qs;
    QTest::newRow("comma ends the number") << u"1,5"_qs << amount << u"1"_qs;
    QTest::newRow("Chinese words and no number") << u"包邮"_qs << amount << u"0"_qs;
    QTest::newRow("label and sign") << u"到手价：¥499"_qs << amount << u"499"_qs;
    QTest::newRow("words after") << u"秒杀价 ¥ 59.9 起"_qs << amount << u"59.9"_qs;
    QTest::newRow("ten thousand and unit") << u"¥3.6万元起"_qs << amount << u"36000"_qs;

    // Words before a price.
    QTest::newRow("campaign words") << u"限时秒杀 ¥59.9"_qs << amount << u"59.9"_qs;
    QTest::newRow("campaign words, no space") << u"限时秒杀¥59.9"_qs << amount << u"59.9"_qs;
    QTest::newRow("campaign words, no sign") << u"秒杀59.9"_qs << amount << u"59.9"_qs;
    QTest::newRow("badge") << u"百亿补贴 ¥4,999"_qs << amount << u"4999"_qs;
    QTest::newRow("badge, no space") << u"百亿补贴¥4,999"_qs << amount << u"4999"_qs;
    QTest::newRow("Latin badge") << u"PLUS价 ¥89"_qs << amount << u"89"_qs;
    QTest::newRow("subsidy label") << u"国补价¥3,999"_qs << amount << u"3999"_qs;
    // A title may hold numbers of its own. A price marked by a label or a currency sign wins over
    // the bare numbers before it, so the 60 of the title is passed over and 4999 is read.
    QTest::newRow("title before a label") << u"华为Mate 60 到手价¥4,999"_qs << amount << u"4999"_qs;
    QTest::newRow("title without spaces") << u"华为Mate60到手价¥4,999"_qs << amount << u"4999"_qs;
    QTest::newRow("title with a number before a sign")
        << u"小米14 ¥3999"_qs << amount << u"3999"_qs;
    QTest::newRow("year before a sign") << u"2024新款 ¥59"_qs << amount << u"59"_qs;
    QTest::newRow("title before a sign") << u"iPhone 15 128GB ¥5,999"_qs << unit << u"5999"_qs;
    QTest::newRow("English label") << u"Price: HK$ 1,280"_qs << amount << u"1280"_qs;
    QTest::newRow("long words before")
        << u"官方旗舰店正品保障百亿补贴限时秒杀 ¥59"_qs << amount << u"59"_qs;
    QTest::newRow("traditional words") << u"限時搶購 NT$1,280"_qs << amount << u"1280"_qs;

    // Currencies before and after.
    QTest::newRow("HKD") << u"HKD 980"_qs << amount << u"980"_qs;
    QTest::newRow("code after") << u"980 HKD"_qs << amount << u"980"_qs;
    QTest::newRow("word after") << u"980港元"_qs << amount << u"980"_qs;
    QTest::newRow("Taiwan word before, unit after") << u"新台幣 980元"_qs << amount << u"980"_qs;
    QTest::newRow("pataca after") << u"120澳門元"_qs << amount << u"120"_qs;
    QTest::newRow("dollar word in the middle") << u"秒殺 港幣 88"_qs << amount << u"88"_qs;

    // Multipliers, Chinese numerals and the spoken amounts.
    QTest::newRow("k") << u"2.5k"_qs << amount << u"2500"_qs;
    QTest::newRow("w") << u"3w"_qs << amount << u"30000"_qs;
    QTest::newRow("W and sign") << u"¥1.5W"_qs << amount << u"15000"_qs;
    QTest::newRow("thousand after digits") << u"3千元"_qs << amount << u"3000"_qs;
    QTest::newRow("traditional ten thousand") << u"2萬"_qs << amount << u"20000"_qs;
    QTest::newRow("Chinese numerals") << u"一千二百"_qs << amount << u"1200"_qs;
    QTest::newRow("Chinese hundreds") << u"三百元"_qs << amount << u"300"_qs;
    QTest::newRow("a thousand") << u"千"_qs << amount << u"1000"_qs;
    QTest::newRow("a hundred") << u"百"_qs << amount << u"100"_qs;
    // A last digit without a unit counts in the next lower unit, as it is spoken: 1 × 1000 + 2 ×
    // 100 = 1200. In the next row it follows ten thousand and so counts thousands, giving 12000. A
    // zero between, as in 一百零五, makes it plain ones: 105.
    QTest::newRow("the last unit left out") << u"一千二"_qs << amount << u"1200"_qs;
    QTest::newRow("ten thousand and two thousand") << u"一万二"_qs << amount << u"12000"_qs;
    QTest::newRow("with zero") << u"一百零五块"_qs << amount << u"105"_qs;
    QTest::newRow("tens") << u"二十五元"_qs << amount << u"25"_qs;
    QTest::newRow("two") << u"两千"_qs << amount << u"2000"_qs;
    QTest::newRow("label and numerals") << u"到手價一千二"_qs << amount << u"1200"_qs;
    // One digit after the yuan word is tenths: 3 + 5/10 = 3.5. Hundredths come only when they are
    // named, as in 3块5毛2分, which is 3.52, and two bare digits as in 3块50 are refused.
    QTest::newRow("spoken") << u"3块5"_qs << amount << u"3.5"_qs;
    QTest::newRow("spoken in traditional") << u"3塊5"_qs << amount << u"3.5"_qs;
    QTest::newRow("spoken, tenths named") << u"3块5毛"_qs << amount << u"3.5"_qs;
    QTest::newRow("spoken to the fen") << u"3块5毛2分"_qs << amount << u"3.52"_qs;
    QTest::newRow("spoken in numerals") << u"三块五"_qs << amount << u"3.5"_qs;
    QTest::newRow("tenths") << u"2毛"_qs << amount << u"0.2"_qs;
    QTest::newRow("tenths, spoken") << u"5毛钱"_qs << amount << u"0.5"_qs;
    QTest::newRow("jiao and fen") << u"3元5角"_qs << amount << u"3.5"_qs;
    QTest::newRow("two digits after kuai") << u"3块50"_qs << amount << u"refused: 3块50"_qs;
    // The tenths are spoken after whole yuan only, however many zeros end
    // the fraction written before them.
    QTest::newRow("spoken after a fraction of 0")
        << u"3.0块5毛"_qs << amount << u"refused: 3.0块5毛"_qs;
    QTest::newRow("spoken after a fraction of zeros")
        << u"30.00元5毛"_qs << amount << u"refused: 30.00元5毛"_qs;
    QTest::newRow("spoken after a point alone") << u"30.块5毛"_qs << amount << u"30.5"_qs;
    // The numerals here, a hundred times a hundred million, belong to the name of a campaign. They
    // must not be read as an amount, so the text counts as one without a number.
    QTest::newRow("badge of numerals") << u"百亿补贴"_qs << amount << u"0"_qs;

    // Counts.
    QTest::newRow("times two") << u"¥59×2"_qs << amount << u"118"_qs;
    QTest::newRow("x two") << u"59 x 2"_qs << amount << u"118"_qs;
    QTest::newRow("star two") << u"59*2件"_qs << amount << u"118"_qs;
    QTest::newRow("count first") << u"2×¥59"_qs << amount << u"118"_qs;
    // A unit price is the price of one piece, so a count has no meaning there. Only the count is
    // quoted as unread, since the price before it was understood.
    QTest::newRow("count in a unit price") << u"¥59×2"_qs << unit << u"refused: ×2"_qs;
    QTest::newRow("two counts") << u"59×2×3"_qs << amount << u"refused: 59×2×3"_qs;
    // Per piece is just what the unit price box asks for, so the ending is accepted there. In the
    // amount box it is refused, because a price for one does not say what was paid in all.
    QTest::newRow("per item") << u"¥59/件"_qs << unit << u"59"_qs;
    QTest::newRow("per item in an amount") << u"¥59/件"_qs << amount << u"refused: ¥59/件"_qs;
    QTest::newRow("quantity times") << u"×3"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity x") << u"x3"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity capital X and space") << u"X 3"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity star") << u"*3"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity in all") << u"共3件"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity with unit") << u"3件"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity in pieces") << u"3个"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity in bottles") << u"3瓶"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity in traditional") << u"共3個"_qs << quantity << u"3"_qs;
    QTest::newRow("quantity in numerals") << u"兩件"_qs << quantity << u"2"_qs;
    QTest::newRow("quantity by weight") << u"2.5斤"_qs << quantity << u"2.5"_qs;
    QTest::newRow("quantity in kilograms") << u"2千克"_qs << quantity << u"2"_qs;
    QTest::newRow("quantity label") << u"数量：3"_qs << quantity << u"3"_qs;
    // An x counts as a multiplication sign only before a number. Before a letter it is the start
    // of a word, so the text holds no quantity and reads as 0 without being refused.
    QTest::newRow("x before Latin") << u"xl"_qs << quantity << u"0"_qs;
    QTest::newRow("quantity times a count") << u"3×2"_qs << quantity << u"refused: ×2"_qs;
    QTest::newRow("quantity and a rule") << u"3件8折"_qs << quantity << u"refused: 3件8折"_qs;

    // Two prices.
    QTest::newRow("struck through") << u"¥59¥99"_qs << amount << u"59"_qs;
    QTest::newRow("struck through on the next line") << u"¥59\n¥99"_qs << amount << u"59"_qs;
    QTest::newRow("lower second price") << u"¥99¥59"_qs << amount << u"refused: ¥99¥59"_qs;
    // Labels decide before order does: a final price wins over an original one wherever it stands.
    // An original price alone is still read, while two final prices are refused and the second is
    // quoted.
    QTest::newRow("final over original") << u"原价¥99 到手价¥59"_qs << amount << u"59"_qs;
    QTest::newRow("final first") << u"券后价¥59 日常价¥99"_qs << amount << u"59"_qs;
    QTest::newRow("struck-through label") << u"活动价：¥59 划线价：¥99"_qs << amount << u"59"_qs;
    QTest::newRow("after discount") << u"劃線價NT$990 折後價NT$790"_qs << amount << u"790"_qs;
    QTest::newRow("original and a price") << u"¥59 原价¥99"_qs << amount << u"59"_qs;
    QTest::newRow("original alone") << u"原价：¥1,299"_qs << amount << u"1299"_qs;
    QTest::newRow("two final prices")
        << u"到手价¥59 券后价¥49"_qs << amount << u"refused: 券后价¥49"_qs;
    QTest::newRow("two unmarked prices") << u"秒杀59 特惠49"_qs << amount << u"refused: 特惠49"_qs;
    QTest::newRow("sold count after") << u"¥59 月销2000"_qs << amount << u"refused: 月销2000"_qs;
    // A range names no single price, so neither end is chosen. The dash, the tilde and 至 all make
    // one, with or without a currency sign on the second number, and the quoted part reaches back
    // over the label.
    QTest::newRow("range") << u"¥39.9-59.9"_qs << amount << u"refused: ¥39.9-59.9"_qs;
    QTest::newRow("range with tilde") << u"39.9~59.9元"_qs << amount << u"refused: 39.9~59.9"_qs;
    QTest::newRow("range with signs")
        << u"¥39.9 - ¥59.9"_qs << unit << u"refused: ¥39.9 - ¥59.9"_qs;
    QTest::newRow("range in words") << u"39至59元"_qs << amount << u"refused: 39至59"_qs;
    QTest::newRow("range after a label")
        << u"到手价¥39.9～59.9"_qs << amount << u"refused: 到手价¥39.9～59.9"_qs;

    // Rules and rates are no price.
    QTest::newRow("a rate") << u"8折"_qs << amount << u"refused: 8折"_qs;
    QTest::newRow("a reduction") << u"满300减40"_qs << amount << u"refused: 满300减40"_qs;
    QTest::newRow("a percentage") << u"59%"_qs << amount << u"refused: 59%"_qs;
    QTest::newRow("words and a rate") << u"限时8折 ¥59"_qs << amount << u"refused: 限时8折"_qs;
    QTest::newRow("a rule after") << u"¥59 满300减40"_qs << amount << u"refused: 满300减40"_qs;
    QTest::newRow("rate words") << u"半价"_qs << amount << u"refused: 半价"_qs;
    QTest::newRow("ten tenths") << u"十折"_qs << amount << u"refused: 十折"_qs;
    QTest::newRow("a bundle") << u"2件99元"_qs << unit << u"refused: 2件99元"_qs;
    QTest::newRow("per month") << u"¥199/月"_qs << amount << u"refused: ¥199/月"_qs;
    QTest::newRow("per month in a unit price") << u"¥199/月"_qs << unit << u"refused: ¥199/月"_qs;
    QTest::newRow("weight in an amount") << u"¥29.9/斤"_qs << amount << u"refused: ¥29.9/斤"_qs;
    QTest::newRow("amount off in English") << u"HK$30 off"_qs << amount << u"refused: off"_qs;
    QTest::newRow("English offer") << u"buy 2 get 1 free"_qs << amount << u"refused: buy"_qs;
    // Offer words are matched whole: the first three letters of this word are those of the refused
    // off two rows above, yet the 12 is read.
    QTest::newRow("English words that are no offer") << u"12 official"_qs << amount << u"12"_qs;
    // A long unread part is cut at the end of one of its pieces and closed with an ellipsis, here
    // after the second of three reductions, so that the quoted text stays short.
    QTest::newRow("long rule quoted short") << u"满300减40，满500减80，满1000减200"_qs << amount
                                            << u"refused: 满300减40，满500减80，…"_qs;
}

void TestNumberText::boxReading()
{
    QFETCH(QString, text);
    QFETCH(int, box);
    QFETCH(QString, expected);
    // The quantity box has a reader of its own; the two price boxes share one and differ in the
    // kind passed along. The numbers 0, 1 and 2 are those of the constants in the data slot.
    const BoxReading reading =
        box == 2 ? numbers::readQuantity(text)
                 : numbers::readPrice(text, box == 0 ? PriceBox::UnitPrice : PriceBox::Amount);
    // A refused reading is checked by its quoted part alone. The return keeps the checks below,
    // which need a number, from running on it.
    if (reading.refused()) {
        QCOMPARE(u"refused: "_qs + reading.unread, expected);
        return;
    }
    QVERIFY(reading.number.has_value());
    QCOMPARE(exact(reading.number->value), expected);
    // The rows that expect 0 are texts with no number to use, so found has to be false exactly
    // there. A row for a typed 0 would be judged by the same formula, which derives found from the
    // result being other than 0.
    QCOMPARE(reading.found, !text.trimmed().isEmpty() && expected != u"0"_qs);
}

namespace {

// The same coefficient and exponent, not only the same value.
bool sameNumber(const std::optional<Number> &a, const std::optional<Number> &b)
{
    // Two empty readings are the same. Otherwise coefficient and exponent are compared apart,
    // because 12.50 and 12.5 are equal in value but may be held differently, and a shortcut that
    // trimmed zeros would go unnoticed. A range on either side makes the answer false, so this
    // suits texts short enough to lose no digits.
    return a.has_value() == b.has_value()
           && (!a
               || (a->value.coefficient() == b->value.coefficient()
                   && a->value.exponent() == b->value.exponent() && !a->beyond && !b->beyond));
}

// Whether the text's number reads as from the same text after a space,
// which no short way takes, to the same number and as many characters.
bool readsAsAfterSpace(const QString &text)
{
    // The longer text has one more character, which is counted only if a number was found: 19.99
    // takes 5 characters and the same text after a space takes 6, while a lone point takes 0 both
    // times.
    const Reading reading = numbers::readNumber(text);
    const Reading longReading = numbers::readNumber(u' ' + text);
    return sameNumber(reading.number, longReading.number)
           && reading.length + (longReading.length > 0 ? 1 : 0) == longReading.length;
}

} // namespace

// Short plain numbers, the most typed text, are read the short way, and
// read to exactly what the long way reads: here from the same text after a
// space, which the short way does not take. At its edges: 18 digits and 19,
// a point at either end, a number's other marks.
void TestNumberText::plainNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain"); // read the short way

    QTest::newRow("price") << u"19.99"_qs << true;
    QTest::newRow("count") << u"3"_qs << true;
    QTest::newRow("zero") << u"0"_qs << true;
    QTest::newRow("zero with places") << u"0.00"_qs << true;
    QTest::newRow("trailing zeros") << u"12.50"_qs << true;
    QTest::newRow("leading zeros") << u"007"_qs << true;
    QTest::newRow("point first") << u".5"_qs << true;
    QTest::newRow("point last") << u"5."_qs << true;
    // The short way goes by the count of digits, not by the value. Eighteen nines still fit a
    // signed 64-bit integer, and any number of eighteen digits does, so no overflow check is
    // needed on the way.
    QTest::newRow("18 digits") << u"999999999999999999"_qs << true;
    QTest::newRow("18 digits and a point") << u"12345678901234567.8"_qs << true;
    QTest::newRow("18 places") << u".000000000000000001"_qs << true;
    QTest::newRow("19 digits") << u"1000000000000000000"_qs << false;
    // The zero before the point is a digit too, which makes nineteen, while the row for eighteen
    // places has no such zero and is taken. The 19-digit row below it would fit 64 bits but is
    // still left to the long way.
    QTest::newRow("19 digits and a point") << u"0.000000000000000001"_qs << false;
    QTest::newRow("19 digits, most of a long long") << u"9223372036854775807"_qs << false;
    QTest::newRow("point alone") << u"."_qs << false;
    QTest::newRow("two points") << u"1.2.3"_qs << false;
    QTest::newRow("sign") << u"-5"_qs << false;
    QTest::newRow("exponent") << u"1.5e3"_qs << false;
    QTest::newRow("thousands") << u"1,299"_qs << false;
    QTest::newRow("full-width digit") << u"1９"_qs << false;
    QTest::newRow("multiplier") << u"3w"_qs << false;
    QTest::newRow("unit") << u"3件"_qs << false;
    QTest::newRow("empty") << u""_qs << false;
}

void TestNumberText::plainNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    // This checks that the short way takes exactly the texts marked so. Without it a short way
    // that refused everything would pass the comparisons below, since both sides would then go the
    // long way.
    QCOMPARE(numbers::plainValue(text).has_value(), plain);
    const QString longWay = u' ' + text;
    QVERIFY(readsAsAfterSpace(text));
    if (plain)
        QCOMPARE(exact(numbers::readNumber(text).number->value), exact(whole(text)));
    // The box readers may take a shortcut of their own, so each is compared with its reading of
    // the spaced text in all three results: the number, whether one was found, and the unread
    // part.
    for (const auto box : {PriceBox::UnitPrice, PriceBox::Amount}) {
        const BoxReading price = numbers::readPrice(text, box);
        const BoxReading longPrice = numbers::readPrice(longWay, box);
        QVERIFY(sameNumber(price.number, longPrice.number));
        QCOMPARE(price.found, longPrice.found);
        QCOMPARE(price.unread, longPrice.unread);
    }
    const BoxReading quantity = numbers::readQuantity(text);
    const BoxReading longQuantity = numbers::readQuantity(longWay);
    QVERIFY(sameNumber(quantity.number, longQuantity.number));
    QCOMPARE(quantity.found, longQuantity.found);
    QCOMPARE(quantity.unread, longQuantity.unread);
}

// A short plain number followed by more, as a rule's numbers are (满300减40，),
// read the short way where nothing after it goes on with the number, and
// to exactly what the long way reads: marks that go on with it or multiply
// it, a comma that may group thousands and one that cannot, 18 digits and 19.
void TestNumberText::plainNumbersBeforeMore_data()
{
    // There is no column for an expected value. Each row is compared with the reading of the same
    // text after a space, so a row needs only a shape on which the two ways could part.
    QTest::addColumn<QString>("text");

    QTest::newRow("before a word") << u"300减40"_qs;
    QTest::newRow("before a comma") << u"40，满500减80"_qs;
    QTest::newRow("before an ASCII comma") << u"40,满"_qs;
    QTest::newRow("comma last") << u"40，"_qs;
    QTest::newRow("thousands") << u"1,299元"_qs;
    // A full-width comma and full-width digits group like ASCII ones, so this is 40500 and the
    // short way must not stop at 40. In the row after it the comma follows a fraction, cannot
    // group, and leaves 3.5.
    QTest::newRow("full-width thousands") << u"40，５００元"_qs;
    QTest::newRow("comma after places") << u"3.5,500"_qs;
    QTest::newRow("fraction") << u"3.5折"_qs;
    QTest::newRow("point before a word") << u"3.折"_qs;
    QTest::newRow("second point") << u"3.5.6"_qs;
    QTest::newRow("full-width point") << u"40．5元"_qs;
    QTest::newRow("ideographic full stop") << u"40。"_qs;
    QTest::newRow("ten thousand") << u"2.5万元"_qs;
    QTest::newRow("thousand") << u"3千"_qs;
    QTest::newRow("thousand of a unit") << u"3千克"_qs;
    QTest::newRow("k") << u"3k元"_qs;
    QTest::newRow("unit in letters") << u"3kg"_qs;
    QTest::newRow("w before a letter") << u"3wa"_qs;
    QTest::newRow("exponent") << u"1.5e3元"_qs;
    QTest::newRow("bare exponent mark") << u"1.5e"_qs;
    QTest::newRow("dash") << u"5-3"_qs;
    QTest::newRow("plus") << u"5+3"_qs;
    QTest::newRow("percent") << u"40%"_qs;
    QTest::newRow("space") << u"40 减"_qs;
    QTest::newRow("full-width digit after") << u"4０折"_qs;
    QTest::newRow("leading zeros") << u"0300折"_qs;
    QTest::newRow("zero with places") << u"0.00元"_qs;
    QTest::newRow("18 digits") << u"999999999999999999元"_qs;
    // With the unit behind it the number still has nineteen digits, one more than the short way
    // takes. It must then hand over the whole text and not return the first eighteen digits as a
    // number.
    QTest::newRow("19 digits") << u"1000000000000000000元"_qs;
    QTest::newRow("18 digits and a point") << u"12345678901234567.8元"_qs;
    QTest::newRow("19 digits and a point") << u"123456789012345678.9元"_qs;
    QTest::newRow("20 digits") << u"12345678901234567890元"_qs;
}

void TestNumberText::plainNumbersBeforeMore()
{
    QFETCH(QString, text);
    QVERIFY(readsAsAfterSpace(text));
}

// Texts of a million characters read in linear time: a number, words
// before a price, many short numbers, and marks that each begin a price.
void TestNumberText::boxReadingLongTexts()
{
    // No time is measured. A step that looked back over the text from each character would need
    // about 10 to the power 12 operations at this length, so the run itself would show it.
    const int n = 1'000'000;
    auto read = [](const QString &text) {
        const BoxReading reading = numbers::readPrice(text, PriceBox::Amount);
        if (reading.refused())
            return u"refused"_qs;
        // Rounding to fifteen digits keeps the expected text short: a million threes after the
        // point become 0.333333333333333.
        return reading.number ? QString::fromStdString(reading.number->value.rounded(15).toString())
                              : u"beyond"_qs;
    };
    QCOMPARE(read(u"0."_qs + QString(n, u'3')), u"0.333333333333333"_qs);
    QCOMPARE(read(QString(n, u'秒') + u"59"_qs), u"59"_qs);
    QCOMPARE(read(u"a1 "_qs.repeated(n / 3) + u"¥5"_qs), u"5"_qs);
    QCOMPARE(read(u"¥"_qs.repeated(n) + u"5"_qs), u"5"_qs);
    // A label followed by a long gap and no price makes the reader search ahead for a number that
    // does not come. The next rows do the same with a label, a currency and a numeral repeated,
    // where the search could start anew at each one.
    QCOMPARE(read(u"价"_qs + QString(n, u' ') + u"x"_qs), u"0"_qs);
    QCOMPARE(read(QString(n, u'价')), u"0"_qs);
    QCOMPARE(read(u"港币 "_qs.repeated(n / 3)), u"0"_qs);
    QCOMPARE(read(u"三块"_qs.repeated(n / 2)), u"refused"_qs);
    QCOMPARE(read(u"一"_qs.repeated(n)), u"0"_qs);
    QCOMPARE(read(u"千百十"_qs.repeated(n / 3)), u"0"_qs);
    // The dash could begin a range, but no second number follows. The reader must find that out
    // after a million spaces and still return the 59.
    QCOMPARE(read(u"59"_qs + QString(n, u' ') + u"-"_qs + QString(n, u' ')), u"59"_qs);
    QCOMPARE(read(u"¥59"_qs.repeated(n / 3)), u"refused"_qs);
}

void TestNumberText::beyondRange_data()
{
    QTest::addColumn<QString>("text");
    // The limit is the largest double itself, 1.797693134862315708...E+308, compared exactly. The
    // next row is past it by less than one unit in its seventeenth digit, a difference that
    // rounding to a double would hide.
    QTest::newRow("just past largest") << u"1.7976931348623159e308"_qs;
    QTest::newRow("past largest in the eighteenth digit") << u"1.79769313486231571e308"_qs;
    // The largest double has 309 digits; a digit beyond them, past those a
    // reading keeps, still counts.
    QTest::newRow("largest double and a far digit")
        << u"17976931348623157081452742373170435679807056752584499659891747680315726078002853876058"
           u"955"
           u"86327668781715404589535143824642343213268894641827684675467035375169860499105765512820"
           u"762"
           u"45490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
           u"723"
           u"168738177180919299881250404026184124858368."_qs
               + QString(30, u'0') + u"1"_qs;
    QTest::newRow("1e309") << u"1e309"_qs;
    QTest::newRow("exponent with plus") << u"1e+309"_qs;
    // The range is judged on the value and not on the written exponent: 0.0001 × 10^313 is 10^309,
    // one power of ten too far.
    QTest::newRow("fraction with a large exponent") << u"0.0001e313"_qs;
    QTest::newRow("negative") << u"-1e400"_qs;
    // The digits and exponent alone are within range; it is the multiplier that carries them out,
    // to 1.7 × 10^309. The range therefore has to be checked after multiplying.
    QTest::newRow("ten thousand past largest") << u"1.7e305万"_qs;
    QTest::newRow("huge exponent") << u"1e99999999999999999999999"_qs;
    QTest::newRow("many digits") << QString(400, u'9');
    QTest::newRow("full-width digits") << QString(400, u'９');
}

// A number too large for a double is an error, never infinity.
void TestNumberText::beyondRange()
{
    QFETCH(QString, text);
    QVERIFY(!numbers::toNumber(text).has_value());
    // Keeping all digits changes the precision, not the range, so both ways of reading must refuse
    // the same texts.
    QVERIFY(!numbers::toNumber(text, Precision::All).has_value());
}

// Very long texts read in linear time: the leading digits kept, and whether
// a digit that is not zero followed them.
void TestNumberText::longTexts()
{
    const int n = 1'000'000;
    auto read = [](const QString &text) {
        const std::optional<Number> number = numbers::toNumber(text);
        return number ? exact(number->value) : u"beyond"_qs;
    };
    // The places and the exponent have to be added before the range is judged. The digit stands at
    // place -1000001 and the exponent brings it back to 10^0, so the value is 1, although either
    // part alone is far out of range.
    QCOMPARE(read(u"0."_qs + QString(n, u'0') + u"1e1000001"_qs), u"1"_qs);
    QCOMPARE(read(u"1"_qs + QString(n, u'0') + u"e-1000000"_qs), u"1"_qs);
    QCOMPARE(read(QString(n, u'0') + u"7"_qs), u"7"_qs);
    QCOMPARE(read(QString(n, u'1')), u"beyond"_qs);
    QCOMPARE(read(u"5e-"_qs + QString(n, u'9')), u"0"_qs);
    // The 250000 groups add 750000 zeros, which the exponent takes away again. In the next row the
    // first group is far longer than three digits, so the comma ends the number, and its zeros
    // read as 0.
    QCOMPARE(read(u"1"_qs + u",000"_qs.repeated(n / 4) + u"e-750000"_qs), u"1"_qs);
    QCOMPARE(read(u"¥"_qs + QString(n, u'0') + u",000"_qs), u"0"_qs);
    QCOMPARE(read(u"5e"_qs + QString(n, u'9')), u"beyond"_qs);

    const std::optional<Number> third = numbers::toNumber(u"0."_qs + QString(n, u'3'));
    QVERIFY(third && third->beyond);
    QCOMPARE(exact(third->value), u"3."_qs + QString(keptDigits - 1, u'3') + u"E-01"_qs);
    // The two ends of the range lie one unit of the last kept digit apart. The first three stands
    // at place -1, so with 320 digits kept the last stands at place -320; a change of keptDigits
    // changes this expected value too.
    QCOMPARE(exact(*third->beyond - third->value), u"1E-320"_qs);
    QCOMPARE(numbers::toText(third->value), u"0.333333333333333"_qs);
    // A copy holds an other end of its own.
    Number copy = *third;
    copy.beyond = Decimal(1);
    // The copy's end was changed to 1 just before. If the two shared it, the difference here would
    // no longer be 1E-320.
    QCOMPARE(exact(*third->beyond - third->value), u"1E-320"_qs);
    copy = *third;
    QCOMPARE(exact(*copy.beyond), exact(*third->beyond));
    // Below zero the range runs the other way.
    const std::optional<Number> minus = numbers::toNumber(u"-0."_qs + QString(400, u'7'));
    QVERIFY(minus && minus->beyond);
    // The value read is the one nearer zero, cut and not rounded, so for a negative number the
    // other end is the smaller of the two.
    QVERIFY(*minus->beyond < minus->value);
    // A far digit that is not zero is noted, zeros are not.
    QVERIFY(numbers::toNumber(u"9007199254740993."_qs + QString(1000, u'0') + u"1"_qs)->beyond);
    QVERIFY(!numbers::toNumber(u"9007199254740993."_qs + QString(1000, u'0'))->beyond);
    // Read whole, nothing is dropped.
    const Decimal all = whole(u"0."_qs + QString(5000, u'3'));
    // The text is 3, a point, 4999 more threes and the four characters E-01, which makes 5005. The
    // length alone shows that no digit was dropped.
    QCOMPARE(exact(all).size(), 5000 + 5); // 3.33...3E-01
}

// Sums, differences, products and whole quotients are exact, where binary
// floating point is not.
void TestNumberText::arithmetic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("wholeQuotient");
    QTest::addColumn<QString>("quotient"); // to 15 digits

    // In doubles 0.1 + 0.2 gives 0.30000000000000004. Here the sum is compared as exact text, so
    // even the smallest binary error would fail the row.
    QTest::newRow("tenths") << u"0.1"_qs << u"0.2"_qs << u"0.3"_qs << u"-0.1"_qs << u"0.02"_qs
                            << u"0"_qs << u"0.5"_qs;
    QTest::newRow("a shop's price at 9.5") << u"12.8"_qs << u"9.5"_qs << u"22.3"_qs << u"3.3"_qs
                                           << u"121.6"_qs << u"1"_qs << u"1.34736842105263"_qs;
    // Doubles give 0.3 / 0.1 as 2.9999999999999996, whose whole part is 2. Worked out on decimals
    // the whole quotient is 3.
    QTest::newRow("three tenths hold three")
        << u"0.3"_qs << u"0.1"_qs << u"0.4"_qs << u"0.2"_qs << u"0.03"_qs << u"3"_qs << u"3"_qs;
    QTest::newRow("by a third") << u"0.9"_qs << u"0.3"_qs << u"1.2"_qs << u"0.6"_qs << u"0.27"_qs
                                << u"3"_qs << u"3"_qs;
    QTest::newRow("two thirds") << u"2"_qs << u"3"_qs << u"5"_qs << u"-1"_qs << u"6"_qs << u"0"_qs
                                << u"0.666666666666667"_qs;
    // The whole quotient is rounded down, not toward zero: -7 / 2 is -3.5, which gives -4, where
    // integer division in C++ would give -3.
    QTest::newRow("below zero, rounded down")
        << u"-7"_qs << u"2"_qs << u"-5"_qs << u"-9"_qs << u"-14"_qs << u"-4"_qs << u"-3.5"_qs;
    // The quotient has sixteen digits and the last is a 5, so rounding to fifteen meets an exact
    // half. It goes away from zero, to -1.00000000000001, while the whole quotient goes down to
    // -2.
    QTest::newRow("half away from zero")
        << u"-1.000000000000005"_qs << u"1"_qs << u"-0.000000000000005"_qs
        << u"-2.000000000000005"_qs << u"-1.000000000000005"_qs << u"-2"_qs
        << u"-1.00000000000001"_qs;
    QTest::newRow("nineteen places apart")
        << u"1e19"_qs << u"9"_qs << u"1.0000000000000000009E+19"_qs
        << u"9.999999999999999991E+18"_qs << u"9E+19"_qs << u"1.111111111111111111E+18"_qs
        << u"1.11111111111111E+18"_qs;
    // To add these, one coefficient has to be scaled by 600 places, and the sum has 601 digits, a
    // 1 at each end. Any cut to a working precision would lose the second 1.
    QTest::newRow("far apart") << u"1e300"_qs << u"1e-300"_qs
                               << u"1."_qs + QString(599, u'0') + u"1E+300"_qs
                               << u"9."_qs + QString(599, u'9') + u"E+299"_qs << u"1"_qs
                               << u"1E+600"_qs << u"1E+600"_qs;
    // Digits are read in runs of 18 and blocks of 576: nines carry and
    // borrow across every run.
    for (int n : {17, 18, 19, 36, 37, 575, 576, 577, 1153}) {
        const QString nines = u"0."_qs + QString(n, u'9');
        QTest::addRow("%d nines", n)
            << nines << u"1"_qs << u"1."_qs + QString(n, u'9') + u"E+00"_qs
            << u"-1E-%1"_qs.arg(n, 2, 10, QChar(u'0'))
            << u"9."_qs + QString(n - 1, u'9') + u"E-01"_qs << u"0"_qs << u"1"_qs;
    }
    // Far apart, the leading digits' places decide from the coefficients'
    // leading bits.
    QTest::newRow("a third of 400 digits and a tenth")
        << u"0."_qs + QString(400, u'3') << u"0.1"_qs << u"4."_qs + QString(399, u'3') + u"E-01"_qs
        << u"2."_qs + QString(399, u'3') + u"E-01"_qs << u"3."_qs + QString(399, u'3') + u"E-02"_qs
        << u"3"_qs << u"3.33333333333333"_qs;
    // The two are equal although one is written with 400 zeros after the point, so the comparison
    // must line up their places before it looks at the coefficients.
    QTest::newRow("one, 400 places apart") << u"1."_qs + QString(400, u'0') << u"1"_qs << u"2"_qs
                                           << u"0"_qs << u"1"_qs << u"1"_qs << u"1"_qs;
    QTest::newRow("far apart below zero")
        << u"-1e300"_qs << u"-1e-300"_qs << u"-1."_qs + QString(599, u'0') + u"1E+300"_qs
        << u"-9."_qs + QString(599, u'9') + u"E+299"_qs << u"1"_qs << u"1E+600"_qs << u"1E+600"_qs;
}

void TestNumberText::arithmetic()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const Decimal x = whole(a);
    const Decimal y = whole(b);
    // QTEST compares the result with the column of the given name in the current row, so these
    // names must match the ones added in the data slot.
    QTEST(exact(x + y), "sum");
    QTEST(exact(x - y), "difference");
    QTEST(exact(x * y), "product");
    QTEST(exact(x.wholeQuotient(y)), "wholeQuotient");
    QTEST(exact(x.quotient(y, 15)), "quotient");
    // The order is the sign of the exact difference.
    QCOMPARE(x < y, (x - y).isNegative());
    QCOMPARE(y < x, (y - x).isNegative());
    QCOMPARE(x == y, (x - y).isZero());
    QCOMPARE(x < y, whole(a + u"e0"_qs) < whole(b));
    QCOMPARE(y < x, whole(b) < whole(a + u"e0"_qs));
}

// Coefficients that fit in 63 bits are worked out the short way, and give
// exactly what the long way gives for the same values written with twenty
// more zeros: at the edges of 63 bits, where a sum, a product or a power of
// ten of the places apart no longer fits, and with either sign; and they
// are written as the long way writes them.
void TestNumberText::shortArithmetic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    QTest::newRow("prices") << u"19.99"_qs << u"3"_qs;
    QTest::newRow("places apart") << u"0.07"_qs << u"-0.2"_qs;
    // This is 2^63 - 1, the largest coefficient that fits, and adding 1 takes the sum just past
    // it. The row for 9223372036854775808 starts past it and comes back in with -1.
    QTest::newRow("largest short") << u"9223372036854775807"_qs << u"1"_qs;
    QTest::newRow("largest short below zero") << u"-9223372036854775807"_qs << u"-1"_qs;
    QTest::newRow("smallest long") << u"9223372036854775808"_qs << u"-1"_qs;
    // The square of 3037000499 is 9223372030926249001 and still fits 63 bits. The square of
    // 3037000500 is 9223372037000250000 and does not, so the two rows stand on either side of the
    // product's limit.
    QTest::newRow("largest short square") << u"3037000499"_qs << u"3037000499"_qs;
    QTest::newRow("smallest long square") << u"3037000500"_qs << u"-3037000500"_qs;
    QTest::newRow("18 places apart") << u"9e18"_qs << u"1"_qs;
    QTest::newRow("18 places apart, beyond 63 bits") << u"-1e19"_qs << u"10"_qs;
    // Lining up 10^18 with tenths needs a factor of 10^19, which is more than 2^63 - 1. Here it is
    // the scaling that no longer fits, although both coefficients are small.
    QTest::newRow("19 places apart") << u"1e18"_qs << u"0.1"_qs;
    QTest::newRow("difference beyond 63 bits") << u"-9e18"_qs << u"9e18"_qs;
    // 7 divided by -0.2 is exactly -35. The test divides the other way round too, and -0.2 / 7 is
    // about -0.03, which rounds down to -1 and not to 0.
    QTest::newRow("rounded down below zero") << u"7"_qs << u"-0.2"_qs;
    QTest::newRow("both below zero") << u"-7"_qs << u"-2"_qs;
    QTest::newRow("zero") << u"0"_qs << u"-0.5"_qs;
    // Written plain or with an exponent at the same edges as the long way.
    QTest::newRow("15 places") << u"-0.000000000000001"_qs << u"0.0000000000000001"_qs;
    QTest::newRow("15 digits") << u"999999999999999"_qs << u"1e15"_qs;
    QTest::newRow("zeros before the point") << u"1200"_qs << u"1.5e14"_qs;
    QTest::newRow("zeros after the point") << u"12.3400"_qs << u"-100.01"_qs;
}

void TestNumberText::shortArithmetic()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const Decimal x = whole(a);
    const Decimal y = whole(b);
    // This is 10^20 × 10^-20, which is 1, but its coefficient is past 63 bits. Multiplying by it
    // leaves a value as it was and gives it a coefficient that has to go the long way.
    const Decimal widened = Decimal::fromDigits("1" + std::string(20, '0'), -20, false);
    const Decimal longX = x * widened;
    const Decimal longY = y * widened;
    QCOMPARE(exact(x), exact(longX));
    QCOMPARE(exact(y), exact(longY));
    QCOMPARE(exact(x + y), exact(longX + longY));
    QCOMPARE(exact(x - y), exact(longX - longY));
    QCOMPARE(exact(y - x), exact(longY - longX));
    QCOMPARE(exact(x * y), exact(longX * longY));
    QVERIFY((x <=> y) == (longX <=> longY));
    QVERIFY((y <=> x) == (longY <=> longX));
    // Here one side is short and the other long, a mixture that the lines above, which pair short
    // with short and long with long, do not compare.
    QVERIFY((x <=> longX) == 0);
    // Each division is left out when its divisor is zero, so in the row with 0 only the quotient
    // of 0 by -0.5 is compared.
    if (!y.isZero())
        QCOMPARE(exact(x.wholeQuotient(y)), exact(longX.wholeQuotient(longY)));
    if (!x.isZero())
        QCOMPARE(exact(y.wholeQuotient(x)), exact(longY.wholeQuotient(longX)));
}

// The place of the leading digit, counted from a coefficient's bits, on
// either side of every power of ten a 64-bit coefficient holds.
void TestNumberText::leadingDigitsAtPowersOfTen()
{
    // Zero has no leading digit; by convention its place is 0. Code that compares places has to
    // ask for zero first, as referenceReading does.
    QCOMPARE(Decimal(0).leadingExponent(), 0);
    for (int places = 0; places <= 20; ++places) {
        // The string is a 1 followed by as many zeros as places says. The last round, 10^20, is
        // already more than 64 bits hold; the greatest power of ten that fits is 10^19.
        std::string power(std::size_t(places) + 1, '0');
        power.front() = '1';
        const Decimal exact = Decimal::fromDigits(power, 0, false);
        // One less than a power of ten has one digit fewer: 999 has its leading digit at place 2,
        // where 1000 has it at 3. For places = 0 the difference is zero, whose place is 0, so the
        // added comparison turns -1 into 0.
        QCOMPARE((exact - Decimal(1)).leadingExponent(), places - 1 + (places == 0));
        QCOMPARE(exact.leadingExponent(), places);
        QCOMPARE((exact + Decimal(1)).leadingExponent(), places);
        QCOMPARE(Decimal::fromDigits(power, -3, true).leadingExponent(), places - 3);
    }
    // This is 2^64 - 1, the largest 64-bit coefficient. It has twenty digits, so its leading digit
    // is at place 19.
    QCOMPARE(Decimal::fromDigits("18446744073709551615", 0, false).leadingExponent(), 19);
}

// Digits read as the decimal they write, at the lengths where the reading
// changes its way, with leading zeros and runs of zeros inside.
void TestNumberText::digitsReadWhole_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("written"); // as toString writes it
    // Builds the expected text from the digits, for example a 1, a point, the other digits and
    // E+17 for eighteen of them. It holds only for more than fifteen digits with a last one other
    // than 0, since shorter numbers are written plain and trailing zeros are left out.
    auto mantissa = [](const QString &digits) {
        return digits.first(1) + u'.' + digits.sliced(1) + u"E+"_qs
               + QString::number(digits.size() - 1).rightJustified(2, u'0');
    };
    const QString pattern = u"123456789"_qs.repeated(100'000 / 9 + 1);
    // The steps are at 18 digits and at 576, which is 32 × 18. The lengths test each of them, and
    // twice each of them, from both sides, and the longest asks for many blocks.
    for (int n : {17, 18, 19, 20, 35, 36, 37, 575, 576, 577, 1152, 1153, 100'000}) {
        const QString digits = pattern.first(n);
        QTest::addRow("%d digits", n) << digits << mantissa(digits);
    }
    // Any 35 zeros in a row contain a whole run of 18, wherever the runs begin, so one run is read
    // as zero and must still take up its 18 places. The 1200 zeros below do the same for a block
    // of 576.
    const QString zerosInside = u"1"_qs + QString(35, u'0') + u"1"_qs;
    QTest::newRow("zeros across a run") << zerosInside << mantissa(zerosInside);
    const QString blockOfZeros = u"7"_qs + QString(1200, u'0') + u"3"_qs;
    QTest::newRow("zeros across blocks") << blockOfZeros << mantissa(blockOfZeros);
    QTest::newRow("leading zeros")
        << QString(40, u'0') + pattern.first(600) << mantissa(pattern.first(600));
    QTest::newRow("leading zeros, a short rest") << QString(600, u'0') + u"42"_qs << u"42"_qs;
    QTest::newRow("zeros only") << QString(1000, u'0') << u"0"_qs;
    QTest::newRow("a power of ten") << u"1"_qs + QString(600, u'0') << u"1E+600"_qs;
}

void TestNumberText::digitsReadWhole()
{
    QFETCH(QString, digits);
    QFETCH(QString, written);
    const std::string ascii = digits.toStdString();
    const Decimal value = Decimal::fromDigits(ascii, 0, false);
    QCOMPARE(exact(value), written);
    const Decimal negative = Decimal::fromDigits(ascii, 0, true);
    // The sign is applied to the finished number, so both signs give the same digits. For the row
    // of zeros this also says that there is no negative zero apart from zero.
    QCOMPARE(negative, -value);
    // The last digit is what the number holds beyond ten times the others.
    const Decimal head = Decimal::fromDigits(ascii.substr(0, ascii.size() - 1), 1, false);
    QCOMPARE(exact(value - head), QString(digits.back()));
    // The head has fewer digits but a higher exponent, so these comparisons have to bring the two
    // to the same place. They are equal only when the last digit is 0; with the signs turned the
    // order turns too.
    QCOMPARE(head <= value, true);
    QCOMPARE(head == value, digits.back() == u'0');
    QCOMPARE(negative <= -head, true);
}

// Random digits of every length up to a few blocks read as Boost's own
// conversion reads them, one digit at a time.
void TestNumberText::digitsAgreeWithBoost()
{
    // The seed is fixed, so each run tests the same digits and a failure can be repeated. The
    // lengths grow in steps of 1 to 7 and so fall at changing places within the runs of 18.
    QRandomGenerator random(20270102);
    for (int length = 1; length <= 2000; length += random.bounded(1, 8)) {
        std::string digits(static_cast<std::size_t>(length), '0');
        for (char &digit : digits)
            digit = static_cast<char>('0' + random.bounded(10));
        // Boost would read a leading 0 as octal.
        digits.front() = static_cast<char>('1' + random.bounded(9));
        const boost::multiprecision::cpp_int expected(digits);
        QCOMPARE(Decimal::fromDigits(digits, 0, false).coefficient(), expected);
        // Two zeros in front shift where the runs of digits begin but must not change the value.
        // Comparing the coefficient itself also shows that trailing zeros stay in it.
        QCOMPARE(Decimal::fromDigits("00" + digits, 0, true).coefficient(), -expected);
    }
}

void TestNumberText::toText_data()
{
    QTest::addColumn<QString>("value"); // read whole
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << u"0"_qs << u"0"_qs;
    QTest::newRow("negative zero") << u"-0.000"_qs << u"0"_qs;
    QTest::newRow("integer") << u"70"_qs << u"70"_qs;
    QTest::newRow("negative") << u"-20.5"_qs << u"-20.5"_qs;
    QTest::newRow("trailing zeros") << u"17.9910"_qs << u"17.991"_qs;
    QTest::newRow("fifteen digits") << u"0.3333333333333333333"_qs << u"0.333333333333333"_qs;
    QTest::newRow("two thirds rounds") << u"0.6666666666666666666"_qs << u"0.666666666666667"_qs;
    QTest::newRow("small plain") << u"0.00001"_qs << u"0.00001"_qs;
    // A number is written plain as long as fifteen places after the point are enough. 1.5e-15
    // would need sixteen and takes the exponent form, as does 1.23456789012345e-5, which would
    // need nineteen.
    QTest::newRow("fifteen places") << u"1e-15"_qs << u"0.000000000000001"_qs;
    QTest::newRow("sixteen places") << u"1.5e-15"_qs << u"1.5E-15"_qs;
    QTest::newRow("small exponent") << u"5.6789e-12"_qs << u"5.6789E-12"_qs;
    QTest::newRow("many digits small") << u"1.23456789012345e-5"_qs << u"1.23456789012345E-05"_qs;
    QTest::newRow("largest plain") << u"999999999999999"_qs << u"999999999999999"_qs;
    QTest::newRow("1E+15") << u"1e15"_qs << u"1E+15"_qs;
    // Rounding comes before the form is chosen. The value is below 10^15, but at fifteen digits it
    // becomes 10^15, which has sixteen digits and is therefore written with an exponent.
    QTest::newRow("rounds up to 1E+15") << u"999999999999999.9"_qs << u"1E+15"_qs;
    QTest::newRow("big mantissa") << u"1234567890123456"_qs << u"1.23456789012346E+15"_qs;
    // Halves round away from zero, as shops and calculators round.
    QTest::newRow("half rounds up") << u"1234567890123445"_qs << u"1.23456789012345E+15"_qs;
    QTest::newRow("half rounds away from zero")
        << u"-0.1234567890123455"_qs << u"-0.123456789012346"_qs;
    QTest::newRow("just below half") << u"0.12345678901234549999999"_qs << u"0.123456789012345"_qs;
    // Fifteen nines are kept and the rest, 51, is past a half, so the carry runs through all of
    // them and adds a digit in front: 10.
    QTest::newRow("carry through the nines") << u"9.9999999999999951"_qs << u"10"_qs;
    QTest::newRow("huge") << u"1e300"_qs << u"1E+300"_qs;
    QTest::newRow("near largest") << u"1.7976931348623e308"_qs << u"1.7976931348623E+308"_qs;
    QTest::newRow("largest written") << u"1.79769313486231e308"_qs << u"1.79769313486231E+308"_qs;
    QTest::newRow("subnormal") << u"4.9406564584124654e-324"_qs << u"4.94065645841247E-324"_qs;
    // The lower limit is applied after rounding. These sixteen digits round up to 1E-324, which is
    // kept, while the next row has fifteen digits, stays below the limit and is written as 0.
    QTest::newRow("rounds up to 1E-324") << u"9.999999999999995e-325"_qs << u"1E-324"_qs;
    QTest::newRow("below 1E-324") << u"9.99999999999994e-325"_qs << u"0"_qs;
    QTest::newRow("negative exponent form") << u"-2.5e20"_qs << u"-2.5E+20"_qs;
}

void TestNumberText::toText()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // The smallest inputs are below what a box reads, so they are made here.
    Decimal number = whole(value.section(u'e', 0, 0));
    // The mantissa is read alone and the power of ten multiplied on: 1e-15 becomes 1 times
    // Decimal(1, -15). That works for exponents a reading would turn into zero.
    if (value.contains(u'e'))
        number = number * Decimal(1, value.section(u'e', 1).toLongLong());
    const std::optional<QString> text = numbers::toText(number);
    QVERIFY(text.has_value());
    QCOMPARE(*text, expected);
    // What is written reads back to what it shows, and writes the same again.
    const std::optional<Number> back = numbers::toNumber(*text);
    // A written text has at most fifteen significant digits, so reading it back drops nothing and
    // no range may appear.
    QVERIFY(back.has_value() && !back->beyond);
    QCOMPARE(numbers::toText(back->value), text);
}

// A half rounds toward zero where asked; anything past it still rounds up,
// however far past the kept digits it lies.
void TestNumberText::halvesTowardZero_data()
{
    QTest::addColumn<QString>("value"); // read whole
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("half") << u"0.1234567890123445"_qs << 15 << u"0.123456789012344"_qs;
    QTest::newRow("negative half") << u"-0.1234567890123445"_qs << 15 << u"-0.123456789012344"_qs;
    // The zeros make the number long without changing it: it is still exactly halfway and goes
    // down to 1. The same digits with a final 1, in the next row, lie past the half and go up, so
    // the rounding has to look at all that follows the 5.
    QTest::newRow("half of a long number")
        << u"1.000000000000005"_qs + QString(400, u'0') << 15 << u"1"_qs;
    QTest::newRow("just past half, far out")
        << u"1.000000000000005"_qs + QString(400, u'0') + u'1' << 15 << u"1.00000000000001"_qs;
    QTest::newRow("past half by one place")
        << u"0.12345678901234451"_qs << 15 << u"0.123456789012345"_qs;
    QTest::newRow("below half") << u"0.1234567890123444999"_qs << 15 << u"0.123456789012344"_qs;
    QTest::newRow("fifteen digits unchanged")
        << u"0.123456789012345"_qs << 15 << u"0.123456789012345"_qs;
    // Past the digits a 64-bit integer holds.
    QTest::newRow("twenty digits, half")
        << u"1.234567890123456789015"_qs << 21 << u"1.23456789012345678901E+00"_qs;
    QTest::newRow("twenty digits, past half") << u"1.23456789012345678901500000000000000000001"_qs
                                              << 21 << u"1.23456789012345678902E+00"_qs;
}

void TestNumberText::halvesTowardZero()
{
    QFETCH(QString, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    const Decimal rounded = whole(value).rounded(digits, Decimal::Halves::TowardZero);
    QCOMPARE(exact(rounded), expected);
    // toText writes fifteen digits, so only the rows that round to fifteen can be compared with
    // it. It has to pass the choice for halves on to the rounding.
    if (digits == 15)
        QCOMPARE(numbers::toText(whole(value), Decimal::Halves::TowardZero), expected);
}

// The digits a long number leaves out, as typed: read as a fraction of the
// way from its value to its other end, they give its whole reading.
void TestNumberText::droppedDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dropped"); // empty where no view is kept

    // This text holds exactly keptDigits significant digits, so whatever a row adds to it is the
    // first thing dropped.
    const QString kept = u"1."_qs + QString(keptDigits - 1, u'4');
    QTest::newRow("a long fraction") << kept + u"56789"_qs << u"56789"_qs;
    QTest::newRow("negative") << u"-"_qs + kept + u"56789"_qs << u"56789"_qs;
    // Zeros directly after the kept digits are part of what was dropped, as they give the later
    // digits their place: 00070 stands for 0.00070 of the last kept unit, not for 0.70.
    QTest::newRow("zeros after the last digit kept") << kept + u"00070"_qs << u"00070"_qs;
    QTest::newRow("words after it") << kept + u"5元"_qs << u"5"_qs;
    QTest::newRow("full-width digits")
        << u"１．"_qs + QString(keptDigits - 1, u'４') + u"５６"_qs << u"５６"_qs;
    QTest::newRow("mixed widths") << kept + u"5６7"_qs << u"5６7"_qs;
    QTest::newRow("grouping commas")
        << u"1,234,567."_qs + QString(keptDigits - 7, u'4') + u"89"_qs << u"89"_qs;
    QTest::newRow("a label, a sign and a currency")
        << u"到手价：-¥1,234."_qs + QString(keptDigits - 4, u'4') + u"89"_qs << u"89"_qs;
    // Zeros before the first significant digit do not use up any of the kept ones, so all the
    // fours are kept and only the 89 is dropped.
    QTest::newRow("leading zeros")
        << u"0.000"_qs + QString(keptDigits, u'4') + u"89"_qs << u"89"_qs;
    // The multiplier scales the value and its other end alike, so the share of the way between
    // them is unchanged and the digits can still be used.
    QTest::newRow("ten thousands") << kept + u"89万"_qs << u"89"_qs;
    QTest::newRow("with an exponent") << kept + u"89e2"_qs << u""_qs;
    QTest::newRow("dropped in the whole part")
        << QString(keptDigits + 5, u'4') + u".5e-200"_qs << u""_qs;
    QTest::newRow("nothing dropped") << kept + u"000"_qs << u""_qs;
}

void TestNumberText::droppedDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, dropped);
    const std::optional<Number> number = numbers::toNumber(text);
    QVERIFY(number);
    // The dropped digits are a view into the text that was read, so that text must live as long as
    // they are used; here it is the fetched variable.
    QCOMPARE(number->dropped.toString(), dropped);
    if (dropped.isEmpty())
        return;
    QVERIFY(number->beyond);
    std::string digits;
    for (const QChar c : number->dropped)
        digits += char('0' + digitValue(c));
    // Turns the digits into a fraction of one by giving them a negative exponent of their own
    // length: 56789 becomes 0.56789. The count includes leading zeros, and full-width digits were
    // turned into their values just before.
    const Decimal share =
        Decimal::fromDigits(digits, -static_cast<std::int64_t>(digits.size()), false);
    // For a negative number the step from the value to its other end is negative too, so the same
    // formula moves away from zero and no case for the sign is needed.
    QCOMPARE(exact(number->value + (*number->beyond - number->value) * share), exact(whole(text)));
}

// A fraction's digits against a quotient, taken 18 at a time.
void TestNumberText::fractionAgainstQuotient_data()
{
    QTest::addColumn<QString>("digits");
    // The digits stand for a fraction behind a point, so 5 means 0.5, and it is compared with part
    // divided by whole: 1 and 2 make a half, which is equal.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<int>("expected"); // -1 below, 0 equal, 1 above, 2 nothing

    // 1/7 to 36 digits, two whole chunks of its repeating figures.
    const QString seventh = u"142857"_qs.repeated(6);
    QTest::newRow("a half") << u"5"_qs << u"1"_qs << u"2"_qs << 0;
    QTest::newRow("below a half") << u"4"_qs + QString(40, u'9') << u"1"_qs << u"2"_qs << -1;
    QTest::newRow("above a half, far out")
        << u"5"_qs + QString(40, u'0') + u'1' << u"1"_qs << u"2"_qs << 1;
    // The digits of 1/7 go on without end, so however many correct ones are given, the fraction
    // that stops is the smaller.
    QTest::newRow("a seventh, cut") << seventh << u"1"_qs << u"7"_qs << -1;
    QTest::newRow("a seventh, one over at the end")
        << seventh.chopped(1) + u'8' << u"1"_qs << u"7"_qs << 1;
    QTest::newRow("a seventh, one over in the first chunk")
        << u"142857142857142858"_qs + seventh << u"1"_qs << u"7"_qs << 1;
    QTest::newRow("a seventh, long") << u"142857"_qs.repeated(2000) << u"1"_qs << u"7"_qs << -1;
    // The figures repeat, so the next one of 1/7 would be a 1. A 2 in that place makes the
    // fraction larger, a difference that shows only after 12000 equal digits.
    QTest::newRow("a seventh, long, one over")
        << u"142857"_qs.repeated(2000) + u'2' << u"1"_qs << u"7"_qs << 1;
    QTest::newRow("a quarter past a chunk")
        << u"25"_qs + QString(30, u'0') << u"1"_qs << u"4"_qs << 0;
    QTest::newRow("full-width digits") << u"２５"_qs << u"1"_qs << u"4"_qs << 0;
    QTest::newRow("places of their own") << u"5"_qs << u"0.035"_qs << u"0.07"_qs << 0;
    QTest::newRow("whole thousands") << u"5"_qs << u"3.5e5"_qs << u"7e5"_qs << 0;
    QTest::newRow("nothing of the way") << u"0001"_qs << u"0"_qs << u"3"_qs << 1;
    QTest::newRow("zeros, nothing of the way") << u"000"_qs << u"0"_qs << u"3"_qs << 0;
    QTest::newRow("all of the way") << QString(40, u'9') << u"3"_qs << u"3"_qs << -1;
    // The whole is 2^64 - 2, which still fits 64 bits, and the part is exactly half of it. The
    // next row's whole is 2^64 and no longer fits, so there is no answer.
    QTest::newRow("a whole of 64 bits")
        << u"5"_qs << u"9223372036854775807"_qs << u"18446744073709551614"_qs << 0;
    QTest::newRow("a whole past 64 bits") << u"5"_qs << u"1"_qs << u"18446744073709551616"_qs << 2;
    QTest::newRow("a part of finer places past 64 bits") << u"5"_qs << u"1e-30"_qs << u"1"_qs << 2;
    QTest::newRow("a negative part") << u"5"_qs << u"-1"_qs << u"2"_qs << 2;
}

void TestNumberText::fractionAgainstQuotient()
{
    QFETCH(QString, digits);
    QFETCH(QString, part);
    QFETCH(QString, whole);
    QFETCH(int, expected);
    // The fetched variable whole hides the helper of that name, so the helper is called with the
    // leading colons.
    const std::optional<std::strong_ordering> order =
        numbers::compareFraction(digits, ::whole(part), ::whole(whole));
    // An order that could not be given becomes 2, a number apart from -1, 0 and 1, so the table
    // can ask for it like any other result.
    QCOMPARE(order ? (*order < 0 ? -1 : *order > 0 ? 1 : 0) : 2, expected);
}

// Rounded to fifteen digits, these lie beyond the largest double.
void TestNumberText::unwritable()
{
    // The value itself is within range, but fifteen digits round it up to 1.79769313486232E+308,
    // which is past the largest double and could not be read back.
    QVERIFY(!numbers::toText(whole(u"1.7976931348623157e308"_qs)));
    QVERIFY(!numbers::toText(-whole(u"1.79769313486231571e308"_qs)));
    QVERIFY(!numbers::toText(Decimal(1, 309)));
    QVERIFY(!numbers::toText(Decimal(-5, 400)));
}

namespace {

// Decimals of every kind: up to twenty digits at any exponent, values at
// the 15-digit rounding boundary and just beside it, everyday amounts.
QList<Decimal> sampleOfDecimals(int count)
{
    QRandomGenerator random(20261219);
    auto digits = [&random](int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += char('0' + random.bounded(10));
        return out;
    };
    // Edges the random part would hardly meet: zero, both sides of 1E-324, the first value with an
    // exponent, fifteen and sixteen places, and 999999999999999.5, which rounds up to 1E+15.
    QList<Decimal> sample{Decimal(),
                          Decimal(5, -325),
                          Decimal(1, -324),
                          Decimal(1, 15),
                          Decimal(1, -15),
                          Decimal(15, -16),
                          Decimal(9999999999999995, -1)};
    while (sample.size() < count) {
        const bool negative = random.bounded(2);
        switch (random.bounded(3)) {
        case 0: // any decimal
            sample << Decimal::fromDigits(digits(random.bounded(1, 21)), random.bounded(-345, 310),
                                          negative);
            break;
        case 1: { // 15 digits and a 5: halfway, and one unit of the 17th to each side
            const std::int64_t exponent = random.bounded(-340, 290);
            const Decimal half = Decimal::fromDigits('1' + digits(14) + '5', exponent, negative);
            // The neighbours differ from the half by one unit of the next digit, so one of them
            // must round up and the other down. The three are added together, so the sample can
            // end a little larger than asked.
            sample << half << half + Decimal(1, exponent - 1) << half - Decimal(1, exponent - 1);
            break;
        }
        default: // everyday amounts
            sample << Decimal(random.bounded(100000000), -2) * Decimal(negative ? -1 : 1);
            break;
        }
    }
    return sample;
}

// A decimal rounded to fifteen digits, halves away from zero, worked out on
// its digits as one would by hand.
Decimal roundedByHand(const Decimal &value)
{
    if (value.isZero())
        return value;
    std::string digits = boost::multiprecision::cpp_int(abs(value.coefficient())).str();
    std::int64_t exponent = value.exponent();
    if (digits.size() > 15) {
        // The sixteenth digit alone decides: from 5 on the number rounds away from zero, whatever
        // follows. Both this digit and the old length have to be read before the string is cut.
        const bool up = digits[15] >= '5';
        exponent += static_cast<std::int64_t>(digits.size()) - 15;
        digits.resize(15);
        int at = 14;
        // Nines turn to zeros until another digit can take the carry. With fifteen nines there is
        // none, and a 1 goes in front; the string is then sixteen digits long and the exponent
        // needs no change.
        for (; up && at >= 0 && digits[at] == '9'; --at)
            digits[at] = '0';
        if (up && at < 0)
            digits.insert(digits.begin(), '1');
        else if (up)
            ++digits[at];
    }
    return Decimal::fromDigits(digits, exponent, value.isNegative());
}

// Maps full-width forms and the ideographic space to ASCII.
QString asciiForms(const QString &text)
{
    // Each character is replaced by one other, so the text keeps its length and the expression
    // after it needs only the ASCII forms.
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
// begins with, its thousands separators dropped, its digits and exponent
// made into a decimal, then the range of a double. Nothing means out of range.
std::optional<Decimal> referenceReading(const QString &text)
{
    // The first choice wants at least one comma group, and the test after each group that no digit
    // follows makes it exactly three long. When that fails the second choice takes the digits up
    // to the comma: 1,2345 gives 1.
    static const QRegularExpression number(QStringLiteral(
        R"(^\s*([+-]?)(?:[¥￥]\s*)?((?:[0-9]{1,3}(?:,[0-9]{3}(?![0-9]))+(?:\.[0-9]*)?)"
        R"(|[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE]([+-]?[0-9]+))?))"));
    const QRegularExpressionMatch match = number.match(asciiForms(text));
    if (!match.hasMatch())
        return Decimal();
    // The second part holds the exponent too, the third the exponent alone.
    const QString exponentText = match.captured(3);
    // For 1.5e3 the second part is 1.5e3 and the third is 3, so the exponent's one character and
    // the e are cut off and 1.5 remains.
    const QString mantissa = match.captured(2)
                                 .chopped(exponentText.isEmpty() ? 0 : exponentText.size() + 1)
                                 .remove(u',');
    const qsizetype point = mantissa.indexOf(u'.');
    const QString digits = QString(mantissa).remove(u'.');
    const qsizetype places = point < 0 ? 0 : mantissa.size() - point - 1;
    // An exponent of many digits is far beyond the range either way.
    std::int64_t exponent = 0;
    const QString exponentDigits =
        exponentText.sliced(exponentText.startsWith(u'-') || exponentText.startsWith(u'+'));
    // 2^50 is about 1.1 × 10^15, far more than the number of digits in these texts can balance,
    // and small enough that subtracting the places cannot overflow 64 bits.
    if (exponentDigits.size() > 15)
        exponent = exponentText.startsWith(u'-') ? -(1LL << 50) : 1LL << 50;
    else
        exponent = exponentText.toLongLong();
    // The point is dropped and made up for in the exponent: 1.5e3 has the digits 15 and one place,
    // so it is 15 × 10^(3 - 1) = 1500.
    const Decimal value =
        Decimal::fromDigits(digits.toStdString(), exponent - places, match.captured(1) == u"-"_qs);
    if (value.isZero() || value.leadingExponent() < -324)
        return Decimal();
    // Numbers with more than 309 digits before the point are settled by the place of the leading
    // digit. Only those at place 308 need the exact comparison below, and the largest double
    // itself still counts as within range.
    if (value.leadingExponent() > 308)
        return std::nullopt;
    const Decimal magnitude = value.isNegative() ? -value : value;
    if (magnitude > whole(u"179769313486231570814527423731704356798070567525844996598917476803157"
                          u"260780028538760589558632766878171540458953514382464234321326889464182"
                          u"768467546703537516986049910576551282076245490090389328944075868508455"
                          u"133942304583236903222948165808559332123348274797826204144723168738177"
                          u"180919299881250404026184124858368"_qs))
        return std::nullopt;
    return value;
}

// Texts of many shapes, built from pieces that matter to the rule.
QString randomText(QRandomGenerator &random)
{
    // One of the given pieces is taken at random, so naming a piece twice makes it twice as
    // likely; the empty text is repeated to leave many texts without a sign or a space.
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
    // About one text in eight may have up to 3000 digits in a part, well past keptDigits, so that
    // the range given for dropped digits is tested too.
    const int length = random.bounded(8) == 0 ? 3000 : 25;
    QString text = pick({u"", u"", u" ", u"\t", u"\u3000", u"  \u3000"});
    text += pick({u"", u"", u"-", u"+", u"－", u"＋", u"\u2212", u"--", u"+-"});
    if (random.bounded(4) == 0)
        text += pick({u"¥", u"￥", u"¥¥"});
    text += digits(length);
    // A third of the texts get one to four groups of two to four digits, so right groups of three
    // and groups that must end the number both occur.
    for (int groups = random.bounded(3) == 0 ? random.bounded(1, 5) : 0; groups > 0; --groups)
        text += pick({u",", u",", u"，", u",,"}) + exactDigits(random.bounded(2, 5));
    text += pick({u"", u".", u"．", u"。", u".."});
    text += digits(length);
    if (random.bounded(2)) {
        text += pick({u"e", u"E", u"e+", u"E-", u"ｅ", u"Ｅ－", u"e\u2212"});
        text += random.bounded(10) == 0 ? QString(400, u'9') : digits(4);
    }
    // The endings have to be ones the plain expression leaves unread as well. A multiplier such as
    // 万 would change the value here but not there.
    text += pick({u"", u"折", u"abc", u",5", u"e", u" 5", u".5", u"%"});
    return text;
}

} // namespace

// Every written text is the value rounded to fifteen digits as by hand,
// reads back to the value it shows, converts to itself again, and never
// holds what a user could not type back in.
void TestNumberText::roundTripOverASample()
{
    const QList<Decimal> sample = sampleOfDecimals(100000);
    for (const Decimal &value : sample) {
        const Decimal rounded = roundedByHand(value);
        const QString expected = exact(rounded);
        const std::optional<QString> text = numbers::toText(value);
        const Decimal magnitude = rounded.isNegative() ? -rounded : rounded;
        if (!text) {
            // Refusing to write a value is right only if its rounded form is past the largest
            // fifteen-digit number a double's range allows; the next one up, ending in 232,
            // already exceeds it.
            QVERIFY2(magnitude > whole(u"1.79769313486231E+308"_qs), qPrintable(expected));
            continue;
        }
        // A value whose rounded form still has its leading digit below place -324 is written as 0,
        // so the hand-rounded text cannot be expected there.
        if (!rounded.isZero() && rounded.leadingExponent() < -324)
            QCOMPARE(*text, u"0"_qs);
        else
            QCOMPARE(*text, expected);
        const std::optional<Number> back = numbers::toNumber(*text);
        QVERIFY2(back && !back->beyond, qPrintable(*text));
        QCOMPARE(numbers::toText(back->value), text);
        QVERIFY2(*text != u"-0"_qs && !text->contains(u','), qPrintable(*text));
        // The longest form is a minus, one digit, a point, fourteen digits and an exponent such as
        // E-324: 1 + 1 + 1 + 14 + 5 = 22 characters.
        QVERIFY2(text->size() <= 22, qPrintable(*text));
    }
}

namespace {

// Read whole, the text is the decimal it writes; read at the leading
// precision, it lies from the value read up to, not including, its bound.
void checkAgainstThePlainReading(const QString &text)
{
    const std::optional<Decimal> expected = referenceReading(text);
    const std::optional<Number> all = numbers::toNumber(text, Precision::All);
    const std::optional<Number> leading = numbers::toNumber(text);
    QVERIFY2(all.has_value() == expected.has_value(), qPrintable(text));
    QVERIFY2(leading.has_value() == expected.has_value(), qPrintable(text));
    if (!expected)
        return;
    QVERIFY2(all->value == *expected && !all->beyond,
             qPrintable(text + u" read as "_qs + exact(all->value)));
    if (leading->beyond) {
        const bool below = expected->isNegative();
        // Both ends are excluded. The value read cannot equal the true one, as a digit other than
        // zero was dropped, and the dropped digits never make up a whole unit of the last one
        // kept, so the other end is not reached.
        QVERIFY2(below ? *leading->beyond < *expected && *expected < leading->value
                       : leading->value < *expected && *expected < *leading->beyond,
                 qPrintable(text));
    } else {
        QVERIFY2(leading->value == *expected, qPrintable(text));
    }
}

} // namespace

void TestNumberText::agreesWithAPlainReading()
{
    QRandomGenerator random(42);
    // A failed check returns only from the helper it stands in, so the loop has to ask for the
    // failure itself; otherwise one fault could be reported for thousands of texts.
    for (int i = 0; i < 20000 && !QTest::currentTestFailed(); ++i)
        checkAgainstThePlainReading(randomText(random));
}

// A long run of digits or zeros is looked at in blocks of characters: a
// run, or the digit that ends it, just inside, at and just past a block's
// end, and past the digits a reading keeps. Each text is read as the plain
// reading reads it, and takes the characters given.
void TestNumberText::runsAroundTheirBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");

    // The lengths lie around 16, 64 and 128, with 1 and 200 for a very short run and one past them
    // all.
    for (int n : {1, 15, 16, 17, 63, 64, 65, 127, 128, 129, 200}) {
        QTest::addRow("%d digits, then a letter", n) << QString(n, u'7') + u"x"_qs << qsizetype(n);
        // A change of width does not end the number: the n ones, the full-width five and the 70
        // twos are read as one, n + 71 characters.
        QTest::addRow("%d digits, then a full-width one", n)
            << QString(n, u'1') + u"５"_qs + QString(70, u'2') << qsizetype(n + 71);
        QTest::addRow("%d digits, then a point", n)
            << QString(n, u'3') + u"."_qs + QString(n, u'4') + u"e"_qs << qsizetype(2 * n + 1);
        // Only a first group of up to three digits may be followed by a comma group. For n = 1 the
        // four characters of the group are taken too; for the longer runs the number ends before
        // the comma.
        QTest::addRow("%d digits before a comma", n)
            << QString(n, u'2') + u",000"_qs << qsizetype(n <= 3 ? n + 4 : n);
        QTest::addRow("%d zeros, then a five", n)
            << u"0."_qs + QString(n, u'0') + u"5"_qs << qsizetype(n + 3);
        QTest::addRow("%d zeros in front", n) << QString(n, u'0') + u"9.5"_qs << qsizetype(n + 3);
        QTest::addRow("exponent of %d digits", n)
            << u"1e-"_qs + QString(n, u'9') + u"x"_qs << qsizetype(n + 3);
        // The kept digits end at keptDigits; the digit that is not zero
        // lies as far past them.
        QTest::addRow("a digit %d past those kept", n)
            << u"1."_qs + QString(keptDigits - 1 + n - 1, u'0') + u"3"_qs
            << qsizetype(keptDigits + n + 1);
        // Without the exponent a whole number this long would be out of range. With e-400 it comes
        // back in, so the far digit is seen as one dropped and the text is not refused.
        QTest::addRow("a whole number's digit %d past those kept", n)
            << u"8"_qs + QString(keptDigits - 1 + n - 1, u'0') + u"6e-400"_qs
            << qsizetype(keptDigits + n + 5);
    }
}

void TestNumberText::runsAroundTheirBlocks()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    checkAgainstThePlainReading(text);
    QCOMPARE(numbers::readNumber(text).length, length);
    // The precision decides how many digits are kept, not how many characters belong to the
    // number, so the length must be the same when all are read.
    QCOMPARE(numbers::readNumber(text, Precision::All).length, length);
}

// Reading and writing numbers needs no application object, so this main creates none and the tests
// run without a display.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbers.moc"
