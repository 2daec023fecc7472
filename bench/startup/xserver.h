#pragma once

#include "child.h"

#include <memory>
#include <string>

// A private Xvfb of its own display number, 1280x1024 at 96 dpi, with no
// window manager; ended with this object.
class XServer
{
public:
    // Its log goes to logFd. Throws when it does not come up.
    explicit XServer(int logFd);

    // ":N"
    const std::string &display() const { return m_display; }

private:
    std::unique_ptr<Child> m_xvfb;
    std::string m_display;
};
