// difficulty-check judges levels by their human line's figures, lets the
// listed unrevised levels through only while they still miss, and keeps
// that list from growing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_support.h"
#include "tool_run_support.h"

namespace tl::test {
namespace {

// The contents of one LevelN.figures.json: n numbers the file and figures is written as it is, so
// a case can also hold figures with no line in them.
struct Level {
    int n;
    nlohmann::json figures;
};

// windowMin is in frames; k2 and k4 are the clean shares under jitter keys 2 and 4, so 0.85 is
// printed as 85%. The rest is fixed or follows from these, so that a case varies just what it
// passes.
nlohmann::json Line(int windowMin, double k2, double k4, bool clean = true) {
    auto share = [](double s) { return nlohmann::json{{"trials", 40}, {"cleanShare", s}}; };
    return {{"line",
             {{"clean", clean},
              {"keyActions", 2},
              {"windowMin", windowMin},
              {"windowMedian", windowMin + 4},
              {"cueMin", 0.6},
              {"checkpoints", 1},
              {"rideSeconds", 30.0},
              {"jitter", {{"1", share(1.0)}, {"2", share(k2)}, {"4", share(k4)}}}}}};
}

// Six easy-to-hard levels of location 1 that meet every threshold.
std::vector<Level> FairLocation() {
    std::vector<Level> levels;
    // The smallest window falls from 28 frames at level 1 to 18 at level 6, and the k = 2 share
    // from 0.98 to 0.88, so the location ends hardest and a failure comes from what a case
    // changes.
    for (int n = 1; n <= 6; ++n) levels.push_back({n, Line(30 - 2 * n, 1.0 - 0.02 * n, 0.95)});
    return levels;
}

ToolRun Check(const std::string& name, const std::vector<Level>& levels, const std::string& list) {
    const auto dir = FreshTempDir("difficulty_" + name);
    std::filesystem::create_directories(dir / "Location1");
    // Each stream is a temporary that closes at the end of its statement, so the files are flushed
    // before the tool reads them.
    for (const Level& l : levels)
        std::ofstream(dir / "Location1" / ("Level" + std::to_string(l.n) + ".figures.json")) << l.figures.dump();
    // An empty string writes no list file at all.
    if (!list.empty()) std::ofstream(dir / "unrevised-levels.txt") << list;
    return RunCommand(dir, BuiltTool("difficulty-check") + " " + dir.string());
}

TEST(DifficultyCheck, JudgesEachLevelByItsLinesThresholds) {
    struct Case {
        const char* name;
        int level;
        nlohmann::json figures;
        int exitCode;
        const char* printed;
    } cases[] = {
        {"fair", 4, Line(24, 0.9, 0.92), 0, "1-4   yes     24"},
        {"early_narrow", 2, Line(10, 1.0, 1.0), 1, "FAILS: window 10 < 12 frames"},
        {"early_k4", 3, Line(20, 1.0, 0.85), 1, "FAILS: k = 4 clean 85% < 90%"},
        // Past level 5 only the looser thresholds hold.
        {"late_narrow_ok", 6, Line(8, 0.8, 0.3), 0, "1-6 "},
        {"late_too_narrow", 6, Line(5, 0.8, 0.3), 1, "FAILS: window 5 < 6 frames"},
        {"late_k2", 6, Line(20, 0.7, 0.7), 1, "FAILS: k = 2 clean 70% < 75%"},
        {"not_clean", 6, Line(20, 1.0, 1.0, false), 1, "FAILS: the line does not ride clean"},
        {"not_measured", 6, nlohmann::json{{"solved", true}}, 1, "FAILS: no line figures"},
    };
    for (const Case& c : cases) {
        std::vector<Level> levels = FairLocation();
        // Level n sits at index n - 1 because FairLocation adds the levels in order.
        levels[static_cast<size_t>(c.level - 1)].figures = c.figures;
        const ToolRun r = Check(c.name, levels, "");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.printed), std::string::npos) << c.name << "\n" << r.out;
    }
}

TEST(DifficultyCheck, TheUnrevisedListOnlyShrinks) {
    std::vector<Level> levels = FairLocation();
    // Level 13 misses both late thresholds: window 4 is under 6 frames and 10% is under 75%. It
    // must stay last, since the loop below replaces its figures through back().
    levels.push_back({13, Line(4, 0.1, 0.1)});
    struct Case {
        const char* name;
        std::string list;
        nlohmann::json level13;
        int exitCode;
        const char* printed;
    } cases[] = {
        {"listed_miss", "# revising\n1-13\n", Line(4, 0.1, 0.1), 0, "1-13  yes      4"},
        {"unlisted_miss", "", Line(4, 0.1, 0.1), 1, "FAILS: window 4 < 6 frames; k = 2 clean 10% < 75%"},
        {"listed_pass", "1-13\n", Line(20, 0.9, 0.9), 1, "passes now, take it off the unrevised list"},
        {"grown", "1-13\n1-2\n", Line(4, 0.1, 0.1), 1, "1-2 was not an unrevised level: the list only shrinks"},
    };
    for (const Case& c : cases) {
        levels.back().figures = c.level13;
        const ToolRun r = Check(c.name, levels, c.list);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.printed), std::string::npos) << c.name << "\n" << r.out;
    }
}

TEST(DifficultyCheck, ALocationMustEndHardestOnceNoLevelOfItIsListed) {
    std::vector<Level> levels = FairLocation();
    // The windows now run 18, 26, 24, 22, 20, 28. A third of six levels is two, so the first third
    // averages (18 + 26) / 2 = 22 and the last (20 + 28) / 2 = 24, as the message says.
    std::swap(levels.front().figures, levels.back().figures);  // easiest last
    ToolRun r = Check("curve", levels, "");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("smallest window is larger in the last third (24.00) than in the first (22.00)"),
              std::string::npos)
        << r.out;
    // A window of 40 makes the end easier still, but 10% at k = 2 keeps the level a miss, so its
    // place on the list holds and the curve is not judged.
    levels.push_back({13, Line(40, 0.1, 0.1)});  // still easy, and listed
    r = Check("curve_listed", levels, "1-13\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("judged once no level of it is on the unrevised list"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tl::test
