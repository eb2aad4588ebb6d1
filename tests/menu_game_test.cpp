// The whole game through the binary, as a player goes through it: a fresh
// save folder, the start scene, the menus, a level ridden to its finish,
// "next", and a second start of the game that shows what the first earned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_run_support.h"
#include "scenes/ingame_popups.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

const std::string kLevels = TRICKLINE_TEST_LEVELS;
constexpr int kScreenW = 1280, kScreenH = 720;
// The menus' taps at 1280 x 720: the title's play button, the carousel's
// centre panel.
constexpr const char* kPlayTap = "150 tap 640 284\n";
constexpr const char* kPanelTap = "180 tap 640 360\n";

// Screen pixel of a popup button (its slot in world units from the centre
// of a 20-unit-high view).
std::string PopupTap(long frame, float slotX, float slotY) {
    const float pixelsPerUnit = kScreenH / 40.0f;
    std::ostringstream line;
    line << frame << " tap " << kScreenW / 2 + slotX * pixelsPerUnit << " " << kScreenH / 2 + slotY * pixelsPerUnit
         << "\n";
    return line.str();
}

// The packaged finishing script, shifted to start on frame `start`.
std::string Shifted(const std::string& file, long start) {
    std::ifstream in(file);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        long frame;
        std::string rest;
        words >> frame;
        std::getline(words, rest);
        out += std::to_string(frame + start) + rest + "\n";
    }
    return out;
}

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTempDir("whole_game");
        data = dir / "data";
        fs::create_directories(data / "Levels/Location1");
        for (int n = 1; n <= 2; ++n)
            fs::copy_file(kLevels + "/finish_flags.txt", data / ("Levels/Location1/Level" + std::to_string(n) + ".txt"));
    }
    HeadlessRun Run(const std::string& script, long frames, const std::string& name) {
        const fs::path file = dir / (name + ".txt");
        std::ofstream(file) << script;
        return RunGameBinary(dir, "--from-start --frames " + std::to_string(frames) + " --data " + data.string() +
                                      " --save-dir " + (dir / "save").string() + " --script " + file.string(),
                             false);
    }
    fs::path dir, data;
};

TEST_F(WholeGame, FromTheStartSceneThroughALevelToTheNextAndBackOnTheNextStart) {
    // How long the finishing script takes to its popup, ridden straight in.
    HeadlessRun straight = RunGameBinary(dir, "--auto --frames 4000 --level 1-1 --level-file " + kLevels +
                                                  "/finish_flags.txt --script " + kLevels + "/finish_push.txt " +
                                                  "--save-dir " + (dir / "straight").string(),
                                         false);
    ASSERT_TRUE(straight.outcome.is_object());
    const long popupOpenFor1s = straight.outcome["frames"].get<long>();

    // Start scene, title, Play, panel 1: only level 1 is unlocked, so it starts.
    HeadlessRun toLevel = Run(std::string(kPlayTap) + kPanelTap, 300, "to_level");
    ASSERT_TRUE(toLevel.outcome.is_object());
    EXPECT_EQ(toLevel.outcome["scenesVisited"], nlohmann::json({0, 3, 1}));
    EXPECT_EQ(toLevel.outcome["scene"], 1);
    const long levelStart = toLevel.outcome["sceneStartFrame"].get<long>();

    // The same again on a fresh save, riding to the finish and pressing NEXT.
    fs::remove_all(dir / "save");
    const long next = levelStart + popupOpenFor1s;
    HeadlessRun ride = Run(std::string(kPlayTap) + kPanelTap + Shifted(kLevels + "/finish_push.txt", levelStart) +
                               PopupTap(next, PopupLayout::kSlot3X, PopupLayout::kSlotY),
                           next + 30, "ride");
    ASSERT_TRUE(ride.outcome.is_object());
    EXPECT_EQ(ride.outcome["scenesVisited"], nlohmann::json({0, 3, 1, 1}));
    EXPECT_EQ(ride.outcome["levelChosen"]["level"], 2);
    EXPECT_EQ(ride.outcome["levelChosen"]["location"], 1);

    // A second start: level 1 shows its flags, level 2 is open and framed.
    HeadlessRun grid = Run(std::string(kPlayTap) + kPanelTap, 300, "grid");
    ASSERT_TRUE(grid.outcome.is_object());
    EXPECT_EQ(grid.outcome["scene"], 4);
    EXPECT_EQ(grid.outcome["menuScreen"], 2);
    const nlohmann::json& cells = grid.outcome["grid"];
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_TRUE(cells[0]["unlocked"].get<bool>());
    EXPECT_TRUE(cells[1]["unlocked"].get<bool>());
    EXPECT_FALSE(cells[2]["unlocked"].get<bool>());
    EXPECT_EQ(cells[1]["number"], "2");
    const size_t flags = cells[0]["flags"].size();
    EXPECT_EQ(flags, straight.outcome["flags"].get<size_t>());
    EXPECT_EQ(grid.outcome["highlightCell"], 1);

    // And the carousel counts the level and its share of the 45 flags.
    HeadlessRun carousel = Run(kPlayTap, 200, "carousel");
    ASSERT_TRUE(carousel.outcome.is_object());
    EXPECT_EQ(carousel.outcome["menuScreen"], 1);
    EXPECT_EQ(carousel.outcome["panelLevels"][0], "1/15");
    EXPECT_EQ(carousel.outcome["panelPercent"][0], std::to_string(static_cast<int>(flags * 100 / 45)) + "%");
    EXPECT_EQ(carousel.outcome["panelRaces"], "0/30");
}

TEST_F(WholeGame, ANextLevelThatIsMissingSaysSoAndGoesToTheLevelMenu) {
    fs::remove(data / "Levels/Location1/Level2.txt");
    HeadlessRun toLevel = Run(std::string(kPlayTap) + kPanelTap, 300, "to_level");
    ASSERT_TRUE(toLevel.outcome.is_object());
    const long levelStart = toLevel.outcome["sceneStartFrame"].get<long>();
    fs::remove_all(dir / "save");
    HeadlessRun straight = RunGameBinary(dir, "--auto --frames 4000 --level 1-1 --level-file " + kLevels +
                                                  "/finish_flags.txt --script " + kLevels + "/finish_push.txt " +
                                                  "--save-dir " + (dir / "straight").string(),
                                         false);
    const long next = levelStart + straight.outcome["frames"].get<long>();
    HeadlessRun ride = Run(std::string(kPlayTap) + kPanelTap + Shifted(kLevels + "/finish_push.txt", levelStart) +
                               PopupTap(next, PopupLayout::kSlot3X, PopupLayout::kSlotY),
                           next + 200, "ride");
    ASSERT_TRUE(ride.outcome.is_object());
    EXPECT_EQ(ride.outcome["scenesVisited"], nlohmann::json({0, 3, 1, 1, 4}));
    EXPECT_EQ(ride.outcome["scene"], 4);
}

TEST_F(WholeGame, TheBackKeyOnTheTitleEndsTheGame) {
    HeadlessRun run = Run("150 key escape\n", 400, "quit");
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_TRUE(run.outcome["finished"].get<bool>());
    EXPECT_EQ(run.outcome["scene"], 3);
}

}  // namespace
}  // namespace tl::test
