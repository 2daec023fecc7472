/*
 * Reads memory and CPU figures of a running process from /proc, giving nothing when its files
 * cannot be opened.
 */
#include "procinfo.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace procinfo {

std::optional<long> memoryKib(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // The colon rules out longer names with the same start; from "VmRSS:  2048 kB" std::stol reads
    // 2048 and stops at the unit.
    const std::string wanted = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(wanted))
            return std::stol(line.substr(wanted.size()));
    }
    return std::nullopt;
}

std::optional<long long> cpuNs(pid_t pid)
{
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    long long total = 0;
    bool any = false;
    // With error passed in, a missing folder gives an empty loop instead of an exception.
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu) {
            total += onCpu;
            any = true;
        }
    }
    return any ? std::optional(total) : std::nullopt;
}

} // namespace procinfo
