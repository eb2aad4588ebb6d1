// Whole runs of the game binary, headless: its JSON outcome and, when
// asked, its per-frame trace, for the tests that ride levels end to end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tl::test {

struct TraceRow {
    long frame;
    float x, y, rotation, speedX, speedY;
    int moveType, trick, sheetFrame;
};

struct HeadlessRun {
    int exitCode = -1;
    nlohmann::json outcome;  // not an object when the run printed none
    std::vector<TraceRow> trace;

    bool Any(int moveType) const {
        for (const TraceRow& r : trace)
            if (r.moveType == moveType) return true;
        return false;
    }
    // The first traced frame at or after `from` with that move type; -1 if none.
    long FirstFrame(int moveType, long from = 0) const {
        for (const TraceRow& r : trace)
            if (r.frame >= from && r.moveType == moveType) return r.frame;
        return -1;
    }
};

// Runs `trickline --headless --json ARGS` with its output files in dir;
// `how` may name another way to run (a window with a frame clock).
inline HeadlessRun RunGameBinary(const std::filesystem::path& dir, const std::string& args, bool withTrace = true,
                                 const std::string& how = "--headless") {
    const std::filesystem::path out = dir / "out.json", trace = dir / "trace.txt";
    std::string command = std::string(TRICKLINE_BINARY) + " " + how + " --json " + args;
    if (withTrace) command += " --trace " + trace.string();
    command += " > " + out.string() + " 2>/dev/null";
    HeadlessRun run;
    run.exitCode = std::system(command.c_str());
    std::ifstream json(out);
    run.outcome = nlohmann::json::parse(json, nullptr, false);
    if (!withTrace) return run;
    std::ifstream lines(trace);
    TraceRow r{};
    while (lines >> r.frame >> r.x >> r.y >> r.rotation >> r.speedX >> r.speedY >> r.moveType >> r.trick >>
           r.sheetFrame)
        run.trace.push_back(r);
    return run;
}

// A fixture level of tests/levels ridden as level `where` with a fresh save folder.
inline HeadlessRun RunFixtureLevel(const std::filesystem::path& dir, const std::string& level,
                                   const std::string& extra, const std::string& where = "1-1",
                                   const std::string& how = "--headless") {
    return RunGameBinary(dir,
                         "--level " + where + " --level-file " + std::string(TRICKLINE_TEST_LEVELS) + "/" + level +
                             ".txt --save-dir " + (dir / "save").string() + " " + extra,
                         true, how);
}

// A window (SDL's offscreen driver, a small one) against a display of hz.
inline std::string FrameClock(int hz) {
    return "--frame-clock " + std::to_string(hz) + " --window 480x270";
}

}  // namespace tl::test
