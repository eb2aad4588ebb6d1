#include "race_line.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "jitter.h"
#include "pool.h"
#include "ride_trace.h"
#include "settings/global_settings.h"

namespace solve {
namespace {

constexpr long kFirstKeyFrame = 60;  // the title and the ready count
constexpr long kTryEvery = 2;        // frames between the hops tried
constexpr long kFinishSlack = 30;    // the held push goes on past the finish
constexpr long kRideSlack = 120;     // a candidate is ridden this far past the best finish
constexpr int kGrindDirection = 1;   // up-right: over a rail a diagonal grinds
constexpr int kMaxRounds = 40;
constexpr double kWorthASkill = 0.1;  // s an added hop must save: less is lost to a person's timing

bool Clean(const Outcome& o) { return o.ran && o.finished && o.slams == 0; }

std::vector<Action> KeysOf(const Line& line) {
    std::vector<Action> keys;
    for (const LineAction& k : line.keys) keys.push_back(k.action);
    return keys;
}

std::vector<Action> WithoutPushesIn(const std::vector<Action>& actions, long from, long to) {
    std::vector<Action> out;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(out),
                 [&](const Action& a) { return a.kind != Action::Push || a.frame < from || a.frame >= to; });
    return out;
}

// The longest run of true, as (first, length).
std::pair<size_t, size_t> LongestRun(const std::vector<char>& ok) {
    std::pair<size_t, size_t> best{0, 0};
    for (size_t i = 0; i < ok.size();) {
        size_t j = i;
        while (j < ok.size() && ok[j]) ++j;
        if (j - i > best.second) best = {i, j - i};
        i = j + 1;
    }
    return best;
}

long FirstSlam(const RunSetup& setup, const std::vector<Action>& actions, long until) {
    const TracedRide r = RideTraced(setup, actions, until, false);
    return r.outcome.ran ? r.FirstSlam() : 0;
}

// The middle of the widest run of hop frames in [from, slam) after which
// the ride is a second clear of any slam; -1 when no frame is.
long HopPastSlam(const RunSetup& setup, const std::vector<Action>& keys, long from, long slam, int jobs) {
    constexpr long kClear = 60;
    // Not vector<bool>: the workers write neighbouring entries at once.
    std::vector<char> ok(static_cast<size_t>(std::max(0L, slam - from)), 0);
    ForEachIndex(ok.size(), jobs, [&](size_t i) {
        std::vector<Action> k = keys;
        const long hop = from + static_cast<long>(i);
        k.push_back({hop, Action::Hop, 0});
        const long until = slam + 2 * kClear;
        const long s = FirstSlam(setup, WithHeldPush(k, until), until);
        ok[i] = s < 0 || s > slam + kClear;
    });
    const auto [first, width] = LongestRun(ok);
    return width == 0 ? -1 : from + static_cast<long>(first + width / 2);
}

// The keys with one added, those after it moved to where the rider now
// reaches their place on the road: an earlier saving brings the rider to a
// later hazard sooner, and its hop at the old frame would come too late.
std::vector<Action> WithAdded(const RunSetup& setup, std::vector<Action> keys, const Action& added,
                              const TracedRide& before, long last) {
    keys.push_back(added);
    std::stable_sort(keys.begin(), keys.end());
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Action& a) { return a.frame > added.frame; });
    if (next == keys.end() || next->frame >= static_cast<long>(before.frames.size())) return keys;
    const float place = before.frames[static_cast<size_t>(next->frame)].x;
    const TracedRide now = RideTraced(setup, WithHeldPush(keys, last), next->frame + 1, false);
    long reached = -1;
    for (size_t t = static_cast<size_t>(added.frame); t < now.frames.size() && reached < 0; ++t)
        if (now.frames[t].x >= place) reached = static_cast<long>(t);
    const long sooner = reached < 0 ? 0 : next->frame - reached;
    if (sooner <= 0) return keys;
    long floor = added.frame;
    for (auto k = next; k != keys.end(); ++k) {
        k->frame = std::max(k->frame - sooner, floor + kInputGap);
        floor = k->frame;
    }
    return keys;
}

// The addition a round keeps: the earliest in the ride of those that save
// at least half the most any saves (growing from the front keeps the later
// inputs' timing, which an earlier saving would move), in the middle of
// its run of tried frames that save as much, so a person's timing keeps
// the saving. -1 when none saves kWorthASkill.
int PickAddition(const std::vector<Outcome>& outcomes, const std::vector<Action>& added, double current) {
    std::vector<double> saving(outcomes.size(), 0);
    double most = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (Clean(outcomes[i])) saving[i] = current - outcomes[i].raceTime;
        most = std::max(most, saving[i]);
    }
    if (most < kWorthASkill) return -1;
    const double enough = most / 2;
    size_t first = 0;
    while (saving[first] < enough) ++first;
    std::vector<size_t> run{first};
    for (size_t i = first + 1; i < outcomes.size(); ++i) {
        if (added[i].kind != added[first].kind) continue;
        if (added[i].frame != added[run.back()].frame + kTryEvery || saving[i] < enough) break;
        run.push_back(i);
    }
    return static_cast<int>(run[run.size() / 2]);
}

}  // namespace

