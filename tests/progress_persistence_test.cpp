// Saving and loading progress through PrefStore, with the guard hashes,
// version markers and fallbacks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "progress_test_support.h"
#include "settings/list_text.h"
#include "settings/number_text.h"
#include "settings/pref_store.h"
#include "settings/save_config.h"

namespace tl {
namespace {

using GS = GlobalSettings;
using ProgressTest = test::SaveFolderTest;

std::string FifteenScores(int first) {
    std::string text;
    for (int i = 0; i < 15; ++i) text += (i ? "_" : "") + std::to_string(first + i);
    return text;
}

TEST_F(ProgressTest, UnlockAndCompletionCountsOnlyRise) {
    GS::numberOfLevelsUnlocked = {5, 5, 0, 0};
    GS::SaveNumberOfLevelsUnlocked(1, 16);
    EXPECT_EQ(GS::numberOfLevelsUnlocked[0], 5);
    EXPECT_FALSE(PrefStore::HasKey("LEVELS_UNLOCKED_1"));
    GS::SaveNumberOfLevelsUnlocked(2, 3);
    EXPECT_EQ(GS::numberOfLevelsUnlocked[1], 5);
    GS::SaveNumberOfLevelsUnlocked(3, 3);
    EXPECT_EQ(GS::numberOfLevelsUnlocked[2], 3);
    GS::SaveNumberOfLevelsCompleted(3, 2);
    GS::SaveNumberOfLevelsCompleted(3, 1);
    GS::SaveNumberOfRacesUnlocked(4);
    GS::SaveNumberOfRacesUnlocked(2);
    GS::SaveNumberOfRacesCompleted(3);
    GS::SaveNumberOfRacesCompleted(1);
    GS::SaveNumberOfLevelsUnlocked(9, 3);  // no such location: ignored
    GS::SaveNumberOfLevelsCompleted(0, 3);

    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::numberOfLevelsUnlocked, (std::array<int, 4>{1, 0, 3, 0}));
    EXPECT_EQ(GS::numberOfLevelsCompleted, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_EQ(GS::numberOfRacesUnlocked, 4);
    EXPECT_EQ(GS::numberOfRacesCompleted, 3);
}

TEST_F(ProgressTest, TheScoreLoadsOnlyWithItsGuardHash) {
    GS::levelSelectCurrentScore = 1500;
    GS::levelSelectTokensCollectedTotal = 7;
    GS::levelSelectCurrentCheckpointXPos = 1234.5f;
    GS::SaveLevelSelectScore();
    EXPECT_EQ(PrefStore::GetInt("LEVEL_SELECT_CURRENT_SCORE"), 1500);

    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectCurrentScore, 1500);
    EXPECT_EQ(GS::levelSelectTokensCollectedTotal, 7);
    EXPECT_EQ(GS::levelSelectCurrentCheckpointXPos, 1234.5f);

    PrefStore::SetInt("LEVEL_SELECT_CURRENT_SCORE", 9999);  // edited without the hash
    PrefStore::Flush();
    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectCurrentScore, 0);
}

TEST_F(ProgressTest, AScoreWithAFractionIsSavedWholeAndStillLoads) {
    GS::levelSelectCurrentScore = 250.75f;
    GS::SaveLevelSelectScore();
    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectCurrentScore, 250);
}

TEST_F(ProgressTest, TheLivesLoadOnlyWithTheirGuardHash) {
    GS::levelSelectNumberOfLives = 3;
    GS::SaveLevelSelectUserData();
    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectNumberOfLives, 3);
    EXPECT_EQ(GS::levelSelectNumberOfLivesHash, GS::GuardHash("3"));

    // Lives stored alone keep the old hash, so they fall back.
    GS::levelSelectNumberOfLives = 4;
    GS::SaveLevelSelectUserLives();
    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectNumberOfLives, 0);
}

TEST_F(ProgressTest, AFreshInstallationLoadsZerosAndTheFirstRunInitialisation) {
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::timesPlayed, 0);
    EXPECT_FALSE(GS::soundEnabled);
    EXPECT_EQ(GS::soundVolume, 0.0f);
    EXPECT_EQ(GS::numberOfLevelsUnlocked, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(GS::numberOfRacesUnlocked, 1);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 0);

    GS::resetStartLevel = 4;
    GS::InitLevelSelectUserValues();
    EXPECT_TRUE(GS::soundEnabled);
    EXPECT_EQ(GS::soundVolume, 95.0f);
    EXPECT_EQ(GS::levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(GS::levelSelectCurrentLevelNumber, 4);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 5);
    EXPECT_FALSE(PrefStore::HasKey("SOUND_VOLUME"));  // stores nothing itself
}

