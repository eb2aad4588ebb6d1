/*
 * Checks the session's settings object: lookups from numbers to locations, the values a new game
 * starts with, sample target values, and how high scores and saved switches are kept. The tests
 * read and write it through Globals(), so the test of the defaults holds only if nothing written
 * by another test is still there. Scores are checked through the methods and the array behind
 * them, switches through the preference store as well as the fields.
 */
#include "settings/game_session.h"

#include "game_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace tl {
namespace {

using GlobalSettingsTest = test::GameTest;

TEST_F(GlobalSettingsTest, LocationTextNamesEachLocationAndNotSetOtherwise) {
    // 0, 5 and -1 lie just outside the four locations, so the lookup has to be bounded at both
    // ends.
    const std::pair<int, const char*> cases[] = {
        {0, "NOT_SET"},      {1, "FOREST HUMP"}, {2, "MIAMI SLICE"}, {3, "OILING POINT"},
        {4, "HELL HOLE"},    {5, "NOT_SET"},     {-1, "NOT_SET"},
    };
    for (const auto& [location, text] : cases) {
        Globals().levelSelectCurrentLocationNumber = location;
        EXPECT_EQ(Globals().GetLocationText(), text) << "location " << location;
    }
}

TEST_F(GlobalSettingsTest, RaceLocationFollowsSceneryBands) {
    // Both ends of each band are tried. Races 1 to 16 go four to a location, then a second pass
    // has uneven bands: 17 to 19, 20 to 22, 23 to 26, and 27 upwards, where 1000 still gives
    // location 4.
    const std::pair<int, int> cases[] = {
        {1, 1},  {4, 1},  {5, 2},  {8, 2},  {9, 3},  {12, 3}, {13, 4}, {16, 4},
        {17, 1}, {19, 1}, {20, 2}, {22, 2}, {23, 3}, {26, 3}, {27, 4}, {28, 4},
        {29, 4}, {30, 4}, {31, 4}, {1000, 4},
    };
    for (const auto& [race, location] : cases) {
        EXPECT_EQ(GlobalSettings::GetRaceLocation(race), location) << "race " << race;
    }
}

TEST_F(GlobalSettingsTest, DefaultsBeforeLoadingLeaveEveryLocationLocked) {
    EXPECT_EQ(Globals().levelSelectCurrentLocationNumber, 3);
    EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, 1);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, GlobalSettings::initNumberOfLives);
    EXPECT_EQ(Globals().numberOfRacesUnlocked, 1);
    EXPECT_FLOAT_EQ(Globals().soundVolume, 95.0f);
    EXPECT_TRUE(Globals().levelSelectMode);
    EXPECT_TRUE(Globals().firstLoadApp);
    EXPECT_FALSE(Globals().raceMode);
    for (int unlocked : Globals().numberOfLevelsUnlocked) EXPECT_EQ(unlocked, 0);
    for (int done : Globals().gcAchievements) EXPECT_EQ(done, 0);
    EXPECT_EQ(Globals().soundMenuMusic, nullptr);
}

// Samples rather than whole tables; a shifted or transposed row would move these entries.
TEST_F(GlobalSettingsTest, TargetTablesHoldTheTunedValues) {
    EXPECT_FLOAT_EQ(GlobalSettings::raceTimesToBeat[28], 0.3f);
    EXPECT_FLOAT_EQ(GlobalSettings::raceTimesToBeat[0], 1.0f);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[1][14], 10000);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[2][9], 8500);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[0][0], 300);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[3][14], 16000);
    EXPECT_EQ(GlobalSettings::gcAchievementDescriptions[0], "Training Wheels");
    EXPECT_EQ(GlobalSettings::gcAchievementDescriptions[GlobalSettings::GC_ACHIEVE_FINISH_HELL],
              "Finished Hell Hole");
    EXPECT_EQ(GlobalSettings::gcAchievementDescriptions[GlobalSettings::GC_ACHIEVE_PERFECT_RACE],
              "Perfect All Races");
}

