// Frame pacing for a real clock: whether presenting waits for the display,
// and the wait that holds a frame cap without spinning.
#pragma once

namespace tl {

// Whether presenting waits for the display. Some drivers say they wait
// for vsync and do not (virtual displays, SDL's software renderer, some
// remote desktops), and then a loop would draw hundreds of frames a
// second. Watches presented frames in runs of kFrames: when most of a run
// came far quicker than the refresh, presents do not wait. Slow frames
// (a level loading) only delay the verdict, they cannot hide it.
class PresentWaitCheck {
public:
    static constexpr int kFrames = 60;
    // One presented frame, `seconds` after the one before; true once
    // presents are found not to wait (and from then on).
    bool Presented(double seconds, int refreshHz);
    bool Found() const { return found_; }

private:
    int frames_ = 0, quick_ = 0;
    bool found_ = false;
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
