// Frame pacing for a real clock: frame times evened out over a few frames,
// and the wait that holds a frame cap without spinning.
#pragma once

#include <array>
#include <cstddef>

namespace tl {

// Each frame gets the mean of the last kFrames real frame times, so one
// late frame does not jolt the rider forward (the simulation caps its step
// at 0.04 s, which a stall still reaches); a stall longer than kStall is
// passed on as it is and starts the mean afresh.
class FrameSmoother {
public:
    static constexpr size_t kFrames = 4;
    static constexpr float kStall = 0.1f;  // s

    float Smooth(float seconds);

private:
    std::array<float, kFrames> recent_{};
    size_t count_ = 0, next_ = 0;
};

// Frame starts a fixed period apart, for a cap held by sleeping: a sleep
// that overshoots delays only its own frame, the next deadline stays put,
// so the rate holds. More than a period behind (a stall), it starts afresh.
class FrameDeadline {
public:
    void SetRate(int hz) { period_ = hz > 0 ? 1.0 / hz : 0; }
    void Reset() { started_ = false; }
    // Seconds to wait from `now` until this frame may start; the deadline
    // then moves on by a period.
    double Next(double now);

private:
    double period_ = 0, deadline_ = 0;
    bool started_ = false;
};

// Seconds left to wait so that a frame that took `elapsed` seconds lasts
// 1/refreshHz; 0 when it took that long already or the rate is unknown.
double FrameCapWait(double elapsed, int refreshHz);

}  // namespace tl
