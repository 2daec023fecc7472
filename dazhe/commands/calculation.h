#pragma once

#include <QString>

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

enum class CalculateOutcome {
    Calculated,
    RateMissing,     // the rate box is empty; nothing was changed
    ArithmeticError, // a step overflowed; the steps before it were written
};

// Fills in the amount spent (from unit price and quantity, when both are
// given), the amount due (at the rate, or less the reduction) and the
// discount amount, each the exact decimal result rounded to the 15
// significant digits a box shows. Each step writes its result as text and
// the next step reads that text back, so the results always agree with what
// the boxes show.
CalculateOutcome calculate(BoxTexts &boxes);
