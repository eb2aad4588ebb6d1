// race-check: the golden replays of a race. Rides, each exactly as a
// player's command line would (trickline --headless --race R --script FILE
// --json), on a fresh save folder against the packaged ghost:
//   - the ghost's script: a clean finish, as recorded in RaceR.ghost.json;
//   - the best solution: won with three flags, as recorded in RaceR.json,
//     by no more than about three times the three-flag margin;
//   - a rider who never touches the screen, and the best solution with its
//     pushes left out: neither wins;
//   - the push-held line (RaceR.line.txt: push held, forced hops only):
//     never three flags, and past the first race it loses.
// --regenerate rewrites the two expected outcomes instead of comparing them.
// With --frame-clocks the ghost's script and the best solution are ridden
// in a window instead, once against each display rate given, and must
// come out as recorded.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>

#include "attempt.h"
#include "settings/global_settings.h"

namespace {

const char* const kRaceKeys[] = {"levelFinished", "raceWon", "flags", "raceTime", "slams", "frames"};
constexpr long kFramesAfterGhost = 120;  // the ghost's final glide and then some
constexpr int kLeftHalfX = 640;          // taps left of it are pushes
constexpr int kTeachingRace = 1;         // holding push may win it, not with three flags

nlohmann::json Expected(const nlohmann::json& run) {
    nlohmann::json e = nlohmann::json::object();
    for (const char* k : kRaceKeys)
        if (run.contains(k)) e[k] = run[k];
    return e;
}

struct Checker {
    std::string game, saveDir, actualDir;
    int race = 0;
    bool regenerate = false;
    int failures = 0;
    int frameClock = 0;  // above 0: ride in a window against a display of this rate

    solve::Outcome Ride(const std::string& script, long frames) const {
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        const std::string how =
            frameClock > 0 ? "--frame-clock " + std::to_string(frameClock) + " --window 480x270" : "--headless";
        std::string command = game + " " + how + " --race " + std::to_string(race) + " --script " + script +
                              " --json --save-dir " + saveDir;
        if (frames > 0) command += " --frames " + std::to_string(frames);
        std::string text;
        if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
            char buf[4096];
            for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
            if (pclose(p) != 0) text.clear();
        }
        solve::Outcome o = solve::ParseOutcome(text);
        if (!o.ran) std::cerr << script << ": the replay did not run: " << command << "\n";
        return o;
    }

    void Fail(const std::string& what) {
        std::cerr << "race " << race << ": " << what << "\n";
        ++failures;
    }

    // Compares a ride with its expected outcome (or rewrites it).
    void Golden(const std::string& script, const solve::Outcome& o, const std::string& label) {
        const std::string expectedPath = script.substr(0, script.rfind(".txt")) + ".json";
        const nlohmann::json got = Expected(o.json);
        if (regenerate) {
            std::ofstream(expectedPath, std::ios::trunc) << got.dump(2) << "\n";
            std::cout << expectedPath << ": " << got.dump() << "\n";
            return;
        }
        std::ifstream in(expectedPath);
        const nlohmann::json expected = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (got == expected) return;
        Fail(label + " no longer matches " + expectedPath + "\n  expected " + expected.dump() + "\n  actual   " +
             got.dump());
        if (actualDir.empty()) return;
        std::filesystem::create_directories(actualDir);
        std::ofstream(actualDir + "/race" + std::to_string(race) + "." + label + ".actual.json") << got.dump(2) << "\n";
    }

