#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program this tool started, ended by its own pid when it goes out of
// scope if it has not exited by then.
class Child
{
public:
    // Starts argv[0] (searched in PATH) with the environment, its output to
    // outputFd, and extraFd (if not -1) left open in it.
    Child(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
          int outputFd, int extraFd = -1);
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    pid_t pid() const { return m_pid; }

    // Whether it has exited; reaps it once it has.
    bool exited();
    // Its exit status, or nothing while it runs or when a signal ended it.
    std::optional<int> exitStatus() const { return m_status; }

    // Waits up to the timeout for it to exit; true when it has.
    bool waitFor(std::chrono::milliseconds timeout);
    // SIGTERM, then SIGKILL if it is still there after a grace time.
    void end();

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    std::optional<int> m_status;
};
