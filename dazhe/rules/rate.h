// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/numbertext.h"
#include "numbers/seldom.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

namespace rules {

template<typename Given, typename Visit>
void visitGiven(const Given &number, Visit &visit)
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
    // Written as a percentage off (减20%, 20% off), and said so.
    bool percentOff = false;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        visit(value);
        visitGiven(threshold, visit);
    }
};

// 满A减B: B off when the amount is at least A. 每满A减B: B off for each
// whole A in the amount, at most the cap in all (每满300减40最多减80) and
// at most so many times (最多减3次).
struct Reduction
{
    numbers::Number threshold; // A
    numbers::Number amountOff; // B
    bool forEachWhole = false;
    numbers::Seldom<numbers::Number> cap;
    std::optional<int> times;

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

// A flat amount off whatever the amount: 立减50, 券20元. Or so much off
// each item (每件减10元), which needs the quantity; or a cut of the listed
// price (直降100), off each item where the quantity is given.
struct AmountOff
{
    enum class Per {
        Whole,      // once
        Item,       // for each item
        ListedItem, // for each item where the quantity is given, else once
    };
    numbers::Number value;
    Per per = Per::Whole;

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
        EveryNth,   // 第二件半价: every count-th item at the rate or the price
        Free,       // 买二送一: in each count + free items, free of them cost nothing
        AtLeast,    // 2件9折, 满3件7折: the whole amount at the rate from count items on
        Bundle,     // 2件99元: each whole count of items costs the price
        AtLeastOff, // 满2件减20: the amount off from count items on
    };
    Kind kind = Kind::EveryNth;
    int count = 1;
    int free = 0;
    std::optional<numbers::Number> tenths; // the rate of an item or of the whole
    // 第二件0元: what such an item costs; 2件99元: what the count costs;
    // 满2件减20: what comes off
    std::optional<numbers::Number> price;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        visitGiven(tenths, visit);
        visitGiven(price, visit);
    }
};

struct Choice;
using Step = std::variant<Tenths, Tiers, AmountOff, QuantityOffer, Choice>;

template<typename Visit>
void forEachNumber(const Step &step, Visit &&visit);

// Several 满 rules of other shapes written side by side (满500打9折，
// 满1000打8折; 满2件9折，满3件8折): the one that leaves the least, of
// those reached, as tiers are taken.
struct Choice
{
    std::vector<Step> options;

    template<typename Visit>
    void forEachNumber(Visit &&visit) const
    {
        for (const Step &option : options)
            rules::forEachNumber(option, visit);
    }
};

// Calls visit on every number a step holds. Each kind of step lists its
// numbers beside its fields, so whatever walks a step's numbers (the range
// checks of long numbers among them) sees a new field as soon as it is
// listed there.
template<typename Visit>
void forEachNumber(const Step &step, Visit &&visit)
{
    std::visit([&visit](const auto &kind) { kind.forEachNumber(visit); }, step);
}

// Calls visit on the step, or on each option where it is a choice.
template<typename Visit>
void forEachStep(const Step &step, Visit &&visit)
{
    if (const auto *choice = std::get_if<Choice>(&step)) {
        for (const Step &option : choice->options)
            forEachStep(option, visit);
    } else {
        visit(step);
    }
}

// The most steps a rate box holds. A shopper stacks a member rate, coupons,
// a shop's and a platform's reductions, a red envelope and a payment
// discount: fewer than ten. A longer chain is refused from the step past
// this on, so that every rate is worked out exactly in a bounded time.
inline constexpr std::size_t mostSteps = 20;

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
    // Notes beside the rules that do not change the money, as written:
    // （每人限1次）, 限购2件.
    QStringList notes;

    bool needsQuantity() const;
};

// What a text in the rate box stands for. Besides numbers (7, 8.5, 7折) it
// reads what shops write: 打 before a rate, a whole number from 11 to 99
// before 折 as hundredths (85折 is 8.5), one or two Chinese digits as
// tenths and hundredths (八折 is 8, 八五折 8.5, 两折 2), 半价 as 5;
// percentages off (减20%, 20% off, -20%); the reductions 满A减B, 满A-B,
// 满A立减B, 满A折B, a bare A-B with A > B > 0 and 每满A减B, with caps
// (最多减C, 封顶C, （最高减C）, 最多减3次) and 上不封顶, several 满 rules as
// tiers; a rate from a threshold on (满1000元8.8折, 满800享9折); flat
// amounts off (立减50, 折價50, 券20元, 3元红包, HK$30 off, 优惠-20), a coupon's
// threshold (20元券满300可用), so much off each item (每件减10元) or off the
// listed price (直降100); the offers over the quantity (第二件半价, 买一送一,
// 2件9折, 2件99元, 满2件减20, 满3件免1件, 2nd item half price); member and
// scope words before a rule (会员价, 全场) read past; steps joined by 再, +,
// 后再 or 叠加, or side by side after a separator; notes in brackets and
// 限购 kept apart. Traditional characters read as the Simplified ones.
// Numbers read as every box reads them and may be followed by 元. Words
// after a whole rule with nothing of a rule in them are ignored. What it
// cannot read whole, a rate beyond 10折 from shop notation (120折), a bare
// percentage (20%) or a plain number before Chinese words (95着), is
// quoted in unread. Nothing comes back for a number beyond the range of a
// double. Numbers keep the digits the precision asks for.
std::optional<Rate> toRate(QStringView text,
                           numbers::Precision precision = numbers::Precision::Leading);
// The same, with the text already folded (numbers::simplified), so that a
// text read again at another precision is folded once. The numbers view
// their dropped digits in the folded text, which must outlive them.
std::optional<Rate> toRate(QStringView text, QStringView folded, numbers::Precision precision);

} // namespace rules
