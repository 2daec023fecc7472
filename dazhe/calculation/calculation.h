// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/reading.h"

#include <QString>

namespace calculation {

// The texts of the window's six boxes, the whole of what a calculation reads
// and writes, in the order of the boxes Text1 to Text6. The rate is in
// tenths (7 means pay 70 %), or a reduction such as 满300减40.
struct BoxTexts
{
    QString unitPrice;
    QString quantity;
    QString amountSpent;
    QString amountDue;
    QString discount;
    QString rate;
};

// The six boxes, Text1 to Text6.
enum class Box { UnitPrice, Quantity, AmountSpent, AmountDue, Discount, Rate };

enum class CalculateOutcome {
    Calculated,
    RateMissing,     // the rate box is empty and no rate follows from the others; nothing changed
    ArithmeticError, // a step overflowed; the steps before it were written
    Unreadable,      // part of a box's text could not be read; nothing changed
    QuantityMissing, // an offer over the quantity without unit price or quantity; nothing changed
};

struct CalculateReport
{
    CalculateOutcome outcome = CalculateOutcome::Calculated;
    // The part of a box that could not be read, or the rate box's text
    // where it holds an offer over the quantity that cannot be worked out;
    // empty otherwise.
    QString detail;
    // After a calculation, how the rate box was read, in a few words, and
    // how much more reaches a threshold not reached yet.
    rules::Reading reading;
    // Whether the rate was worked out from what was paid, into the rate box.
    bool rateWritten = false;
    // The box that could not be read, and where in it the part that could
    // not be read stands, spaces around it left out (nothing where the part
    // is not known).
    Box box = Box::Rate;
    qsizetype unreadFrom = 0;
    qsizetype unreadLength = 0;
};

// Fills in the amount spent (from unit price and quantity, when both are
// given), the amount due (at the rate, or after the rules of the rate box,
// step by step) and the discount amount, each the exact decimal result
// rounded to the 15 significant digits a box shows. Each step writes its
// result as text and the next step reads that text back, so the results
// always agree with what the boxes show. With the rate box empty and both
// the amount spent and the amount due given, it writes the rate they make
// and the discount amount instead. Where a box it reads holds shop notation
// it does not understand (a rule it cannot read, a price range), it changes
// no box and names the box and the part.
CalculateReport calculate(BoxTexts &boxes);

// The same with every digit of every number read at once, which calculate()
// agrees with however it reads them: slower on hundreds of digits.
CalculateReport calculateWhole(BoxTexts &boxes);

} // namespace calculation
