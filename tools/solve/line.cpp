// The line is built greedily: ride with the held push alone, and at the
// first slam try a hop on every frame before it (then a hop and a grind);
// of the frames that get past, the middle of the longest run is taken.
// When the line rides clean, each action's window is measured with the
// others on time, and an action is moved to its window's middle once.
#include "line.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "jitter.h"
#include "pool.h"
#include "ride_trace.h"

namespace solve {
namespace {

constexpr long kFirstFrame = 60;     // the level title and the ready count
constexpr long kHorizon = 9000;      // 150 s: longer than any level's ride
constexpr long kSearchBack = 90;     // frames before a slam an action is tried on
constexpr long kJudge = 45;          // a landing from a hop comes within this
constexpr long kProgress = 5;        // a candidate slamming no later than this past the slam got nowhere
constexpr long kCluster = 10;        // slams at the next hazard close behind come within this of each other
constexpr long kFinishSlack = 30;    // the held push goes on this long past the finish
constexpr float kRiderFront = 5;     // the rider's quad ahead of its root
constexpr int kMaxKeys = 400;
constexpr int kGrindDirection = 1;   // up-right: over a rail a diagonal grinds

// What forced an action: where the ride without it slammed.
struct Cue {
    float contactX = 0;
    int obstacle = -1;   // the moving obstacle that hit, by index
    float offset = 0;    // the contact point's distance ahead of that obstacle
};

Cue CueOf(const TracedRide& ride, long slam) {
    const auto f = static_cast<size_t>(slam);
    Cue cue;
    cue.contactX = ride.frames[f].x + kRiderFront;
    const bool hit = f > 0 && ride.frames[f].obstacleHits > ride.frames[f - 1].obstacleHits;
    if (!hit || f >= ride.obstacles.size() || ride.obstacles[f].empty()) return cue;
    const std::vector<float>& xs = ride.obstacles[f];
    size_t nearest = 0;
    for (size_t j = 1; j < xs.size(); ++j)
        if (std::fabs(xs[j] - ride.frames[f].x) < std::fabs(xs[nearest] - ride.frames[f].x)) nearest = j;
    cue.obstacle = static_cast<int>(nearest);
    cue.offset = cue.contactX - xs[nearest];
    return cue;
}

// The first frame the cue is inside the camera's view.
long CueFrame(const TracedRide& ride, const Cue& cue) {
    for (size_t t = 0; t < ride.frames.size(); ++t) {
        if (ride.frames[t].viewRight == 0) continue;  // the level not loaded yet
        float x = cue.contactX;
        if (cue.obstacle >= 0) {
            if (t >= ride.obstacles.size() || static_cast<size_t>(cue.obstacle) >= ride.obstacles[t].size()) continue;
            x = ride.obstacles[t][static_cast<size_t>(cue.obstacle)] + cue.offset;
        }
        if (ride.frames[t].viewRight >= x) return static_cast<long>(t);
    }
    return -1;
}

bool Clean(const Outcome& o) { return o.ran && o.finished && o.slams == 0; }

// The first slam of each candidate, ridden up to `until` (kHorizon: none).
std::vector<long> FirstSlams(const RunSetup& setup, const std::vector<std::vector<Action>>& candidates, long until,
                             int jobs) {
    std::vector<long> slam(candidates.size(), -1);
    ForEachIndex(candidates.size(), jobs, [&](size_t i) {
        const TracedRide r = RideTraced(setup, WithHeldPush(candidates[i], until), until, false);
        if (!r.outcome.ran) return;
        const long s = r.FirstSlam();
        slam[i] = s < 0 ? kHorizon : s;
    });
    return slam;
}

// The longest run of candidates that get past the slam: clear of it by a
// landing's time, or (with another hazard close behind) as far as any.
std::optional<std::pair<size_t, size_t>> LongestPass(const std::vector<long>& slams, long slam) {
    if (slams.empty()) return std::nullopt;
    const long best = *std::max_element(slams.begin(), slams.end());
    if (best <= slam + kProgress) return std::nullopt;
    const long needed = best >= slam + kJudge ? slam + kJudge : best - kCluster;
    std::optional<std::pair<size_t, size_t>> longest;
    for (size_t i = 0; i < slams.size();) {
        if (slams[i] < needed) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < slams.size() && slams[j + 1] >= needed) ++j;
        if (!longest || j - i > longest->second - longest->first) longest = std::make_pair(i, j);
        i = j + 1;
    }
    return longest;
}

Action MakeAction(long frame, Action::Kind kind, int direction = 0) {
    Action a;
    a.frame = frame;
    a.kind = kind;
    a.direction = direction;
    return a;
}

std::vector<Action> With(std::vector<Action> keys, std::initializer_list<Action> more) {
    keys.insert(keys.end(), more);
    std::stable_sort(keys.begin(), keys.end());
    return keys;
}

// A hop somewhere in [from, slam) that gets past the slam.
std::vector<Action> HopPast(const RunSetup& setup, const std::vector<Action>& keys, long from, long slam, int jobs) {
    std::vector<std::vector<Action>> candidates;
    for (long f = from; f < slam; ++f) candidates.push_back(With(keys, {MakeAction(f, Action::Hop)}));
    const auto run = LongestPass(FirstSlams(setup, candidates, slam + kJudge + 15, jobs), slam);
    if (!run) return {};
    return {MakeAction(from + static_cast<long>((run->first + run->second) / 2), Action::Hop)};
}

// A hop and, a moment later in the air, a grind swipe. The hop is put in
// the middle of the longest run over its delays; then the swipe in the
// middle of its own run with that hop.
std::vector<Action> GrindPast(const RunSetup& setup, const std::vector<Action>& keys, long from, long slam, int jobs) {
    const long until = slam + kJudge + 15;
    std::optional<std::pair<size_t, size_t>> bestRun;
    long bestDelay = 0;
    for (long delay = 6; delay <= 36; delay += 3) {
        std::vector<std::vector<Action>> candidates;
        for (long f = from; f < slam; ++f)
            candidates.push_back(
                With(keys, {MakeAction(f, Action::Hop), MakeAction(f + delay, Action::Swipe, kGrindDirection)}));
        const auto run = LongestPass(FirstSlams(setup, candidates, until, jobs), slam);
        if (run && (!bestRun || run->second - run->first > bestRun->second - bestRun->first)) {
            bestRun = run;
            bestDelay = delay;
        }
    }
    if (!bestRun) return {};
    const long hop = from + static_cast<long>((bestRun->first + bestRun->second) / 2);
    const long first = hop + kInputGap;
    std::vector<std::vector<Action>> candidates;
    for (long s = first; s <= hop + 60; ++s)
        candidates.push_back(With(keys, {MakeAction(hop, Action::Hop), MakeAction(s, Action::Swipe, kGrindDirection)}));
    const auto run = LongestPass(FirstSlams(setup, candidates, until, jobs), slam);
    const long swipe = run ? first + static_cast<long>((run->first + run->second) / 2) : hop + bestDelay;
    return {MakeAction(hop, Action::Hop), MakeAction(swipe, Action::Swipe, kGrindDirection)};
}

std::vector<Action> KeyActions(const std::vector<LineAction>& keys) {
    std::vector<Action> out;
    for (const LineAction& k : keys) out.push_back(k.action);
    return out;
}

// How far each key may move alone, earlier and later, with the line still
// clean; a key may not come within the input gap of its neighbours.
void MeasureWindows(const RunSetup& setup, std::vector<LineAction>& keys, long lastFrame, const LineOptions& opt) {
    const std::vector<Action> base = KeyActions(keys);
    std::vector<std::pair<size_t, int>> open;
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].earlier = keys[i].later = 0;
        open.insert(open.end(), {{i, -1}, {i, 1}});
    }
    for (int k = 1; k <= opt.windowCap && !open.empty(); ++k) {
        std::vector<char> ok(open.size(), 0);
        ForEachIndex(open.size(), opt.jobs, [&](size_t t) {
            const auto [i, sign] = open[t];
            std::vector<Action> moved = base;
            moved[i].frame += sign * k;
            const bool crowded = moved[i].frame < kFirstFrame ||
                                 (i > 0 && moved[i].frame - moved[i - 1].frame < kInputGap) ||
                                 (i + 1 < moved.size() && moved[i + 1].frame - moved[i].frame < kInputGap);
            ok[t] = !crowded && Clean(RideHere(setup, WithHeldPush(moved, lastFrame + k), 0, {}));
        });
        std::vector<std::pair<size_t, int>> still;
        for (size_t t = 0; t < open.size(); ++t) {
            if (!ok[t]) continue;
            const auto [i, sign] = open[t];
            (sign < 0 ? keys[i].earlier : keys[i].later) = k;
            still.push_back(open[t]);
        }
        open = std::move(still);
    }
    for (LineAction& key : keys) key.capped = key.earlier == opt.windowCap || key.later == opt.windowCap;
}