// The first-run sequence of the main menu on an empty save folder, then
// the store read straight through SQLite.
TEST_F(ProgressTest, TheFirstRunWritesAStoreThatSqliteReadsBack) {
    GS::LoadLevelSelectUserData();
    if (GS::timesPlayed == 0) GS::InitLevelSelectUserValues();
    GS::firstLoadApp = false;
    GS::timesPlayed += 1;
    GS::SaveLevelSelectUserData();
    GS::LoadLevelScores();
    GS::LoadAchievements();
    GS::LoadRaceTimes();
    GS::LoadRaceFlags();
    GameServicesAccount::Close();
    PrefStore::UseSaveFolder({});  // closes the database

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StoreFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::map<std::string, std::string> rows;
    std::map<std::string, int> types;
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr), SQLITE_OK);
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        rows[key] = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        types[key] = sqlite3_column_type(s, 1);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);

    EXPECT_EQ(rows["TIMES_PLAYED2"], "1");
    EXPECT_EQ(types["TIMES_PLAYED2"], SQLITE_INTEGER);
    EXPECT_EQ(rows["SOUND_ENABLED"], "1");
    EXPECT_EQ(rows["LEVEL_SELECT_AUTO_MODE"], "1");
    EXPECT_EQ(rows["USE_SKATER"], "0");
    EXPECT_EQ(types["SOUND_VOLUME"], SQLITE_FLOAT);
    EXPECT_EQ(std::stod(rows["SOUND_VOLUME"]), 95.0);
    EXPECT_EQ(rows["LEVEL_SELECT_NUMBER_OF_LIVES"], "5");
    EXPECT_EQ(rows["LSNLVH"], GS::Md5Sum("5" + std::string(SaveConfig::guardSaltFirst) +
                                         std::string(SaveConfig::guardSaltSecond)));
    std::string zeros15 = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0";
    for (int n = 1; n <= 4; ++n) {
        std::string key = "SCORES_" + std::to_string(n);
        EXPECT_EQ(rows[key], zeros15);
        EXPECT_EQ(rows[key + "_HASH"], GS::GuardHash(zeros15));
        EXPECT_EQ(rows["ACHIEVEMENTS_" + std::to_string(n)], zeros15);
    }
    std::string times30 = "99999";
    for (int i = 1; i < 30; ++i) times30 += "_99999";
    EXPECT_EQ(rows["RACES"], times30);
    EXPECT_EQ(rows["RACES_HASH"], GS::GuardHash(times30));
    for (const char* marker : {"SCRV11", "ACHV11", "RACV11", "FLAV11"}) EXPECT_EQ(rows[marker], "1");
}

TEST_F(ProgressTest, ATamperedScoreListFallsBackForItsLocationOnly) {
    for (int n = 1; n <= 4; ++n)
        for (int level = 1; level <= 15; ++level) GS::AddLevelScore(n, level, 1000 * n + level);
    GS::SaveLevelScores();
    PrefStore::SetInt("SCRV11", 1);
    PrefStore::SetString("SCORES_2", FifteenScores(50000));
    PrefStore::Flush();

    Restart();
    GS::LoadLevelScores();
    EXPECT_EQ(GS::levelScores[0][14], 1015);
    EXPECT_EQ(GS::levelScores[1], (std::array<int, 15>{}));
    EXPECT_EQ(GS::levelScores[3][0], 4001);
}

