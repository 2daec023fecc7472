// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/amount.h"
#include "rules/rate.h"
#include "rules/reading.h"

#include <QTest>

using namespace rules;

namespace {
// A rate's number, exactly as read.
QString exact(const numbers::Number &number)
{
    return number.beyond ? u"inexact"_qs : QString::fromStdString(number.value.toString());
}

// A step in a few signs: 8.5 a rate (%8 from a percentage off), 满1000:8.8
// a rate from a threshold on, 满300减40, 每满300减40≤80 or 每满100减15×3次 a
// reduction (| between tiers), 减50 an amount off (每件减10 off each item,
// 直降100 off the listed price), 第2件×5 or 第2件=0 an item at a rate or a
// price, 买1送1, 2件×9, 2件=99 a bundle, 2件减20; options of a choice
// between 或.
QString shape(const Step &step)
{
    if (const auto *tenths = std::get_if<Tenths>(&step)) {
        const QString rate = (tenths->percentOff ? u"%"_qs : QString()) + exact(tenths->value);
        return tenths->threshold ? u"满"_qs + exact(*tenths->threshold) + u':' + rate : rate;
    }
    if (const auto *tiers = std::get_if<Tiers>(&step)) {
        QStringList out;
        for (const Reduction &tier : tiers->tiers)
            out << (tier.forEachWhole ? u"每满"_qs : u"满"_qs) + exact(tier.threshold) + u'减'
                       + exact(tier.amountOff) + (tier.cap ? u'≤' + exact(*tier.cap) : QString())
                       + (tier.times ? u"×%1次"_qs.arg(*tier.times) : QString());
        return out.join(u'|');
    }
    if (const auto *off = std::get_if<AmountOff>(&step)) {
        switch (off->per) {
        case AmountOff::Per::Whole:
            return u'减' + exact(off->value);
        case AmountOff::Per::Item:
            return u"每件减"_qs + exact(off->value);
        case AmountOff::Per::ListedItem:
            return u"直降"_qs + exact(off->value);
        }
    }
    if (const auto *choice = std::get_if<Choice>(&step)) {
        QStringList out;
        for (const Step &option : choice->options)
            out << shape(option);
        return out.join(u" 或 "_qs);
    }
    const auto &offer = std::get<QuantityOffer>(step);
    const QString rate = offer.tenths ? u'×' + exact(*offer.tenths) : QString();
    switch (offer.kind) {
    case QuantityOffer::Kind::EveryNth:
        return u"第%1件"_qs.arg(offer.count) + (offer.price ? u'=' + exact(*offer.price) : rate);
    case QuantityOffer::Kind::Free:
        return u"买%1送%2"_qs.arg(offer.count).arg(offer.free);
    case QuantityOffer::Kind::AtLeast:
        return u"%1件"_qs.arg(offer.count) + rate;
    case QuantityOffer::Kind::Bundle:
        return u"%1件="_qs.arg(offer.count) + (offer.price ? exact(*offer.price) : QString());
    case QuantityOffer::Kind::AtLeastOff:
        return u"%1件减"_qs.arg(offer.count) + (offer.price ? exact(*offer.price) : QString());
    }
    return {};
}

// The steps joined by 再, or what could not be read after a question mark.
QString shape(const Rate &rate)
{
    if (!rate.unread.isEmpty())
        return u'？' + rate.unread;
    QStringList steps;
    for (const Step &step : rate.steps)
        steps << shape(step);
    const QString notes = rate.notes.isEmpty() ? QString() : u" 注"_qs + rate.notes.join(u'、');
    return steps.join(u" 再 "_qs) + notes;
}
} // namespace

