// solve-race R: builds race R's push-held line (push held, only the hops
// and grinds its hazards force), grows the best ride from it by the hops
// and grinds that win time, and picks a ghost between the two. Where the
// line stops at a moving obstacle, the best holds push with hops judged by
// a clear landing and the ghost rides close behind it; failing both, it
// searches the fastest ride and leaves pushes out of it for the ghost.
// Writes the scripts with the figures:
//
//   solve-race 7 --out data/Solutions/Races/Race7.txt [--jobs N] [--seconds S]
//
// writes Race7.txt, Race7.ghost.txt, Race7.line.txt and Race7.figures.json.
// The expected outcomes come from the golden replays' regenerate command,
// once the build has recorded the new ghost.
//
//   solve-race 7 --measure data/Solutions/Races/Race7.txt [--trials N]
//
// rides the line and the committed best (moved up to 2 frames) against the
// packaged ghost and prints the figures. Exit code 0: found (or measured);
// 1: not; 2: bad command line or the game does not run.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "centre_inputs.h"
#include "command_checks.h"
#include "line.h"
#include "platform/bounded_read.h"
#include "race_line.h"
#include "race_search.h"
#include "settings/global_settings.h"

namespace {

constexpr double kLineGap = 0.15;  // s the ghost is home before the line, at least: its playback outlasts its finish
constexpr int kJitterK = 2;       // frames a person's timing moves each input, either way
constexpr int kCentreMax = 12;    // frames an input is moved to its window's middle, at most

bool Clean(const solve::Outcome& o) { return o.ran && o.finished && o.slams == 0; }

// Base for the names of the sibling files: "out/Race7.txt" gives "out/Race7", to which main adds
// ".ghost.txt" and ".figures.json". A path without ".txt" is used whole.
std::string Stem(const std::string& path) {
    const auto dot = path.rfind(".txt");
    return dot == std::string::npos ? path : path.substr(0, dot);
}

double TargetOf(int race) { return tl::GlobalSettings::raceTimesToBeat[static_cast<size_t>(race - 1)]; }

nlohmann::json LineJson(const solve::Line& line) {
    const solve::Outcome& o = line.outcome;
    return {{"clean", line.clean}, {"raceTime", o.raceTime}, {"raceWon", o.raceWon}, {"flags", o.json.value("flags", 0)}};
}

nlohmann::json JitterJson(const solve::RaceJitter& j) {
    return {{"k", j.k}, {"trials", j.trials}, {"clean", j.clean}, {"won", j.won}, {"threeFlags", j.threeFlags}};
}

std::optional<std::vector<solve::Action>> ReadScript(solve::RunSetup& setup, const std::string& script) {
    std::string error;
    const auto bytes = tl::ReadFileBounded(script, tl::kMaxInputScriptBytes, &error);
    auto actions = bytes ? solve::ActionsFromScript(std::string(bytes->begin(), bytes->end()), setup, error)
                         : std::nullopt;
    if (!actions) std::cerr << "solve-race: " << script << ": " << error << "\n";
    return actions;
}

// The line and the committed best against the packaged ghost.
int Measure(solve::RunSetup setup, const std::string& script, int trials, int jobs) {
    const auto best = ReadScript(setup, script);
    if (!best) return 2;
    const solve::Line line = solve::BuildLine(setup, {jobs, 45, {}});
    const solve::Outcome ridden = solve::AttemptRunner().Run(setup, *best, 0, 0);
    const nlohmann::json fig = {{"race", setup.race},
                                {"target", TargetOf(setup.race)},
                                {"line", LineJson(line)},
                                {"best", {{"raceTime", ridden.raceTime}, {"flags", ridden.json.value("flags", 0)}}},
                                {"bestJitter", JitterJson(solve::JitterRace(setup, *best, kJitterK, trials, jobs))}};
    std::cout << fig.dump() << "\n";
    return 0;
}

struct Found {
    solve::SearchResult best;
    solve::GhostChoice ghost;
    solve::Line line;
    double target = 0;
    bool fromLine = false;  // the best made from the line, the ghost between it and the line
};

// The best grown from a clean line and a ghost between the two, where the
// skill the race asks for wins time enough for one.
bool SolveFromLine(const solve::RunSetup& setup, const solve::RaceSearchOptions& opt, Found& f) {
    const auto rounds = solve::GrowFromLine(setup, f.line, opt.jobs, opt.seconds / 2, opt.progress);
    const double lineTime = f.line.outcome.raceTime;
    // A race whose skill wins less than its target asks for less.
    f.target = std::min(TargetOf(setup.race), solve::TargetThatFits(rounds.back().outcome.raceTime, lineTime, kLineGap));
    if (f.target <= 0) return false;
    f.ghost = solve::GhostBetween(setup, rounds, solve::GhostMarginWindow(f.target), lineTime - kLineGap, opt.jobs);
    if (!f.ghost.found) return false;
    f.best = {true, rounds.back().actions, rounds.back().outcome, 0};
    f.fromLine = true;
    return true;
}

// Where the level line builder stops at a moving obstacle: held push with
// the hops judged by a clear landing stands for the line, and the best is
// grown from it; failing that, a ghost close behind that ride.
bool SolveByHeldPush(const solve::RunSetup& setup, const solve::RaceSearchOptions& opt, Found& f) {
    solve::GrownRide held = solve::HeldPushLine(setup, opt.jobs, opt.progress);
    if (held.actions.empty() || !Clean(held.outcome)) return false;
    solve::Line line;
    line.clean = true;
    for (const solve::Action& k : held.keys) line.keys.push_back({k});
    line.actions = held.actions;
    line.outcome = held.outcome;
    const solve::Line stopped = f.line;
    f.line = line;
    if (SolveFromLine(setup, opt, f)) return true;
    f.line = stopped;
    f.target = TargetOf(setup.race);
    f.ghost = solve::GhostBetween(setup, {held}, solve::GhostMarginWindow(f.target), 1e9, opt.jobs);
    if (!f.ghost.found) return false;
    f.best = {true, held.actions, held.outcome, 0};
    f.fromLine = true;
    return true;
}

// The beam search's fastest ride (or the one given), its inputs centred,
// and a ghost that leaves pushes out of it.
void SolveBySearch(const solve::RunSetup& setup, solve::RaceSearchOptions opt, const solve::AttemptRunner& runner,
                   const std::vector<solve::Action>& start, Found& f) {
    f.target = TargetOf(setup.race);
    f.best = start.empty() ? solve::SearchRace(runner, setup, opt) : solve::SearchResult{true, start, {}, 0};
    if (!f.best.solved) return;
    // A hop that works on one frame alone loses to a person's timing.
    const solve::Centred c =
        solve::CentreInputs(runner, setup, f.best.actions, solve::Goal::Finish, opt.jobs, kCentreMax, 20, opt.seed);
    if (c.after >= c.before) f.best.actions = c.actions;
    if (opt.progress)
        opt.progress("inputs centred: " + std::to_string(c.moved) + " moved, " + std::to_string(c.dropped) +
                     " left out; clean at k = 1 in " + std::to_string(c.after) + " of " + std::to_string(c.trials));
    f.best.outcome = runner.Run(setup, f.best.actions, 0, 0);
    f.best.solved = Clean(f.best.outcome);
    if (!f.best.solved) return;
    f.ghost = solve::ChooseGhost(runner, setup, f.best.actions, f.best.outcome.raceTime, f.target, opt.jobs);
    if (f.ghost.found) return;
    opt.seconds = std::min(opt.seconds, 60.0);
    f.ghost = solve::SearchGhost(runner, setup, f.best.actions, f.best.outcome.raceTime, f.target, opt);
}

// From the line where a ghost fits between it and the best grown from it;
// by the beam search where the line slams or holding push is as fast as
// any ride found (then the line may beat the ghost: the figures say so).
Found Solve(const solve::RunSetup& setup, const solve::RaceSearchOptions& opt, const solve::AttemptRunner& runner,
            const std::vector<solve::Action>& start) {
    Found f;
    f.line = solve::BuildLine(setup, {opt.jobs, 45, {}});
    if (f.line.clean && SolveFromLine(setup, opt, f)) return f;
    if (!f.line.clean && start.empty() && SolveByHeldPush(setup, opt, f)) return f;
    if (opt.progress) opt.progress("no ghost fits between the line and a best ride made from it: searching");
    f.ghost = {};
    SolveBySearch(setup, opt, runner, start, f);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Finds the best ride of a Trickline race and a ghost to race it against."};
    std::string out, measure, game;
    solve::RunSetup setup;
    solve::RaceSearchOptions opt;
    int trials = 40;
    opt.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("RACE", setup.race, "race number")->required()->check(CLI::Range(1, 30));
    auto* outOpt = app.add_option("--out", out, "the best script (the ghost's, the line's and the figures beside it)");
    app.add_option("--measure", measure, "measure this best script and the line against the packaged ghost")
        ->check(CLI::ExistingFile)
        ->excludes(outOpt);
    std::string startScript;
    app.add_option("--best", startScript, "start from this best script instead of searching one (where the line gives no ghost)")
        ->check(CLI::ExistingFile);
    app.add_option("--trials", trials, "jittered rides of the best (--measure)")->check(CLI::Range(1, 100000));
    app.add_option("--jobs", opt.jobs, "attempts ridden side by side")->check(CLI::Range(1, 256));
    app.add_option("--seconds", opt.seconds, "give up searching after this long")->check(solve::SecondsRange(0.1, 604800));
    app.add_option("--seed", opt.seed, "seed of the search's own choices");
    app.add_option("--beam", opt.beamWidth, "scripts kept per window")->check(CLI::Range(1, 1000));
    app.add_option("--level-file", setup.levelFile, "ride this level text in place of the packaged race")
        ->check(CLI::ExistingFile);
    app.add_option("--game", game,
                   "ride the beam search's attempts as child processes of this trickline binary (default: in this process)");
    if (const auto stop = solve::ParseCommandLine(app, argc, argv, "solve-race")) return *stop;
    const std::string name = "race " + std::to_string(setup.race);
    if (!solve::AttemptRunner().Run(setup, {}, 10, 0).ran) {
        std::cerr << "solve-race: the game does not run " << name << "\n";
        return 2;
    }
    if (!measure.empty()) return Measure(setup, measure, trials, opt.jobs);
    if (out.empty()) {
        std::cerr << "solve-race: --out or --measure is required\n";
        return 2;
    }
    // A search can take many minutes: its results must have somewhere to go.
    std::string why;
    const std::string stem = Stem(out);
    if (!solve::OutputsWritable({out, stem + ".ghost.txt", stem + ".line.txt", stem + ".figures.json"}, &why)) {
        std::cerr << "solve-race: " << why << "\n";
        return 2;
    }
    opt.progress = [&](const std::string& line) { std::cerr << "solve-race " << setup.race << ": " << line << "\n"; };
    const std::string work =
        std::filesystem::temp_directory_path().string() + "/trickline-solve-race-" + std::to_string(getpid());
    const solve::AttemptRunner runner = game.empty() ? solve::AttemptRunner() : solve::AttemptRunner(game, work);
    std::vector<solve::Action> start;
    if (!startScript.empty()) {
        const auto actions = ReadScript(setup, startScript);
        if (!actions) return 2;
        start = *actions;
    }
    const Found f = Solve(setup, opt, runner, start);
    std::filesystem::remove_all(work);

    const solve::MarginWindow w = solve::GhostMarginWindow(f.target);
    nlohmann::json fig = {{"race", setup.race},       {"solved", f.best.solved && f.ghost.found},
                          {"attempts", f.best.attempts}, {"bestTime", f.best.outcome.raceTime},
                          {"target", f.target},          {"marginLow", w.low},
                          {"marginHigh", w.high},        {"line", LineJson(f.line)},
                          {"fromLine", f.fromLine}};
    if (f.ghost.found) {
        fig["ghostTime"] = f.ghost.outcome.raceTime;
        fig["margin"] = f.ghost.outcome.raceTime - f.best.outcome.raceTime;
    }
    bool written = true;
    if (f.best.solved)
        written = solve::WriteText(out, solve::ScriptText(setup, f.best.actions, "found by tools/solve-race for " + name));
    if (f.ghost.found)
        written = solve::WriteText(stem + ".ghost.txt",
                                   solve::ScriptText(setup, f.ghost.actions,
                                                     "the ghost of " + name + ": close behind the best ride")) &&
                  written;
    if (f.fromLine && f.line.clean)
        written = solve::WriteText(stem + ".line.txt",
                                   solve::ScriptText(setup, f.line.actions,
                                                     "the push-held line of " + name + ": push held, forced hops only")) &&
                  written;
    written = solve::WriteText(stem + ".figures.json", fig.dump(2) + "\n") && written;
    std::cout << fig.dump() << "\n";
    if (!written) {
        std::cerr << "solve-race: cannot write the results\n";
        return 2;
    }
    if (!f.best.solved) std::cerr << "solve-race " << setup.race << ": no clean finish found\n";
    else if (!f.ghost.found) std::cerr << "solve-race " << setup.race << ": no ghost: " << f.ghost.why << "\n";
    return f.best.solved && f.ghost.found ? 0 : 1;
}
