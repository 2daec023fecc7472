/*
 * Takes one program through a whole launch: start, map, first paint, settling, idling, close. The
 * phases share one watch and must run in this order, as each wait starts from a time or state the
 * one before it found. Failures to show a window or stay running throw; a figure that cannot be
 * taken is left empty.
 */
#include "launch.h"

#include "child.h"
#include "procinfo.h"

#include <stdexcept>

namespace {

Clock::duration seconds(double s)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// An empty reading stays empty; 2048 KiB gives 2.0.
std::optional<double> mib(std::optional<long> kib)
{
    return kib ? std::optional(double(*kib) / 1024) : std::nullopt;
}

} // namespace

Launch measureLaunch(WindowWatch &watch, const std::string &program, const LaunchSettings &settings)
{
    Launch launch;
    // Taken before the spawn, so the cost of starting the process counts in every time from start.
    const Clock::time_point start = Clock::now();
    Child child({program}, settings.environment, settings.outputFd);
    watch.expect(child.pid(), settings.title);

    watch.pump(start + seconds(settings.windowTimeoutS),
               [&] { return watch.target().has_value() || child.exited(); });
    if (!watch.target())
        throw std::runtime_error(program + (child.exited() ? " exited before showing"
                                                           : " did not show")
                                 + " a window titled " + settings.title);
    const Clock::time_point mapped = watch.target()->mapped;
    watch.pump(mapped + seconds(settings.paintTimeoutS),
               [&] { return watch.target()->painted.has_value() || child.exited(); });
    // Read before the settling wait, or CPU used after the paint would be counted too.
    const auto cpuAtPaint = procinfo::cpuNs(child.pid());

    const WindowWatch::Window shown = *watch.target();
    if (!shown.watchedInTime) {
        launch.untimed = "mapped before its damage watch was in place";
    } else if (!shown.painted) {
        launch.untimed = "no paint within the time allowed";
        launch.mapMs = msBetween(start, mapped);
    } else {
        launch.mapMs = msBetween(start, mapped);
        launch.paintMs = msBetween(start, *shown.painted);
        if (cpuAtPaint)
            launch.paintCpuMs = double(*cpuAtPaint) / 1e6;
    }

    // Settling counts from the paint, or from the map if no paint came.
    watch.pump(shown.painted.value_or(mapped) + seconds(settings.settleS));
    if (child.exited())
        throw std::runtime_error(program + " exited while idle");
    launch.peakMib = mib(procinfo::memoryKib(child.pid(), "VmHWM"));
    launch.rssMib = mib(procinfo::memoryKib(child.pid(), "VmRSS"));
    launch.anonMib = mib(procinfo::memoryKib(child.pid(), "RssAnon"));
    const auto cpuBefore = procinfo::cpuNs(child.pid());
    watch.pump(Clock::now() + seconds(settings.idleS));
    const auto cpuAfter = procinfo::cpuNs(child.pid());
    // Nanoseconds to milliseconds: a difference of 25,000,000 gives 25.
    if (cpuBefore && cpuAfter)
        launch.idleCpuMs = double(*cpuAfter - *cpuBefore) / 1e6;

    if (watch.targetTakesDelete()) {
        const Clock::time_point closing = Clock::now();
        watch.closeTarget();
        watch.pump(closing + seconds(settings.closeTimeoutS), [&] { return child.exited(); });
        if (child.exited()) {
            launch.closeMs = msBetween(closing, Clock::now());
            // After death by a signal exitStatus() is empty, which never equals 0, so that close
            // is not clean.
            launch.cleanExit = child.exitStatus() == 0;
        }
    }
    // Returns at once if the close worked; otherwise the program is stopped by signal and closeMs
    // stays empty.
    child.end();
    watch.pump(Clock::now() + seconds(settings.gapS));
    return launch;
}
