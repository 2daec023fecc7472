// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions, one whole click of the calculation, and the calculation
// over inputs from 10 to 1,000,000 characters, plain numbers in every box,
// a rate box of rules or words before a price (its cost should grow
// linearly). Run: scripts/bench
#include "calculation/calculation.h"
#include "numbers/numbertext.h"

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

void oneClick(benchmark::State &state)
{
    const calculation::BoxTexts start{
        QStringLiteral("19.99"), QStringLiteral("3"), QString(), QString(), QString(),
        QStringLiteral("8.5")};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
}
BENCHMARK(oneClick);

// Every input box holding state.range(0) characters of digits.
void clickOverLongInputs(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString digits = QStringLiteral("0.") + QString(length - 2, u'3');
    const calculation::BoxTexts start{digits, digits, digits, digits, digits, digits};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 6);
}
BENCHMARK(clickOverLongInputs)->RangeMultiplier(10)->Range(10, 1'000'000)->Complexity();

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

// The amount spent holding state.range(0) characters of campaign words
// before its price, as a shop page's text pasted whole: every word looked
// at once.
void clickOverLongPriceWords(benchmark::State &state)
{
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString price = QStringLiteral(" ¥59.9");
    const QString words =
        QStringLiteral("限时秒杀百亿补贴").repeated(length / 8 + 1).first(length - price.size());
    const calculation::BoxTexts start{QString(), QString(), words + price,
                                      QString(), QString(), QStringLiteral("9")};
    for (auto _ : state) {
        calculation::BoxTexts texts = start;
        benchmark::DoNotOptimize(calculation::calculate(texts));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(clickOverLongPriceWords)->RangeMultiplier(10)->Range(10, 1'000'000)->Complexity();

} // namespace

BENCHMARK_MAIN();
