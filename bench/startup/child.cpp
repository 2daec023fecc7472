/*
 * Starts a program with posix_spawnp and follows it until it has been reaped. The waiting and
 * ending code both go through exited(), the one place that calls waitpid; once m_reaped is set the
 * pid is neither waited for nor signalled again, as the system may have given it to another
 * process.
 */
#include "child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace {

// The result points into the strings' own buffers, so the vector passed in must outlive it and
// stay unchanged.
std::vector<char *> pointers(const std::vector<std::string> &strings)
{
    std::vector<char *> out;
    for (const std::string &s : strings)
        out.push_back(const_cast<char *>(s.c_str()));
    // posix_spawnp finds the end of both lists by this null.
    out.push_back(nullptr);
    return out;
}

} // namespace

Child::Child(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
             int outputFd, int extraFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    // dup2 onto itself clears close-on-exec, so the descriptor stays open.
    if (extraFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, extraFd, extraFd);
    std::vector<char *> args = pointers(argv);
    std::vector<char *> env = pointers(environment);
    const int error = posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0]);
}

Child::~Child()
{
    end();
}

bool Child::exited()
{
    if (m_reaped)
        return true;
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs.
    if (waitpid(m_pid, &status, WNOHANG) != m_pid)
        return false;
    m_reaped = true;
    if (WIFEXITED(status))
        m_status = WEXITSTATUS(status);
    return true;
}

bool Child::waitFor(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The state is tested before the deadline, so a zero timeout still polls once.
    while (!exited()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void Child::end()
{
    if (exited())
        return;
    kill(m_pid, SIGTERM);
    if (!waitFor(std::chrono::seconds(2))) {
        kill(m_pid, SIGKILL);
        waitFor(std::chrono::seconds(5));
    }
}
