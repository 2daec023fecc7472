#pragma once

#include <QString>

// The texts of the window's six boxes, the whole of what a calculation reads
// and writes.
struct BoxTexts
{
    QString text1; // unit price
    QString text2; // quantity
    QString text3; // amount spent
    QString text4; // amount due
    QString text5; // discount amount
    QString text6; // discount rate in tenths: 7 means pay 70 %
};

enum class CalculateOutcome {
    Calculated,
    RateMissing,     // the rate box is empty; nothing was changed
    ArithmeticError, // a step overflowed; the steps before it were written
};

// Fills in the amount spent (from unit price and quantity, when both are
// given), the amount due and the discount amount. Each step writes its result
// as text and the next step reads that text back, so the results always agree
// with what the boxes show.
CalculateOutcome calculate(BoxTexts &boxes);
