// Saving and loading progress through PrefStore, with the guard hashes,
// version markers and fallbacks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game_fixture.h"
#include "settings/list_text.h"
#include "settings/number_text.h"
#include "settings/pref_store.h"
#include "settings/save_config.h"

namespace tl {
namespace {

using GS = GlobalSettings;
using ProgressTest = test::SaveFolderTest;

// Checks that progress held in the globals survives a save, a restart and a load, and what a load
// gives when the stored data is absent, edited, short or damaged. The usual path sets fields
// through Globals(), calls a Save method, then Restart, which resets the globals and reopens the
// same folder, so a value other than the default must have come from the store. Tests of bad data
// write keys straight into Session().prefs, past the code that makes the hashes. Whether a list is
// then held to its hash depends on its marker key being 1.
std::string FifteenScores(int first) {
    std::string text;
    // The separator goes before each field but the first, so there is no trailing "_":
    // FifteenScores(100) gives "100_101_" and so on up to "114".
    for (int i = 0; i < 15; ++i) text += (i ? "_" : "") + std::to_string(first + i);
    return text;
}

TEST_F(ProgressTest, UnlockAndCompletionCountsOnlyRise) {
    Globals().numberOfLevelsUnlocked = {5, 5, 0, 0};
    // A location has 15 levels, so 16 is refused outright: neither the field nor the key changes.
    Globals().SaveNumberOfLevelsUnlocked(1, 16);
    EXPECT_EQ(Globals().numberOfLevelsUnlocked[0], 5);
    EXPECT_FALSE(Session().prefs.HasKey("LEVELS_UNLOCKED_1"));
    Globals().SaveNumberOfLevelsUnlocked(2, 3);
    EXPECT_EQ(Globals().numberOfLevelsUnlocked[1], 5);
    // Locations count from 1 and the arrays from 0, so location 3 is index 2. Here 3 is above the
    // current 0 and is stored.
    Globals().SaveNumberOfLevelsUnlocked(3, 3);
    EXPECT_EQ(Globals().numberOfLevelsUnlocked[2], 3);
    Globals().SaveNumberOfLevelsCompleted(3, 2);
    // The lower second call must not undo the first, so 2 is what the load finds after the
    // restart. The race counts below follow the same pattern.
    Globals().SaveNumberOfLevelsCompleted(3, 1);
    Globals().SaveNumberOfRacesUnlocked(4);
    Globals().SaveNumberOfRacesUnlocked(2);
    Globals().SaveNumberOfRacesCompleted(3);
    Globals().SaveNumberOfRacesCompleted(1);
    Globals().SaveNumberOfLevelsUnlocked(9, 3);  // no such location: ignored
    Globals().SaveNumberOfLevelsCompleted(0, 3);

    Restart();
    Globals().LoadLevelSelectUserData();
    // The fives were set only in memory and neither call for locations 1 and 2 stored anything, so
    // they load their defaults: 1 for the first location, which is open from the start, and 0 for
    // the second.
    EXPECT_EQ(Globals().numberOfLevelsUnlocked, (std::array<int, 4>{1, 0, 3, 0}));
    EXPECT_EQ(Globals().numberOfLevelsCompleted, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_EQ(Globals().numberOfRacesUnlocked, 4);
    EXPECT_EQ(Globals().numberOfRacesCompleted, 3);
}

TEST_F(ProgressTest, TheScoreLoadsOnlyWithItsGuardHash) {
    Globals().levelSelectCurrentScore = 1500;
    Globals().levelSelectTokensCollectedTotal = 7;
    Globals().levelSelectCurrentCheckpointXPos = 1234.5f;
    Globals().SaveLevelSelectScore();
    EXPECT_EQ(Session().prefs.GetInt("LEVEL_SELECT_CURRENT_SCORE"), 1500);

    Restart();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 1500);
    EXPECT_EQ(Globals().levelSelectTokensCollectedTotal, 7);
    EXPECT_EQ(Globals().levelSelectCurrentCheckpointXPos, 1234.5f);

    // The stored hash still belongs to 1500, so 9999 fails the check and the score loads as 0, not
    // as the last good value.
    Session().prefs.SetInt("LEVEL_SELECT_CURRENT_SCORE", 9999);  // edited without the hash
    Session().prefs.Flush();
    Restart();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 0);
}

TEST_F(ProgressTest, AScoreWithAFractionIsSavedWholeAndStillLoads) {
    // The store keeps the score as an integer, so the hash has to be made from 250, the number the
    // load will see. A hash over 250.75 could not match, and the score would come back as 0.
    Globals().levelSelectCurrentScore = 250.75f;
    Globals().SaveLevelSelectScore();
    Restart();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 250);
}