GrownRide HeldPushLine(const RunSetup& setup, int jobs, const std::function<void(const std::string&)>& progress) {
    constexpr long kHorizon = 9000;
    std::vector<Action> keys;
    for (int round = 0; round < kMaxRounds; ++round) {
        const TracedRide ride = RideTraced(setup, WithHeldPush(keys, kHorizon), kHorizon, false);
        const long slam = ride.FirstSlam();
        if (ride.outcome.ran && slam < 0 && ride.outcome.finished) {
            const std::vector<Action> actions = WithHeldPush(keys, ride.FinishFrame() + kFinishSlack);
            return {keys, actions, AttemptRunner().Run(setup, actions, 0, 0)};
        }
        if (!ride.outcome.ran || slam < 0) break;
        const long from = std::max({kFirstKeyFrame, slam - 90, keys.empty() ? 0L : keys.back().frame + kInputGap});
        const long hop = HopPastSlam(setup, keys, from, slam, jobs);
        if (hop < 0) break;
        if (progress) progress("slam at frame " + std::to_string(slam) + ": hop at " + std::to_string(hop));
        keys.push_back({hop, Action::Hop, 0});
    }
    return {};
}

std::vector<GrownRide> GrowFromLine(const RunSetup& setup, const Line& line, int jobs, double seconds,
                                    const std::function<void(const std::string&)>& progress) {
    const AttemptRunner runner;
    const Deadline deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<GrownRide> rounds{{KeysOf(line), line.actions, line.outcome}};
    for (int round = 0; round < kMaxRounds && std::chrono::steady_clock::now() < deadline; ++round) {
        const GrownRide& best = rounds.back();
        const long last = best.outcome.frames + kFinishSlack;
        std::vector<Action> added;
        for (long f = kFirstKeyFrame; f < best.outcome.frames; f += kTryEvery) {
            const bool crowded = std::any_of(best.keys.begin(), best.keys.end(),
                                             [&](const Action& a) { return std::labs(a.frame - f) < kInputGap; });
            if (crowded) continue;
            added.push_back({f, Action::Hop, 0});
            added.push_back({f, Action::Swipe, kGrindDirection});
        }
        const TracedRide before = RideTraced(setup, best.actions, best.outcome.frames + 1, false);
        std::vector<std::vector<Action>> keySets(added.size());
        ForEachIndex(added.size(), jobs,
                     [&](size_t i) { keySets[i] = WithAdded(setup, best.keys, added[i], before, last); });
        std::vector<Task> tasks;
        for (const std::vector<Action>& keys : keySets)
            tasks.push_back({WithHeldPush(keys, last), best.outcome.frames + kRideSlack});
        const std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, jobs, deadline);
        const int pick = PickAddition(outcomes, added, best.outcome.raceTime);
        if (pick < 0) break;
        const auto p = static_cast<size_t>(pick);
        // The whole ride, not the one cut short at the old finish.
        GrownRide next{keySets[p], tasks[p].actions, runner.Run(setup, tasks[p].actions, 0, 0)};
        if (!Clean(next.outcome)) break;
        if (progress)
            progress("round " + std::to_string(round + 1) + ": " + std::to_string(next.outcome.raceTime) + " s");
        rounds.push_back(std::move(next));
    }
    return rounds;
}

GhostChoice GhostBetween(const RunSetup& setup, const std::vector<GrownRide>& rounds, MarginWindow window,
                         double notAfter, int jobs) {
    const AttemptRunner runner;
    const GrownRide& best = rounds.back();
    const double bestTime = best.outcome.raceTime;
    const double aim = (window.low + window.high) / 2;
    std::vector<Task> tasks;
    for (const GrownRide& r : rounds) tasks.push_back({r.actions, 0});
    // The push let go for a stretch: a rider who rides a round's line as
    // well but tires (every round, so the margins lie close together).
    for (const GrownRide& r : rounds)
        for (long from = kFirstKeyFrame; from < r.outcome.frames; from += 30)
            for (long length = 30; length <= 600; length += 30)
                tasks.push_back({WithoutPushesIn(r.actions, from, from + length), 0});
    const std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, jobs);
    int pick = -1;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        const double m = o.raceTime - bestTime;
        if (!Clean(o) || m < window.low || m > window.high || o.raceTime > notAfter) continue;
        if (pick < 0 || std::fabs(m - aim) < std::fabs(outcomes[static_cast<size_t>(pick)].raceTime - bestTime - aim))
            pick = static_cast<int>(i);
    }
    if (pick < 0) return {false, {}, {}, "no ride lands between the best and the push-held line"};
    return {true, tasks[static_cast<size_t>(pick)].actions, outcomes[static_cast<size_t>(pick)], ""};
}

double TargetThatFits(double bestTime, double lineTime, double lineGap) {
    // The window's low end is 1.25 T + 0.05 behind the best.
    const double room = lineTime - lineGap - bestTime - 0.05;
    return room <= 0 ? 0 : std::floor(room / 1.25 * 10 + 1e-9) / 10;
}

RaceJitter JitterRace(const RunSetup& setup, const std::vector<Action>& actions, int k, int trials, int jobs) {
    std::vector<Task> tasks;
    for (int t = 0; t < trials; ++t) {
        std::mt19937_64 rng(static_cast<unsigned long long>(t) * 7919 + static_cast<unsigned long long>(k));
        tasks.push_back({Jittered(actions, k, rng), 0});
    }
    RaceJitter f{k, trials, 0, 0, 0};
    for (const Outcome& o : RunAll(AttemptRunner(), setup, tasks, jobs)) {
        f.clean += Clean(o);
        f.won += o.ran && o.raceWon;
        f.threeFlags += o.ran && o.raceWon && o.json.value("flags", 0) == 3;
    }
    return f;
}

}  // namespace solve
