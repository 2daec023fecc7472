#include "report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

using Figure = std::optional<double> Launch::*;

struct Row
{
    std::string label;
    Figure figure;
    int digits;
    bool ratio; // idle CPU is about 0 on both sides: no ratio for it
};

std::vector<Row> rows(double idleS)
{
    char idle[64];
    std::snprintf(idle, sizeof idle, "idle CPU over %g s (ms)", idleS);
    return {
        {"window shown: start to MapNotify (ms)", &Launch::mapMs, 1, true},
        {"first paint: start to first Damage (ms)", &Launch::paintMs, 1, true},
        {"CPU used up to the first paint (ms)", &Launch::paintCpuMs, 1, true},
        {"peak memory: VmHWM (MiB)", &Launch::peakMib, 2, true},
        {"memory when idle: VmRSS (MiB)", &Launch::rssMib, 2, true},
        {"own memory when idle: RssAnon (MiB)", &Launch::anonMib, 2, true},
        {idle, &Launch::idleCpuMs, 2, false},
        {"close: WM_DELETE_WINDOW to exit (ms)", &Launch::closeMs, 1, true},
    };
}

std::string fixed(double value, int digits, bool sign = false)
{
    char text[64];
    std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", digits, value);
    return text;
}

std::optional<double> median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::vector<double> side(const Rounds &rounds, Figure figure, bool program)
{
    std::vector<double> values;
    for (const auto &[a, b] : rounds) {
        const auto &value = (program ? a : b).*figure;
        if (value)
            values.push_back(*value);
    }
    return values;
}

std::vector<double> differences(const Rounds &rounds, Figure figure)
{
    std::vector<double> values;
    for (const auto &[a, b] : rounds) {
        if (a.*figure && b.*figure)
            values.push_back(*(a.*figure) - *(b.*figure));
    }
    return values;
}

std::vector<double> ratios(const Rounds &rounds, Figure figure)
{
    std::vector<double> values;
    for (const auto &[a, b] : rounds) {
        if (a.*figure && b.*figure && *(b.*figure) > 0)
            values.push_back(*(a.*figure) / *(b.*figure));
    }
    return values;
}

std::string spread(const std::vector<double> &values, int digits)
{
    if (values.empty())
        return "n/a";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return fixed(*median(values), digits) + " [" + fixed(*low, digits) + "-"
           + fixed(*high, digits) + "]";
}

std::string times(std::optional<double> ratio)
{
    return ratio ? fixed(*ratio, 3) + "x" : "n/a";
}

std::string outOf(std::size_t count, std::size_t total)
{
    return std::to_string(count) + "/" + std::to_string(total);
}

void printAligned(std::ostream &out, const std::vector<std::vector<std::string>> &table)
{
    std::vector<std::size_t> widths(table.front().size());
    for (const auto &line : table)
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string text;
        for (std::size_t i = 0; i < table[r].size(); ++i) {
            const std::string pad(widths[i] - table[r][i].size(), ' ');
            text += i == 0 ? table[r][i] + pad : "  " + pad + table[r][i];
        }
        out << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
        if (r == 0)
            out << std::string(text.size(), '-') << '\n';
    }
}

} // namespace

void printTable(std::ostream &out, const Rounds &rounds, double idleS)
{
    std::vector<std::vector<std::string>> table{
        {"figure", "dazhe: median [min-max]", "bare: median [min-max]", "dazhe/bare",
         "dazhe-bare", "min/min"}};
    for (const Row &row : rows(idleS)) {
        const auto a = side(rounds, row.figure, true);
        const auto b = side(rounds, row.figure, false);
        const auto diff = median(differences(rounds, row.figure));
        std::string ratio, fastest;
        if (row.ratio) {
            ratio = times(median(ratios(rounds, row.figure)));
            if (!a.empty() && !b.empty() && *std::min_element(b.begin(), b.end()) > 0)
                fastest = times(*std::min_element(a.begin(), a.end())
                                / *std::min_element(b.begin(), b.end()));
        }
        table.push_back({row.label, spread(a, row.digits), spread(b, row.digits), ratio,
                         diff ? fixed(*diff, row.digits, true) : "n/a", fastest});
    }
    std::size_t timedA = 0, timedB = 0, cleanA = 0, cleanB = 0;
    for (const auto &[a, b] : rounds) {
        timedA += a.paintMs.has_value();
        timedB += b.paintMs.has_value();
        cleanA += a.cleanExit;
        cleanB += b.cleanExit;
    }
    const std::size_t n = rounds.size();
    table.push_back({"first paint timed", outOf(timedA, n), outOf(timedB, n), "", "", ""});
    table.push_back({"clean exit (status 0)", outOf(cleanA, n), outOf(cleanB, n), "", "", ""});
    printAligned(out, table);
    out << "dazhe/bare and dazhe-bare are medians over the rounds of each round's ratio and\n"
           "difference; min/min is the fastest launch of dazhe against the fastest of bare.\n";
}

Ratios summarise(const Rounds &rounds)
{
    return {median(ratios(rounds, &Launch::mapMs)), median(ratios(rounds, &Launch::paintMs)),
            median(ratios(rounds, &Launch::peakMib)),
            median(side(rounds, &Launch::idleCpuMs, true))};
}

void writeSamples(std::ostream &out, const Rounds &rounds)
{
    out << "round,program,map_ms,paint_ms,paint_cpu_ms,vmhwm_mib,vmrss_mib,rssanon_mib,idle_cpu_ms,close_ms,"
           "clean_exit\n";
    const auto cell = [](const std::optional<double> &v) {
        return v ? fixed(*v, 3) : std::string();
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        for (const auto &[name, launch] :
             {std::pair{"dazhe", &rounds[i].first}, std::pair{"bare", &rounds[i].second}}) {
            out << i + 1 << ',' << name;
            for (const auto &figure :
                 {launch->mapMs, launch->paintMs, launch->paintCpuMs, launch->peakMib,
                  launch->rssMib, launch->anonMib, launch->idleCpuMs, launch->closeMs})
                out << ',' << cell(figure);
            out << ',' << (launch->cleanExit ? 1 : 0) << '\n';
        }
    }
}
