#include "app/process_stats.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace tl {

double ProcessCpuSeconds() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double PeakResidentMegabytesFromStatus(const std::string& status) {
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        double kilobytes = -1;
        std::string unit;
        if (!(fields >> kilobytes >> unit) || unit != "kB" || kilobytes < 0) return -1;
        return kilobytes / 1024.0;
    }
    return -1;
}

// Linux's getrusage carries the parent's peak across exec (a small run
// started from a big parent reports the parent's size): the process's own
// high-water mark is read from /proc instead.
double PeakResidentMegabytes() {
#ifdef __linux__
    std::ifstream in("/proc/self/status");
    std::string status((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PeakResidentMegabytesFromStatus(status);
#else
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return -1;
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes
#endif
}

// /proc/self/stat's 22nd field is the start in clock ticks since boot, the
// clock CLOCK_BOOTTIME reads; the command name before it may hold spaces.
double SecondsSinceProcessStart() {
#ifdef __linux__
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field;) ++i;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - static_cast<double>(startTicks) / ticksPerSecond;
#else
    return -1;
#endif
}

}  // namespace tl