// Measures the windows and moves each key in turn to its window's middle
// when the line still rides clean so; a move narrows or widens the others'
// windows, so a few rounds.
void Centre(const RunSetup& setup, Line& line, long last, const LineOptions& opt) {
    constexpr int kRounds = 3;
    MeasureWindows(setup, line.keys, last, opt);
    line.measured = true;
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (LineAction& k : line.keys) {
            const int shift = k.capped ? 0 : (k.later - k.earlier) / 2;
            if (shift == 0) continue;
            k.action.frame += shift;
            if (Clean(RideHere(setup, WithHeldPush(KeyActions(line.keys), last), 0, {}))) {
                moved = true;
            } else {
                k.action.frame -= shift;
            }
        }
        if (!moved) break;
        MeasureWindows(setup, line.keys, last, opt);
    }
}

}  // namespace

std::vector<Action> WithHeldPush(const std::vector<Action>& keys, long lastFrame) {
    std::vector<Action> out = keys;
    for (long f = kFirstFrame; f <= lastFrame; f += kPushEvery) {
        const bool nearKey = std::any_of(keys.begin(), keys.end(),
                                         [&](const Action& a) { return std::labs(a.frame - f) < kInputGap; });
        if (!nearKey) out.push_back(MakeAction(f, Action::Push));
    }
    std::stable_sort(out.begin(), out.end());
    return out;
}

