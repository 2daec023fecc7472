#pragma once

#include "windowwatch.h"

#include <optional>
#include <string>
#include <vector>

// What one start of a program measured; a figure is empty where it could not
// be taken.
struct Launch
{
    std::optional<double> mapMs;   // start to the MapNotify of its window
    std::optional<double> paintMs; // start to the first Damage on it
    std::optional<double> paintCpuMs; // CPU it used by then, all threads
    std::optional<double> peakMib; // VmHWM once settled
    std::optional<double> rssMib;  // VmRSS then
    std::optional<double> anonMib; // RssAnon then: memory of its own, not file pages
    std::optional<double> idleCpuMs;
    std::optional<double> closeMs; // WM_DELETE_WINDOW to exit
    bool cleanExit = false;        // exited with status 0 in time
    std::string untimed;           // why map and paint are empty, if they are
};

struct LaunchSettings
{
    std::string title;
    std::vector<std::string> environment;
    int outputFd = -1;
    double windowTimeoutS = 20;
    double paintTimeoutS = 5;
    double settleS = 1.5; // after the first paint, before reading memory
    double idleS = 2;     // over which idle CPU is taken
    double closeTimeoutS = 3;
    double gapS = 0.3; // after each launch, so the server settles
};

// Starts the program, measures it and closes it. Throws when it shows no
// window with the title or exits before it is closed.
Launch measureLaunch(WindowWatch &watch, const std::string &program, const LaunchSettings &settings);
