// Beam search over time windows: every step extends the best scripts with
// random actions in the next window, rides each a little past the window
// and keeps the most promising. Each ride replays from the level's start,
// so a script found is exactly the script replayed.
#include "search.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "jitter.h"

namespace solve {
namespace {

constexpr long kFirstActionFrame = 60;  // the level title and the ready count
constexpr int kMinGap = 4;              // frames between two actions (a swipe takes three)

struct Candidate {
    std::vector<Action> actions;
    Outcome outcome;
    double value = -1e18;
    int robust = 0;  // jittered replays that held (see Judge)
};

double Value(const Outcome& o, Goal goal) {
    if (!o.ran) return -1e18;
    double v = o.x * 0.5;  // progress breaks ties; the score leads
    if (goal == Goal::AllFlags) v += o.tokens * 1500.0 + o.score;
    v -= 1e9 * o.slams;  // each slam: a jittered ride that slams twice is worse than once
    return v;
}

// The frame falls in from to to - 1, so from must be below to. Of the 100 rolls, 35 push, 20 hop
// and 45 swipe; a direction is drawn whatever the kind.
Action RandomAction(std::mt19937_64& rng, long from, long to) {
    Action a;
    a.frame = std::uniform_int_distribution<long>(from, to - 1)(rng);
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    a.kind = roll < 35 ? Action::Push : roll < 55 ? Action::Hop : Action::Swipe;
    a.direction = std::uniform_int_distribution<int>(0, 7)(rng);
    return a;
}

// With an action at frame 100, frames 97 to 103 are refused, while 96 and 104 are free.
bool Crowded(const std::vector<Action>& actions, long frame) {
    return std::any_of(actions.begin(), actions.end(),
                       [&](const Action& a) { return std::labs(a.frame - frame) < kMinGap; });
}

// Adds up to three actions. A crowded draw is dropped, not drawn again, so fewer may be added. The
// check covers the base too, which keeps the gap across the border between two windows.
std::vector<Action> Extend(const std::vector<Action>& base, std::mt19937_64& rng, long from, long to) {
    std::vector<Action> out = base;
    const int n = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < n; ++i) {
        Action a = RandomAction(rng, from, to);
        if (!Crowded(out, a.frame)) out.push_back(a);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A finished script: the goal first, then how many of its jittered
// replays still meet it, then the score.
bool Better(const Candidate& a, const Candidate& b, Goal goal) {
    auto rank = [&](const Candidate& c) {
        const Outcome& o = c.outcome;
        const int flags = (o.finished ? 8 : 0) + o.noSlamsFlag + o.tokensFlag + o.scoreFlag;
        return std::make_tuple(goal == Goal::Finish ? (o.finished && o.slams == 0) * 8 + o.finished : flags, c.robust,
                               static_cast<double>(o.score) - o.frames * 0.01);
    };
    return rank(a) > rank(b);
}

// Each script ridden exactly and then `trials` times jittered, as
// consecutive tasks. Every window draws afresh (the same draws for all its
// candidates): a script that survives only a few fixed draws is no better
// for a person.
std::vector<Task> RidesOf(const std::vector<std::vector<Action>>& scripts, const SearchOptions& opt, long window,
                          long maxFrames) {
    std::vector<Task> tasks;
    for (const std::vector<Action>& s : scripts) {
        tasks.push_back({s, maxFrames});
        for (int t = 0; t < opt.robustTrials; ++t) {
            const unsigned long long trial = (opt.seed * 1000003ULL + static_cast<unsigned long long>(window)) * 64 +
                                             static_cast<unsigned long long>(t);
            tasks.push_back({SearchJittered(s, opt.robustShift, trial), maxFrames});
        }
    }
    return tasks;
}

// The finished scripts that met the goal, ridden whole finalTrials times
// jittered: the one that keeps the goal most often wins (the score breaks
// ties), not the one a few short draws favoured.
Candidate MostRobust(const AttemptRunner& runner, const RunSetup& setup, std::vector<Candidate> finishers,
                     const SearchOptions& opt) {
    std::stable_sort(finishers.begin(), finishers.end(),
                     [&](const Candidate& a, const Candidate& b) { return Better(a, b, opt.goal); });
    if (finishers.size() > static_cast<size_t>(opt.finalists)) finishers.resize(static_cast<size_t>(opt.finalists));
    if (opt.finalTrials == 0 || finishers.size() < 2) return finishers.front();
    std::vector<Task> tasks;
    for (const Candidate& c : finishers)
        for (int t = 0; t < opt.finalTrials; ++t) {
            std::mt19937_64 rng(opt.seed * 7919 + static_cast<unsigned long long>(t));
            tasks.push_back({Jittered(c.actions, opt.robustShift, rng), 0});
        }
    const std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, opt.jobs);
    for (size_t i = 0; i < finishers.size(); ++i) {
        finishers[i].robust = 0;
        for (int t = 0; t < opt.finalTrials; ++t)
            finishers[i].robust += Meets(outcomes[i * static_cast<size_t>(opt.finalTrials) + static_cast<size_t>(t)], opt.goal);
    }
    return *std::max_element(finishers.begin(), finishers.end(),
                             [&](const Candidate& a, const Candidate& b) { return Better(b, a, opt.goal); });
}

// A candidate judged by its exact ride and its jittered ones: the value is
// their mean, so one jittered slam weighs more than any score.
Candidate Judge(std::vector<Action> actions, const Outcome* rides, int trials, Goal goal) {
    Candidate c{std::move(actions), rides[0], 0, 0};
    for (int t = 0; t <= trials; ++t) c.value += Value(rides[t], goal) / (trials + 1);
    // A jittered ride holds when it slams no more than the exact one (slams
    // before the first checkpoint cost no flag) and, past the finish, still
    // meets the goal.
    for (int t = 1; t <= trials; ++t)
        c.robust += rides[t].ran && rides[t].slams <= rides[0].slams && (!rides[0].finished || Meets(rides[t], goal));
    return c;
}

}  // namespace

bool Meets(const Outcome& o, Goal goal) {
    return goal == Goal::AllFlags ? o.AllFlags() : (o.finished && o.slams == 0);
}

SearchResult Search(const AttemptRunner& runner, const RunSetup& setup, const SearchOptions& opt) {
    // A window of a wide beam can hold a million rides: the time limit is
    // kept within it, not only between windows.
    const Deadline deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(opt.seconds));
    auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
    std::mt19937_64 rng(opt.seed);
    SearchResult result;
    std::vector<Candidate> beam(1);
    int windowsWithoutProgress = 0;
    const int per = 1 + opt.robustTrials;
    Candidate best;
    std::vector<Candidate> finishers;
    for (long from = kFirstActionFrame; from < opt.horizon && !beam.empty(); from += opt.window) {
        const long to = from + opt.window;
        std::vector<std::vector<Action>> scripts;
        for (const Candidate& c : beam)
            for (int b = 0; b < opt.branches; ++b) scripts.push_back(b == 0 ? c.actions : Extend(c.actions, rng, from, to));
        const std::vector<Task> tasks = RidesOf(scripts, opt, from, to + opt.lookahead);
        std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, opt.jobs, deadline);
        result.attempts += std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.ran; });
        std::vector<Candidate> next;
        bool progressed = false;
        for (size_t i = 0; i < scripts.size(); ++i) {
            const Outcome& o = outcomes[i * per];
            if (o.ran && o.x > result.furthestX + 1) {
                result.furthestX = o.x;
                progressed = true;
            }
            Candidate c = Judge(scripts[i], &outcomes[i * per], opt.robustTrials, opt.goal);
            if (o.finished) {
                if (Meets(o, opt.goal)) finishers.push_back(c);
                if (!best.outcome.ran || Better(c, best, opt.goal)) best = c;
                continue;
            }
            next.push_back(std::move(c));
        }
        if (!finishers.empty()) best = MostRobust(runner, setup, finishers, opt);
        if (best.outcome.ran) {
            result.actions = best.actions;
            result.outcome = best.outcome;
            result.solved = Meets(best.outcome, opt.goal);
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
        if (next.size() > static_cast<size_t>(opt.beamWidth)) next.resize(static_cast<size_t>(opt.beamWidth));
        beam = std::move(next);
        if (opt.progress && !beam.empty()) {
            const Candidate& lead = beam.front();
            const Outcome& o = lead.outcome;
            opt.progress("frame " + std::to_string(to) + ": x " + std::to_string(static_cast<int>(o.x)) + ", score " +
                         std::to_string(o.score) + ", tokens " + std::to_string(o.tokens) + ", slams " +
                         std::to_string(o.slams) + ", jittered " + std::to_string(lead.robust) + "/" +
                         std::to_string(opt.robustTrials) + (result.solved ? " (solved)" : ""));
        }
        windowsWithoutProgress = progressed ? 0 : windowsWithoutProgress + 1;
        if (!result.solved && windowsWithoutProgress >= opt.stallWindows) {
            // Every ride stops short of the same place: a wall or a pit no
            // input gets past. Searching on would only burn the budget.
            result.stalled = true;
            break;
        }
        if (result.solved || late()) break;
    }
    return result;
}