TEST_F(ProgressTest, ListsWithoutTheMarkerLoadAsStoredAndAreUpgraded) {
    PrefStore::SetString("SCORES_2", FifteenScores(100) + "_");  // a trailing "_" too
    PrefStore::SetString("SCORES_2_HASH", "not the hash");
    PrefStore::SetString("ACHIEVEMENTS_1", "7_3");
    PrefStore::SetString("RACES", "31.5_40");
    PrefStore::SetString("FLAGS", "3_2_1");
    PrefStore::Flush();

    GS::LoadLevelScores();
    GS::LoadAchievements();
    GS::LoadRaceTimes();
    GS::LoadRaceFlags();
    EXPECT_EQ(GS::levelScores[1][0], 100);
    EXPECT_EQ(GS::levelScores[1][14], 114);
    EXPECT_EQ(GS::achievementValues[0][0], 7);
    EXPECT_EQ(GS::achievementValues[0][2], 0);  // missing fields: the safe default
    EXPECT_EQ(GS::raceTimes[1], 40.0f);
    EXPECT_EQ(GS::raceTimes[2], 99999.0f);
    EXPECT_EQ(GS::totalFlags, 6);

    EXPECT_EQ(PrefStore::GetInt("SCRV11"), 1);
    for (int n = 1; n <= 4; ++n) {
        std::string key = "SCORES_" + std::to_string(n);
        EXPECT_EQ(PrefStore::GetString(key + "_HASH"), GS::GuardHash(PrefStore::GetString(key)));
    }
    EXPECT_EQ(PrefStore::GetString("SCORES_2"), FifteenScores(100));
    for (const char* marker : {"ACHV11", "RACV11", "FLAV11"}) EXPECT_EQ(PrefStore::GetInt(marker), 1);

    // From now on the hashes hold: a second run loads the same values.
    Restart();
    GS::LoadLevelScores();
    GS::LoadRaceFlags();
    EXPECT_EQ(GS::levelScores[1][14], 114);
    EXPECT_EQ(GS::totalFlags, 6);
}

TEST_F(ProgressTest, GuardedListFallbacksWithTheMarkerSet) {
    struct Case {
        const char* what;
        const char* valueKey;
        const char* text;
    };
    GS::achievementValues[2][0] = 5;
    GS::SaveAchievements();
    for (int i = 0; i < 30; ++i) {
        GS::raceTimes[i] = 20.0f + i;
        GS::raceFlags[i] = 3;
    }
    GS::SaveRaceTimes();
    GS::SaveRaceFlags();
    EXPECT_EQ(GS::totalFlags, 90);
    for (const char* marker : {"ACHV11", "RACV11", "FLAV11"}) PrefStore::SetInt(marker, 1);
    PrefStore::SetString("ACHIEVEMENTS_3", "7_7_7");
    PrefStore::SetString("RACES", "1_1_1");
    PrefStore::SetString("FLAGS", "3_3_3");
    PrefStore::Flush();

    Restart();
    GS::LoadAchievements();
    GS::LoadRaceTimes();
    GS::LoadRaceFlags();
    EXPECT_EQ(GS::achievementValues[2][0], 0);
    EXPECT_EQ(GS::raceTimes[0], 99999.0f);
    EXPECT_EQ(GS::raceTimes[29], 99999.0f);
    EXPECT_EQ(GS::raceFlags[0], 0);
    EXPECT_EQ(GS::totalFlags, 0);
}

TEST_F(ProgressTest, ListsWithFewerThanTwoFields) {
    GS::levelScores[0][0] = 11;
    GS::achievementValues[0][0] = 3;
    GS::raceTimes[0] = 12;
    GS::raceFlags[0] = 2;
    GS::totalFlags = 2;
    for (const char* marker : {"SCRV11", "ACHV11", "RACV11", "FLAV11"}) PrefStore::SetInt(marker, 1);
    PrefStore::SetString("SCORES_1", "42");
    PrefStore::SetString("ACHIEVEMENTS_1", "1");
    PrefStore::SetString("FLAGS", "");
    PrefStore::Flush();
    GS::LoadLevelScores();
    GS::LoadAchievements();
    GS::LoadRaceTimes();
    GS::LoadRaceFlags();
    EXPECT_EQ(GS::levelScores[0][0], 0);        // scores become 0
    EXPECT_EQ(GS::achievementValues[0][0], 3);  // flags are left as they are
    EXPECT_EQ(GS::raceTimes[0], 99999.0f);      // times: none yet
    EXPECT_EQ(GS::raceFlags[0], 2);             // race flags left, total 0
    EXPECT_EQ(GS::totalFlags, 0);
}

TEST_F(ProgressTest, DamagedFieldsKeepTheGoodValues) {
    PrefStore::SetString("SCORES_1", "10_x_30_ _50_99999999999_70");
    PrefStore::SetString("RACES", "12.5_abc_14");
    PrefStore::Flush();
    GS::LoadLevelScores();
    GS::LoadRaceTimes();
    EXPECT_EQ(GS::levelScores[0][0], 10);
    EXPECT_EQ(GS::levelScores[0][1], 0);
    EXPECT_EQ(GS::levelScores[0][2], 30);
    EXPECT_EQ(GS::levelScores[0][5], 0);
    EXPECT_EQ(GS::levelScores[0][6], 70);
    EXPECT_EQ(GS::raceTimes[0], 12.5f);
    EXPECT_EQ(GS::raceTimes[1], 99999.0f);
    EXPECT_EQ(GS::raceTimes[2], 14.0f);
}

