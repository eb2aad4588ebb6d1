// Whole runs to the finish through the headless runner: what a level run
// stores, and a race against a ghost recorded by the same script.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_fixture.h"
#include "headless_run_support.h"
#include "settings/game_session.h"
#include "settings/pref_store.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

const std::string kLevels = TRICKLINE_TEST_LEVELS;

// The finishing script, in auto mode, with the run's own arguments.
HeadlessRun RunGame(const std::string& args, const fs::path& dir) {
    return RunGameBinary(dir, "--auto --frames 4000 --script " + kLevels + "/finish_push.txt " + args, false);
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Read here byte by byte, not with the game's loader.
float FloatAt(const std::vector<uint8_t>& b, size_t offset) {
    const uint32_t bits = uint32_t(b[offset]) | uint32_t(b[offset + 1]) << 8 | uint32_t(b[offset + 2]) << 16 |
                          uint32_t(b[offset + 3]) << 24;
    return std::bit_cast<float>(bits);
}

class FinishRun : public GameTest {
protected:
    // Opens the store the runs wrote, as the next start of the game would.
    void OpenStore(const fs::path& save) { NewGame(save); }
};

TEST_F(FinishRun, ALevelRunStoresItsFlagsBestScoreAndTheNextLevel) {
    const fs::path dir = FreshTempDir("finish_run_level"), save = dir / "save";
    const std::string args = "--level 1-1 --level-file " + kLevels + "/finish_flags.txt --save-dir " + save.string();
    HeadlessRun first = RunGame(args, dir);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_TRUE(first.outcome.is_object());
    EXPECT_TRUE(first.outcome["levelFinished"].get<bool>());
    // 25 stars of 200 make 5000, well over the first level's target.
    EXPECT_EQ(first.outcome["score"], 5000);
    EXPECT_EQ(first.outcome["flags"], 3);
    EXPECT_EQ(first.outcome["flagsEarned"], nlohmann::json::parse(R"(["score", "tokens", "noSlams"])"));
    EXPECT_EQ(first.outcome["bestScore"], 5000);
    EXPECT_EQ(first.outcome["nextLocation"], 1);
    EXPECT_EQ(first.outcome["nextLevel"], 2);

    OpenStore(save);
    const std::string scores = Session().prefs.GetString("SCORES_1"), flags = Session().prefs.GetString("ACHIEVEMENTS_1");
    EXPECT_EQ(scores.substr(0, 5), "5000_");
    EXPECT_EQ(flags.substr(0, 2), "7_");
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 2);
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_COMPLETED_1"), 1);
    // And the game's own loaders accept them (their guard hashes match).
    Globals().LoadLevelScores();
    Globals().LoadAchievements();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().levelScores[0][0], 5000);
    EXPECT_TRUE(Globals().HasAchievement(1, 1, 7));
    EXPECT_EQ(Globals().numberOfLevelsUnlocked[0], 2);
    Session().prefs.UseSaveFolder({});

    HeadlessRun second = RunGame(args, dir);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.outcome["flags"], 3);
    EXPECT_EQ(second.outcome["bestScore"], 5000);
    OpenStore(save);
    EXPECT_EQ(Session().prefs.GetString("SCORES_1"), scores);
    EXPECT_EQ(Session().prefs.GetString("ACHIEVEMENTS_1"), flags);
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 2);
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_COMPLETED_1"), 1);
}