std::vector<Reach> Tolerances(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions,
                              Goal goal, int jobs, int maxShift) {
    // Each action moves one frame further each round, earlier and later
    // apart, until the goal breaks or the cap: a side that broke rides no more.
    std::vector<Reach> reach(actions.size());
    std::vector<std::pair<size_t, int>> open;  // action, -1 earlier or +1 later
    for (size_t i = 0; i < actions.size(); ++i) open.insert(open.end(), {{i, -1}, {i, 1}});
    for (int k = 1; k <= maxShift && !open.empty(); ++k) {
        std::vector<Task> tasks;
        for (const auto& [i, sign] : open) {
            std::vector<Action> moved = actions;
            // The shift starts from the original frame, so k is the whole distance moved. Frames
            // stop at 0: an action at frame 2 moved 5 earlier lands on 0.
            moved[i].frame = std::max(0L, moved[i].frame + sign * k);
            // A moved action can pass its neighbour, so the order is restored. Index i refers to
            // the unsorted script and must not be used after this.
            std::stable_sort(moved.begin(), moved.end());
            tasks.push_back({moved, 0});
        }
        const std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, jobs);
        std::vector<std::pair<size_t, int>> still;
        for (size_t t = 0; t < open.size(); ++t) {
            const auto [i, sign] = open[t];
            // Reach keeps the last unbroken shift: success at 1, 2 and 3 and failure at 4 leaves
            // 3, even if 5 would work.
            if (!Meets(outcomes[t], goal)) continue;
            (sign < 0 ? reach[i].earlier : reach[i].later) = k;
            still.push_back(open[t]);
        }
        open = std::move(still);
    }
    return reach;
}

