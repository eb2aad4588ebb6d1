// solve-race R: searches the fastest clean ride of race R, then its ghost
// (the same ride with pushes left out, a fair opponent), and writes both
// scripts with the figures:
//
//   solve-race 7 --out data/Solutions/Races/Race7.txt [--jobs N] [--seconds S]
//
// writes Race7.txt, Race7.ghost.txt and Race7.figures.json. The expected
// outcomes come from the golden replays' regenerate command, once the
// build has recorded the new ghost. Exit code 0: both found; 1: not; 2: bad
// command line or the game does not run.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "command_checks.h"
#include "race_search.h"
#include "settings/global_settings.h"

namespace {

std::string Stem(const std::string& path) {
    const auto dot = path.rfind(".txt");
    return dot == std::string::npos ? path : path.substr(0, dot);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Searches the fastest ride of a Trickline race and a ghost to race it against."};
    std::string out, game;
    solve::RunSetup setup;
    solve::RaceSearchOptions opt;
    opt.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("RACE", setup.race, "race number")->required()->check(CLI::Range(1, 30));
    app.add_option("--out", out, "the best script (the ghost's and the figures beside it)")->required();
    app.add_option("--jobs", opt.jobs, "attempts ridden side by side")->check(CLI::Range(1, 256));
    app.add_option("--seconds", opt.seconds, "give up searching after this long")->check(solve::SecondsRange(0.1, 604800));
    app.add_option("--seed", opt.seed, "seed of the search's own choices");
    app.add_option("--beam", opt.beamWidth, "scripts kept per window")->check(CLI::Range(1, 1000));
    app.add_option("--level-file", setup.levelFile, "ride this level text in place of the packaged race")
        ->check(CLI::ExistingFile);
    app.add_option("--game", game, "ride attempts as child processes of this trickline binary (default: in this process)");
    if (const auto stop = solve::ParseCommandLine(app, argc, argv, "solve-race")) return *stop;
    const std::string name = "race " + std::to_string(setup.race);
    // A search can take many minutes: its results must have somewhere to go.
    std::string why;
    if (!solve::OutputsWritable({out, Stem(out) + ".ghost.txt", Stem(out) + ".figures.json"}, &why)) {
        std::cerr << "solve-race: " << why << "\n";
        return 2;
    }
    opt.progress = [&](const std::string& line) { std::cerr << "solve-race " << setup.race << ": " << line << "\n"; };

    const std::string work =
        std::filesystem::temp_directory_path().string() + "/trickline-solve-race-" + std::to_string(getpid());
    const solve::AttemptRunner runner = game.empty() ? solve::AttemptRunner() : solve::AttemptRunner(game, work);
    if (!runner.Run(setup, {}, 10, 0).ran) {
        std::cerr << "solve-race: " << (game.empty() ? "the game" : game) << " does not run " << name << "\n";
        std::filesystem::remove_all(work);
        return 2;
    }
    solve::SearchResult best = solve::SearchRace(runner, setup, opt);
    if (best.solved) best.outcome = runner.Run(setup, best.actions, 0, 0);
    const double target = tl::GlobalSettings::raceTimesToBeat[static_cast<size_t>(setup.race - 1)];
    solve::GhostChoice ghost;
    if (best.solved) ghost = solve::ChooseGhost(runner, setup, best.actions, best.outcome.raceTime, target, opt.jobs);
    if (best.solved && !ghost.found) {
        opt.seconds = std::min(opt.seconds, 60.0);
        ghost = solve::SearchGhost(runner, setup, best.actions, best.outcome.raceTime, target, opt);
    }
    std::filesystem::remove_all(work);

    const solve::MarginWindow w = solve::GhostMarginWindow(target);
    nlohmann::json fig = {{"race", setup.race},       {"solved", best.solved && ghost.found},
                          {"attempts", best.attempts}, {"bestTime", best.outcome.raceTime},
                          {"target", target},          {"marginLow", w.low},
                          {"marginHigh", w.high}};
    if (ghost.found) {
        fig["ghostTime"] = ghost.outcome.raceTime;
        fig["margin"] = ghost.outcome.raceTime - best.outcome.raceTime;
    }
    bool written = true;
    if (best.solved)
        written = solve::WriteText(out, solve::ScriptText(setup, best.actions, "found by tools/solve-race for " + name));
    if (ghost.found)
        written = solve::WriteText(Stem(out) + ".ghost.txt",
                            solve::ScriptText(setup, ghost.actions, "the ghost of " + name + ": its best ride, pushes left out")) &&
                  written;
    written = solve::WriteText(Stem(out) + ".figures.json", fig.dump(2) + "\n") && written;
    std::cout << fig.dump() << "\n";
    if (!written) {
        std::cerr << "solve-race: cannot write the results\n";
        return 2;
    }
    if (!best.solved) std::cerr << "solve-race " << setup.race << ": no clean finish found\n";
    else if (!ghost.found) std::cerr << "solve-race " << setup.race << ": no ghost: " << ghost.why << "\n";
    return best.solved && ghost.found ? 0 : 1;
}
