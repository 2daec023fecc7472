#include "xserver.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

XServer::XServer(int logFd)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    // Xvfb picks a free display and writes its number to the descriptor.
    m_xvfb = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                 "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{"PATH=/usr/bin:/bin"}, logFd, pipeFds[1]);
    close(pipeFds[1]);

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{pipeFds[0], POLLIN, 0};
        char buffer[32];
        ssize_t got = 0;
        if (left.count() <= 0 || poll(&fd, 1, int(left.count())) <= 0
            || (got = read(pipeFds[0], buffer, sizeof buffer)) <= 0) {
            close(pipeFds[0]);
            throw std::runtime_error("Xvfb did not start (is the package xvfb installed?)");
        }
        number.append(buffer, std::size_t(got));
    }
    close(pipeFds[0]);
    number.pop_back();
    m_display = ":" + number;
}
