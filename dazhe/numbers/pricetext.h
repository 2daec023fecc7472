// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/numbertext.h"

#include <QString>
#include <QStringView>

#include <optional>

// How the price boxes (单价, 消费金额, 应收金额) and the quantity box read what
// shoppers copy from shop pages, order pages and deal posts. A text is read
// only where every part of it that could change the money is understood;
// where one is not, the reading names that part instead of a number, so that
// a wrong amount is never shown as if it were right.
namespace numbers {

// A box's text as a number, or the part of it that could not be read.
struct BoxReading
{
    // The number read: 0 for a text that holds none, nothing beyond the
    // range of a double.
    std::optional<Number> number = Number{};
    // Whether the text holds a number at all.
    bool found = false;
    // Where the text holds shop notation that is not understood, that part
    // as a message quotes it; empty where the text was read.
    QString unread;

    bool refused() const { return !unread.isEmpty(); }
};

// Which kind of price a box holds: a unit price, or an amount, which may be
// written as a price times a count (¥59×2).
enum class PriceBox { UnitPrice, Amount };

// A price as shop pages print it. A plain number reads as readNumber reads
// it, and so does a number followed by Latin text (12abc is 12); Latin words
// before digits read as 0 (abc12). Beyond that it reads past words before
// the price (badges and campaign words such as 百亿补贴 or 限时秒杀, a product
// title before a price label or a currency: 华为Mate 60 到手价¥4,999),
// currency codes and words before or after it (HKD 980, 980港元), Chinese
// numerals (一千二百, 千), the spoken 3块5 and 2毛, and in an amount a count
// after the price or before it (¥59×2, 2×59). Of two prices, a higher
// struck-through one copied right after the price (¥59¥99) is ignored, the
// one labelled final (到手价, 券后价) is taken over one labelled original
// (原价, 划线价), and a number in a title before a marked price (小米14 ¥3999)
// is the title's. Refused, with the part quoted: a range (¥39.9-59.9), two
// prices it cannot choose between, a rule or rate (满300减40, 8折, 第二件),
// and a count in a unit price.
BoxReading readPrice(QStringView text, PriceBox box, Precision precision = Precision::Leading);

// A quantity: a number as readPrice reads it, after a multiplication sign
// (×3, x3, *3) or words (共3件), and before a unit (3件, 3个, 3瓶, 2.5斤).
BoxReading readQuantity(QStringView text, Precision precision = Precision::Leading);

// A number in Chinese numerals at the start of a text: 一千二百, 三百, 千
// (a thousand, as 滿千折百 writes it), 一万二 (12 000, the spoken form that
// leaves out the last unit), 一百零五, in either script. Units fall from
// left to right, so a numeral is at most a few characters long.
struct ChineseNumeral
{
    long long value = 0;
    qsizetype length = 0; // 0 where the text begins with none
    bool counted = false; // a unit of counting (十, 百, 千, 万) among them
};
ChineseNumeral readChineseNumeral(QStringView text);

// A few words of a part that could not be read, as a message quotes it.
QString quoted(QStringView text);

} // namespace numbers