// What the rate box reads: numbers as everywhere, and the words shops write.
class TestDiscountRate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toRate_data();
    void toRate();
    void plainRate_data();
    void plainRate();
    void beyondRange_data();
    void beyondRange();
    void quantityNeeded();
    void everyLongNumberChecked();
    void longThresholdReached_data();
    void longThresholdReached();
    void offerWithoutItsRate();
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
    // 十折 would read as 0, a price of nothing: it is quoted instead.
    QTest::newRow("ten is no rate digit") << u"十折"_qs << u"？十折"_qs;
    QTest::newRow("zero is no rate digit") << u"零"_qs << u"0"_qs;
    QTest::newRow("spaces") << u"  "_qs << u"0"_qs;
    QTest::newRow("half price after spaces") << u"  半价"_qs << u"5"_qs;
    // A currency marks an amount off, unless 折 follows (¥8.5折).
    QTest::newRow("yuan sign and separators") << u"¥1,299.00"_qs << u"减1299"_qs;
    QTest::newRow("yuan sign before a rate") << u"¥8.5折"_qs << u"8.5"_qs;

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
    // No rate beyond 10折 or below 0 from 折 or 打.
    QTest::newRow("hundred with unit") << u"100折"_qs << u"？100折"_qs;
    QTest::newRow("hundred and twenty") << u"120折"_qs << u"？120折"_qs;
    QTest::newRow("whole with point before unit") << u"85.折"_qs << u"？85.折"_qs;
    QTest::newRow("negative with unit") << u"-3折"_qs << u"？-3折"_qs;
    QTest::newRow("da beyond ten") << u"打12"_qs << u"？打12"_qs;
    QTest::newRow("beyond ten after a rule") << u"满300 120折"_qs << u"？120折"_qs;
    QTest::newRow("without unit") << u"85"_qs << u"85"_qs;
    QTest::newRow("twelve without unit") << u"12"_qs << u"12"_qs;
    QTest::newRow("sign before") << u"+85折"_qs << u"？+85折"_qs;
    QTest::newRow("sign before a rate") << u"+8.5折"_qs << u"8.5"_qs;

    // A plain number reads as every box reads it, Latin words after it
    // too; Chinese words after it are no rate the box knows (95着 is a
    // slip for 95折), nor are English words of offers.
    QTest::newRow("Chinese digit after a number") << u"8八"_qs << u"？8八"_qs;
    QTest::newRow("slip for zhe") << u"95着"_qs << u"？95着"_qs;
    QTest::newRow("slip after a space") << u"9.5 着"_qs << u"？9.5 着"_qs;
    QTest::newRow("Latin word after a number") << u"12abc"_qs << u"12"_qs;
    QTest::newRow("negative number") << u"-1"_qs << u"-1"_qs;
    QTest::newRow("Latin words before a number") << u"abc12"_qs << u"？abc12"_qs;
    QTest::newRow("English word of offers") << u"2 for 100"_qs << u"？2 for 100"_qs;
    QTest::newRow("English ordinal") << u"2nd item 8 off"_qs << u"？2nd item 8 off"_qs;

    // 打 before a rate.
    QTest::newRow("da") << u"打7折"_qs << u"7"_qs;
    QTest::newRow("da, Chinese digits") << u"打八五折"_qs << u"8.5"_qs;
    QTest::newRow("da, hundredths") << u"打 85 折"_qs << u"8.5"_qs;

    // Reductions, with 元 after either number, caps and 上不封顶.
    QTest::newRow("once") << u"满300减40"_qs << u"满300减40"_qs;
    QTest::newRow("for each") << u"每满100减15"_qs << u"每满100减15"_qs;
    QTest::newRow("full-width digits") << u"满３００减４０"_qs << u"满300减40"_qs;
    QTest::newRow("yuan after both") << u"每满100元减15元"_qs << u"每满100减15"_qs;
    QTest::newRow("spaces") << u"  满 300 元 减 40 元"_qs << u"满300减40"_qs;
    QTest::newRow("ideographic spaces")
        << u"\u3000每满\u3000１００\u3000减\u3000１５"_qs << u"每满100减15"_qs;
    QTest::newRow("decimals") << u"满99.9减10.5"_qs << u"满99.9减10.5"_qs;
    QTest::newRow("yuan signs") << u"满¥300减￥40"_qs << u"满300减40"_qs;
    QTest::newRow("separators") << u"满1,000减100"_qs << u"满1000减100"_qs;
    QTest::newRow("ten thousand") << u"满1万减1000"_qs << u"满10000减1000"_qs;
    QTest::newRow("zero step") << u"每满0减5"_qs << u"每满0减5"_qs;
    QTest::newRow("dash") << u"满199-20"_qs << u"满199减20"_qs;
    QTest::newRow("full-width dash") << u"满199－20"_qs << u"满199减20"_qs;
    QTest::newRow("bare dash") << u"199-20"_qs << u"满199减20"_qs;
    QTest::newRow("for each, dash") << u"每满300-40"_qs << u"每满300减40"_qs;
    QTest::newRow("cap") << u"每满300减40最多减80"_qs << u"每满300减40≤80"_qs;
    QTest::newRow("cap, highest") << u"每满300减40，最高减120元"_qs << u"每满300减40≤120"_qs;
    QTest::newRow("cap, top") << u"每满100-10 封顶50"_qs << u"每满100减10≤50"_qs;
    QTest::newRow("cap, limit") << u"每满100减10上限30"_qs << u"每满100减10≤30"_qs;
    QTest::newRow("no top") << u"满300减40上不封顶"_qs << u"每满300减40"_qs;
    QTest::newRow("no top after a comma") << u"满300减40，上不封顶"_qs << u"每满300减40"_qs;
    QTest::newRow("words with nothing of a rule") << u"满300减40，限自营"_qs << u"满300减40"_qs;
    QTest::newRow("note with nothing of a rule")
        << u"满300减40（限自营）"_qs << u"满300减40 注（限自营）"_qs;
    QTest::newRow("tiers") << u"满99-10，满199-30，满299-50"_qs
                           << u"满99减10|满199减30|满299减50"_qs;
    QTest::newRow("tiers with spaces") << u"满100减10 满200减25"_qs << u"满100减10|满200减25"_qs;
    QTest::newRow("tiers with a cap")
        << u"满100减10、每满300减40封顶80"_qs << u"满100减10|每满300减40≤80"_qs;

    // A rate from a threshold on, and flat amounts off.
    QTest::newRow("threshold and rate") << u"满1000元8.8折"_qs << u"满1000:8.8"_qs;
    QTest::newRow("threshold and da") << u"满500打9折"_qs << u"满500:9"_qs;
    QTest::newRow("threshold and hundredths") << u"满200 95折"_qs << u"满200:9.5"_qs;
    QTest::newRow("at once") << u"立减50"_qs << u"减50"_qs;
    QTest::newRow("price cut") << u"直降100元"_qs << u"直降100"_qs;
    QTest::newRow("off") << u"减20"_qs << u"减20"_qs;
    QTest::newRow("discount") << u"优惠20元"_qs << u"减20"_qs;
    QTest::newRow("coupon") << u"券20元"_qs << u"减20"_qs;
    QTest::newRow("coupon after") << u"20元券"_qs << u"减20"_qs;
    QTest::newRow("coupon word") << u"优惠券 15"_qs << u"减15"_qs;

    // Steps in the order written.
    QTest::newRow("again") << u"8折再9折"_qs << u"8 再 9"_qs;
    QTest::newRow("plus") << u"8.5折+95折"_qs << u"8.5 再 9.5"_qs;
    QTest::newRow("after, again") << u"8.5折后再95折"_qs << u"8.5 再 9.5"_qs;
    QTest::newRow("on top") << u"9折叠加满200减20"_qs << u"9 再 满200减20"_qs;
    QTest::newRow("rate and reduction") << u"8折+满200减20"_qs << u"8 再 满200减20"_qs;
    QTest::newRow("three steps") << u"满300减40 再 9折 ＋ 券10元"_qs
                                 << u"满300减40 再 9 再 减10"_qs;
    QTest::newRow("again in Chinese digits") << u"八折再九五折"_qs << u"8 再 9.5"_qs;
    QTest::newRow("again, half price") << u"9折再半价"_qs << u"9 再 5"_qs;

    // Offers over the quantity.
    QTest::newRow("second half price") << u"第二件半价"_qs << u"第2件×5"_qs;
    QTest::newRow("second at a rate") << u"第2件5折"_qs << u"第2件×5"_qs;
    QTest::newRow("third at a rate") << u"第三件打七折"_qs << u"第3件×7"_qs;
    QTest::newRow("second free") << u"第二件0元"_qs << u"第2件=0"_qs;
    QTest::newRow("second for nothing") << u"第二件免费"_qs << u"第2件=0"_qs;
    QTest::newRow("second at a price") << u"第2件9.9元"_qs << u"第2件=9.9"_qs;
    QTest::newRow("buy one get one") << u"买一送一"_qs << u"买1送1"_qs;
    QTest::newRow("in digits") << u"买1送1"_qs << u"买1送1"_qs;
    QTest::newRow("buy two get one") << u"买二送一"_qs << u"买2送1"_qs;
    QTest::newRow("buy two, one free") << u"买2免1"_qs << u"买2送1"_qs;
    QTest::newRow("items at a rate") << u"2件9折"_qs << u"2件×9"_qs;
    QTest::newRow("at least items") << u"满3件7折"_qs << u"3件×7"_qs;
    QTest::newRow("two items in words") << u"两件八五折"_qs << u"2件×8.5"_qs;
    QTest::newRow("offer, then a reduction")
        << u"第二件半价+满200减20"_qs << u"第2件×5 再 满200减20"_qs;

    // Traditional characters.
    QTest::newRow("traditional reduction") << u"滿300減40"_qs << u"满300减40"_qs;
    QTest::newRow("traditional half price") << u"第二件半價"_qs << u"第2件×5"_qs;
    QTest::newRow("traditional two") << u"兩件9折"_qs << u"2件×9"_qs;
    QTest::newRow("traditional buy") << u"買一送一"_qs << u"买1送1"_qs;
    QTest::newRow("traditional no top") << u"滿300減40上不封頂"_qs << u"每满300减40"_qs;

    // Percentages off pay what is left; a bare percentage says not which.
    QTest::newRow("percent off") << u"8% off"_qs << u"%9.2"_qs;
    QTest::newRow("percent OFF") << u"20%OFF"_qs << u"%8"_qs;
    QTest::newRow("full-width percent") << u"２０％ｏｆｆ"_qs << u"？２０％ｏｆｆ"_qs;
    QTest::newRow("percent with 减") << u"减20%"_qs << u"%8"_qs;
    QTest::newRow("percent with 省") << u"省15%"_qs << u"%8.5"_qs;
    QTest::newRow("percent with 优惠") << u"优惠10%"_qs << u"%9"_qs;
    QTest::newRow("percent with a minus") << u"-20%"_qs << u"%8"_qs;
    QTest::newRow("percent in a 满 rule") << u"满300减10%"_qs << u"满300:%9"_qs;
    QTest::newRow("percent after a rate") << u"9折再减10%"_qs << u"9 再 %9"_qs;
    QTest::newRow("bare percent") << u"20%"_qs << u"？20%"_qs;
    QTest::newRow("percent beyond 100") << u"减120%"_qs << u"？120%"_qs;
    QTest::newRow("minus and off") << u"-20% off"_qs << u"？-20% off"_qs;
    QTest::newRow("percent for each whole") << u"每满100减10%"_qs << u"？10%"_qs;

    // Amounts off written amount first, with a currency or a minus.
    QTest::newRow("red packet") << u"3元红包"_qs << u"减3"_qs;
    QTest::newRow("coupon of yuan") << u"20元券"_qs << u"减20"_qs;
    QTest::newRow("coupon without threshold") << u"5元无门槛券"_qs << u"减5"_qs;
    QTest::newRow("shop coupon") << u"10元店铺券"_qs << u"减10"_qs;
    QTest::newRow("bare yuan") << u"8元"_qs << u"减8"_qs;
    QTest::newRow("bare kuai") << u"10塊"_qs << u"减10"_qs;
    QTest::newRow("traditional coupon") << u"5元無門檻券"_qs << u"减5"_qs;
    QTest::newRow("traditional limit") << u"第二個1元，限購2個"_qs << u"第2件=1 注限購2個"_qs;
    QTest::newRow("traditional member") << u"會員價95折"_qs << u"9.5"_qs;
    QTest::newRow("dollars off") << u"$50 off"_qs << u"减50"_qs;
    QTest::newRow("Hong Kong dollars off") << u"HK$30 off"_qs << u"减30"_qs;
    QTest::newRow("off after a number") << u"50 OFF"_qs << u"减50"_qs;
    QTest::newRow("minus after 优惠") << u"优惠-20"_qs << u"减20"_qs;
    QTest::newRow("order page") << u"店铺优惠-¥20.00"_qs << u"减20"_qs;
    QTest::newRow("coupon with its threshold") << u"20元券满300可用"_qs << u"满300减20"_qs;
    QTest::newRow("coupon, threshold in brackets") << u"20元券（满300可用）"_qs << u"满300减20"_qs;

    // Member and scope words before a rate or a rule are read past.
    QTest::newRow("88VIP") << u"88VIP 95折"_qs << u"9.5"_qs;
    QTest::newRow("PLUS member") << u"PLUS会员9折"_qs << u"9"_qs;
    QTest::newRow("member price") << u"会员价95折"_qs << u"9.5"_qs;
    QTest::newRow("limited time") << u"限时特惠8折"_qs << u"8"_qs;
    QTest::newRow("whole shop") << u"全场满300减40"_qs << u"满300减40"_qs;
    QTest::newRow("whole hall") << u"全館9折"_qs << u"9"_qs;
    QTest::newRow("whole order") << u"全單8折"_qs << u"8"_qs;
    QTest::newRow("across shops") << u"跨店每满300减50"_qs << u"每满300减50"_qs;
    QTest::newRow("any chosen") << u"任選3件8折"_qs << u"3件×8"_qs;
    QTest::newRow("rate after 优惠") << u"优惠8.5折"_qs << u"8.5"_qs;
    QTest::newRow("discount word") << u"折扣8折"_qs << u"8"_qs;
    QTest::newRow("as low as") << u"低至5折"_qs << u"5"_qs;
    QTest::newRow("what members enjoy") << u"88VIP再享95折"_qs << u"9.5"_qs;
    QTest::newRow("flash sale") << u"限时秒杀9折"_qs << u"9"_qs;
    QTest::newRow("any items") << u"任意2件9折"_qs << u"2件×9"_qs;
    QTest::newRow("buy items at a rate") << u"买2件打9折"_qs << u"2件×9"_qs;
    QTest::newRow("buy items, nothing more") << u"买2件"_qs << u"？买2件"_qs;
    QTest::newRow("enjoy with no word before") << u"享9折"_qs << u"？享9折"_qs;
    QTest::newRow("limited time, a rule after") << u"限时8折 满399减50"_qs << u"8 再 满399减50"_qs;
    QTest::newRow("coupon claimed") << u"领券满300减50再打9折"_qs << u"满300减50 再 9"_qs;

    // Reductions as platforms word them.
    QTest::newRow("at once") << u"满500立减50"_qs << u"满500减50"_qs;
    QTest::newRow("can take off") << u"满300可减30"_qs << u"满300减30"_qs;
    QTest::newRow("enjoy a rate") << u"满800享9折"_qs << u"满800:9"_qs;
    QTest::newRow("may enjoy a rate") << u"滿800可享85折"_qs << u"满800:8.5"_qs;
    QTest::newRow("cap, highest may") << u"每满300减30最高可减90"_qs << u"每满300减30≤90"_qs;
    QTest::newRow("cap in brackets") << u"每满300减30（最高减200）"_qs << u"每满300减30≤200"_qs;
    QTest::newRow("no top in brackets") << u"满300减30（上不封顶）"_qs << u"每满300减30"_qs;
    QTest::newRow("no top after a comma") << u"满300减30，不封顶"_qs << u"每满300减30"_qs;
    QTest::newRow("cap in times") << u"每满100减15，最多减3次"_qs << u"每满100减15×3次"_qs;
    QTest::newRow("times on a 满 rule") << u"满100减15最多减3次"_qs << u"每满100减15×3次"_qs;

    // Taiwan's 折 before an amount is money off; Hong Kong's 買滿.
    QTest::newRow("discount price") << u"折價50"_qs << u"减50"_qs;
    QTest::newRow("discount now") << u"現折100"_qs << u"减100"_qs;
    QTest::newRow("threshold, 折 an amount") << u"滿1000折100"_qs << u"满1000减100"_qs;
    QTest::newRow("threshold, 折 two thousand") << u"滿2000折200"_qs << u"满2000减200"_qs;
    QTest::newRow("thousand and hundred") << u"滿千折百"_qs << u"满1000减100"_qs;
    QTest::newRow("Chinese numerals") << u"满一千二百减三百"_qs << u"满1200减300"_qs;
    QTest::newRow("two thousand five") << u"满两千五减二百五十"_qs << u"满2500减250"_qs;
    QTest::newRow("ten thousand") << u"满一万减一千"_qs << u"满10000减1000"_qs;
    QTest::newRow("amount reached, with its amount") << u"滿額1000折100"_qs << u"满1000减100"_qs;
    QTest::newRow("amount reached, without it") << u"滿額折100"_qs << u"？滿額折100"_qs;
    QTest::newRow("bought over") << u"買滿$500減$50"_qs << u"满500减50"_qs;

    // Rules side by side: tiers of one kind, else steps as if joined by 再.
    QTest::newRow("rate and a rule side by side") << u"9折，满300减40"_qs << u"9 再 满300减40"_qs;
    QTest::newRow("rule and a coupon") << u"满300减40、20元券"_qs << u"满300减40 再 减20"_qs;
    QTest::newRow("semicolon") << u"满300减40；9折"_qs << u"满300减40 再 9"_qs;
    QTest::newRow("rule and a rate, a space") << u"满300减40 8折"_qs << u"满300减40 再 8"_qs;
    QTest::newRow("rate tiers") << u"满500打9折，满1000打8折"_qs << u"满500:9 或 满1000:8"_qs;
    QTest::newRow("rate and money tiers")
        << u"满99减10，满500打9折"_qs << u"满99减10 或 满500:9"_qs;

    // Notes in brackets and 限购 are not part of the money.
    QTest::newRow("note in brackets")
        << u"满300减40（每人限1次）"_qs << u"满300减40 注（每人限1次）"_qs;
    QTest::newRow("date note") << u"8折(11.11当天)"_qs << u"8 注(11.11当天)"_qs;
    QTest::newRow("note first") << u" （11.11当天）8折"_qs << u"8 注（11.11当天）"_qs;
    QTest::newRow("note first, words after") << u"（限自营）特价"_qs << u"0 注（限自营）"_qs;
    QTest::newRow("limit") << u"第二件半价 限购2件"_qs << u"第2件×5 注限购2件"_qs;
    QTest::newRow("rule in brackets") << u"8折（满300减40）"_qs << u"？（满300减40）"_qs;
    QTest::newRow("unclosed bracket") << u"8折（每人限1次"_qs << u"？（每人限1次"_qs;

    // Offers over the quantity, in any unit, in bundles and tiers.
    QTest::newRow("second cup") << u"第二杯半价"_qs << u"第2件×5"_qs;
    QTest::newRow("second portion") << u"第二份半價"_qs << u"第2件×5"_qs;
    QTest::newRow("second for a yuan") << u"第2个1元"_qs << u"第2件=1"_qs;
    QTest::newRow("bundle") << u"2件99元"_qs << u"2件=99"_qs;
    QTest::newRow("bundle with a currency") << u"3件$100"_qs << u"3件=100"_qs;
    QTest::newRow("item tiers") << u"满2件9折，满3件8折"_qs << u"2件×9 或 3件×8"_qs;
    QTest::newRow("items, amount off") << u"满2件减20"_qs << u"2件减20"_qs;
    QTest::newRow("three, one free") << u"满3件免1件"_qs << u"买2送1"_qs;
    QTest::newRow("three, one more free") << u"满3件送1件"_qs << u"买3送1"_qs;
    QTest::newRow("each item") << u"每件减10元"_qs << u"每件减10"_qs;
    QTest::newRow("bare count") << u"3件"_qs << u"？3件"_qs;

    // English as Hong Kong and Macau shops write it.
    QTest::newRow("second item half price") << u"2nd item half price"_qs << u"第2件×5"_qs;
    QTest::newRow("second item percent off") << u"2nd Item 50% Off"_qs << u"第2件×5"_qs;
    QTest::newRow("second item free") << u"2nd item free"_qs << u"第2件=0"_qs;
    QTest::newRow("buy two get one") << u"Buy 2 Get 1 Free"_qs << u"买2送1"_qs;

    // More that looks like a rule and cannot be read is quoted, never dropped.
    QTest::newRow("unknown rule after") << u"满300送40"_qs << u"？满300送40"_qs;
    QTest::newRow("unfinished") << u"满300"_qs << u"？满300"_qs;
    QTest::newRow("reduction word alone") << u"满减"_qs << u"？满减"_qs;
    QTest::newRow("no amount off") << u"满300减"_qs << u"？满300减"_qs;
    QTest::newRow("each alone") << u"每满"_qs << u"？每满"_qs;
    QTest::newRow("number first") << u"300满减40"_qs << u"？300满减40"_qs;
    QTest::newRow("space inside the number") << u"8 5折"_qs << u"？5折"_qs;
    // Words before a rule or a number, read as 0, would make everything free.
    QTest::newRow("words before a rate") << u"特价8折 满399减50"_qs << u"？特价8折 满399减50"_qs;
    QTest::newRow("words alone") << u"全场"_qs << u"？全场"_qs;
    QTest::newRow("step after a joiner unread") << u"8折再送礼品"_qs << u"？再送礼品"_qs;
    QTest::newRow("number after a rule") << u"满300减40 50"_qs << u"？50"_qs;
    QTest::newRow("rate right after a rule") << u"满300减40元8折"_qs << u"？8折"_qs;
    QTest::newRow("rate after a plain number") << u"8 满300减40"_qs << u"？8 满300减40"_qs;
    QTest::newRow("spaces around the part") << u" 满300减40元8折 "_qs << u"？8折"_qs;
    QTest::newRow("cap with no number") << u"每满300减40最多"_qs << u"？最多"_qs;
    QTest::newRow("bare dash the wrong way") << u"20-199"_qs << u"？-199"_qs;
    QTest::newRow("long unread part shortened")
        << u"8折再"_qs + QString(40, u'送') << u"？再"_qs + QString(15, u'送') + u'…';
    QTest::newRow("traditional quoted as typed") << u"滿300贈40"_qs << u"？滿300贈40"_qs;
    // Past the most steps a rate holds, the rest is quoted from the next step.
    const auto steps = qsizetype(rules::mostSteps);
    QTest::newRow("most steps") << u"9折再"_qs.repeated(steps - 1) + u"9折"_qs
                                << QStringList(steps, u"9"_qs).join(u" 再 "_qs);
    QTest::newRow("a step past the most")
        << u"9折再"_qs.repeated(steps) + u"9折"_qs << u"？再9折"_qs;
    QTest::newRow("side by side past the most")
        << u"减1元，"_qs.repeated(steps) + u"8折"_qs << u"？8折"_qs;
}