Line BuildLine(const RunSetup& setup, const LineOptions& opt) {
    Line line;
    std::vector<Action> keys;
    std::vector<Cue> cues;
    long finish = -1;
    for (;;) {
        const TracedRide ride = RideTraced(setup, WithHeldPush(keys, kHorizon), kHorizon, true);
        line.checkpoints = ride.checkpoints;
        const long slam = ride.FirstSlam();
        const int x = ride.outcome.ran ? static_cast<int>(ride.outcome.x) : 0;
        if (!ride.outcome.ran) {
            line.stuck = "the game did not run the level";
        } else if (slam < 0 && ride.outcome.finished) {
            finish = ride.FinishFrame();
        } else if (slam < 0) {
            line.stuck = "the rider stops at x " + std::to_string(x) + " without a slam";
        } else if (keys.size() >= static_cast<size_t>(kMaxKeys)) {
            line.stuck = "more than " + std::to_string(kMaxKeys) + " actions";
        }
        if (!line.stuck.empty() || finish >= 0) break;
        const long from = std::max({kFirstFrame, slam - kSearchBack, keys.empty() ? 0 : keys.back().frame + kInputGap});
        std::vector<Action> found = HopPast(setup, keys, from, slam, opt.jobs);
        if (found.empty()) found = GrindPast(setup, keys, from, slam, opt.jobs);
        const int slamX = static_cast<int>(ride.frames[static_cast<size_t>(slam)].x);
        if (found.empty()) {
            line.stuck = "no hop or grind gets past x " + std::to_string(slamX) + " (frame " + std::to_string(slam) + ")";
            break;
        }
        if (opt.progress)
            opt.progress("slam at x " + std::to_string(slamX) + " (frame " + std::to_string(slam) + "): " +
                         (found.size() == 1 ? "hop" : "hop and grind") + " at frame " +
                         std::to_string(found.front().frame));
        for (const Action& a : found) {
            keys.push_back(a);
            cues.push_back(CueOf(ride, slam));
        }
    }
    for (const Action& a : keys) line.keys.push_back({a});
    // A line that ends short rides to the horizon; its cues still tell.
    const long last = finish < 0 ? kHorizon : finish + kFinishSlack;
    if (finish >= 0) Centre(setup, line, last, opt);
    line.actions = WithHeldPush(KeyActions(line.keys), last);
    const TracedRide ridden = RideTraced(setup, line.actions, finish < 0 ? kHorizon : 0, true);
    line.outcome = ridden.outcome;
    line.clean = finish >= 0 && Clean(ridden.outcome);
    for (size_t i = 0; i < line.keys.size(); ++i) {
        line.keys[i].cueFrame = CueFrame(ridden, cues[i]);
        line.keys[i].cueMoves = cues[i].obstacle >= 0;
    }
    return line;
}

}  // namespace solve
