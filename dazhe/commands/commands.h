// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculation/calculation.h"

class Services;

// What the window's four events ask of the services: messages, the web page
// and the mail link. None of them touches a widget.
namespace commands {

// After the "计算" button's calculation, and after its results are shown:
// the results told to a screen reader, the reminder for a missing rate, or
// what stopped the calculation: a number out of range, a part of the rate
// box it could not read, or an offer over the quantity without one.
void reportCalculation(const calculation::CalculateReport &report,
                       const calculation::BoxTexts &results, Services &services);
// The "说明" menu command: the web page, then the instructions.
void showInstructions(Services &services);
// The "关于" menu command: a new e-mail, then the maker's addresses.
void showAbout(Services &services);
// Either clickable label, whatever its index.
void openWebPage(Services &services);

} // namespace commands
