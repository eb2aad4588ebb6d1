/*
 * Detects presents that do not wait for the display, and computes how long to sleep to hold a
 * frame rate.
 */
#include "platform/frame_pacing.h"

namespace tl {

bool PresentWaitCheck::Presented(double seconds, int refreshHz) {
    if (found_ || refreshHz <= 0) return found_;
    // Well under a refresh: this present did not wait for one.
    if (seconds < 0.6 / refreshHz) ++quick_;
    if (++frames_ < kFrames) return false;
    // True from 45 quick frames of 60; otherwise both counts restart.
    found_ = quick_ * 4 >= kFrames * 3;
    frames_ = quick_ = 0;
    return found_;
}

double FrameDeadline::Next(double now) {
    if (period_ <= 0) return 0;
    const double due = started_ ? deadline_ + period_ : now;
    started_ = true;
    // With a 10 ms period, 4 ms late returns 0 but keeps the schedule; 11 ms late restarts it from
    // now.
    if (now - due > period_) {
        deadline_ = now;
        return 0;
    }
    deadline_ = due;
    return due > now ? due - now : 0;
}

double FrameCapWait(double elapsed, int refreshHz) {
    if (refreshHz <= 0) return 0;
    const double wait = 1.0 / refreshHz - elapsed;
    return wait > 0 ? wait : 0;
}

}  // namespace tl
