#pragma once

#include "launch.h"

#include <iosfwd>
#include <optional>
#include <utility>
#include <vector>

// The rounds of a run, each a launch of the program and one of the bare
// window right after it.
using Rounds = std::vector<std::pair<Launch, Launch>>;

// The medians of the per-round ratios program/bare that the summary gives.
struct Ratios
{
    std::optional<double> map;
    std::optional<double> paint;
    std::optional<double> peak;
    std::optional<double> idleCpuMs; // the program's median, not a ratio
};

// A table of every figure: the median with its range for each side, the
// median of the per-round ratios and differences, and the fastest launch
// of one against the fastest of the other.
void printTable(std::ostream &out, const Rounds &rounds, double idleS);

Ratios summarise(const Rounds &rounds);

// Every sample, one launch a line.
void writeSamples(std::ostream &out, const Rounds &rounds);
