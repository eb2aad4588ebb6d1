// Saved counters at the int limit, and values only a hand edit could make,
// loaded and carried on without overflow or a negative leaderboard entry.
#include <gtest/gtest.h>

#include <climits>

#include "platform/log.h"
#include "game_fixture.h"
#include "scenes/progress_at_start.h"
#include "settings/pref_keys.h"
#include "settings/progress_lists.h"
#include "settings/saturating.h"

namespace tl::test {
namespace {

TEST(SaturatingAdd, StopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(5, 7), 12);
}

class SaveLimits : public SaveFolderTest {};

TEST_F(SaveLimits, CountersAtTheLimitStayThereAndHandEditsAreHeldToRange) {
    PrefStore& prefs = Session().prefs;
    prefs.SetInt(pref_keys::kTimesPlayed, INT_MAX);
    prefs.SetInt(pref_keys::kLevelSlamCount, INT_MAX);
    prefs.SetInt(pref_keys::kTokensTotal, -40);
    prefs.SetInt(pref_keys::PerLocationKey(pref_keys::kLevelsUnlockedPrefix, 2), INT_MAX);
    prefs.Flush();
    Restart();
    GlobalSettings& gs = Globals();
    LoadProgressAtStart(gs);
    EXPECT_EQ(Session().prefs.GetInt(pref_keys::kTimesPlayed), INT_MAX);
    EXPECT_EQ(gs.timesPlayed, INT_MAX);  // one more start: still the limit, not negative
    EXPECT_EQ(gs.levelSelectTokensCollectedTotal, 0);
    EXPECT_EQ(gs.numberOfLevelsUnlocked[1], 15);
    gs.AddLevelSelectSlamCount();
    EXPECT_EQ(gs.levelSelectLevelSlamCount, INT_MAX);
}

TEST(SavedScores, NegativeGuardedScoresLoadAsZero) {
    std::array<int, kLevelsPerLocation> row{};
    DecodeLevelScores("-5_100_-2147483648_0_0_0_0_0_0_0_0_0_0_0_0", true, row);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[1], 100);
    EXPECT_EQ(row[2], 0);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// A preference file that cannot be written (a folder in its place) fails
// every save the same way: one line for the whole run, and the first save
// that works again writes everything kept.
TEST_F(SaveLimits, AWriteFailureIsLoggedOncePerKindAndRetried) {
    WritePrefFile("K : 0 : System.Int32\n");
    Restart();
    PrefStore& prefs = Session().prefs;
    std::filesystem::remove(PrefFile());
    std::filesystem::create_directory(PrefFile());
    LogCapture log;
    for (int i = 1; i <= 26; ++i) {
        prefs.SetInt("K", i);
        prefs.Flush();
    }
    int lines = 0;
    for (const std::string& line : log.Lines()) lines += line.find("cannot write") != std::string::npos;
    EXPECT_EQ(lines, 1);
    std::filesystem::remove(PrefFile());
    prefs.Flush();
    EXPECT_EQ(ReadPrefFile(), "K : 26 : System.Int32\n");
    EXPECT_TRUE(log.Contains("written again"));
}

}  // namespace
}  // namespace tl::test