TEST_F(ProgressTest, TheLivesLoadOnlyWithTheirGuardHash) {
    Globals().levelSelectNumberOfLives = 3;
    Globals().SaveLevelSelectUserData();
    Restart();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 3);
    // The hash is taken over the decimal text of the count, not over its bytes.
    EXPECT_EQ(Globals().levelSelectNumberOfLivesHash, GS::GuardHash("3"));

    // Lives stored alone keep the old hash, so they fall back.
    Globals().levelSelectNumberOfLives = 4;
    Globals().SaveLevelSelectUserLives();
    Restart();
    Globals().LoadLevelSelectUserData();
    // The store holds 4 beside the hash of "3". The fallback is 0, neither the earlier 3 nor the 5
    // lives a new game starts with.
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 0);
}

TEST_F(ProgressTest, AFreshInstallationLoadsZerosAndTheFirstRunInitialisation) {
    // With no keys at all, loading gives zeros and false, sound included, except that the first
    // location and the first race are open. The usable starting values come from
    // InitLevelSelectUserValues, which has to run after the load or the load would overwrite them.
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().timesPlayed, 0);
    EXPECT_FALSE(Globals().soundEnabled);
    EXPECT_EQ(Globals().soundVolume, 0.0f);
    EXPECT_EQ(Globals().numberOfLevelsUnlocked, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Globals().numberOfRacesUnlocked, 1);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 0);

    // The starting level is taken from this field, so 4 here must turn up as the current level
    // number.
    Globals().resetStartLevel = 4;
    Globals().InitLevelSelectUserValues();
    EXPECT_TRUE(Globals().soundEnabled);
    EXPECT_EQ(Globals().soundVolume, 95.0f);
    EXPECT_EQ(Globals().levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, 4);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 5);
    EXPECT_FALSE(Session().prefs.HasKey("SOUND_VOLUME"));  // stores nothing itself
}

// The first-run sequence of the main menu on an empty save folder, then
// the store read straight through SQLite.
TEST_F(ProgressTest, TheFirstRunWritesAStoreThatSqliteReadsBack) {
    Globals().LoadLevelSelectUserData();
    // The count is still 0 only before the increment below, so the test for a first run has to
    // come between the load and that increment.
    if (Globals().timesPlayed == 0) Globals().InitLevelSelectUserValues();
    Globals().firstLoadApp = false;
    Globals().timesPlayed += 1;
    Globals().SaveLevelSelectUserData();
    // On an empty store these loads also write: each finds its marker unset, stores its list of
    // defaults and sets the marker. The list rows checked below come from here, with no Save call
    // for them.
    Globals().LoadLevelScores();
    Globals().LoadAchievements();
    Globals().LoadRaceTimes();
    Globals().LoadRaceFlags();
    Session().account.Close();
    Session().prefs.UseSaveFolder({});  // closes the database

    sqlite3* db = nullptr;
    // A separate read-only connection checks what is really in the file, without going through
    // PrefStore and without being able to change it.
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

    // Looking up a key that has no row gives an empty string, or type 0 in the other map, so an
    // absent key fails these comparisons.
    EXPECT_EQ(rows["TIMES_PLAYED2"], "1");
    EXPECT_EQ(types["TIMES_PLAYED2"], SQLITE_INTEGER);
    EXPECT_EQ(rows["SOUND_ENABLED"], "1");
    EXPECT_EQ(rows["LEVEL_SELECT_AUTO_MODE"], "1");
    EXPECT_EQ(rows["USE_SKATER"], "0");
    EXPECT_EQ(types["SOUND_VOLUME"], SQLITE_FLOAT);
    // Compared as a number because SQLite may print a real with a decimal part, such as "95.0".
    EXPECT_EQ(std::stod(rows["SOUND_VOLUME"]), 95.0);
    EXPECT_EQ(rows["LEVEL_SELECT_NUMBER_OF_LIVES"], "5");
    // The hash is put together by hand from the value and both salts instead of through GuardHash,
    // so a change to the formula shows up here. Such a change would make existing saves fail their
    // check.
    EXPECT_EQ(rows["LSNLVH"], GS::Md5Sum("5" + std::string(SaveConfig::guardSaltFirst) +
                                         std::string(SaveConfig::guardSaltSecond)));
    std::string zeros15 = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0";
    for (int n = 1; n <= 4; ++n) {
        std::string key = "SCORES_" + std::to_string(n);
        EXPECT_EQ(rows[key], zeros15);
        EXPECT_EQ(rows[key + "_HASH"], GS::GuardHash(zeros15));
        EXPECT_EQ(rows["ACHIEVEMENTS_" + std::to_string(n)], zeros15);
    }
    // 99999 stands for a race with no time yet. The text starts with one field and the loop adds
    // 29, one for each of the 30 races.
    std::string times30 = "99999";
    for (int i = 1; i < 30; ++i) times30 += "_99999";
    EXPECT_EQ(rows["RACES"], times30);
    EXPECT_EQ(rows["RACES_HASH"], GS::GuardHash(times30));
    for (const char* marker : {"SCRV11", "ACHV11", "RACV11", "FLAV11"}) EXPECT_EQ(rows[marker], "1");
}

