// Start-up of dazhe against a bare Qt window with the same title, menu bar
// and client size (bare_window.cpp), on a private Xvfb with no window
// manager. The two are launched in turns, one warm-up round first, and for
// each launch it takes the time to the window's map and first paint, peak
// memory, CPU while idle and a real close. Run: scripts/bench startup
#include "launch.h"
#include "report.h"
#include "xserver.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

// POSIX leaves it to the program to declare this; programEnvironment walks it.
extern char **environ;

namespace {

// The environment and outputFd inside launch keep their defaults here; run fills them in on its
// own copy, once the work folder and the X server exist.
struct Options
{
    int rounds = 30;
    int warmup = 1;
    std::string program = DAZHE_PROGRAM;
    std::string bare = DAZHE_BARE_PROGRAM;
    // measureLaunch looks for this title in both programs and no option changes it, so it has to
    // agree with the title the bare window sets.
    std::string title = "岚禾打折计算器";
    // An empty bound is not checked.
    std::optional<double> maxPaintRatio;
    std::optional<double> maxPeakRatio;
    std::string samples;
    bool quiet = false;
    LaunchSettings launch;
};

const char usage[] =
    "usage: dazhe_startup [-n ROUNDS] [--warmup N] [--program FILE] [--bare FILE]\n"
    "                     [--max-paint-ratio R] [--max-peak-ratio R] [--samples FILE.csv]\n"
    "                     [--settle S] [--idle S] [--quiet]\n"
    "Launches dazhe and the bare window in turns on a private Xvfb (30 rounds by default)\n"
    "and prints each figure's medians and the ratios dazhe/bare. Exit status 1 when a\n"
    "--max-* bound on a median ratio is exceeded, 2 when the measurement failed.\n";

// A later option overrides an earlier one. Bad input throws, std::stoi and std::stod included when
// the text does not begin with a number, and main answers with the usage text and status 2.
Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option:
        // in "-n 10 --quiet" the call at i = 1 returns "10" and the loop goes on at i = 3. It must
        // be called at most once per option.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "-n" || arg == "--rounds")
            options.rounds = std::stoi(value());
        else if (arg == "--warmup")
            options.warmup = std::stoi(value());
        else if (arg == "--program")
            options.program = value();
        else if (arg == "--bare")
            options.bare = value();
        else if (arg == "--max-paint-ratio")
            options.maxPaintRatio = std::stod(value());
        else if (arg == "--max-peak-ratio")
            options.maxPeakRatio = std::stod(value());
        else if (arg == "--samples")
            options.samples = value();
        else if (arg == "--settle")
            options.launch.settleS = std::stod(value());
        else if (arg == "--idle")
            options.launch.idleS = std::stod(value());
        else if (arg == "--quiet")
            options.quiet = true;
        else if (arg == "-h" || arg == "--help") {
            // Leaves before main has made the work folder, so nothing is left to remove.
            std::cout << usage;
            std::exit(0);
        } else
            throw std::invalid_argument("unknown option " + arg);
    }
    if (options.rounds < 1 || options.warmup < 0)
        throw std::invalid_argument("-n must be at least 1 and --warmup at least 0");
    options.launch.title = options.title;
    return options;
}

// Loads the locale into an object of its own, so the locale this tool runs in does not change.
// LOCPATH counts as it stands at the time of the call.
bool hasLocale(const char *name)
{
    locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (!locale)
        return false;
    freelocale(locale);
    return true;
}

