// A race as a person meets it: the push-held line (push held, only the
// hops and grinds its hazards force), a best ride grown from that line by
// the hops and grinds that bring the finish sooner, and a ghost between the
// two: close behind the best, and ahead of the rider who only holds push.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "line.h"
#include "race_search.h"

namespace solve {

struct GrownRide {
    std::vector<Action> keys;     // hops and grinds
    std::vector<Action> actions;  // the keys with the held push
    Outcome outcome;
};

// Each round adds one hop or grind that brings a clean finish sooner: the
// earliest of those that save at least half the most any saves, in the
// middle of its run of frames that save as much; while one saves 0.1 s.
// Every round's ride is kept, the line first and the best last.
std::vector<GrownRide> GrowFromLine(const RunSetup& setup, const Line& line, int jobs, double seconds,
                                    const std::function<void(const std::string&)>& progress);

// Push held, and before each slam the hop in the middle of the widest run
// of frames after which the ride is a second clear of any slam: the
// push-held line judged by a clear landing alone (the level line builder
// also asks the landing to come within a hop's time, which a moving
// obstacle overhead can stop it at). Empty actions when none rides clean.
GrownRide HeldPushLine(const RunSetup& setup, int jobs, const std::function<void(const std::string&)>& progress);

// A clean ride whose finish is in [bestTime + low, bestTime + high] and
// before notAfter: one of the grown rounds, or one with its push let go
// for a stretch, whichever lands nearest the window's middle.
GhostChoice GhostBetween(const RunSetup& setup, const std::vector<GrownRide>& rounds, MarginWindow window,
                         double notAfter, int jobs);

// The largest three-flag target, in tenths of a second, whose margin window
// fits between the best and a ghost that still beats the line by lineGap;
// 0 when none does.
double TargetThatFits(double bestTime, double lineTime, double lineGap);

struct RaceJitter {
    int k = 0, trials = 0, clean = 0, won = 0, threeFlags = 0;  // clean: finished without a slam
};

// The actions ridden trials times against the packaged ghost, each input
// moved up to k frames (trial t seeded by t alone).
RaceJitter JitterRace(const RunSetup& setup, const std::vector<Action>& actions, int k, int trials, int jobs);

}  // namespace solve