TEST_F(ProgressTest, ATamperedScoreListFallsBackForItsLocationOnly) {
    for (int n = 1; n <= 4; ++n)
        for (int level = 1; level <= 15; ++level) Globals().AddLevelScore(n, level, 1000 * n + level);
    Globals().SaveLevelScores();
    // The marker makes the load enforce the hashes. Without it the edited list would be accepted
    // as stored, as the next test shows.
    Session().prefs.SetInt("SCRV11", 1);
    // The list is well formed, 50000 to 50014, so only the hash can give it away. All of location
    // 2 then reads 0 while its neighbours keep their scores.
    Session().prefs.SetString("SCORES_2", FifteenScores(50000));
    Session().prefs.Flush();

    Restart();
    Globals().LoadLevelScores();
    EXPECT_EQ(Globals().levelScores[0][14], 1015);
    EXPECT_EQ(Globals().levelScores[1], (std::array<int, 15>{}));
    EXPECT_EQ(Globals().levelScores[3][0], 4001);
}

TEST_F(ProgressTest, ListsWithoutTheMarkerLoadAsStoredAndAreUpgraded) {
    Session().prefs.SetString("SCORES_2", FifteenScores(100) + "_");  // a trailing "_" too
    // With no marker the hash is not consulted, so even this wrong one does not cost the player
    // the scores.
    Session().prefs.SetString("SCORES_2_HASH", "not the hash");
    Session().prefs.SetString("ACHIEVEMENTS_1", "7_3");
    Session().prefs.SetString("RACES", "31.5_40");
    Session().prefs.SetString("FLAGS", "3_2_1");
    Session().prefs.Flush();

    Globals().LoadLevelScores();
    Globals().LoadAchievements();
    Globals().LoadRaceTimes();
    Globals().LoadRaceFlags();
    EXPECT_EQ(Globals().levelScores[1][0], 100);
    EXPECT_EQ(Globals().levelScores[1][14], 114);
    EXPECT_EQ(Globals().achievementValues[0][0], 7);
    EXPECT_EQ(Globals().achievementValues[0][2], 0);  // missing fields: the safe default
    EXPECT_EQ(Globals().raceTimes[1], 40.0f);
    EXPECT_EQ(Globals().raceTimes[2], 99999.0f);
    // The total is the sum of the flags read, 3 + 2 + 1, with the absent races counting 0.
    EXPECT_EQ(Globals().totalFlags, 6);

    EXPECT_EQ(Session().prefs.GetInt("SCRV11"), 1);
    // All four locations are checked, not just the one that had data: the upgrade also writes a
    // list and a matching hash for those that had none.
    for (int n = 1; n <= 4; ++n) {
        std::string key = "SCORES_" + std::to_string(n);
        EXPECT_EQ(Session().prefs.GetString(key + "_HASH"), GS::GuardHash(Session().prefs.GetString(key)));
    }
    // The trailing "_" is gone because the upgrade writes the list anew from the parsed values.
    EXPECT_EQ(Session().prefs.GetString("SCORES_2"), FifteenScores(100));
    for (const char* marker : {"ACHV11", "RACV11", "FLAV11"}) EXPECT_EQ(Session().prefs.GetInt(marker), 1);

    // From now on the hashes hold: a second run loads the same values.
    Restart();
    Globals().LoadLevelScores();
    Globals().LoadRaceFlags();
    // The marker is now set, so the old "not the hash" would have turned these scores into zeros.
    // Reading 114 shows that the hash was replaced as well.
    EXPECT_EQ(Globals().levelScores[1][14], 114);
    EXPECT_EQ(Globals().totalFlags, 6);
}

