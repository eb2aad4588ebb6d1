// Each round rides the current script once, traced, then scans every frame
// with every input a finger has (a tap, a swipe each way), each ridden a
// little past itself and compared with the traced ride there. An input's
// worth on a frame is the least it gets on that frame and the two either
// side: one that helps only on its own frame is a coin flip for a person.
// The best picks, far enough apart not to meet, are then tried whole.
#include "flag_growth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "jitter.h"
#include "pool.h"
#include "ride_trace.h"
#include "settings/global_settings.h"

namespace solve {
namespace {

constexpr long kFirstKeyFrame = 60;  // the title and the ready count
constexpr long kPushPast = 300;      // the held push goes on this far past the finish while growing
constexpr long kFinishSlack = 30;    // and this far in the script written
constexpr int kSteady = 2;           // frames each side an input must get its worth on too
constexpr long kScanEvery = 2;       // frames between the inputs scanned (kSteady lands on one)
constexpr int kMaxLoss = 3;          // jittered rides a round may give up when nothing else helps
constexpr double kTokenWorth = 100000;
constexpr double kNothing = -std::numeric_limits<double>::infinity();

// What a pick adds, at frames relative to its own: one input, or two
// swipes a moment apart in one air (a combo is worth more than its tricks,
// which neither swipe alone shows).
struct Kind {
    std::vector<Action> inputs;
    bool onGround = true, inAir = true;  // where the rider may be before each input
};

// A trick plays for about half a second: a second swipe sooner is lost.
constexpr long kComboGaps[] = {20, 30};

// A tap (on the ground: in the air it does nothing), then the swipes
// right, up-right, ... counter-clockwise.
std::vector<Kind> SingleKinds() {
    std::vector<Kind> kinds{{{{0, Action::Hop, 0}}, true, false}};
    for (int d = 0; d < 8; ++d) kinds.push_back({{{0, Action::Swipe, d}}, true, true});
    return kinds;
}

std::vector<Kind> ComboKinds() {
    std::vector<Kind> kinds;
    for (long gap : kComboGaps)
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 8; ++b) kinds.push_back({{{0, Action::Swipe, a}, {gap, Action::Swipe, b}}, false, true});
    return kinds;
}

std::vector<Action> Placed(const Kind& k, long frame) {
    std::vector<Action> out = k.inputs;
    for (Action& a : out) a.frame += frame;
    return out;
}

bool Clean(const Outcome& o) { return o.ran && o.finished && o.slams == 0; }

std::vector<Action> With(std::vector<Action> keys, const std::vector<Action>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    std::stable_sort(keys.begin(), keys.end());
    return keys;
}

bool Crowded(const std::vector<Action>& keys, long frame) {
    return std::any_of(keys.begin(), keys.end(), [&](const Action& a) { return std::labs(a.frame - frame) < kInputGap; });
}

// What the flags still need of the ride as it stands.
struct Needs {
    bool tokens = false;
    int score = 0;  // points short of the aim
};

Needs NeedsOf(const Outcome& o, const GrowOptions& opt) {
    return {o.tokens < opt.tokens, std::max(0, ScoreAim(opt.scoreTarget) - o.score)};
}

double Worth(const FrameSample& with, const FrameSample& without, const Needs& n) {
    const double tokens = n.tokens ? (with.tokens - without.tokens) * kTokenWorth : 0.0;
    return tokens + std::min(with.score - without.score, n.score);
}

struct Current {
    std::vector<Action> keys;
    TracedRide ride;
    long finish = 0;
    int holding = 0;  // jittered rides that hold
};

// A jittered ride holds when it is clean, keeps the tokens and loses no
// more of the score than the aim's margin over the target.
int Holding(const RunSetup& setup, const std::vector<Action>& actions, const Outcome& exact, const GrowOptions& opt,
            long& rides) {
    std::vector<Task> tasks;
    for (int t = 0; t < opt.trials; ++t) tasks.push_back({SearchJittered(actions, 1, static_cast<unsigned long long>(t)), 0});
    rides += static_cast<long>(tasks.size());
    const int margin = ScoreAim(opt.scoreTarget) - opt.scoreTarget;
    int held = 0;
    for (const Outcome& o : RunAll(AttemptRunner(), setup, tasks, opt.jobs))
        held += Clean(o) && o.tokens >= exact.tokens && o.score >= exact.score - margin;
    return held;
}

long FirstSlamOf(const RunSetup& setup, const std::vector<Action>& keys, long pushUntil, long& rides) {
    ++rides;
    const TracedRide r = RideTraced(setup, WithHeldPush(keys, pushUntil), 0, false);
    if (!r.outcome.ran) return 0;
    const long slam = r.FirstSlam();
    return slam >= 0 ? slam : r.outcome.finished ? -1 : static_cast<long>(r.frames.size());
}

// An input added early can put the rider a little off the later keys'
// timing: the last key before the first slam past it is moved to the
// middle of the shifts that get further, a few times over.
bool Repair(const RunSetup& setup, std::vector<Action>& keys, const Action& added, long pushUntil, const GrowOptions& opt,
            long& rides) {
    constexpr int kRepairs = 3, kShift = 24;
    for (int r = 0; r <= kRepairs; ++r) {
        const long slam = FirstSlamOf(setup, keys, pushUntil, rides);
        if (slam < 0) return true;
        if (r == kRepairs || slam <= added.frame) return false;
        size_t key = keys.size();
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].frame > added.frame && keys[i].frame < slam) key = i;
        if (key == keys.size()) return false;
        std::vector<char> further(2 * kShift + 1, 0);  // not vector<bool>: the workers write side by side
        ForEachIndex(further.size(), opt.jobs, [&](size_t i) {
            std::vector<Action> moved = keys;
            const long to = moved[key].frame + static_cast<long>(i) - kShift;
            moved.erase(moved.begin() + static_cast<long>(key));
            if (to < kFirstKeyFrame || Crowded(moved, to)) return;  // one finger plays them all
            moved = With(moved, {{to, keys[key].kind, keys[key].direction}});
            long unused = 0;
            const long s = FirstSlamOf(setup, moved, pushUntil, unused);
            further[i] = s < 0 || s > slam + kInputGap;
        });
        rides += static_cast<long>(further.size());
        std::pair<size_t, size_t> widest{0, 0};
        for (size_t i = 0; i < further.size();) {
            size_t j = i;
            while (j < further.size() && further[j]) ++j;
            if (j - i > widest.second) widest = {i, j - i};
            i = j + 1;
        }
        if (widest.second == 0) return false;
        keys[key].frame += static_cast<long>(widest.first + widest.second / 2) - kShift;
        std::stable_sort(keys.begin(), keys.end());
    }
    return false;
}

