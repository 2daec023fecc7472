// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/numbertext.h"
#include "rules/rate.h"

#include <optional>
#include <utility>
#include <vector>

// The amount due after the steps of the rate box, each exact.
namespace rules {

// Which end of its range each number that kept only its leading digits is
// taken at: bit i of the ends for the i-th of them. Every other number is
// its value. A threshold that is only compared with the amount (满300减40,
// 满1000元8.8折) decides the same at every end of its range unless the
// amount lies within that range; only there is it noted in reached, so that
// the step is taken at its ends too, and a rule of many long thresholds far
// from the amount is worked out at their leading digits.
// Numbers tied to another, the first of them, taken at the same end: stacked
// rates (8.3…折再9.1…折) act through their product alone, which lies between
// the product of their values and that of their other ends.
using Ties = std::vector<std::pair<const numbers::Number *, const numbers::Number *>>;

// What the steps decided at a corner, in order: each comparison they made
// (the amount against a threshold, one tier's amount off against another's)
// and each whole quotient they took (每满: how many whole thresholds). The
// steps only add, subtract and multiply numbers, never a number by itself,
// and decide by comparing what they so make: between two corners that
// decided alike every point decides alike too, and there the amount due
// moves along a straight line with any one number.
struct Decisions
{
    std::vector<bool> compared;
    std::vector<numbers::Decimal> wholes;

    friend bool operator==(const Decisions &, const Decisions &) = default;
};

class Corner
{
public:
    // Where reached is given, a long number read that is not one of the
    // shortened is noted there too; where read is given, each of the
    // shortened that is read is noted there; where decisions is given, the
    // steps' decisions are.
    Corner(const std::vector<const numbers::Number *> &shortened, unsigned ends,
           std::vector<const numbers::Number *> *reached = nullptr, const Ties *ties = nullptr,
           std::vector<const numbers::Number *> *read = nullptr, Decisions *decisions = nullptr)
        : m_shortened(shortened), m_ends(ends), m_reached(reached), m_ties(ties), m_read(read),
          m_decisions(decisions)
    {}

    const numbers::Decimal &operator()(const numbers::Number &number) const;
    // Whether the amount reaches the threshold.
    bool reaches(const numbers::Decimal &amount, const numbers::Number &threshold) const;
    // Whether every number is taken at its value, as the reading says it.
    bool atValues() const { return m_ends == 0; }
    // A comparison or a whole quotient a step decides by, noted and passed on.
    bool decided(bool compared) const
    {
        if (m_decisions)
            m_decisions->compared.push_back(compared);
        return compared;
    }
    numbers::Decimal decided(numbers::Decimal whole) const
    {
        if (m_decisions)
            m_decisions->wholes.push_back(whole);
        return whole;
    }

private:
    const std::vector<const numbers::Number *> &m_shortened;
    unsigned m_ends;
    std::vector<const numbers::Number *> *m_reached;
    const Ties *m_ties;
    std::vector<const numbers::Number *> *m_read;
    Decisions *m_decisions;
};

// The unit price and quantity, where both boxes are given.
struct Items
{
    const numbers::Number *price = nullptr;
    const numbers::Number *quantity = nullptr;
};

// Adds the numbers of the rate that kept only their leading digits, but for
// the thresholds that Corner::reaches takes at their ends where it must and,
// where ties is given, the stacked rates it ties to the first of their run.
void addShortened(const rules::Rate &rate, std::vector<const numbers::Number *> &numbers,
                  Ties *ties = nullptr);

// What is left of an amount after one step of the rate box. Nothing where
// the step cannot be taken.
std::optional<numbers::Decimal> afterStep(const numbers::Decimal &amount, const rules::Step &step,
                                          const Items &items, const Corner &at);

// What is left of the amount spent after each step in turn, each on what
// the one before left. Nothing where a step cannot be taken (每满0减5, or an
// offer over the quantity without one). Where worked is given, it is
// filled with the amount before each step and then what the last left, as
// far as the steps could be taken.
std::optional<numbers::Decimal> amountDue(const numbers::Decimal &spent, const rules::Rate &rate,
                                          const Items &items, const Corner &at,
                                          std::vector<numbers::Decimal> *worked = nullptr);

} // namespace rules