void TestDiscountRate::toRate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<rules::Rate> rate = rules::toRate(text);
    QVERIFY(rate.has_value());
    QCOMPARE(shape(*rate), expected);
    // The part quoted is the rest of the text, where the window points at it.
    if (!rate->unread.isEmpty()) {
        const QString part = text.sliced(rate->unreadFrom, rate->unreadLength);
        QCOMPARE(part.trimmed(), part);
        QVERIFY(text.sliced(rate->unreadFrom + rate->unreadLength).trimmed().isEmpty());
        QString quoted = rate->unread;
        if (quoted.endsWith(u'…') && !part.endsWith(u'…'))
            quoted.chop(1);
        QVERIFY2(part.startsWith(quoted), qPrintable(part));
    }
}

// A plain number, the most typed rate, is read the short way, to exactly
// the rate the long way reads: here from the same text before a space,
// which the short way does not take.
void TestDiscountRate::plainRate_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("tenths") << u"8.5"_qs;
    QTest::newRow("whole") << u"7"_qs;
    QTest::newRow("bare hundredths") << u"85"_qs;
    QTest::newRow("zero") << u"0"_qs;
    QTest::newRow("ten") << u"10"_qs;
    QTest::newRow("point first") << u".5"_qs;
    QTest::newRow("point last") << u"8."_qs;
    QTest::newRow("18 digits") << u"12345678901234567.8"_qs;
    QTest::newRow("19 digits") << u"1234567890123456789"_qs;
    QTest::newRow("with its unit") << u"8.5折"_qs;
}

