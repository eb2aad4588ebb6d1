// Two games on one save folder at once, their saves interleaved: each
// save merges with what the other stored meanwhile, so neither game's
// progress is lost, and a setting changed in one is not put back by the
// other. On both back ends: the preference file and the SQLite store.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "scenes/progress_at_start.h"

namespace tl {
namespace {

using GS = GlobalSettings;

class SharedSaveFolder : public test::SaveFolderTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) WritePrefFile("\n");
        LoadProgressAtStart(Globals());  // the folder holds a first run
        first = NewGameOnFolder();
        second = NewGameOnFolder();
    }
    // A game started on the folder, its progress loaded as the menus do.
    std::unique_ptr<Engine> NewGameOnFolder() {
        auto game = std::make_unique<Engine>(kScreen, kSeed);
        game->saveDir = folder;
        GS& gs = tl::Globals(*game);
        LoadProgressAtStart(gs);
        gs.LoadAchievements();
        gs.LoadLevelScores();
        gs.LoadRaceTimes();
        gs.LoadRaceFlags();
        EXPECT_EQ(GameSession::Of(*game).prefs.UsesPreferenceFile(), GetParam());
        return game;
    }
    // What a level finish saves (in the order the finish saves it).
    static void FinishLevel(GS& gs, int level, int score, int flag) {
        gs.AddLevelAchievement(1, level, flag);
        gs.AddLevelScore(1, level, score);
        gs.SaveAchievements();
        gs.SaveLevelScores();
        gs.SaveNumberOfLevelsCompleted(1, level);
        gs.SaveNumberOfLevelsUnlocked(1, level + 1);
    }
    static void FinishRace(GS& gs, int race, float time, int flags) {
        gs.raceFlags[static_cast<size_t>(race - 1)] = flags;
        gs.SaveRaceFlags();
        gs.raceTimes[static_cast<size_t>(race - 1)] = time;
        gs.SaveRaceTimes();
        gs.SaveNumberOfRacesCompleted(race);
        gs.SaveNumberOfRacesUnlocked(race + 1);
    }

    std::unique_ptr<Engine> first, second;
};

TEST_P(SharedSaveFolder, NeitherGamesProgressIsLost) {
    GS& a = tl::Globals(*first);
    GS& b = tl::Globals(*second);
    FinishLevel(a, 1, 6000, GS::ACHIEVE_TYPE_SCORE);
    FinishLevel(a, 2, 9500, GS::ACHIEVE_TYPE_LIVES);
    // The second game still holds the progress it loaded: level 1 alone.
    FinishLevel(b, 1, 4000, GS::ACHIEVE_TYPE_TOKENS);
    FinishRace(b, 1, 31.5f, 2);
    FinishRace(a, 1, 33.0f, 1);  // slower, fewer flags: the better result stays
    a.SaveGCAchievements();

    Restart();
    GS& gs = Globals();
    LoadProgressAtStart(gs);
    gs.LoadAchievements();
    gs.LoadLevelScores();
    gs.LoadRaceTimes();
    gs.LoadRaceFlags();
    EXPECT_EQ(gs.levelScores[0][0], 6000);
    EXPECT_EQ(gs.levelScores[0][1], 9500);
    EXPECT_EQ(gs.achievementValues[0][0], GS::ACHIEVE_TYPE_SCORE | GS::ACHIEVE_TYPE_TOKENS);
    EXPECT_EQ(gs.achievementValues[0][1], GS::ACHIEVE_TYPE_LIVES);
    EXPECT_EQ(gs.numberOfLevelsCompleted[0], 2);
    EXPECT_EQ(gs.numberOfLevelsUnlocked[0], 3);
    EXPECT_FLOAT_EQ(gs.raceTimes[0], 31.5f);
    EXPECT_EQ(gs.raceFlags[0], 2);
    EXPECT_EQ(gs.numberOfRacesCompleted, 1);
    EXPECT_EQ(gs.numberOfRacesUnlocked, 2);
    // A game that saves after the other holds what the other saved too.
    EXPECT_EQ(b.levelScores[0][1], 9500);
    EXPECT_EQ(b.numberOfLevelsCompleted[0], 2);
    EXPECT_FLOAT_EQ(a.raceTimes[0], 31.5f);
}

TEST_P(SharedSaveFolder, ASettingChangedInOneGameIsNotPutBackByTheOther) {
    GS& a = tl::Globals(*first);
    GS& b = tl::Globals(*second);
    b.useSkater = true;
    b.SaveLevelSelectUserData();
    a.soundEnabled = false;
    a.SaveLevelSelectUserData();  // a still holds the BMX it loaded
    b.showControls = false;
    b.SaveLevelSelectUserData();  // and b the sound it loaded

    Restart();
    GS& gs = Globals();
    gs.LoadLevelSelectUserData();
    EXPECT_TRUE(gs.useSkater);
    EXPECT_FALSE(gs.soundEnabled);
    EXPECT_FALSE(gs.showControls);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SharedSaveFolder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PreferenceFile" : "SqliteStore"; });

}  // namespace
}  // namespace tl
