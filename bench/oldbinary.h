// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculation/calculation.h"

// The calculation of commit 51dfa27 over binary doubles, kept in the
// benchmarks to time each case old and new in one program.
namespace oldbinary {

enum class CalculateOutcome {
    Calculated,
    RateMissing,
    ArithmeticError,
};

// The boxes as that calculation filled them in: a rate in tenths or one
// 满A减B, every number a double.
CalculateOutcome calculate(calculation::BoxTexts &boxes);

} // namespace oldbinary
