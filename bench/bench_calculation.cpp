// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions, one whole click of the calculation, and the calculation
// over inputs from 10 to 1,000,000 characters, plain numbers in every box
// or a rate box of rules (its cost should grow linearly). The cases marked
// OldBinary run the same click through the binary doubles of 51dfa27, the
// speed the exact decimals are held to. Run: scripts/bench calculation
#include "calculation/calculation.h"
#include "numbers/numbertext.h"
#include "oldbinary.h"

#include <benchmark/benchmark.h>

namespace {

void toNumberShort(benchmark::State &state)
{
    const QString text = QStringLiteral("1234.5678");
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toNumber(text));
}
BENCHMARK(toNumberShort);

void toNumberFullWidth(benchmark::State &state)
{
    const QString text = QStringLiteral("１２３４．５６７８折");
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toNumber(text));
}
BENCHMARK(toNumberFullWidth);

void toTextPlain(benchmark::State &state)
{
    const numbers::Decimal value(12345678, -4);
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toText(value));
}
BENCHMARK(toTextPlain);

void toTextExponent(benchmark::State &state)
{
    const numbers::Decimal value(1234567890123456, -215);
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::toText(value));
}
BENCHMARK(toTextExponent);

calculation::CalculateReport exact(calculation::BoxTexts &texts)
{
    return calculation::calculate(texts);
}

template<auto calculate>
void oneClickWith(benchmark::State &state)
{
    const calculation::BoxTexts start{
        QStringLiteral("19.99"), QStringLiteral("3"), QString(), QString(), QString(),
        QStringLiteral("8.5")};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculate(texts));
    }
}
BENCHMARK(oneClickWith<exact>)->Name("oneClick");
BENCHMARK(oneClickWith<oldbinary::calculate>)->Name("oneClickOldBinary");

// Every input box holding state.range(0) characters of digits.
template<auto calculate>
void clickOverLongInputsWith(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString digits = QStringLiteral("0.") + QString(length - 2, u'3');
    const calculation::BoxTexts start{digits, digits, digits, digits, digits, digits};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 6);
}
BENCHMARK(clickOverLongInputsWith<exact>)
    ->Name("clickOverLongInputs")
    ->RangeMultiplier(10)
    ->Range(10, 1'000'000)
    ->Complexity();
BENCHMARK(clickOverLongInputsWith<oldbinary::calculate>)
    ->Name("clickOverLongInputsOldBinary")
    ->RangeMultiplier(10)
    ->Range(10, 1'000'000)
    ->Complexity();

// The rate box holding state.range(0) characters of tiers (满1-0.5，满2-1，
// ...), over a plain amount spent: every tier read and tried.
void clickOverLongRateRules(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    QString rules;
    for (int i = 1;; ++i) {
        const QString tier = QStringLiteral("满%1-%2，").arg(i).arg(i * 0.5);
        if (rules.size() + tier.size() > length)
            break;
        rules += tier;
    }
    rules += QString(length - rules.size(), u' ');
    const calculation::BoxTexts start{QString(), QString(), QStringLiteral("12345.67"),
                                      QString(), QString(), rules};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(clickOverLongRateRules)->RangeMultiplier(10)->Range(10, 1'000'000)->Complexity();

// One click over boxes whose one long text has state.range(0) characters:
// the inputs whose cost grew faster than their length.
void clickOnLong(benchmark::State &state, const calculation::BoxTexts &start)
{
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Each is timed once at a size: the longest take seconds where they grow
// too fast.
void longInputs(benchmark::internal::Benchmark *benchmark)
{
    benchmark->RangeMultiplier(4)->Range(10'000, 1'000'000)->Iterations(1)->Complexity();
}

// 9.9折再9.9折再…: a step of a rule for every five characters, each on what
// the one before left.
void stackedSteps(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString step = QStringLiteral("9.9折再");
    QString rate = step.repeated(length / step.size());
    rate.chop(1);
    clickOnLong(state,
                {QString(), QString(), QStringLiteral("12345.67"), QString(), QString(), rate});
}
BENCHMARK(stackedSteps)->Apply(longInputs);

// An amount spent whose digits after the first 320 decide the rounding of
// the amount due at 8折: 1.25000000000000624999… is read whole.
void amountOnRoundingBoundary(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    QString amount = QStringLiteral("1.25000000000000624");
    amount += QString(length - amount.size(), u'9');
    clickOnLong(state, {QString(), QString(), amount, QString(), QString(), QStringLiteral("8")});
}
BENCHMARK(amountOnRoundingBoundary)->Apply(longInputs);

// Seven tiers (满100.333…减1，满200.333…减2，…) whose thresholds share the
// rate box's state.range(0) characters: more long numbers than a click
// takes at their leading digits, so every threshold is read whole.
void tiersOfLongThresholds(benchmark::State &state)
{
    constexpr int tiers = 7;
    const auto length = static_cast<qsizetype>(state.range(0));
    QString rules;
    for (int i = 1; i <= tiers; ++i) {
        const QString head = QStringLiteral("满%1.").arg(i * 100);
        const QString off = QStringLiteral("减%1，").arg(i);
        rules += head + QString(length / tiers - head.size() - off.size(), u'3') + off;
    }
    clickOnLong(state,
                {QString(), QString(), QStringLiteral("12345.67"), QString(), QString(), rules});
}
BENCHMARK(tiersOfLongThresholds)->Apply(longInputs);

} // namespace

BENCHMARK_MAIN();