void TestDiscountRate::plainRate()
{
    QFETCH(QString, text);
    const std::optional<rules::Rate> rate = rules::toRate(text);
    const std::optional<rules::Rate> longWay = rules::toRate(text + u' ');
    QVERIFY(rate && longWay);
    QCOMPARE(shape(*rate), shape(*longWay));
    QCOMPARE(rate->steps.size(), std::size_t(1));
    const auto &tenths = std::get<Tenths>(rate->steps.front());
    const auto &longTenths = std::get<Tenths>(longWay->steps.front());
    QCOMPARE(tenths.value.value.coefficient(), longTenths.value.value.coefficient());
    QCOMPARE(tenths.value.value.exponent(), longTenths.value.value.exponent());
    QCOMPARE(tenths.percentOff, longTenths.percentOff);
    QVERIFY(rate->unread.isEmpty() && longWay->unread.isEmpty());
    QVERIFY(rate->notes.isEmpty() && longWay->notes.isEmpty());
    // Worded alike too, 85 as what it pays.
    const std::vector<numbers::Decimal> worked;
    QCOMPARE(rules::describe(*rate, worked, {}).text(),
             rules::describe(*longWay, worked, {}).text());
}

void TestDiscountRate::beyondRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << u"1e400"_qs;
    QTest::newRow("threshold") << u"满1e400减5"_qs;
    QTest::newRow("amount off") << u"每满100减1e400"_qs;
    QTest::newRow("second step") << u"8折再1e400折"_qs;
    QTest::newRow("cap") << u"每满100减10最多减1e400"_qs;
}