bool Ride(const RunSetup& setup, const std::vector<Action>& keys, long pushUntil, const GrowOptions& opt, Current& c,
          long& rides) {
    c.keys = keys;
    c.ride = RideTraced(setup, WithHeldPush(keys, pushUntil), 0, false);
    ++rides;
    if (!Clean(c.ride.outcome)) return false;
    c.finish = c.ride.FinishFrame();
    c.holding = Holding(setup, WithHeldPush(keys, c.finish + kPushPast), c.ride.outcome, opt, rides);
    return true;
}

struct Pick {
    std::vector<Action> inputs;
    double worth = 0;
    long width = 0;  // frames on which it is worth as much
};

// Every kind on every frame: its worth there, kNothing when it slams, the
// rider is not where the kind asks or a frame is too near a key.
std::vector<std::vector<double>> Scan(const RunSetup& setup, const Current& c, const std::vector<Kind>& kinds,
                                      const GrowOptions& opt, long& rides) {
    const Needs needs = NeedsOf(c.ride.outcome, opt);
    const auto frames = static_cast<size_t>(c.finish);
    std::vector<std::vector<double>> worth(kinds.size(), std::vector<double>(frames, kNothing));
    auto fits = [&](const Kind& k, long f) {
        for (const Action& a : Placed(k, f)) {
            if (a.frame >= c.finish || Crowded(c.keys, a.frame)) return false;
            const bool inAir = c.ride.frames[static_cast<size_t>(a.frame - 1)].airborne;
            if (inAir ? !k.inAir : !k.onGround) return false;
        }
        return true;
    };
    std::vector<std::pair<size_t, long>> todo;
    for (long f = kFirstKeyFrame; f < c.finish; f += kScanEvery)
        for (size_t k = 0; k < kinds.size(); ++k)
            if (fits(kinds[k], f)) todo.push_back({k, f});
    rides += static_cast<long>(todo.size());
    ForEachIndex(todo.size(), opt.jobs, [&](size_t i) {
        const auto [kind, f] = todo[i];
        const long until = std::min(f + opt.reach, c.finish);
        const std::vector<Action> keys = With(c.keys, Placed(kinds[kind], f));
        const TracedRide r = RideTraced(setup, WithHeldPush(keys, c.finish + kPushPast), until, false);
        if (!r.outcome.ran || r.frames.empty() || r.frames.back().slams > 0) return;
        const size_t at = std::min(r.frames.size(), c.ride.frames.size()) - 1;
        worth[kind][static_cast<size_t>(f)] = Worth(r.frames[at], c.ride.frames[at], needs);
    });
    return worth;
}