TEST_F(ProgressTest, GuardedListFallbacksWithTheMarkerSet) {
    struct Case {
        const char* what;
        const char* valueKey;
        const char* text;
    };
    Globals().achievementValues[2][0] = 5;
    Globals().SaveAchievements();
    for (int i = 0; i < 30; ++i) {
        // Real values and their hashes go into the store first, so the short lists written below
        // stand beside hashes that belong to other text.
        Globals().raceTimes[i] = 20.0f + i;
        Globals().raceFlags[i] = 3;
    }
    Globals().SaveRaceTimes();
    Globals().SaveRaceFlags();
    EXPECT_EQ(Globals().totalFlags, 90);
    for (const char* marker : {"ACHV11", "RACV11", "FLAV11"}) Session().prefs.SetInt(marker, 1);
    // Unlike a list without the marker, a short list that fails its hash is not read in part: the
    // fields it does have are dropped too. Accepting it would give 7 for the achievement, 1 for
    // the first race time and a flag total of 9.
    Session().prefs.SetString("ACHIEVEMENTS_3", "7_7_7");
    Session().prefs.SetString("RACES", "1_1_1");
    Session().prefs.SetString("FLAGS", "3_3_3");
    Session().prefs.Flush();

    Restart();
    Globals().LoadAchievements();
    Globals().LoadRaceTimes();
    Globals().LoadRaceFlags();
    EXPECT_EQ(Globals().achievementValues[2][0], 0);
    EXPECT_EQ(Globals().raceTimes[0], 99999.0f);
    EXPECT_EQ(Globals().raceTimes[29], 99999.0f);
    EXPECT_EQ(Globals().raceFlags[0], 0);
    EXPECT_EQ(Globals().totalFlags, 0);
}

TEST_F(ProgressTest, ListsWithFewerThanTwoFields) {
    // These values are set so that a field left alone can be told from one reset to its default. A
    // Restart before the loads would wipe them, so this test has none.
    Globals().levelScores[0][0] = 11;
    Globals().achievementValues[0][0] = 3;
    Globals().raceTimes[0] = 12;
    Globals().raceFlags[0] = 2;
    Globals().totalFlags = 2;
    for (const char* marker : {"SCRV11", "ACHV11", "RACV11", "FLAV11"}) Session().prefs.SetInt(marker, 1);
    // RACES is not written at all, which covers a list whose key is absent although its marker is
    // set.
    Session().prefs.SetString("SCORES_1", "42");
    Session().prefs.SetString("ACHIEVEMENTS_1", "1");
    Session().prefs.SetString("FLAGS", "");
    Session().prefs.Flush();
    Globals().LoadLevelScores();
    Globals().LoadAchievements();
    Globals().LoadRaceTimes();
    Globals().LoadRaceFlags();
    EXPECT_EQ(Globals().levelScores[0][0], 0);        // scores become 0
    EXPECT_EQ(Globals().achievementValues[0][0], 3);  // flags are left as they are
    EXPECT_EQ(Globals().raceTimes[0], 99999.0f);      // times: none yet
    EXPECT_EQ(Globals().raceFlags[0], 2);             // race flags left, total 0
    EXPECT_EQ(Globals().totalFlags, 0);
}

TEST_F(ProgressTest, DamagedFieldsKeepTheGoodValues) {
    // No marker is set, so the fields are read without a hash check. A bad field takes its default
    // and the ones after it keep their positions: 70 is still the seventh.
    Session().prefs.SetString("SCORES_1", "10_x_30_ _50_99999999999_70");
    Session().prefs.SetString("RACES", "12.5_abc_14");
    Session().prefs.Flush();
    Globals().LoadLevelScores();
    Globals().LoadRaceTimes();
    EXPECT_EQ(Globals().levelScores[0][0], 10);
    EXPECT_EQ(Globals().levelScores[0][1], 0);
    EXPECT_EQ(Globals().levelScores[0][2], 30);
    // 99999999999 does not fit an int. It becomes 0 instead of wrapping round or stopping at the
    // largest int.
    EXPECT_EQ(Globals().levelScores[0][5], 0);
    EXPECT_EQ(Globals().levelScores[0][6], 70);
    EXPECT_EQ(Globals().raceTimes[0], 12.5f);
    // The default depends on the list: an unreadable time becomes 99999, no time yet, where an
    // unreadable score becomes 0.
    EXPECT_EQ(Globals().raceTimes[1], 99999.0f);
    EXPECT_EQ(Globals().raceTimes[2], 14.0f);
}

