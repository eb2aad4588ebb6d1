// What the process has cost so far, as the operating system counts it:
// CPU time of all its threads, its peak resident memory and how long ago
// it was started. Figures it cannot read are negative.
#pragma once

namespace tl {

double ProcessCpuSeconds();
double PeakResidentMegabytes();
// Seconds since the process was started (exec), to about 10 ms.
double SecondsSinceProcessStart();

}  // namespace tl