// Per kind, per run of scanned frames worth something steadily: the frame
// in the middle of the widest stretch worth the run's most.
std::vector<Pick> Picks(const std::vector<std::vector<double>>& worth, const std::vector<Kind>& kinds) {
    std::vector<Pick> picks;
    for (size_t k = 0; k < worth.size(); ++k) {
        const std::vector<double>& w = worth[k];
        std::vector<std::pair<long, double>> steady;  // frame, the least worth there and a step either side
        for (size_t f = kFirstKeyFrame + kSteady; f + kSteady < w.size(); f += kScanEvery)
            steady.push_back({static_cast<long>(f), std::min({w[f - kSteady], w[f], w[f + kSteady]})});
        for (size_t i = 0; i < steady.size();) {
            if (!(steady[i].second > 0)) {
                ++i;
                continue;
            }
            size_t j = i;
            double best = 0;
            for (; j < steady.size() && steady[j].second > 0; ++j) best = std::max(best, steady[j].second);
            std::pair<size_t, size_t> widest{i, 0};
            for (size_t a = i; a < j;) {
                size_t b = a;
                while (b < j && steady[b].second >= best) ++b;
                if (b - a > widest.second) widest = {a, b - a};
                a = b + 1;
            }
            const long frame = steady[widest.first + widest.second / 2].first;
            picks.push_back({Placed(kinds[k], frame), best, static_cast<long>(widest.second) * kScanEvery});
            i = j;
        }
    }
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) {
        return a.worth != b.worth ? a.worth > b.worth : a.width > b.width;
    });
    return picks;
}

bool Done(const Outcome& o, const GrowOptions& opt) {
    return o.AllFlags() && o.score >= ScoreAim(opt.scoreTarget);
}

struct Taken {
    int added = 0, unclean = 0, noGain = 0, breaks = 0;  // picks kept, and why the others were not
};

// Tries the picks in turn on the current ride; a pick is kept when the
// whole ride stays clean, gains, and holds jittered as often as before
// (less up to `loss`). A pick close to one kept this round was worth what
// it was without it: it waits for the next scan.
Taken TakePicks(const RunSetup& setup, const std::vector<Pick>& picks, int loss, const GrowOptions& opt, Current& c,
                long& rides) {
    Taken t;
    std::vector<long> taken;
    const int floor = c.holding - loss;  // the round's, not each pick's: losses add up
    for (const Pick& p : picks) {
        if (Done(c.ride.outcome, opt)) break;
        const bool near = std::any_of(taken.begin(), taken.end(),
                                      [&](long f) { return std::labs(f - p.inputs.front().frame) < opt.apart; });
        if (near) continue;
        Current next;
        std::vector<Action> keys = With(c.keys, p.inputs);
        const long pushUntil = c.finish + kPushPast;
        if (!Repair(setup, keys, p.inputs.back(), pushUntil, opt, rides) || !Ride(setup, keys, pushUntil, opt, next, rides)) {
            ++t.unclean;
            continue;
        }
        const Outcome &now = c.ride.outcome, &then = next.ride.outcome;
        const bool gains = then.tokens > now.tokens || (then.tokens == now.tokens && then.score > now.score);
        t.noGain += !gains;
        t.breaks += gains && next.holding < floor;
        if (!gains || next.holding < floor) continue;
        c = std::move(next);
        taken.push_back(p.inputs.front().frame);
    }
    t.added = static_cast<int>(taken.size());
    return t;
}

}  // namespace

int ScoreAim(int target) { return target + std::max(200, target / 5); }

