// replay-check: a golden replay. Rides a committed solution script with
// the game binary exactly as a player's command line would
// (trickline --headless --level L-N --script FILE --json) and compares the
// outcome with the expected JSON beside the script. On a mismatch the
// actual outcome is written to --actual for diffing; --regenerate rewrites
// the expected file instead (the only way an expectation changes). With
// --frame-clocks it rides the solution in a window instead (SDL's video
// driver as the environment says), once against each display rate given.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <CLI/CLI.hpp>

#include "attempt.h"
#include "golden.h"

namespace {

bool ReadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) return false;
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

bool Write(const std::string& path, const nlohmann::json& j) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::trunc);
    out << j.dump(2) << "\n";
    return static_cast<bool>(out.flush());
}

// A finished level earns the no-slams flag exactly when no slam came
// after the first checkpoint; an outcome saying otherwise is refused.
bool FlagsAgreeWithSlams(const nlohmann::json& run) {
    if (!run.value("levelFinished", false)) return true;
    const auto& flags = run.value("flagsEarned", nlohmann::json::array());
    const bool noSlams = std::find(flags.begin(), flags.end(), "noSlams") != flags.end();
    return noSlams == (run.value("slamsAfterCheckpoint", -1) == 0);
}

solve::Outcome Replay(const std::string& command, const std::string& saveDir) {
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir);
    std::string text;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
        if (pclose(p) != 0) text.clear();
    }
    return solve::ParseOutcome(text);
}

// The same outcome at every display rate, in a small window (the touch
// controls are the screen's halves, so the script fits any size).
int CheckFrameClocks(const std::string& game, const std::string& level, const std::string& script,
                     const std::string& saveDir, const std::string& expectedPath, const std::vector<int>& rates) {
    nlohmann::json expected;
    if (!ReadJson(expectedPath, expected)) {
        std::cerr << expectedPath << ": missing or not JSON\n";
        return 1;
    }
    int failures = 0;
    for (int hz : rates) {
        const std::string command = game + " --frame-clock " + std::to_string(hz) + " --window 480x270 --level " +
                                    level + " --script " + script + " --json --save-dir " + saveDir + " 2>/dev/null";
        const solve::Outcome o = Replay(command, saveDir);
        const nlohmann::json got = o.ran ? solve::ExpectedOutcome(o.json) : nlohmann::json();
        if (got == expected) continue;
        ++failures;
        std::cerr << script << " at " << hz << " Hz: " << (o.ran ? "" : "did not run; ") << "expected "
                  << expected.dump() << "\n  actual   " << got.dump() << "\n";
    }
    if (failures == 0)
        std::cout << script << ": the same outcome at " << rates.size() << " display rates\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Replays a committed solution and checks its recorded outcome."};
    std::string game, level, script, actual, saveDir;
    bool regenerate = false;
    app.add_option("--game", game, "the trickline binary")->required();
    app.add_option("--level", level, "location-level")->required();
    app.add_option("--script", script, "the solution script")->required();
    app.add_option("--actual", actual, "where a mismatching outcome is written");
    app.add_option("--save-dir", saveDir, "a scratch save folder")->required();
    app.add_flag("--regenerate", regenerate, "rewrite the expected outcome from this replay");
    std::vector<int> frameClocks;
    app.add_option("--frame-clocks", frameClocks, "ride in a window against displays of these rates (Hz)")
        ->delimiter(',')
        ->check(CLI::Range(1, 1000));
    CLI11_PARSE(app, argc, argv);

    const std::string expectedPath = solve::ExpectedPathFor(script);
    if (!frameClocks.empty()) return CheckFrameClocks(game, level, script, saveDir, expectedPath, frameClocks);
    const std::string command = game + " --headless --level " + level + " --script " + script + " --json --save-dir " +
                                saveDir + " 2>/dev/null";
    const solve::Outcome o = Replay(command, saveDir);
    if (!o.ran) {
        std::cerr << script << ": the replay did not run: " << command << "\n";
        return 1;
    }
    const nlohmann::json got = solve::ExpectedOutcome(o.json);
    if (!FlagsAgreeWithSlams(got)) {
        std::cerr << script << ": the no-slams flag disagrees with the slams after the first checkpoint: "
                  << got.dump() << "\n";
        return 1;
    }
    if (regenerate) {
        if (!Write(expectedPath, got)) return 1;
        std::cout << expectedPath << ": " << got.dump() << "\n";
        return 0;
    }
    nlohmann::json expected;
    if (!ReadJson(expectedPath, expected)) {
        std::cerr << expectedPath << ": missing or not JSON\n";
        return 1;
    }
    if (got == expected) return 0;
    std::cerr << script << ": the replay no longer matches " << expectedPath << "\n  expected " << expected.dump()
              << "\n  actual   " << got.dump() << "\n";
    if (!actual.empty() && Write(actual, got)) std::cerr << "  (actual outcome written to " << actual << ")\n";
    return 1;
}
