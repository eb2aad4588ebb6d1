#include <gtest/gtest.h>

#include "platform/log.h"
#include "progress_test_support.h"
#include "settings/pref_store.h"

namespace tl {
namespace {

using PrefStoreTest = test::SaveFolderTest;

TEST_F(PrefStoreTest, WithoutTheFileUsesThePlatformStoreAndNeverCreatesTheFile) {
    PrefStore::SetInt("LEVELS_UNLOCKED_1", 3);
    PrefStore::SetFloat("SOUND_VOLUME", 95);
    PrefStore::SetString("S", "a:b;c");
    PrefStore::Flush();
    EXPECT_FALSE(PrefStore::UsesPreferenceFile());
    EXPECT_FALSE(GlobalSettings::foundDataFile);
    EXPECT_FALSE(std::filesystem::exists(PrefFile()));
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));

    Restart();
    EXPECT_EQ(PrefStore::GetInt("LEVELS_UNLOCKED_1"), 3);
    EXPECT_EQ(PrefStore::GetFloat("SOUND_VOLUME"), 95.0f);
    EXPECT_EQ(PrefStore::GetString("S"), "a:b;c");
    EXPECT_FALSE(std::filesystem::exists(PrefFile()));
}

TEST_F(PrefStoreTest, AnExistingFileIsLoadedAndUsedForTheWholeRun) {
    WritePrefFile("LEVELS_UNLOCKED_1 : 3 : System.Int32 ; SOUND_VOLUME : 95 : System.Single\n");
    EXPECT_TRUE(PrefStore::UsesPreferenceFile());
    EXPECT_TRUE(GlobalSettings::foundDataFile);
    EXPECT_EQ(PrefStore::GetInt("LEVELS_UNLOCKED_1"), 3);
    EXPECT_EQ(PrefStore::GetFloat("SOUND_VOLUME"), 95.0f);
    EXPECT_EQ(PrefStore::GetString("LEVELS_UNLOCKED_1"), "3");
    EXPECT_EQ(PrefStore::GetInt("ABSENT"), 0);
    EXPECT_EQ(PrefStore::GetFloat("ABSENT"), 0.0f);
    EXPECT_EQ(PrefStore::GetString("ABSENT"), "");

    // Deleting every key keeps the file back end and the file.
    PrefStore::DeleteAll();
    PrefStore::Flush();
    EXPECT_EQ(ReadPrefFile(), "\n");
    PrefStore::SetInt("X", 1);
    PrefStore::Flush();
    EXPECT_EQ(ReadPrefFile(), "X : 1 : System.Int32\n");
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

TEST_F(PrefStoreTest, FlushWritesOnlyAfterAChange) {
    const std::string original = "A : 1 : System.Int32 ; B : two : System.String\n";
    WritePrefFile(original);
    auto before = std::filesystem::last_write_time(PrefFile());
    PrefStore::GetInt("A");
    PrefStore::Flush();  // nothing changed: the file is not touched
    EXPECT_EQ(ReadPrefFile(), original);
    EXPECT_EQ(std::filesystem::last_write_time(PrefFile()), before);

    PrefStore::SetInt("A", 2);
    PrefStore::Flush();
    EXPECT_EQ(ReadPrefFile(), "A : 2 : System.Int32 ; B : two : System.String\n");
}

TEST_F(PrefStoreTest, TypedValuesAndTheDefaultFormsOnTheFileBackEnd) {
    WritePrefFile("\n");
    PrefStore::SetBool("ON", true);
    PrefStore::SetFloat("F", 12.25f);
    EXPECT_TRUE(PrefStore::GetBool("ON"));
    EXPECT_EQ(PrefStore::GetString("ON"), "True");
    EXPECT_FALSE(PrefStore::GetBool("ABSENT"));
    EXPECT_EQ(PrefStore::GetInt("NEW", 7), 7);
    EXPECT_EQ(PrefStore::GetString("NEWS", "d"), "d");
    EXPECT_TRUE(PrefStore::HasKey("NEW"));  // the default was added
    PrefStore::DeleteKey("F");
    PrefStore::Flush();
    EXPECT_EQ(ReadPrefFile(),
              "NEW : 7 : System.Int32 ; NEWS : d : System.String ; ON : True : System.Boolean\n");
}

TEST_F(PrefStoreTest, DefaultFormsOnThePlatformStoreOnlyReturnTheDefault) {
    EXPECT_EQ(PrefStore::GetInt("NEW", 7), 7);
    EXPECT_EQ(PrefStore::GetFloat("NEWF", 1.5f), 1.5f);
    EXPECT_FALSE(PrefStore::HasKey("NEW"));
    PrefStore::SetBool("ON", true);
    EXPECT_EQ(PrefStore::GetInt("ON"), 1);  // booleans are the int 1 or 0
    EXPECT_TRUE(PrefStore::GetBool("ON"));
    PrefStore::DeleteAll();
    PrefStore::Flush();
    Restart();
    EXPECT_FALSE(PrefStore::HasKey("ON"));
}

TEST_F(PrefStoreTest, AFileWithBadEntriesLoadsTheGoodOnes) {
    WritePrefFile("GOOD : 5 : System.Int32 ; BROKEN ; ODD : 1 : System.Decimal ; N : x : System.Int32\r\n"
                  "SECOND : 9 : System.Int32\n");
    LogCapture log;
    EXPECT_EQ(PrefStore::GetInt("GOOD"), 5);
    EXPECT_EQ(PrefStore::GetInt("ODD"), 0);
    EXPECT_EQ(PrefStore::GetString("N"), "");
    EXPECT_FALSE(PrefStore::HasKey("SECOND"));  // only the first line counts
    EXPECT_TRUE(log.Contains("Unsupported type: System.Decimal"));
}

TEST_F(PrefStoreTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    WritePrefFile("\n");
    std::filesystem::path stale = folder / "prefs.txt.tmp-999999";
    std::ofstream(stale) << "half a line";
    PrefStore::SetString("K", "v");
    PrefStore::Flush();
    EXPECT_EQ(ReadPrefFile(), "K : v : System.String\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);  // the stale temporary of a killed run is gone too
}

TEST_F(PrefStoreTest, AFileThatCannotBeWrittenKeepsTheChangesAndRetries) {
    // A folder in the file's place: it counts as the file but cannot be
    // replaced, even by root.
    std::filesystem::create_directory(PrefFile());
    PrefStore::SetInt("K", 1);
    LogCapture log;
    PrefStore::Flush();
    EXPECT_TRUE(log.Contains("cannot write " + PrefFile().string()));
    EXPECT_EQ(PrefStore::GetInt("K"), 1);
    std::filesystem::remove(PrefFile());
    PrefStore::Flush();
    EXPECT_EQ(ReadPrefFile(), "K : 1 : System.Int32\n");
}

TEST_F(PrefStoreTest, AnUnusableDatabaseIsReportedOnceAndTheGameRunsInMemory) {
    std::ofstream(StoreFile()) << "this is not a database, just some text that is long enough";
    LogCapture log;
    PrefStore::SetInt("K", 4);
    PrefStore::Flush();
    PrefStore::SetInt("K", 5);
    PrefStore::Flush();
    EXPECT_EQ(PrefStore::GetInt("K"), 5);
    int reports = 0;
    for (const std::string& line : log.Lines())
        if (line.find("store.sqlite") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(PrefStoreNoFolder, WithoutASaveFolderTheStoreWorksInMemory) {
    PrefStore::UseSaveFolder({});
    PrefStore::SetInt("K", 3);
    PrefStore::Flush();
    EXPECT_EQ(PrefStore::GetInt("K"), 3);
    EXPECT_TRUE(PrefStore::SaveFolder().empty());
}

}  // namespace
}  // namespace tl
