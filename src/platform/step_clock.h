// The simulation's clock: every step is exactly 1/60 s, whatever the
// display's rate. A display frame adds its real time and takes as many
// whole steps as that holds, so a run is the same at 30, 60 or 144 Hz.
#pragma once

namespace tl {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

// Steps run ahead of the display by less than one step: a frame takes a
// step as soon as any of its time is not yet simulated, and is drawn
// between the last two steps' states at Blend(). At 60 Hz that is exactly
// one step a frame, drawn as the last step left it; at 120 Hz a step every
// other frame, the frames between drawn half way.
class StepAccumulator {
public:
    // A frame longer than this (a stall, a slow machine) counts as this
    // much: the game slows down instead of stepping in bursts.
    static constexpr double kMaxFrameSeconds = 0.04;

    // A display frame that lasted `seconds`: the number of steps to take.
    int AddFrame(double seconds);
    // Where the display stands between the last two steps: 0 the one
    // before, 1 the last.
    float Blend() const;
    // The end of the k-th (from 1) of the n steps the last frame took, in
    // seconds from the display's time (negative: before it). Input stamped
    // up to that time belongs to that step.
    double StepEnd(int k, int n) const;
    // The step (1 to n) of the n the last frame took that input made
    // secondsAgo belongs to: the first that ends at or after it, so a tap
    // between two steps acts on the later one. n + 1: it came after them all.
    int StepFor(double secondsAgo, int n) const;
    // Forgets the carry (a hidden window, focus away): the next frame
    // starts with one step as the first frame does.
    void Reset();
    bool Started() const { return started_; }
    // Counts frames cut to kMaxFrameSeconds, so the log can say so once.
    long FramesCut() const { return framesCut_; }

private:
    double ahead_ = 0;  // simulated time past the display's, [0, one step)
    bool started_ = false;
    long framesCut_ = 0;
};

// A measured frame time put on a whole number of display refreshes when
// it is within a tenth of a refresh of one: vsync jitter must not make a
// 60 Hz display take two steps one frame and none the next.
double SnapToRefresh(double seconds, int refreshHz);

}  // namespace tl