    // The script's lines kept by keep(frame event words); header lines stay.
    std::string Filtered(const std::string& script, const std::string& name, bool dropAllEvents) const {
        std::ifstream in(script);
        std::ostringstream out;
        out << "# " << name << ", made from " << script << "\n";
        for (std::string line; std::getline(in, line);) {
            std::istringstream w(line);
            std::string frame, verb;
            int x = 0;
            w >> frame >> verb >> x;
            const bool event = !frame.empty() && std::isdigit(static_cast<unsigned char>(frame[0]));
            const bool push = event && verb == "tap" && x < kLeftHalfX;
            if (event && (dropAllEvents || push)) continue;
            out << line << "\n";
        }
        const std::string path = saveDir + "." + name + ".txt";
        std::ofstream(path, std::ios::trunc) << out.str();
        return path;
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Replays a race's committed scripts against its packaged ghost."};
    Checker c;
    std::string solutions;
    app.add_option("--game", c.game, "the trickline binary")->required();
    app.add_option("--race", c.race, "race number")->required()->check(CLI::Range(1, 30));
    app.add_option("--solutions", solutions, "folder of RaceR.txt and RaceR.ghost.txt")->required();
    app.add_option("--save-dir", c.saveDir, "a scratch save folder")->required();
    app.add_option("--actual", c.actualDir, "where mismatching outcomes are written");
    app.add_flag("--regenerate", c.regenerate, "rewrite the expected outcomes from these replays");
    std::vector<int> frameClocks;
    app.add_option("--frame-clocks", frameClocks, "ride in a window against displays of these rates (Hz)")
        ->delimiter(',')
        ->check(CLI::Range(1, 1000))
        ->excludes("--regenerate");
    CLI11_PARSE(app, argc, argv);
    const std::string base = solutions + "/Race" + std::to_string(c.race);
    if (!frameClocks.empty()) {
        for (int hz : frameClocks) {
            c.frameClock = hz;
            for (const char* label : {"ghost", "best"}) {
                const std::string script = base + (label == std::string("ghost") ? ".ghost.txt" : ".txt");
                const solve::Outcome o = c.Ride(script, 0);
                if (o.ran) c.Golden(script, o, std::string(label) + "." + std::to_string(hz) + "Hz");
                else c.Fail(std::string(label) + " did not run at " + std::to_string(hz) + " Hz");
            }
        }
        if (c.failures == 0)
            std::cout << "race " << c.race << ": the same outcomes at " << frameClocks.size() << " display rates\n";
        return c.failures == 0 ? 0 : 1;
    }
    const double target = tl::GlobalSettings::raceTimesToBeat[static_cast<size_t>(c.race - 1)];

    const solve::Outcome ghost = c.Ride(base + ".ghost.txt", 0);
    const solve::Outcome best = c.Ride(base + ".txt", 0);
    if (!ghost.ran || !best.ran) return 1;
    c.Golden(base + ".ghost.txt", ghost, "ghost");
    c.Golden(base + ".txt", best, "best");
    if (!ghost.finished || ghost.slams != 0) c.Fail("the ghost's script does not finish cleanly");
    if (!best.raceWon || best.json.value("flags", 0) != 3) c.Fail("the best solution does not win with three flags");
    const double margin = ghost.raceTime - best.raceTime;
    if (margin > 3 * target + 1e-3) c.Fail("the ghost is no opponent: beaten by " + std::to_string(margin) + " s");

    const long frames = ghost.frames + kFramesAfterGhost;
    const solve::Outcome idle = c.Ride(c.Filtered(base + ".txt", "untouched", true), frames);
    const solve::Outcome slow = c.Ride(c.Filtered(base + ".txt", "no-pushes", false), frames);
    // A loss is sure once it lost at the finish, slammed (a slam ends a
    // race) or the ghost is home first.
    auto lost = [](const solve::Outcome& o) {
        return o.ran && !o.raceWon &&
               (o.json.value("raceLost", false) || o.slams > 0 || o.json.value("ghostState", 0) == 3);
    };
    if (!lost(idle)) c.Fail("a rider who never touches the screen does not lose");
    if (!lost(slow)) c.Fail("the best solution without its pushes does not lose");
    std::string lineNote = "no line";
    if (std::filesystem::exists(base + ".line.txt")) {
        const solve::Outcome line = c.Ride(base + ".line.txt", frames);
        const int flags = line.json.value("flags", 0);
        if (line.raceWon && flags == 3) c.Fail("holding push wins three flags");
        if (c.race != kTeachingRace && !lost(line)) c.Fail("holding push does not lose to the ghost");
        lineNote = line.raceWon ? "line won " + std::to_string(flags) + " flags" : "line lost";
    }
    std::cout << "race " << c.race << ": ghost " << ghost.raceTime << " s, best " << best.raceTime << " s (margin "
              << margin << ", target " << target << "), untouched " << (idle.finished ? "finished late" : "not done")
              << ", no pushes " << (slow.finished ? "finished late" : "not done") << ", " << lineNote << "\n";
    return c.failures == 0 ? 0 : 1;
}