TEST_F(ProgressTest, HandEditedCountsOutOfRangeAreHeldToTheirRange) {
    // These keys are read without a guard hash, so the range is what limits them. A load moves a
    // value to the nearest end, 500 to 15 and -4 to 0, whereas SaveNumberOfLevelsUnlocked ignores
    // a count that is too high.
    Session().prefs.SetInt("LEVELS_UNLOCKED_2", 500);
    Session().prefs.SetInt("LEVELS_COMPLETED_3", -4);
    Session().prefs.SetInt("MENU_PANEL_NUMBER", 77);
    Session().prefs.SetInt("NUMBER_OF_RACES_UNLOCKED", 1000);
    Session().prefs.SetFloat("SOUND_VOLUME", 1e30f);
    Session().prefs.Flush();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().numberOfLevelsUnlocked[1], 15);
    EXPECT_EQ(Globals().numberOfLevelsCompleted[2], 0);
    EXPECT_EQ(Globals().menuCurrentPanelNumber, 5);
    // The upper end is 31, one more than the 30 races.
    EXPECT_EQ(Globals().numberOfRacesUnlocked, 31);
    EXPECT_EQ(Globals().soundVolume, 100.0f);
}

TEST_F(ProgressTest, CreditsAreShownOncePerInstallation) {
    // The question is also the record: the first call answers true and stores that the credits
    // were shown. The race credits have a mark of their own, so they still answer true after this
    // one is used up.
    EXPECT_TRUE(Globals().DisplayCreditsOnFinish());
    EXPECT_FALSE(Globals().DisplayCreditsOnFinish());
    EXPECT_TRUE(Globals().DisplayRaceCreditsOnFinish());
    Restart();
    EXPECT_FALSE(Globals().DisplayCreditsOnFinish());
    EXPECT_FALSE(Globals().DisplayRaceCreditsOnFinish());
}

TEST_F(ProgressTest, SettingsMarkersAndLevelValuesRoundTrip) {
    Globals().soundEnabled = false;
    Globals().SaveSoundSettings();
    Globals().SaveMenuCurrentPanel(4);
    Globals().SetReachedTourEnd();
    Globals().timesPlayed = 12;
    Globals().SaveTimesPlayed();
    // No Save call follows, so each call must store the new count itself for 2 to be there after
    // the restart.
    Globals().AddLevelSelectSlamCount();
    Globals().AddLevelSelectSlamCount();
    Restart();
    Globals().LoadLevelSelectUserData();
    EXPECT_FALSE(Globals().soundEnabled);
    EXPECT_EQ(Globals().menuCurrentPanelNumber, 4);
    EXPECT_TRUE(Globals().reachedTourEnd);
    EXPECT_EQ(Globals().timesPlayed, 12);
    EXPECT_EQ(Globals().levelSelectLevelSlamCount, 2);

    Globals().levelSelectCurrentScore = 800;
    Globals().levelSelectLastTokenCount = 5;
    Globals().levelSelectNumberOfLives = 1;
    Globals().ResetLevelSelectGame();
    Restart();
    Globals().LoadLevelSelectUserData();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 0);
    // Getting 5 also shows that the reset stored a new hash with the lives. With the hash of
    // another count they would load as 0.
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 5);
    EXPECT_EQ(Globals().levelSelectLevelSlamCount, 0);
}

TEST_F(ProgressTest, TheSameOperationsWorkOnThePreferenceFile) {
    // A prefs.txt in the save folder makes the store use that text file instead of SQLite, so it
    // has to exist before the first save.
    WritePrefFile("\n");
    Globals().levelSelectCurrentScore = 1500;
    Globals().SaveLevelSelectScore();
    Globals().levelScores[0][0] = 5000;
    Globals().SaveLevelScores();
    // The file is read without a Flush, so the two saves must have written it out themselves.
    std::string line = ReadPrefFile();
    EXPECT_NE(line.find("LEVEL_SELECT_CURRENT_SCORE : 1500 : System.Int32"), std::string::npos);
    EXPECT_NE(line.find("SCORES_1 : 5000_0_0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));

    Restart();
    Globals().LoadLevelSelectUserData();
    Globals().LoadLevelScores();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 1500);
    EXPECT_EQ(Globals().levelScores[0][0], 5000);
}

TEST_F(ProgressTest, SavingRaceFlagsRecomputesTheTotal) {
    Globals().raceFlags[0] = 3;
    Globals().raceFlags[29] = 2;
    // The total is made wrong on purpose: saving has to add up the flags again, 3 + 2 = 5, with
    // the first and last race both counted.
    Globals().totalFlags = 0;
    Globals().SaveRaceFlags();
    EXPECT_EQ(Globals().totalFlags, 5);
    // Saving also leaves the list text and its hash in the globals, and they must agree with what
    // was stored.
    EXPECT_EQ(Globals().raceFlagsText, Session().prefs.GetString("FLAGS"));
    EXPECT_EQ(Globals().raceFlagsHash, GS::GuardHash(Globals().raceFlagsText));
}

}  // namespace
}  // namespace tl
