// The human line of a level: push held all the way, and only the hops and
// grinds its hazards force, each in the middle of the frames it may come
// on. What it shows is what a person meets: each action's window and how
// long its cue (the hazard or landing that forces it) is on screen first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "attempt.h"

namespace solve {

// A held push, as a script can hold it: a tap every few frames (each one
// caches the next stroke while a stroke plays).
inline constexpr long kPushEvery = 6;

struct LineAction {
    Action action;
    int earlier = 0, later = 0;  // frames it may move alone, the rest on time
    bool capped = false;         // one side reached the measuring cap
    long cueFrame = -1;          // first frame its cue is on screen
    bool cueMoves = false;       // the cue is a moving obstacle
    int Window() const { return earlier + later + 1; }  // the frames it may come on
    double CueSeconds() const { return (action.frame - cueFrame) / 60.0; }
};

struct Line {
    bool clean = false;  // finishes without a slam
    bool measured = false;  // the keys' windows were measured (only a clean line's are)
    std::vector<LineAction> keys;
    std::vector<Action> actions;  // the whole script: the keys and the held push
    Outcome outcome;
    int checkpoints = 0;
    std::string stuck;  // why the line ends short, when it does
};

struct LineOptions {
    int jobs = 2;
    int windowCap = 45;  // frames each way an action's window is measured to
    std::function<void(const std::string&)> progress;
};

// Needs the in-process runner: it watches the rides frame by frame.
Line BuildLine(const RunSetup& setup, const LineOptions& options);

// The held push around the keys, from the first frame the controls take
// to lastFrame.
std::vector<Action> WithHeldPush(const std::vector<Action>& keys, long lastFrame);

}  // namespace solve