// Both programs run in Chinese, as their users do. Where the system lacks
// the locale it is made in the work folder and found there through LOCPATH.
std::string chineseLocale(const std::filesystem::path &work, std::vector<std::string> &environment)
{
    const char *name = "zh_CN.UTF-8";
    if (hasLocale(name))
        return "system";
    const std::filesystem::path dir = work / "locale";
    std::filesystem::create_directories(dir);
    {
        // The block makes sure localedef is over before its result is tested: the wait allows 120
        // seconds, and the destructor then ends a run that is still going. Its exit status is not
        // used, as hasLocale below decides.
        const int log = open((work / "localedef.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        Child localedef({"localedef", "-i", "zh_CN", "-f", "UTF-8", "-c", (dir / name).string()},
                        {"PATH=/usr/bin:/bin"}, log);
        localedef.waitFor(std::chrono::seconds(120));
        close(log);
    }
    // Set in this process just for the test; the measured programs get the folder through the
    // environment list below.
    setenv("LOCPATH", dir.c_str(), 1);
    const bool made = hasLocale(name);
    unsetenv("LOCPATH");
    if (!made)
        throw std::runtime_error("zh_CN.UTF-8 is missing and localedef could not make it "
                                 "(Debian's package locales)");
    environment.push_back("LOCPATH=" + dir.string());
    return "made with localedef";
}

// The caller's environment less what makes one desktop differ from another
// (Qt settings, desktop detection, the session bus, whose absence also keeps
// Qt's accessibility bridge off).
std::vector<std::string> programEnvironment(const std::filesystem::path &work)
{
    // These go by whole name, while everything starting with QT_ or LC_ goes by prefix. LANGUAGE
    // and any LC_ variable left in would take precedence over the LANG set below.
    static const char *const dropped[] = {
        "LANG", "LANGUAGE", "LOCPATH", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY",
        "XDG_RUNTIME_DIR", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE",
        "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
        "DBUS_SESSION_BUS_ADDRESS"};
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name.starts_with("QT_") || name.starts_with("LC_")
            || std::find(std::begin(dropped), std::end(dropped), name) != std::end(dropped))
            continue;
        environment.push_back(text);
    }
    // Qt expects a runtime folder that only its owner can enter, hence the permissions; a fresh
    // one replaces the desktop's own.
    const std::filesystem::path runtime = work / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    environment.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    // Nothing creates this socket, so connecting fails. Without the variable, D-Bus libraries may
    // look for a session bus in other places.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (work / "no-bus").string());
    environment.push_back("QT_QPA_PLATFORM=xcb");
    environment.push_back("LANG=zh_CN.UTF-8");
    return environment;
}

// Formats a figure, or "n/a" for an empty one: 1.23456 with 3 digits and the unit "x" gives
// "1.235x".
std::string shown(const std::optional<double> &value, int digits = 1, const char *unit = "")
{
    if (!value)
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f%s", digits, *value, unit);
    return text;
}

// The machine's load average over the last minute: the times are only
// comparable between runs at a similar load.
std::string loadAverage()
{
    std::ifstream loadavg("/proc/loadavg");
    std::string oneMinute;
    loadavg >> oneMinute;
    return oneMinute.empty() ? "n/a" : oneMinute;
}

std::string ratioText(const std::optional<double> &ratio)
{
    return shown(ratio, 3, "x");
}

// Goes to stderr, so that stdout holds only the report and can be redirected by itself.
void printProgress(const std::string &tag, const Launch &a, const Launch &b)
{
    std::cerr << tag << ": dazhe map " << shown(a.mapMs) << " paint "
              << shown(a.paintMs) << " ms, " << shown(a.peakMib)
              << " MiB | bare map " << shown(b.mapMs) << " paint " << shown(b.paintMs)
              << " ms, " << shown(b.peakMib) << " MiB\n";
}