TEST_F(GlobalSettingsTest, HighScoreRoundTripsThroughLevelScores) {
    // The methods count from 1 and the array from 0, so location 2, level 15 is [1][14]. Looking
    // into the array as well catches a setter and getter that share the same wrong offset.
    Globals().SetHighScoreForLocationAndLevel(2, 15, 31500);
    EXPECT_EQ(Globals().levelScores[1][14], 31500);
    EXPECT_EQ(Globals().GetHighScoreForLocationAndLevel(2, 15), 31500);
    Globals().levelScores[3][0] = 777;
    EXPECT_EQ(Globals().GetHighScoreForLocationAndLevel(4, 1), 777);
}

TEST_F(GlobalSettingsTest, OutOfRangeHighScoreIsReadAsZeroAndNeverWritten) {
    // 1234 differs from both the 0 expected back and the 99 written below, so a stray read or
    // write shows.
    for (auto& row : Globals().levelScores) row.fill(1234);
    // Each bound is broken on its own. In a flat table {1, 16} would fall on location 2, level 1,
    // so the level needs its own check.
    const std::pair<int, int> outside[] = {{0, 1}, {5, 1}, {1, 0}, {1, 16}, {-3, -3}, {4, 16}};
    for (const auto& [location, level] : outside) {
        EXPECT_EQ(Globals().GetHighScoreForLocationAndLevel(location, level), 0)
            << location << "/" << level;
        Globals().SetHighScoreForLocationAndLevel(location, level, 99);
    }
    for (const auto& row : Globals().levelScores) {
        for (int score : row) EXPECT_EQ(score, 1234);
    }
}

// Each saved switch is stored under its own key, alone, and read back.
TEST_F(GlobalSettingsTest, EachSavedSwitchIsStoredUnderItsOwnKeyAndLoadsBack) {
    for (const SavedSwitch& on : kSavedSwitches) {
        // Just one switch is on in each round, so two switches that shared or swapped keys would
        // disagree with the store.
        for (const SavedSwitch& flag : kSavedSwitches) Globals().*flag.field = flag.field == on.field;
        Globals().SaveLevelSelectUserData();
        for (const SavedSwitch& flag : kSavedSwitches) {
            EXPECT_EQ(Session().prefs.GetInt(flag.key), flag.field == on.field ? 1 : 0) << on.key << " / " << flag.key;
            // Every field is flipped after saving, so a load that skipped one would leave it
            // wrong.
            Globals().*flag.field = !(Globals().*flag.field);
        }
        Globals().LoadLevelSelectUserData();
        for (const SavedSwitch& flag : kSavedSwitches)
            EXPECT_EQ(Globals().*flag.field, flag.field == on.field) << on.key << " / " << flag.key;
    }
}

// Nothing carries over from one game to the next in the same process.
TEST_F(GlobalSettingsTest, ANewGameStartsFromTheDefaults) {
    // Any non-null pointer will do here; the test compares it and never reads through it.
    SceneNode* fakeNode = reinterpret_cast<SceneNode*>(&Globals().timesPlayed);
    Globals().levelSelectCurrentLocationNumber = 1;
    Globals().raceMode = true;
    Globals().soundVolume = 10;
    Globals().timesPlayed = 7;
    Globals().numberOfLevelsUnlocked[0] = 15;
    Globals().levelScores[2][3] = 500;
    Globals().raceTimes[29] = 99999;
    Globals().gcAchievements[12] = 1;
    Globals().raceFlagsHash = "abc";
    Globals().soundMenuMusic = fakeNode;
    NewGame();

    EXPECT_EQ(Globals().levelSelectCurrentLocationNumber, 3);
    EXPECT_FALSE(Globals().raceMode);
    EXPECT_FLOAT_EQ(Globals().soundVolume, 95.0f);
    EXPECT_EQ(Globals().timesPlayed, 0);
    EXPECT_EQ(Globals().numberOfLevelsUnlocked[0], 0);
    EXPECT_EQ(Globals().levelScores[2][3], 0);
    EXPECT_FLOAT_EQ(Globals().raceTimes[29], 0.0f);
    EXPECT_EQ(Globals().gcAchievements[12], 0);
    EXPECT_TRUE(Globals().raceFlagsHash.empty());
    EXPECT_EQ(Globals().soundMenuMusic, nullptr);
}

}  // namespace
}  // namespace tl