TEST_F(FinishRun, ARaceRecordedAndRacedAgainFinishesLevelWithItsGhost) {
    const fs::path dir = FreshTempDir("finish_run_ghost");
    const fs::path none = dir / "none.bin", ghost = dir / "ghost.bin", again = dir / "again.bin";
    std::ofstream(none, std::ios::binary).write("\0\0\0\0", 4);  // a recording of no records: no ghost
    const std::string race = "--race 1 --level-file " + kLevels + "/race_finish.txt ";

    HeadlessRun alone = RunGame(race + "--save-dir " + (dir / "s1").string() + " --ghost-file " + none.string() +
                            " --record-ghost " + ghost.string(),
                        dir);
    ASSERT_EQ(alone.exitCode, 0);
    EXPECT_TRUE(alone.outcome["raceWon"].get<bool>());
    EXPECT_EQ(alone.outcome["flags"], 3);  // no ghost: the margin is the whole race
    const float raceTime = alone.outcome["raceTime"].get<float>();
    EXPECT_EQ(alone.outcome["bestTime"], raceTime);

    // The recording: 4 + 20 N bytes, one record per run step.
    const std::vector<uint8_t> bytes = ReadBytes(ghost);
    ASSERT_GE(bytes.size(), 4u);
    const float n = FloatAt(bytes, 0);
    ASSERT_EQ(n, static_cast<float>(static_cast<int>(n)));
    const size_t records = static_cast<size_t>(n);
    ASSERT_GT(records, 100u);
    ASSERT_EQ(bytes.size(), 4 + 20 * records);
    EXPECT_NEAR(FloatAt(bytes, 4), 32, 1e-3f);       // x of the first step: the start line
    EXPECT_NEAR(FloatAt(bytes, 8), -5.9f, 1e-3f);    // y
    float lastTime = 0, lastX = 0;
    for (size_t k = 0; k < records; ++k) {
        const size_t at = 4 + 20 * k;
        const float x = FloatAt(bytes, at), rotation = FloatAt(bytes, at + 8), time = FloatAt(bytes, at + 12);
        const float frame = FloatAt(bytes, at + 16);
        EXPECT_GE(x, lastX) << k;
        EXPECT_LE(std::abs(rotation), 180) << k;
        EXPECT_NEAR(time, static_cast<float>(k + 1) / 60, 1e-4f) << k;  // the race clock, a step of 1/60 s
        EXPECT_GT(time, lastTime) << k;
        EXPECT_GE(frame, 0) << k;
        EXPECT_EQ(frame, static_cast<float>(static_cast<int>(frame))) << k;
        lastX = x;
        lastTime = time;
    }
    EXPECT_GT(lastX, 305);  // past the finish cell of column 30
    EXPECT_NEAR(lastTime, raceTime, 0.0005f);

    // The same script against that recording: a dead heat, which the rider wins.
    HeadlessRun heat = RunGame(race + "--save-dir " + (dir / "s2").string() + " --ghost-file " + ghost.string() +
                           " --record-ghost " + again.string(),
                       dir);
    ASSERT_EQ(heat.exitCode, 0);
    EXPECT_EQ(heat.outcome["ghostRecords"], records);
    EXPECT_TRUE(heat.outcome["raceWon"].get<bool>());
    EXPECT_EQ(heat.outcome["raceMargin"], 0);
    EXPECT_EQ(heat.outcome["flags"], 1);
    EXPECT_EQ(heat.outcome["raceTime"], raceTime);
    EXPECT_EQ(ReadBytes(again), bytes);  // the run replays bit for bit
}

TEST_F(FinishRun, AGhostThatIsHomeFirstWinsTheRace) {
    const fs::path dir = FreshTempDir("finish_run_lost"), fast = dir / "fast.bin";
    {
        std::ofstream out(fast, std::ios::binary);
        auto put = [&](float v) {
            const uint32_t bits = std::bit_cast<uint32_t>(v);
            for (int s = 0; s < 32; s += 8) out.put(static_cast<char>((bits >> s) & 0xff));
        };
        put(2);
        for (float v : {32.0f, -5.9f, 0.0f, 0.5f, 11.0f, 320.0f, -5.9f, 0.0f, 1.0f, 11.0f}) put(v);
    }
    HeadlessRun lost = RunGame("--race 1 --level-file " + kLevels + "/race_finish.txt --save-dir " + (dir / "s").string() +
                           " --ghost-file " + fast.string(),
                       dir);
    ASSERT_EQ(lost.exitCode, 0);
    EXPECT_TRUE(lost.outcome["levelFinished"].get<bool>());
    EXPECT_FALSE(lost.outcome["raceWon"].get<bool>());
    EXPECT_TRUE(lost.outcome["raceLost"].get<bool>());
    EXPECT_EQ(lost.outcome["flags"], 0);
    EXPECT_EQ(lost.outcome["nextLevel"], 1);  // a lost race leads nowhere
    EXPECT_EQ(lost.outcome["raceFlagsStored"], 0);
}

TEST_F(FinishRun, GhostOptionsRefuseWhatTheyCannotDo) {
    const fs::path dir = FreshTempDir("finish_run_options");
    const std::string level = " --level-file " + kLevels + "/race_finish.txt --save-dir " + (dir / "s").string();
    auto exitCode = [&](const std::string& args) {
        const std::string command = std::string(TRICKLINE_BINARY) + " --headless --frames 30 " + args + " > " +
                                    (dir / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    };
    std::ofstream(dir / "none.bin", std::ios::binary).write("\0\0\0\0", 4);
    EXPECT_NE(exitCode("--level 1-1 --ghost-file " + (dir / "none.bin").string() + level), 0);  // races only
    EXPECT_NE(exitCode("--race 1 --ghost-file " + (dir / "missing.bin").string() + level), 0);
    EXPECT_NE(exitCode("--race 1 --record-ghost " + (dir / "no_such_folder" / "g.bin").string() + level), 0);
    std::ifstream out(dir / "out.txt");
    const std::string text{std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("trickline: cannot write ghost recording"), std::string::npos);
    EXPECT_EQ(exitCode("--race 1 --record-ghost " + (dir / "g.bin").string() + level), 0);
    EXPECT_EQ(fs::file_size(dir / "g.bin"), 4u);  // 30 frames end inside the ready second: no steps
}

}  // namespace
}  // namespace tl::test