// With a cap of 10, reaches (10, 10), (3, 10), (2, 4) and (5, 5) leave three key inputs with
// windows 13, 6 and 10, so min is 6 and median 10.
ToleranceFigures SummariseTolerances(const std::vector<Reach>& reach, int maxShift) {
    ToleranceFigures f;
    f.cap = maxShift;
    std::vector<int> windows;
    for (const Reach& r : reach)
        if (r.earlier < maxShift || r.later < maxShift) windows.push_back(r.earlier + r.later);
    f.keyInputs = static_cast<int>(windows.size());
    std::sort(windows.begin(), windows.end());
    // No key input: every input can move the whole cap either way.
    f.min = windows.empty() ? 2 * maxShift : windows.front();
    // For an even count this takes the upper of the two middle windows, not their mean.
    f.median = windows.empty() ? 2 * maxShift : windows[windows.size() / 2];
    return f;
}

std::vector<Action> RandomRider(unsigned long long seed) {
    std::mt19937_64 rng(seed);
    std::vector<Action> actions;
    // Gaps of at least 12 frames exceed kMinGap, so no crowding check is needed, and the actions
    // come out already in order.
    for (long t = kFirstActionFrame + std::uniform_int_distribution<long>(0, 30)(rng); t < 7200;
         t += std::uniform_int_distribution<long>(12, 60)(rng))
        actions.push_back(RandomAction(rng, t, t + 1));
    return actions;
}

RandomRiderFigures RideRandomRiders(const AttemptRunner& runner, const RunSetup& setup, int riders, int jobs) {
    std::vector<Task> tasks;
    for (int s = 1; s <= riders; ++s) tasks.push_back({RandomRider(static_cast<unsigned long long>(s)), 0});
    RandomRiderFigures f;
    f.riders = riders;
    for (const Outcome& o : RunAll(runner, setup, tasks, jobs)) {
        f.finishedClean += o.finished && o.slams == 0;
        f.allFlags += o.AllFlags();
    }
    return f;
}

}  // namespace solve