FlagGrowth GrowFlags(const RunSetup& setup, const Line& line, const GrowOptions& opt) {
    FlagGrowth g;
    std::vector<Action> keys;
    for (const LineAction& k : line.keys) keys.push_back(k.action);
    Current c;
    if (!line.clean || !Ride(setup, keys, line.outcome.frames + kPushPast, opt, c, g.rides)) {
        g.stuck = "the human line does not ride clean";
        return g;
    }
    // A round that adds nothing leaves the ride as it was: its picks are
    // tried again, more jittered rides allowed to break, without a scan.
    int loss = 0;
    // Two swipes at once are scanned only when single inputs run out: there
    // are fourteen times as many kinds.
    const std::vector<Kind> singles = SingleKinds(), combos = ComboKinds();
    bool pairs = false;
    std::vector<Pick> picks;
    for (int round = 0; round < opt.rounds && !Done(c.ride.outcome, opt); ++round) {
        const std::vector<Kind>& kinds = pairs ? combos : singles;
        if (picks.empty()) picks = Picks(Scan(setup, c, kinds, opt, g.rides), kinds);
        const Taken t = TakePicks(setup, picks, loss, opt, c, g.rides);
        const int taken = t.added;
        if (opt.progress)
            opt.progress("round " + std::to_string(round + 1) + ": " + std::to_string(picks.size()) + (pairs ? " pairs, " : " picks, ") +
                         std::to_string(taken) + " added (" + std::to_string(t.unclean) + " unclean, " +
                         std::to_string(t.noGain) + " gain nothing, " + std::to_string(t.breaks) +
                         " break jittered rides), score " + std::to_string(c.ride.outcome.score) + ", tokens " +
                         std::to_string(c.ride.outcome.tokens) + ", jittered " + std::to_string(c.holding) + "/" +
                         std::to_string(opt.trials) + " hold");
        if (taken > 0) {
            picks.clear();
            pairs = false;
            continue;
        }
        // The flags are there, only the margin is short: not worth a jittered ride.
        if (c.ride.outcome.AllFlags()) break;
        // Only picks that broke jittered rides can come in with a loss allowed.
        if ((loss == kMaxLoss || t.breaks == 0) && !pairs) {
            pairs = true;
            picks.clear();
            continue;
        }
        if (loss == kMaxLoss || t.breaks == 0) {
            g.stuck = "no tap or swipe adds to the score or the tokens and keeps the ride clean";
            break;
        }
        ++loss;
    }
    g.keys = c.keys;
    g.actions = WithHeldPush(c.keys, c.finish + kFinishSlack);
    g.outcome = AttemptRunner().Run(setup, g.actions, 0, 0);
    ++g.rides;
    g.solved = g.outcome.AllFlags();
    if (!g.solved && g.stuck.empty()) g.stuck = "out of rounds";
    return g;
}

Grown GrowSearch(const RunSetup& setup, const SearchOptions& options) {
    using G = tl::GlobalSettings;
    LineOptions lineOpt;
    lineOpt.jobs = options.jobs;
    lineOpt.progress = options.progress;
    const Line line = BuildLine(setup, lineOpt);
    GrowOptions opt;
    opt.jobs = options.jobs;
    opt.progress = options.progress;
    if (setup.location >= 1 && setup.location <= G::numberOfLocations && setup.level >= 1 &&
        setup.level <= G::numberOfLevelsPerLocation)
        opt.scoreTarget = G::levelScoresToBeat[static_cast<size_t>(setup.location - 1)][static_cast<size_t>(setup.level - 1)];
    const FlagGrowth g = GrowFlags(setup, line, opt);
    Grown grown;
    SearchResult& r = grown.result;
    r.attempts = g.rides;
    r.actions = g.actions;
    r.outcome = g.outcome;
    r.solved = g.solved;
    r.furthestX = g.outcome.x;
    if (!g.solved) {
        if (options.progress) options.progress(g.stuck);
        return grown;
    }
    const IdlePushes idle = DropIdlePushes(setup, g.actions, Goal::AllFlags, options.jobs);
    if (idle.airborne + idle.atTopSpeed == 0) return grown;
    const AttemptRunner runner;
    constexpr int kTrials = 40;
    const JitterFigures with = Jitter(runner, setup, g.actions, 1, kTrials, options.seed, options.jobs);
    const JitterFigures without = Jitter(runner, setup, idle.actions, 1, kTrials, options.seed, options.jobs);
    if (options.progress)
        options.progress("idle pushes: " + std::to_string(with.allFlags) + "/" + std::to_string(kTrials) +
                         " keep three flags with them, " + std::to_string(without.allFlags) + " without");
    if (without.allFlags >= with.allFlags) {
        r.actions = idle.actions;
        grown.idle = idle;
    }
    return grown;
}

}  // namespace solve
