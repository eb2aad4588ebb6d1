#include "settings/global_settings.h"

#include <gtest/gtest.h>

#include <utility>

namespace tl {
namespace {

class GlobalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalSettings::ResetAllToDefaults(); }
    void TearDown() override { GlobalSettings::ResetAllToDefaults(); }
};

TEST_F(GlobalSettingsTest, LocationTextNamesEachLocationAndNotSetOtherwise) {
    const std::pair<int, const char*> cases[] = {
        {0, "NOT_SET"},      {1, "FOREST HUMP"}, {2, "MIAMI SLICE"}, {3, "OILING POINT"},
        {4, "HELL HOLE"},    {5, "NOT_SET"},     {-1, "NOT_SET"},
    };
    for (const auto& [location, text] : cases) {
        GlobalSettings::levelSelectCurrentLocationNumber = location;
        EXPECT_EQ(GlobalSettings::GetLocationText(), text) << "location " << location;
    }
}

TEST_F(GlobalSettingsTest, RaceLocationFollowsSceneryBands) {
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
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 3);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, GlobalSettings::initNumberOfLives);
    EXPECT_EQ(GlobalSettings::numberOfRacesUnlocked, 1);
    EXPECT_FLOAT_EQ(GlobalSettings::soundVolume, 95.0f);
    EXPECT_TRUE(GlobalSettings::levelSelectMode);
    EXPECT_TRUE(GlobalSettings::firstLoadApp);
    EXPECT_FALSE(GlobalSettings::raceMode);
    for (int unlocked : GlobalSettings::numberOfLevelsUnlocked) EXPECT_EQ(unlocked, 0);
    for (int done : GlobalSettings::gcAchievements) EXPECT_EQ(done, 0);
    EXPECT_EQ(GlobalSettings::soundMenuMusic, nullptr);
}

TEST_F(GlobalSettingsTest, TargetTablesHoldTheTunedValues) {
    EXPECT_FLOAT_EQ(GlobalSettings::raceTimesToBeat[28], 0.3f);
    EXPECT_FLOAT_EQ(GlobalSettings::raceTimesToBeat[0], 1.0f);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[1][14], 31000);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[2][9], 8500);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[0][0], 5000);
    EXPECT_EQ(GlobalSettings::levelScoresToBeat[3][14], 16000);
    EXPECT_EQ(GlobalSettings::gcAchievementDescriptions[0], "Training Wheels");
    EXPECT_EQ(GlobalSettings::gcAchievementDescriptions[GlobalSettings::GC_ACHIEVE_FINISH_HELL],
              "Finished Hell Hole");
    EXPECT_EQ(GlobalSettings::gcAchievementDescriptions[GlobalSettings::GC_ACHIEVE_PERFECT_RACE],
              "Perfect All Races");
}

TEST_F(GlobalSettingsTest, HighScoreRoundTripsThroughLevelScores) {
    GlobalSettings::SetHighScoreForLocationAndLevel(2, 15, 31500);
    EXPECT_EQ(GlobalSettings::levelScores[1][14], 31500);
    EXPECT_EQ(GlobalSettings::GetHighScoreForLocationAndLevel(2, 15), 31500);
    GlobalSettings::levelScores[3][0] = 777;
    EXPECT_EQ(GlobalSettings::GetHighScoreForLocationAndLevel(4, 1), 777);
}

TEST_F(GlobalSettingsTest, OutOfRangeHighScoreIsReadAsZeroAndNeverWritten) {
    for (auto& row : GlobalSettings::levelScores) row.fill(1234);
    const std::pair<int, int> outside[] = {{0, 1}, {5, 1}, {1, 0}, {1, 16}, {-3, -3}, {4, 16}};
    for (const auto& [location, level] : outside) {
        EXPECT_EQ(GlobalSettings::GetHighScoreForLocationAndLevel(location, level), 0)
            << location << "/" << level;
        GlobalSettings::SetHighScoreForLocationAndLevel(location, level, 99);
    }
    for (const auto& row : GlobalSettings::levelScores) {
        for (int score : row) EXPECT_EQ(score, 1234);
    }
}

TEST_F(GlobalSettingsTest, ResetRestoresChangedMembers) {
    SceneNode* fakeNode = reinterpret_cast<SceneNode*>(&GlobalSettings::timesPlayed);
    GlobalSettings::levelSelectCurrentLocationNumber = 1;
    GlobalSettings::raceMode = true;
    GlobalSettings::soundVolume = 10;
    GlobalSettings::timesPlayed = 7;
    GlobalSettings::numberOfLevelsUnlocked[0] = 15;
    GlobalSettings::levelScores[2][3] = 500;
    GlobalSettings::raceTimes[29] = 99999;
    GlobalSettings::gcAchievements[12] = 1;
    GlobalSettings::raceFlagsHash = "abc";
    GlobalSettings::soundMenuMusic = fakeNode;
    GlobalSettings::boulderList.push_back(fakeNode);
    GlobalSettings::boulderStartPositions.push_back({1, 2, 3});
    GlobalSettings::ghostPositions[kMaxGhostFrames - 1] = {5, 6, 7};
    GlobalSettings::ghostRotations[0] = {0, 0, 0, 0};
    GlobalSettings::ghostNumberOfFrames = 42;

    GlobalSettings::ResetAllToDefaults();

    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 3);
    EXPECT_FALSE(GlobalSettings::raceMode);
    EXPECT_FLOAT_EQ(GlobalSettings::soundVolume, 95.0f);
    EXPECT_EQ(GlobalSettings::timesPlayed, 0);
    EXPECT_EQ(GlobalSettings::numberOfLevelsUnlocked[0], 0);
    EXPECT_EQ(GlobalSettings::levelScores[2][3], 0);
    EXPECT_FLOAT_EQ(GlobalSettings::raceTimes[29], 0.0f);
    EXPECT_EQ(GlobalSettings::gcAchievements[12], 0);
    EXPECT_TRUE(GlobalSettings::raceFlagsHash.empty());
    EXPECT_EQ(GlobalSettings::soundMenuMusic, nullptr);
    EXPECT_TRUE(GlobalSettings::boulderList.empty());
    EXPECT_TRUE(GlobalSettings::boulderStartPositions.empty());
    EXPECT_EQ(GlobalSettings::ghostPositions[kMaxGhostFrames - 1], Vec3{});
    EXPECT_EQ(GlobalSettings::ghostRotations[0], Quat::Identity());
    EXPECT_FLOAT_EQ(GlobalSettings::ghostNumberOfFrames, 0.0f);
}

}  // namespace
}  // namespace tl
