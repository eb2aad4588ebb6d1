// Racing your own best run: a won race that sets the best time is kept in
// the save folder and, with the setting on, is the next race's opponent; a
// damaged file falls back to the race's ghost. And the live gap to the ghost.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game_fixture.h"
#include "headless_run_support.h"
#include "rules/own_best.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

const std::string kLevels = TRICKLINE_TEST_LEVELS;

void PutFloat(std::ofstream& out, float v) {
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    for (int s = 0; s < 32; s += 8) out.put(static_cast<char>((bits >> s) & 0xff));
}

// A ghost of `records` records along the start row, the last at `seconds`.
void WriteGhost(const fs::path& file, int records, float seconds) {
    std::ofstream out(file, std::ios::binary);
    PutFloat(out, static_cast<float>(records));
    for (int k = 0; k < records; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(records - 1);
        for (float v : {32 + 300 * f, -5.9f, 0.0f, seconds * f, 11.0f}) PutFloat(out, v);
    }
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OwnBest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        save = dir / "save";
        WriteGhost(dir / "ghost.bin", 50, ghostSeconds);
    }
    // The finishing script on race 1's stand-in level, on the one save folder.
    HeadlessRun Race(const std::string& extra, int frames = 4000) {
        return RunGameBinary(dir,
                             "--race 1 --auto --frames " + std::to_string(frames) + " --script " + kLevels + "/finish_push.txt --level-file " +
                                 kLevels + "/race_finish.txt --ghost-file " + (dir / "ghost.bin").string() +
                                 " --save-dir " + save.string() + " " + extra,
                             false);
    }
    fs::path OwnBestFile() const { return OwnBestRunPath(save, 1); }
    fs::path dir, save;
    float ghostSeconds = 60;  // slow: the rider wins
};

TEST_F(OwnBest, AWinBecomesTheNextRacesOpponentWithTheSettingOn) {
    HeadlessRun first = Race("--own-best on");
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_TRUE(first.outcome["raceWon"].get<bool>());
    EXPECT_FALSE(first.outcome["ghostOwnBest"].get<bool>());  // none kept yet: the race's ghost
    EXPECT_EQ(first.outcome["ghostRecords"], 50);
    ASSERT_TRUE(fs::exists(OwnBestFile()));
    const size_t records = (fs::file_size(OwnBestFile()) - 4) / 20;
    EXPECT_GT(records, 100u);

    // The same ride against itself: a dead heat, won by a hair, one flag.
    HeadlessRun second = Race("");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.outcome["ghostOwnBest"].get<bool>());
    EXPECT_EQ(second.outcome["ghostRecords"], records);
    EXPECT_TRUE(second.outcome["raceWon"].get<bool>());
    EXPECT_EQ(second.outcome["raceMargin"], 0);
    EXPECT_EQ(second.outcome["flags"], 1);

    // Off again: the race's own ghost.
    HeadlessRun off = Race("--own-best off");
    EXPECT_FALSE(off.outcome["ghostOwnBest"].get<bool>());
    EXPECT_EQ(off.outcome["ghostRecords"], 50);
}

TEST_F(OwnBest, ADamagedOrMissingOwnBestFallsBackWithOneLogLine) {
    ASSERT_EQ(Race("--own-best on").exitCode, 0);
    ASSERT_TRUE(fs::exists(OwnBestFile()));
    const std::string kept = ReadText(OwnBestFile());
    const std::string cases[] = {kept.substr(0, 4 + 20 * 3 + 7), "", kept.substr(0, 2)};
    for (const std::string& damaged : cases) {
        std::ofstream(OwnBestFile(), std::ios::binary | std::ios::trunc) << damaged;
        fs::remove(save / "trickline.log");
        // Not a new best time: the damaged file stays for the next case.
        HeadlessRun run = Race("", 600);
        ASSERT_EQ(run.exitCode, 0) << damaged.size();
        EXPECT_FALSE(run.outcome["ghostOwnBest"].get<bool>()) << damaged.size();
        EXPECT_EQ(run.outcome["ghostRecords"], 50) << damaged.size();
        const std::string log = ReadText(save / "trickline.log");
        size_t lines = 0;
        for (size_t at = 0; (at = log.find("Own best run of race 1", at)) != std::string::npos; ++at) ++lines;
        EXPECT_EQ(lines, 1u) << damaged.size() << ": " << log;
    }
    fs::remove(OwnBestFile());
    HeadlessRun missing = Race("", 600);
    EXPECT_FALSE(missing.outcome["ghostOwnBest"].get<bool>());
    EXPECT_EQ(missing.outcome["ghostRecords"], 50);
}

// Read as a --ghost-file is: a regular file of at most a full recording's
// size. Anything else in its place is not raced and costs one log line.
TEST_F(OwnBest, AnythingButAFileOfAGhostsSizeFallsBackWithOneLogLine) {
    ASSERT_EQ(Race("--own-best on").exitCode, 0);
    const fs::path file = OwnBestFile();
    ASSERT_TRUE(fs::exists(file));
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { fs::create_directory(file); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a sparse 100 GB file", [&] { std::ofstream(file).close(); fs::resize_file(file, uintmax_t{100} << 30); }},
        {"a 2 MB file", [&] { std::ofstream(file).close(); fs::resize_file(file, uintmax_t{2} << 20); }},
    };
    for (const auto& [what, make] : cases) {
        fs::remove_all(file);
        make();
        fs::remove(save / "trickline.log");
        HeadlessRun run = Race("", 600);
        ASSERT_EQ(run.exitCode, 0) << what;
        EXPECT_FALSE(run.outcome["ghostOwnBest"].get<bool>()) << what;
        EXPECT_EQ(run.outcome["ghostRecords"], 50) << what;
        const std::string log = ReadText(save / "trickline.log");
        size_t lines = 0;
        for (size_t at = 0; (at = log.find("Own best run of race 1", at)) != std::string::npos; ++at) ++lines;
        EXPECT_EQ(lines, 1u) << what << ": " << log;
    }
}

TEST_F(OwnBest, ALostRaceKeepsNoOwnBest) {
    ghostSeconds = 1;  // home long before the rider
    WriteGhost(dir / "ghost.bin", 50, ghostSeconds);
    HeadlessRun lost = Race("");
    ASSERT_TRUE(lost.outcome["raceLost"].get<bool>());
    EXPECT_FALSE(fs::exists(OwnBestFile()));
}

// The gap at the rider's x against a ghost that covers the 300 units of
// the stand-in level in 10 s at an even pace: ghost time x / 30 there.
TEST_F(OwnBest, TheLiveGapIsTheGhostsTimeAtTheRidersXLessTheClock) {
    WriteGhost(dir / "ghost.bin", 301, 10);
    HeadlessRun off = Race("", 400);
    EXPECT_FALSE(off.outcome.contains("ghostGap"));  // off by default
    HeadlessRun on = Race("--ghost-gap on", 400);
    ASSERT_TRUE(on.outcome.contains("ghostGap"));
    const double x = on.outcome["x"].get<double>(), clock = on.outcome["raceTime"].get<double>();
    const double expected = (x - 32) / 30 - clock;
    EXPECT_NEAR(on.outcome["ghostGap"].get<double>(), expected, 0.15);  // a step of the rider and the clock's tenths
    EXPECT_GT(x, 100);
}

}  // namespace
}  // namespace tl::test