// Prepares the environment, the server and the watch, runs the rounds and prints the results.
// Returns 0, or 1 when a bound is exceeded; whatever stops the measurement is thrown to main.
int run(const Options &options, const std::filesystem::path &work)
{
    for (const std::string &program : {options.program, options.bare})
        if (access(program.c_str(), X_OK) != 0)
            throw std::runtime_error("not an executable: " + program);

    LaunchSettings settings = options.launch;
    settings.environment = programEnvironment(work);
    // Must follow programEnvironment, whose result replaces the whole list: a LOCPATH added before
    // it would be lost.
    const std::string locale = chineseLocale(work, settings.environment);
    const int xvfbLog = open((work / "xvfb.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    XServer server(xvfbLog);
    // The display is known only once the server object exists, so this entry comes last.
    settings.environment.push_back("DISPLAY=" + server.display());
    // Both programs write to this one log in every launch. Close-on-exec shuts this descriptor in
    // them, while the copies Child makes as their stdout and stderr stay open.
    settings.outputFd = open((work / "programs.log").c_str(),
                             O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Declared after the server and therefore destroyed before it, also when an exception leaves
    // this function.
    WindowWatch watch(server.display());

    std::cout << "dazhe  " << options.program << "\nbare   " << options.bare << "\nXvfb "
              << server.display() << " 1280x1024x24, 96 dpi, no window manager; LANG=zh_CN.UTF-8 ("
              << locale << "), QT_QPA_PLATFORM=xcb, no session bus; "
              << std::thread::hardware_concurrency() << " CPUs, load average " << loadAverage()
              << "\n"
              << options.warmup << " warm-up round(s), then " << options.rounds
              << " rounds, dazhe first in odd rounds and bare first in even ones\n\n"
              << std::flush;

    Rounds rounds;
    for (int i = 0; i < options.warmup + options.rounds; ++i) {
        // a is dazhe and b the bare window whichever is launched first; the table, the samples and
        // the ratios rely on that order in the pair.
        Launch a, b;
        if (i % 2 == 0) {
            a = measureLaunch(watch, options.program, settings);
            b = measureLaunch(watch, options.bare, settings);
        } else {
            b = measureLaunch(watch, options.bare, settings);
            a = measureLaunch(watch, options.program, settings);
        }
        const bool warm = i < options.warmup;
        if (!options.quiet)
            printProgress(warm ? std::string("warm-up")
                               : "round " + std::to_string(i - options.warmup + 1),
                          a, b);
        // Warm-up launches are measured and printed like the rest but kept out of the figures.
        // With 2 warm-ups, i = 2 is the first pass stored, as round 1.
        if (!warm)
            rounds.emplace_back(std::move(a), std::move(b));
    }

    std::cout << "load average at the end " << loadAverage() << "\n\n";
    printTable(std::cout, rounds, settings.idleS);
    if (watch.errors())
        std::cout << "(" << watch.errors()
                  << " X errors about windows gone before a watch request reached them)\n";
    if (!options.samples.empty()) {
        std::ofstream samples(options.samples);
        writeSamples(samples, rounds);
    }

    const Ratios ratios = summarise(rounds);
    std::cout << "\ndazhe against the bare window: shown " << ratioText(ratios.map)
              << ", first paint " << ratioText(ratios.paint) << ", peak memory "
              << ratioText(ratios.peak) << ", idle CPU " << shown(ratios.idleCpuMs)
              << " ms\n";
    // Each round adds 1 if both of its launches have a paint time and 0 otherwise, since a ratio
    // needs both.
    std::size_t timed = 0;
    for (const auto &round : rounds)
        timed += round.first.paintMs && round.second.paintMs;
    // Doubling avoids a rounded half: of 30 rounds 15 are enough, as 30 < 30 is false, while 14
    // throw. This comes after the table and the samples, so they can still be looked at.
    if (2 * timed < rounds.size())
        throw std::runtime_error("fewer than half of the rounds could be timed "
                                 "(is the machine overloaded?)");
    int status = 0;
    // A ratio equal to its bound passes. Both checks run whatever the first one finds, so one run
    // can report two figures over their bounds.
    const auto check = [&](const char *what, const std::optional<double> &ratio,
                           const std::optional<double> &bound) {
        if (bound && ratio && *ratio > *bound) {
            std::cout << "OVER: " << what << ' ' << ratioText(ratio) << " > " << *bound << "x\n";
            status = 1;
        }
    };
    check("first paint", ratios.paint, options.maxPaintRatio);
    check("peak memory", ratios.peak, options.maxPeakRatio);
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const std::exception &error) {
        std::cerr << "dazhe_startup: " << error.what() << '\n' << usage;
        return 2;
    }
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/dazhe-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::cerr << "dazhe_startup: cannot make a work folder in /tmp\n";
        return 2;
    }
    const std::filesystem::path work = pattern;
    try {
        // The server and the watch are gone when run returns, so the folder is removed after their
        // use. A status of 1 is a finished measurement and removes it too; only an exception keeps
        // the logs.
        const int status = run(options, work);
        std::filesystem::remove_all(work);
        return status;
    } catch (const std::exception &error) {
        std::cerr << "dazhe_startup: " << error.what() << "; logs kept in " << work.string()
                  << '\n';
        return 2;
    }
}
