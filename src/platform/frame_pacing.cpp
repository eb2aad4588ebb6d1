/*
 * Averages frame times in a small ring buffer and computes how long to wait for a frame cap,
 * leaving the sleeping to the caller.
 */
#include "platform/frame_pacing.h"

namespace tl {

float FrameSmoother::Smooth(float seconds) {
    if (seconds > kStall || seconds < 0) {
        count_ = next_ = 0;
        return seconds;
    }
    recent_[next_] = seconds;
    next_ = (next_ + 1) % kFrames;
    if (count_ < kFrames) ++count_;
    float sum = 0;
    for (size_t i = 0; i < count_; ++i) sum += recent_[i];
    return sum / static_cast<float>(count_);
}

double FrameDeadline::Next(double now) {
    if (period_ <= 0) return 0;
    const double due = started_ ? deadline_ + period_ : now;
    started_ = true;
    if (now - due > period_) {
        deadline_ = now;
        return 0;
    }
    // With period 0.02 and the last deadline at 1.00, a call at 1.03 returns 0 but stores 1.02, so
    // the next frame is due at 1.04.
    deadline_ = due;
    return due > now ? due - now : 0;
}

double FrameCapWait(double elapsed, int refreshHz) {
    if (refreshHz <= 0) return 0;
    const double wait = 1.0 / refreshHz - elapsed;
    return wait > 0 ? wait : 0;
}

}  // namespace tl
