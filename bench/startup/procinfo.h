#pragma once

#include <sys/types.h>

#include <optional>

// What /proc tells about a running process.
namespace procinfo {

// A memory figure of /proc/PID/status in KiB, e.g. "VmHWM" (peak resident
// memory), "VmRSS" or "RssAnon".
std::optional<long> memoryKib(pid_t pid, const char *field);

// CPU time the process's live threads have used, in nanoseconds
// (/proc/PID/task/*/schedstat, exact where stat's ticks are 10 ms steps).
std::optional<long long> cpuNs(pid_t pid);

} // namespace procinfo