// A number too large for a double is an error, in a rule too.
void TestDiscountRate::beyondRange()
{
    QFETCH(QString, text);
    QVERIFY(!rules::toRate(text).has_value());
}

// Only the offers over the quantity need the unit price and the quantity.
void TestDiscountRate::quantityNeeded()
{
    QVERIFY(rules::toRate(u"8折再第二件半价"_qs)->needsQuantity());
    QVERIFY(rules::toRate(u"买一送一"_qs)->needsQuantity());
    QVERIFY(!rules::toRate(u"满300减40再8折"_qs)->needsQuantity());
}

// A number that kept only its leading digits is checked at both ends of
// its range, in whatever field of whatever step it stands.
void TestDiscountRate::everyLongNumberChecked()
{
    const QString longNumber = u"0."_qs + QString(numbers::keptDigits + 10, u'1');
    const QString text =
        u"满%1元%1折再每满%1减%1最多减%1再立减%1再第2件%1元再满3件%1折再减%1%再满%1元%1折，满%1减%1"_qs
            .arg(longNumber);
    const std::optional<rules::Rate> rate = rules::toRate(text);
    QVERIFY(rate.has_value());
    QVERIFY(rate->unread.isEmpty());
    QCOMPARE(rate->steps.size(), 7u);
    // The three thresholds only compared with the amount wait until the
    // amount lies within their range (longThresholdReached).
    std::vector<const numbers::Number *> shortened;
    rules::addShortened(*rate, shortened);
    QCOMPARE(shortened.size(), 10u);
}

