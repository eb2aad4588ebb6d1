// solve L-N: searches input scripts that earn a level's three flags (or,
// with --goal finish, finish it without a slam), writes the best script
// found and reports its figures.
//
//   solve 1-4 --out data/Solutions/Location1/Level4.txt [--skater]
//         [--jobs N] [--seconds S] [--tolerance K] [--random N] [--robust T]
//         judges each candidate by T jittered replays beside its exact one
//         and drops the found script's pushes that do nothing; --centre C
//         then moves its inputs to the middle of their windows (up to C frames)
//   solve 1-4 --grow --out FILE
//         grows the human line to three flags, an input at a time, each
//         placed where a frame's difference either way keeps what it gets
//   solve 1-4 --script data/Solutions/Location1/Level4.txt --figures F
//         measures a committed solution (no search); the tolerance keys of
//         an existing figures file F are replaced, the rest kept
//   solve 1-4 --line [--trials N] [--out FILE] [--figures F]
//         builds and measures the human line (its key "line" in F)
//   solve 1-4 --jitter K [--trials N] --script FILE [--figures F]
//         replays a solution with every input moved up to K frames (its
//         key "jitter" in F)
//
// Exit code 0: the goal was met; 1: it was not (the best found is still
// written and reported); 2: bad command line or the game does not run.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "command_checks.h"
#include "centre_inputs.h"
#include "flag_growth.h"
#include "golden.h"
#include "idle_pushes.h"
#include "line_command.h"
#include "platform/bounded_read.h"
#include "search.h"

namespace {

// The lines that ride: no comments, no blank lines.
std::string RidingLines(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        // Kept lines are copied as they stand, trailing spaces included. The added newline makes a
        // last line without one compare equal.
        if (line.find_first_not_of(" \t\r") != std::string::npos) out += line + "\n";
    }
    return out;
}

