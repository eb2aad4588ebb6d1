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

constexpr double kDead = -1e18;
// Below every ride that survives its lookahead: a ride that slams only in
// the lookahead is kept, judged by where it is at the window's end, since
// the hop that saves it may have to come after the window.
constexpr double kDoomed = -1e9;
constexpr int kDoomedSlots = 2;  // beam places kept for such rides

struct Candidate {
    std::vector<Action> actions;
    double value = kDead;
    bool doomed() const { return value < kDoomed / 2 && value > kDead / 2; }
};

double Progress(const Outcome& o) {
    if (!o.ran || o.slams > 0) return kDead;
    return o.x;
}

// The best clean rides first, then a few that slam only in the lookahead.
std::vector<Candidate> Prune(std::vector<Candidate> next, int width) {
    std::stable_sort(next.begin(), next.end(), [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    std::vector<Candidate> beam, doomed;
    for (Candidate& c : next) {
        if (c.value < kDead / 2) continue;
        (c.doomed() ? doomed : beam).push_back(std::move(c));
    }
    const size_t keepDoomed = std::min(doomed.size(), beam.empty() ? static_cast<size_t>(width) : kDoomedSlots);
    const size_t room = static_cast<size_t>(width) - keepDoomed;
    if (beam.size() > room) beam.resize(room);
    beam.insert(beam.end(), doomed.begin(), doomed.begin() + static_cast<long>(keepDoomed));
    return beam;
}

bool Clean(const Outcome& o) { return o.ran && o.finished && o.slams == 0; }

// Pushes win the time; hops clear gaps and hazards; a diagonal swipe in
// the air over a rail grinds it.
std::vector<Action> Extend(const std::vector<Action>& base, std::mt19937_64& rng, long from, long to, int maxPushes) {
    std::vector<Action> out = base;
    long pushes = std::count_if(out.begin(), out.end(), [](const Action& a) { return a.kind == Action::Push; });
    const int n = std::uniform_int_distribution<int>(0, 2)(rng);
    for (int i = 0; i < n; ++i) {
        Action a;
        a.frame = std::uniform_int_distribution<long>(from, to - 1)(rng);
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        a.kind = roll < 60 ? Action::Push : roll < 88 ? Action::Hop : Action::Swipe;
        a.direction = 1 + 2 * std::uniform_int_distribution<int>(0, 3)(rng);
        const bool crowded = std::any_of(out.begin(), out.end(),
                                         [&](const Action& b) { return std::labs(b.frame - a.frame) < kMinGap; });
        if (crowded || (a.kind == Action::Push && maxPushes >= 0 && pushes >= maxPushes)) continue;
        pushes += a.kind == Action::Push;
        out.push_back(a);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

SearchResult SearchRace(const AttemptRunner& runner, const RunSetup& setup, const RaceSearchOptions& opt) {
    // A window of a wide beam can hold a million rides: the time limit is
    // kept within it, not only between windows.
    const Deadline deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(opt.seconds));
    auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
    std::mt19937_64 rng(opt.seed);
    SearchResult result;
    std::vector<Candidate> beam(1);
    for (long from = kFirstActionFrame; from < opt.horizon && !beam.empty(); from += opt.window) {
        const long to = from + opt.window;
        std::vector<Task> tasks;
        for (const Candidate& c : beam)
            for (int b = 0; b < opt.branches; ++b)
                tasks.push_back({b == 0 ? c.actions : Extend(c.actions, rng, from, to, opt.maxPushes), to + opt.lookahead});
        std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, opt.jobs, deadline);
        result.attempts += std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.ran; });
        std::vector<Candidate> next;
        std::vector<Task> recheck;  // slammed rides, ridden again to the window's end
        for (size_t i = 0; i < tasks.size(); ++i) {
            const Outcome& o = outcomes[i];
            if (o.finished) {
                if (Clean(o) && (!result.solved || o.frames < result.outcome.frames)) {
                    result = {true, tasks[i].actions, o, result.attempts};
                }
                continue;
            }
            if (o.ran && o.slams > 0) recheck.push_back({tasks[i].actions, to});
            else next.push_back({tasks[i].actions, Progress(o)});
        }
        std::vector<Outcome> shorter = RunAll(runner, setup, recheck, opt.jobs, deadline);
        result.attempts += std::count_if(shorter.begin(), shorter.end(), [](const Outcome& o) { return o.ran; });
        for (size_t i = 0; i < recheck.size(); ++i) {
            const double v = Progress(shorter[i]);
            if (v > kDead / 2) next.push_back({recheck[i].actions, kDoomed + v});
        }
        beam = Prune(std::move(next), opt.beamWidth);
        if (opt.progress && !beam.empty())
            opt.progress("frame " + std::to_string(to) + ": x " +
                         std::to_string(static_cast<int>(beam.front().doomed() ? beam.front().value - kDoomed
                                                                                : beam.front().value)) +
                         (beam.front().doomed() ? " (slams ahead)" : "") +
                         (result.solved ? " (finished)" : ""));
        if (result.solved || late()) break;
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
    for (int round = 0; round < 20; ++round) {
        std::vector<Task> tasks;
        // Each push left out, or put off: the finer step when one push is too much.
        for (size_t i = 0; i < current.size(); ++i) {
            if (current[i].kind != Action::Push) continue;
            // Left out, with what follows put off too: the slower rider meets
            // the hazards later, and hops too early if its timing stays put.
            for (long shift : {0L, 6L, 12L, 18L, 24L, 32L, 40L}) {
                std::vector<Action> fewer = current;
                fewer.erase(fewer.begin() + static_cast<long>(i));
                for (size_t k = i; k < fewer.size(); ++k) fewer[k].frame += shift;
                tasks.push_back({fewer, 0});
            }
            for (long delay : {2L, 4L, 8L, 14L, 20L, 30L}) {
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

namespace solve {

GhostChoice SearchGhost(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& best,
                        double bestTime, double target, RaceSearchOptions opt) {
    const MarginWindow w = GhostMarginWindow(target);
    const auto pushes = static_cast<int>(best.size() - WithoutPushes(best).size());
    for (int budget = pushes - 1; budget >= 0; --budget) {
        opt.maxPushes = budget;
        const SearchResult r = SearchRace(runner, setup, opt);
        if (!r.solved) continue;
        const Outcome o = runner.Run(setup, r.actions, 0, 0);
        const double m = o.raceTime - bestTime;
        if (opt.progress) opt.progress("ghost with " + std::to_string(budget) + " pushes: " + std::to_string(m) + " s behind");
        if (Clean(o) && m >= w.low && m <= w.high) return {true, r.actions, o, ""};
        if (m > w.high) break;
    }
    return {false, {}, {}, "no ride with fewer pushes lands in the margin window"};
}

}  // namespace solve