void TestDiscountRate::longThresholdReached_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("reaches");
    QTest::addColumn<bool>("noted");
    QTest::newRow("above") << u"1"_qs << true << false;
    QTest::newRow("below") << u"0.3"_qs << false << false;
    // Within, the threshold is taken at its leading digits until its ends are.
    QTest::newRow("within its range")
        << u"0."_qs + QString(numbers::keptDigits + 5, u'3') << true << true;
    QTest::newRow("at its leading digits")
        << u"0."_qs + QString(numbers::keptDigits, u'3') << true << true;
    QTest::newRow("just below its leading digits")
        << u"0."_qs + QString(numbers::keptDigits - 1, u'3') + u'2' << false << false;
}

// A long threshold only compared with the amount decides alone where the
// amount lies outside its range, and is noted to be taken at its ends where
// the amount lies within it.
void TestDiscountRate::longThresholdReached()
{
    QFETCH(QString, amount);
    const std::optional<rules::Rate> rate =
        rules::toRate(u"满0."_qs + QString(numbers::keptDigits + 10, u'3') + u"减0.1"_qs);
    QVERIFY(rate.has_value());
    const auto &threshold = std::get<rules::Tiers>(rate->steps.front()).tiers.front().threshold;
    QVERIFY(threshold.beyond.has_value());
    const std::optional<numbers::Number> at = numbers::toNumber(amount, numbers::Precision::All);
    QVERIFY(at.has_value());
    const std::vector<const numbers::Number *> none;
    std::vector<const numbers::Number *> reached;
    QTEST(rules::Corner(none, 0, &reached).reaches(at->value, threshold), "reaches");
    QTEST(!reached.empty(), "noted");
}

// An offer lacking the rate or price its kind needs is not taken, and its
// reading says nothing of it, rather than reading a number that is not there.
void TestDiscountRate::offerWithoutItsRate()
{
    const numbers::Number hundred{numbers::Decimal(100), std::nullopt};
    const numbers::Number two{numbers::Decimal(2), std::nullopt};
    const rules::Items items{&hundred, &two};
    const std::vector<const numbers::Number *> none;
    for (const auto kind : {QuantityOffer::Kind::EveryNth, QuantityOffer::Kind::AtLeast}) {
        QuantityOffer offer;
        offer.kind = kind;
        offer.count = 2;
        rules::Rate rate;
        rate.steps = {offer};
        std::vector<numbers::Decimal> worked;
        QVERIFY(
            !rules::amountDue(numbers::Decimal(200), rate, items, rules::Corner(none, 0), &worked));
        QCOMPARE(worked.size(), 1u);
        QCOMPARE(rules::describe(rate, worked, items).text(), QString());
    }
}

QTEST_APPLESS_MAIN(TestDiscountRate)
#include "tst_rules.moc"
