// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/amount.h"
#include "rules/rate.h"

#include <QString>
#include <QStringList>

#include <vector>

// How the rate box was read, in a few Chinese words, for its tool tip and
// its accessible description: 8.5折再9.5折，合8.075折. Where a threshold of
// a rule, a further tier or a count of items is not reached, it also says
// how much more reaches it (满300减40 on 250: 还差50元可减40元).
namespace rules {

struct Reading
{
    QString steps;     // each step as read: 8.5折再9.5折，合8.075折
    QStringList hints; // what more reaches a threshold not reached yet: 还差50元可减40元

    // The whole reading as the rate box shows it: the steps, then the hints.
    QString text() const;
    bool isEmpty() const { return steps.isEmpty() && hints.isEmpty(); }
};

// The words of the rate over the amounts its steps worked out (amountDue's
// worked: the amount before each step, then what the last left, as far as
// they could be taken), so that no step is worked out again.
Reading describe(const rules::Rate &rate, const std::vector<numbers::Decimal> &worked,
                 const rules::Items &items);

} // namespace rules
