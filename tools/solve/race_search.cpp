// Beam search over time windows for a race: the same shape as the level
// search, judged by distance covered (no slam) and, at the finish, by time.
#include "race_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "pool.h"

namespace solve {
namespace {

constexpr long kFirstActionFrame = 60;  // the title and the ready count
constexpr int kMinGap = 4;              // frames between two actions

struct Candidate {
    std::vector<Action> actions;
    double value = -1e18;
};

double Progress(const Outcome& o) {
    if (!o.ran || o.slams > 0) return -1e18;
    return o.x;
}

bool Clean(const Outcome& o) { return o.ran && o.finished && o.slams == 0; }

// Pushes win the time; hops clear gaps and hazards; a diagonal swipe in
// the air over a rail grinds it.
std::vector<Action> Extend(const std::vector<Action>& base, std::mt19937_64& rng, long from, long to) {
    std::vector<Action> out = base;
    const int n = std::uniform_int_distribution<int>(0, 2)(rng);
    for (int i = 0; i < n; ++i) {
        Action a;
        a.frame = std::uniform_int_distribution<long>(from, to - 1)(rng);
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        a.kind = roll < 60 ? Action::Push : roll < 88 ? Action::Hop : Action::Swipe;
        a.direction = 1 + 2 * std::uniform_int_distribution<int>(0, 3)(rng);
        const bool crowded = std::any_of(out.begin(), out.end(),
                                         [&](const Action& b) { return std::labs(b.frame - a.frame) < kMinGap; });
        if (!crowded) out.push_back(a);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

SearchResult SearchRace(const AttemptRunner& runner, const RunSetup& setup, const RaceSearchOptions& opt) {
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    std::mt19937_64 rng(opt.seed);
    SearchResult result;
    std::vector<Candidate> beam(1);
    for (long from = kFirstActionFrame; from < opt.horizon && !beam.empty(); from += opt.window) {
        const long to = from + opt.window;
        std::vector<Task> tasks;
        for (const Candidate& c : beam)
            for (int b = 0; b < opt.branches; ++b)
                tasks.push_back({b == 0 ? c.actions : Extend(c.actions, rng, from, to), to + opt.lookahead});
        std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, opt.jobs);
        result.attempts += static_cast<long>(tasks.size());
        std::vector<Candidate> next;
        for (size_t i = 0; i < tasks.size(); ++i) {
            const Outcome& o = outcomes[i];
            if (o.finished) {
                if (Clean(o) && (!result.solved || o.frames < result.outcome.frames)) {
                    result = {true, tasks[i].actions, o, result.attempts};
                }
                continue;
            }
            next.push_back({tasks[i].actions, Progress(o)});
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
        while (!next.empty() && next.back().value < -1e17) next.pop_back();
        if (next.size() > static_cast<size_t>(opt.beamWidth)) next.resize(static_cast<size_t>(opt.beamWidth));
        beam = std::move(next);
        if (opt.progress && !beam.empty())
            opt.progress("frame " + std::to_string(to) + ": x " + std::to_string(static_cast<int>(beam.front().value)) +
                         (result.solved ? " (finished)" : ""));
        if (result.solved || elapsed() > opt.seconds) break;
    }
    return result;
}

std::vector<Action> WithoutPushes(const std::vector<Action>& actions) {
    std::vector<Action> out;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(out),
                 [](const Action& a) { return a.kind != Action::Push; });
    return out;
}

MarginWindow GhostMarginWindow(double target) { return {target * 1.25 + 0.05, target * 2.8}; }

GhostChoice ChooseGhost(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& best,
                        double bestTime, double target, int jobs) {
    const MarginWindow w = GhostMarginWindow(target);
    const double aim = (w.low + w.high) / 2;
    std::vector<Action> current = best;
    for (int round = 0; round < 12; ++round) {
        std::vector<Task> tasks;
        // Each push left out, or put off: the finer step when one push is too much.
        for (size_t i = 0; i < current.size(); ++i) {
            if (current[i].kind != Action::Push) continue;
            std::vector<Action> fewer = current;
            fewer.erase(fewer.begin() + static_cast<long>(i));
            tasks.push_back({fewer, 0});
            for (long delay : {8L, 20L}) {
                std::vector<Action> later = current;
                later[i].frame += delay;
                std::stable_sort(later.begin(), later.end());
                tasks.push_back({later, 0});
            }
        }
        if (tasks.empty()) break;
        std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, jobs);
        int pick = -1, step = -1;
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (!Clean(outcomes[i])) continue;
            const double m = outcomes[i].raceTime - bestTime;
            const auto k = static_cast<int>(i);
            if (m >= w.low && m <= w.high && (pick < 0 || std::fabs(m - aim) < std::fabs(outcomes[pick].raceTime - bestTime - aim)))
                pick = k;
            if (m < w.low && (step < 0 || m > outcomes[step].raceTime - bestTime)) step = k;
        }
        if (pick >= 0) return {true, tasks[pick].actions, outcomes[pick], ""};
        if (step < 0) return {false, {}, {}, "every push left out overshoots the window or slams"};
        current = tasks[step].actions;
    }
    return {false, {}, {}, "no ghost within the margin window after leaving pushes out"};
}

}  // namespace solve
