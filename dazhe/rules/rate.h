// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/numbertext.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

namespace rules {

template<typename Visit>
void visitGiven(const std::optional<numbers::Number> &number, Visit &visit)
{
    if (number)
        visit(*number);
}

// A rate in tenths: 7 means pay 70 %. With a threshold (满1000元8.8折) it
// applies only to an amount of at least the threshold.
struct Tenths
{
    numbers::Number value;
    std::optional<numbers::Number> threshold;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        visit(value);
        visitGiven(threshold, visit);
    }
};

// 满A减B: B off when the amount is at least A. 每满A减B: B off for each
// whole A in the amount, at most the cap in all (每满300减40最多减80).
struct Reduction
{
    numbers::Number threshold; // A
    numbers::Number amountOff; // B
    bool forEachWhole = false;
    std::optional<numbers::Number> cap;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        visit(threshold);
        visit(amountOff);
        visitGiven(cap, visit);
    }
};

// Several 满 rules written as one (满99-10，满199-30): the tier that takes
// the most off the amount, of those it reaches.
struct Tiers
{
    std::vector<Reduction> tiers;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        for (const Reduction &tier : tiers)
            tier.forEachNumber(visit);
    }
};

// A flat amount off whatever the amount: 立减50, 券20元.
struct AmountOff
{
    numbers::Number value;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        visit(value);
    }
};

// An offer over the quantity, which needs the unit price and the quantity.
struct QuantityOffer
{
    enum class Kind {
        EveryNth, // 第二件半价: every count-th item at the rate or the price
        Free,     // 买二送一: in each count + free items, free of them cost nothing
        AtLeast,  // 2件9折, 满3件7折: the whole amount at the rate from count items on
    };
    Kind kind = Kind::EveryNth;
    int count = 1;
    int free = 0;
    std::optional<numbers::Number> tenths; // the rate of an item or of the whole
    std::optional<numbers::Number> price;  // 第二件0元: what such an item costs

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        visitGiven(tenths, visit);
        visitGiven(price, visit);
    }
};

using Step = std::variant<Tenths, Tiers, AmountOff, QuantityOffer>;

// Calls visit on every number a step holds. Each kind of step lists its
// numbers beside its fields, so whatever walks a step's numbers (the range
// checks of long numbers among them) sees a new field as soon as it is
// listed there.
template<typename Visit>
void forEachNumber(const Step &step, Visit &&visit)
{
    std::visit([&visit](const auto &kind) { kind.forEachNumber(visit); }, step);
}

// What the rate box holds: steps applied in the order written, each on what
// the one before left (8折再9折, 8折+满200减20).
struct Rate
{
    std::vector<Step> steps;
    // Where a rule goes on with more that looks like a rule or a number and
    // cannot be read, that part, shortened to a few words; empty otherwise.
    QString unread;
    // Where that part stands in the text read, spaces around it left out.
    qsizetype unreadFrom = 0;
    qsizetype unreadLength = 0;

    bool needsQuantity() const;
};

// What a text in the rate box stands for. Besides numbers (7, 8.5, 7折) it
// reads what shops write: 打 before a rate, a whole number from 11 to 99
// before 折 as hundredths (85折 is 8.5), one or two Chinese digits as
// tenths and hundredths (八折 is 8, 八五折 8.5, 两折 2), 半价 as 5; the
// reductions 满A减B, 满A-B, a bare A-B with A > B > 0 and 每满A减B, with
// caps (最多减C, 封顶C) and 上不封顶, several 满 rules as tiers; a rate from a
// threshold on (满1000元8.8折); flat amounts off (立减50, 直降100, 券20元);
// the offers over the quantity (第二件半价, 买一送一, 2件9折); and steps
// joined by 再, +, 后再 or 叠加. Traditional characters read as the
// Simplified ones. Numbers read as every box reads them and may be followed
// by 元. Words after a whole rule with nothing of a rule in them are
// ignored. Nothing comes back for a number beyond the range of a double.
// Numbers keep the digits the precision asks for.
std::optional<Rate> toRate(QStringView text,
                           numbers::Precision precision = numbers::Precision::Leading);

} // namespace rules