// The figures file with this run's tolerance keys in place of its own.
nlohmann::json MergedFigures(const std::string& path, const nlohmann::json& fig) {
    std::ifstream in(path);
    nlohmann::json old = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    // A file that is absent, unreadable as JSON or not an object has nothing to keep, so the new
    // figures are used whole.
    if (!old.is_object()) return fig;
    for (const char* k : {"toleranceCap", "toleranceKeyInputs", "toleranceMin", "toleranceMedian"})
        if (fig.contains(k)) old[k] = fig[k];
    return old;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Searches input scripts that prove a Trickline level."};
    std::string levelArg, out, figures, game, goal = "all";
    solve::RunSetup setup;
    solve::SearchOptions opt;
    opt.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int toleranceMax = 24, randomRiders = 0, centreMax = 6;
    std::string scriptIn;
    bool line = false, grow = false;
    int jitter = -1;
    solve::MeasureSetup measure;
    app.add_option("LEVEL", levelArg, "location-level, as in 1-4")->required();
    app.add_flag("--skater", setup.skater, "ride the skateboard");
    app.add_option("--goal", goal, "all (three flags) or finish (no slam)")->check(CLI::IsMember({"all", "finish"}));
    app.add_option("--jobs", opt.jobs, "attempts ridden side by side")->check(CLI::Range(1, 256));
    app.add_option("--seconds", opt.seconds, "give up searching after this long")->check(solve::SecondsRange(0.1, 604800));
    app.add_option("--seed", opt.seed, "seed of the search's own choices");
    app.add_option("--beam", opt.beamWidth, "scripts kept after each window")->check(CLI::Range(1, 1000));
    app.add_option("--branches", opt.branches, "extensions tried per kept script and window")->check(CLI::Range(1, 1000));
    app.add_option("--stall", opt.stallWindows, "give up after this many windows in which no ride got further")
        ->check(CLI::Range(1, 100000));
    app.add_option("--robust", opt.robustTrials, "jittered replays (inputs moved a frame) judged beside each candidate")
        ->check(CLI::Range(0, 64));
    app.add_option("--centre", centreMax, "move a found script's inputs to their windows' middle, up to this far (0: not)")
        ->check(CLI::Range(0, 60));
    app.add_option("--out", out, "write the best script here (its outcome beside it, .json)");
    app.add_option("--figures", figures, "write the figures (JSON) here");
    app.add_option("--tolerance", toleranceMax, "largest shift tried per action, each way (0: skip)")
        ->check(CLI::Range(0, 600));
    app.add_option("--script", scriptIn, "measure this solution instead of searching")->check(CLI::ExistingFile);
    app.add_option("--random", randomRiders, "ride this many random riders (seeds 1..N)")->check(CLI::Range(0, 100000));
    app.add_option("--game", game, "ride attempts as child processes of this trickline binary (default: in-process)");
    app.add_option("--level-file", setup.levelFile, "ride this level text as LEVEL (a test level)");
    app.add_flag("--line", line, "build and measure the human line (held push, forced hops and grinds)");
    app.add_flag("--grow", grow, "grow the human line to three flags (in place of the search)");
    app.add_option("--jitter", jitter, "replay --script with each input moved up to this many frames")
        ->check(CLI::Range(0, 600));
    app.add_option("--trials", measure.trials, "jittered replays per figure")->check(CLI::Range(1, 100000));
    if (const auto stop = solve::ParseCommandLine(app, argc, argv, "solve")) return *stop;
    if (!solve::ParseLevelName(levelArg, setup.location, setup.level)) {
        std::cerr << "solve: '" << levelArg << "' is not a level (as in 1-4)\n";
        return 2;
    }
    // A search can take many minutes: its results must have somewhere to go.
    std::string why;
    const std::string script = scriptIn.empty() ? out : "";  // a measured solution is never rewritten
    if (!solve::OutputsWritable({script, script.empty() ? "" : solve::ExpectedPathFor(script), figures}, &why)) {
        std::cerr << "solve: " << why << "\n";
        return 2;
    }
    if (line && (!scriptIn.empty() || jitter >= 0 || !game.empty())) {
        std::cerr << "solve: --line rides in this process and takes no --script, --jitter or --game\n";
        return 2;
    }
    if (grow && (line || !scriptIn.empty() || !game.empty() || setup.skater || goal != "all")) {
        std::cerr << "solve: --grow rides the BMX in this process for three flags: no --line, --script, --game, "
                     "--skater or --goal\n";
        return 2;
    }
    if (jitter >= 0 && scriptIn.empty()) {
        std::cerr << "solve: --jitter measures the solution --script names\n";
        return 2;
    }
    measure.level = levelArg;
    measure.jobs = opt.jobs;
    measure.seed = opt.seed;
    measure.out = out;
    measure.figures = figures;
    opt.goal = goal == "all" ? solve::Goal::AllFlags : solve::Goal::Finish;
    opt.progress = [&](const std::string& line) { std::cerr << "solve " << levelArg << ": " << line << "\n"; };

    const std::string work = std::filesystem::temp_directory_path().string() + "/trickline-solve-" +
                             std::to_string(getpid());
    solve::AttemptRunner runner = game.empty() ? solve::AttemptRunner() : solve::AttemptRunner(game, work);
    if (!runner.Run(setup, {}, 10, 0).ran) {
        std::cerr << "solve: " << (game.empty() ? "the game" : game) << " does not run level " << levelArg << "\n";
        std::filesystem::remove_all(work);
        return 2;
    }
    if (line) {
        std::filesystem::remove_all(work);
        return solve::LineCommand(setup, measure);
    }
    solve::SearchResult r;
    solve::IdlePushes idle;
    solve::Centred centred;
    if (grow) {
        const solve::Grown g = solve::GrowSearch(setup, opt);
        r = g.result;
        idle = g.idle;
        centreMax = 0;  // every input already sits where its neighbours' frames hold too
    } else if (scriptIn.empty()) {
        r = solve::Search(runner, setup, opt);
        if (r.solved) {
            idle = solve::DropIdlePushes(setup, r.actions, opt.goal, opt.jobs);
            r.actions = idle.actions;
        }
        // A pass moves each input against the others as they were: once it
        // helps, the next pass measures again around the moved ones.
        for (int pass = 0; r.solved && centreMax > 0 && pass < 3; ++pass) {
            const solve::Centred c = solve::CentreInputs(runner, setup, r.actions, opt.goal, opt.jobs, centreMax, 20,
                                                         opt.seed);
            if (c.moved + c.dropped == 0) break;  // nothing to change: nothing measured
            const bool kept = c.after >= c.before;
            if (pass == 0) centred = {r.actions, 0, 0, c.before, c.before, c.trials};
            if (kept) {
                centred.moved += c.moved;
                centred.dropped += c.dropped;
                centred.after = c.after;
                r.actions = c.actions;
            }
            if (!kept || c.after == c.before) break;
        }
    } else {
        std::string error;
        const std::optional<std::vector<uint8_t>> bytes =
            tl::ReadFileBounded(scriptIn, tl::kMaxInputScriptBytes, &error);
        if (!bytes) {
            std::cerr << "solve: " << error << "\n";
            std::filesystem::remove_all(work);
            return 2;
        }
        const std::string text(bytes->begin(), bytes->end());
        auto actions = solve::ActionsFromScript(text, setup, error);
        if (actions && RidingLines(solve::ScriptText(setup, *actions, "")) != RidingLines(text))
            error = "not a script the solver wrote (it would ride differently)";
        if (!actions || !error.empty()) {
            std::cerr << "solve: " << scriptIn << ": " << error << "\n";
            std::filesystem::remove_all(work);
            return 2;
        }
        r.actions = *actions;
        r.outcome.ran = true;
        if (jitter >= 0) {
            const int code = solve::JitterCommand(runner, setup, r.actions, jitter, measure);
            std::filesystem::remove_all(work);
            return code;
        }
    }
    // The search judged rides cut short after their last window; the
    // figures and the expected outcome come from the whole ride.
    if (r.outcome.ran) {
        r.outcome = runner.Run(setup, r.actions, 0, 0);
        r.solved = solve::Meets(r.outcome, opt.goal);
    }
    nlohmann::json fig = {{"level", levelArg},
                          {"rider", setup.skater ? "skater" : "bmx"},
                          {"solved", r.solved},
                          {"attempts", r.attempts},
                          {"furthestX", static_cast<int>(r.furthestX)},
                          {"rideSeconds", r.outcome.frames / 60.0},
                          {"score", r.outcome.score},
                          {"finished", r.outcome.finished},
                          {"scoreFlag", r.outcome.scoreFlag},
                          {"tokensFlag", r.outcome.tokensFlag},
                          {"noSlamsFlag", r.outcome.noSlamsFlag}};
    if (scriptIn.empty() && r.solved)
        fig["idlePushesDropped"] = {{"airborne", idle.airborne}, {"atTopSpeed", idle.atTopSpeed}};
    if (scriptIn.empty() && r.solved && centreMax > 0)
        fig["centred"] = {{"moved", centred.moved}, {"dropped", centred.dropped}, {"trials", centred.trials},
                          {"heldBefore", centred.before},
                          {"heldAfter", centred.after}};
    if (r.solved && toleranceMax > 0) {
        const solve::ToleranceFigures t = solve::SummariseTolerances(
            solve::Tolerances(runner, setup, r.actions, opt.goal, opt.jobs, toleranceMax), toleranceMax);
        fig["toleranceCap"] = t.cap;
        fig["toleranceKeyInputs"] = t.keyInputs;
        fig["toleranceMin"] = t.min;
        fig["toleranceMedian"] = t.median;
    }
    if (randomRiders > 0) {
        solve::RandomRiderFigures f = solve::RideRandomRiders(runner, setup, randomRiders, opt.jobs);
        fig["randomRiders"] = f.riders;
        fig["randomFinishedClean"] = f.finishedClean;
        fig["randomAllFlags"] = f.allFlags;
    }
    std::filesystem::remove_all(work);

    const std::string comment = "found by tools/solve for level " + levelArg + (setup.skater ? " (skateboard)" : "");
    if (!scriptIn.empty()) {
        // A committed solution is measured, never rewritten.
        if (!figures.empty()) fig = MergedFigures(figures, fig);
        out.clear();
    } else if (!figures.empty()) {
        // The human line and the random riders do not hang on the solution:
        // a new search keeps them unless it rode them again.
        std::ifstream in(figures);
        const nlohmann::json old = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        for (const char* k : {"line", "randomRiders", "randomFinishedClean", "randomAllFlags"})
            if (old.is_object() && old.contains(k) && !fig.contains(k)) fig[k] = old[k];
    }
    bool written = solve::WriteText(out, solve::ScriptText(setup, r.actions, comment));
    if (!out.empty() && r.outcome.ran)
        written = solve::WriteText(solve::ExpectedPathFor(out), solve::ExpectedOutcome(r.outcome.json).dump(2) + "\n") &&
                  written;
    written = solve::WriteText(figures, fig.dump(2) + "\n") && written;
    std::cout << fig.dump() << "\n";
    if (!written) {
        std::cerr << "solve: cannot write the results\n";
        return 2;
    }
    if (!r.solved)
        std::cerr << "solve " << levelArg << ": no script met the goal; best: "
                  << (r.outcome.finished ? "finished" : "did not finish") << ", score " << r.outcome.score
                  << ", tokens " << r.outcome.tokens << ", slams " << r.outcome.slams
                  << (r.stalled ? "; no ride got past x " + std::to_string(static_cast<int>(r.furthestX)) : "") << "\n";
    return r.solved ? 0 : 1;
}