TEST_F(ProgressTest, HandEditedCountsOutOfRangeAreHeldToTheirRange) {
    PrefStore::SetInt("LEVELS_UNLOCKED_2", 500);
    PrefStore::SetInt("LEVELS_COMPLETED_3", -4);
    PrefStore::SetInt("MENU_PANEL_NUMBER", 77);
    PrefStore::SetInt("NUMBER_OF_RACES_UNLOCKED", 1000);
    PrefStore::SetFloat("SOUND_VOLUME", 1e30f);
    PrefStore::Flush();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::numberOfLevelsUnlocked[1], 15);
    EXPECT_EQ(GS::numberOfLevelsCompleted[2], 0);
    EXPECT_EQ(GS::menuCurrentPanelNumber, 5);
    EXPECT_EQ(GS::numberOfRacesUnlocked, 31);
    EXPECT_EQ(GS::soundVolume, 100.0f);
}

TEST_F(ProgressTest, CreditsAreShownOncePerInstallation) {
    EXPECT_TRUE(GS::DisplayCreditsOnFinish());
    EXPECT_FALSE(GS::DisplayCreditsOnFinish());
    EXPECT_TRUE(GS::DisplayRaceCreditsOnFinish());
    Restart();
    EXPECT_FALSE(GS::DisplayCreditsOnFinish());
    EXPECT_FALSE(GS::DisplayRaceCreditsOnFinish());
}

TEST_F(ProgressTest, SettingsMarkersAndLevelValuesRoundTrip) {
    GS::soundEnabled = false;
    GS::SaveSoundSettings();
    GS::SaveMenuCurrentPanel(4);
    GS::SetReachedTourEnd();
    GS::timesPlayed = 12;
    GS::SaveTimesPlayed();
    GS::AddLevelSelectSlamCount();
    GS::AddLevelSelectSlamCount();
    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_FALSE(GS::soundEnabled);
    EXPECT_EQ(GS::menuCurrentPanelNumber, 4);
    EXPECT_TRUE(GS::reachedTourEnd);
    EXPECT_EQ(GS::timesPlayed, 12);
    EXPECT_EQ(GS::levelSelectLevelSlamCount, 2);

    GS::levelSelectCurrentScore = 800;
    GS::levelSelectLastTokenCount = 5;
    GS::levelSelectNumberOfLives = 1;
    GS::ResetLevelSelectGame();
    Restart();
    GS::LoadLevelSelectUserData();
    EXPECT_EQ(GS::levelSelectCurrentScore, 0);
    EXPECT_EQ(GS::levelSelectNumberOfLives, 5);
    EXPECT_EQ(GS::levelSelectLevelSlamCount, 0);
}

TEST_F(ProgressTest, TheSameOperationsWorkOnThePreferenceFile) {
    WritePrefFile("\n");
    GS::levelSelectCurrentScore = 1500;
    GS::SaveLevelSelectScore();
    GS::levelScores[0][0] = 5000;
    GS::SaveLevelScores();
    std::string line = ReadPrefFile();
    EXPECT_NE(line.find("LEVEL_SELECT_CURRENT_SCORE : 1500 : System.Int32"), std::string::npos);
    EXPECT_NE(line.find("SCORES_1 : 5000_0_0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));

    Restart();
    GS::LoadLevelSelectUserData();
    GS::LoadLevelScores();
    EXPECT_EQ(GS::levelSelectCurrentScore, 1500);
    EXPECT_EQ(GS::levelScores[0][0], 5000);
}

TEST_F(ProgressTest, SavingRaceFlagsRecomputesTheTotal) {
    GS::raceFlags[0] = 3;
    GS::raceFlags[29] = 2;
    GS::totalFlags = 0;
    GS::SaveRaceFlags();
    EXPECT_EQ(GS::totalFlags, 5);
    EXPECT_EQ(GS::raceFlagsText, PrefStore::GetString("FLAGS"));
    EXPECT_EQ(GS::raceFlagsHash, GS::GuardHash(GS::raceFlagsText));
}

}  // namespace
}  // namespace tl
