/*
 * Turns uneven frame times into whole steps by tracking how far simulated time leads the display;
 * AddFrame moves that lead, and Blend, StepEnd and StepFor read it for the latest frame.
 */
#include "platform/step_clock.h"

#include <algorithm>
#include <cmath>

namespace tl {

namespace {
// Below a nanosecond of simulated time is rounding, not time.
constexpr double kSlack = 1e-9;
}

int StepAccumulator::AddFrame(double seconds) {
    if (!started_) {
        started_ = true;
        seconds = kStepSeconds;  // the first frame has no time before it
    }
    if (!(seconds >= 0)) seconds = 0;  // a clock that went back, or NaN
    if (seconds > kMaxFrameSeconds) {
        seconds = kMaxFrameSeconds;
        ++framesCut_;
    }
    ahead_ -= seconds;
    int steps = 0;
    // At 120 Hz a frame starting with no lead reaches -1/120, takes one step and ends at +1/120;
    // the next uses that up and takes none.
    while (ahead_ < -kSlack) {
        ahead_ += kStepSeconds;
        ++steps;
    }
    ahead_ = std::max(ahead_, 0.0);
    return steps;
}

float StepAccumulator::Blend() const {
    return static_cast<float>(std::clamp(1.0 - ahead_ / kStepSeconds, 0.0, 1.0));
}

// With n = 2 and no lead, step 1 ends 1/60 s before the display's time.
double StepAccumulator::StepEnd(int k, int n) const { return ahead_ - (n - k) * kStepSeconds; }

int StepAccumulator::StepFor(double secondsAgo, int n) const {
    for (int k = 1; k <= n; ++k)
        if (-secondsAgo <= StepEnd(k, n) + kSlack) return k;
    return n + 1;
}

void StepAccumulator::Reset() {
    ahead_ = 0;
    started_ = false;
}

double SnapToRefresh(double seconds, int refreshHz) {
    if (refreshHz <= 0 || !(seconds > 0)) return seconds;
    const double period = 1.0 / refreshHz;
    const double whole = std::round(seconds / period);
    // At 60 Hz, 17.5 ms is 1.05 periods and snaps to one; 20 ms is 1.2 and stays.
    if (whole >= 1 && std::fabs(seconds - whole * period) < 0.1 * period) return whole * period;
    return seconds;
}

}  // namespace tl
