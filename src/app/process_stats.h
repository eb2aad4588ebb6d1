// What the process has cost so far, as the operating system counts it:
// CPU time of all its threads, its peak resident memory and how long ago
// it was started. Figures it cannot read are negative.
#pragma once

#include <string>

namespace tl {

double ProcessCpuSeconds();
// The process's own peak resident memory (VmHWM), not its parent's.
double PeakResidentMegabytes();
// The VmHWM line of a /proc/PID/status text in megabytes; -1 without one.
double PeakResidentMegabytesFromStatus(const std::string& status);
// Seconds since the process was started (exec), to about 10 ms.
double SecondsSinceProcessStart();

}  // namespace tl
