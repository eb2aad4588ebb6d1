/*
 * Exercises the preference store against its two back ends: the text file prefs.txt when one is in
 * the save folder, and the store.sqlite database otherwise. Tests that want the text file write it
 * before they first touch Session().prefs, because its presence decides the back end. Changes are
 * made through the typed setters, pushed out with Flush, and then checked either in the raw file
 * text or by reading them back after Restart. The last cases cover damaged, unwritable, missing
 * and oversized storage.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "game_fixture.h"
#include "settings/pref_store.h"

namespace tl {
namespace {

using PrefStoreTest = test::SaveFolderTest;

TEST_F(PrefStoreTest, WithoutTheFileUsesThePlatformStoreAndNeverCreatesTheFile) {
    Session().prefs.SetInt("LEVELS_UNLOCKED_1", 3);
    Session().prefs.SetFloat("SOUND_VOLUME", 95);
    // The value holds ':' and ';', which separate fields and entries in the text file, so it must
    // come back unsplit.
    Session().prefs.SetString("S", "a:b;c");
    Session().prefs.Flush();
    EXPECT_FALSE(Session().prefs.UsesPreferenceFile());
    EXPECT_FALSE(Globals().foundDataFile);
    EXPECT_FALSE(std::filesystem::exists(PrefFile()));
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));

    // Without reopening, the reads below could be answered from memory and would not show that
    // Flush reached the disk.
    Restart();
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 3);
    EXPECT_EQ(Session().prefs.GetFloat("SOUND_VOLUME"), 95.0f);
    EXPECT_EQ(Session().prefs.GetString("S"), "a:b;c");
    EXPECT_FALSE(std::filesystem::exists(PrefFile()));
}

TEST_F(PrefStoreTest, AnExistingFileIsLoadedAndUsedForTheWholeRun) {
    // Entries have the form "key : value : type" and are joined by " ; " on a single line.
    WritePrefFile("LEVELS_UNLOCKED_1 : 3 : System.Int32 ; SOUND_VOLUME : 95 : System.Single\n");
    EXPECT_TRUE(Session().prefs.UsesPreferenceFile());
    EXPECT_TRUE(Globals().foundDataFile);
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 3);
    EXPECT_EQ(Session().prefs.GetFloat("SOUND_VOLUME"), 95.0f);
    EXPECT_EQ(Session().prefs.GetString("LEVELS_UNLOCKED_1"), "3");
    EXPECT_EQ(Session().prefs.GetInt("ABSENT"), 0);
    EXPECT_EQ(Session().prefs.GetFloat("ABSENT"), 0.0f);
    EXPECT_EQ(Session().prefs.GetString("ABSENT"), "");

    // Deleting every key keeps the file back end and the file.
    Session().prefs.DeleteAll();
    Session().prefs.Flush();
    // An empty set of entries is saved as a lone newline, not by removing the file, so the next
    // save still goes to prefs.txt.
    EXPECT_EQ(ReadPrefFile(), "\n");
    Session().prefs.SetInt("X", 1);
    Session().prefs.Flush();
    EXPECT_EQ(ReadPrefFile(), "X : 1 : System.Int32\n");
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

TEST_F(PrefStoreTest, FlushWritesOnlyAfterAChange) {
    const std::string original = "A : 1 : System.Int32 ; B : two : System.String\n";
    WritePrefFile(original);
    // The time stamp catches a rewrite with identical bytes, which comparing the content alone
    // would miss.
    auto before = std::filesystem::last_write_time(PrefFile());
    Session().prefs.GetInt("A");
    Session().prefs.Flush();  // nothing changed: the file is not touched
    EXPECT_EQ(ReadPrefFile(), original);
    EXPECT_EQ(std::filesystem::last_write_time(PrefFile()), before);

    Session().prefs.SetInt("A", 2);
    Session().prefs.Flush();
    EXPECT_EQ(ReadPrefFile(), "A : 2 : System.Int32 ; B : two : System.String\n");
}

TEST_F(PrefStoreTest, TypedValuesAndTheDefaultFormsOnTheFileBackEnd) {
    WritePrefFile("\n");
    Session().prefs.SetBool("ON", true);
    Session().prefs.SetFloat("F", 12.25f);
    EXPECT_TRUE(Session().prefs.GetBool("ON"));
    EXPECT_EQ(Session().prefs.GetString("ON"), "True");
    EXPECT_FALSE(Session().prefs.GetBool("ABSENT"));
    // On this back end, reading with a default also stores it when the key is absent; the platform
    // store only returns it.
    EXPECT_EQ(Session().prefs.GetInt("NEW", 7), 7);
    EXPECT_EQ(Session().prefs.GetString("NEWS", "d"), "d");
    EXPECT_TRUE(Session().prefs.HasKey("NEW"));  // the default was added
    Session().prefs.DeleteKey("F");
    Session().prefs.Flush();
    // Entries come out in key order, so ON is last although it was set first. F is gone, and the
    // plain read of ABSENT added nothing.
    EXPECT_EQ(ReadPrefFile(),
              "NEW : 7 : System.Int32 ; NEWS : d : System.String ; ON : True : System.Boolean\n");
}

TEST_F(PrefStoreTest, DefaultFormsOnThePlatformStoreOnlyReturnTheDefault) {
    EXPECT_EQ(Session().prefs.GetInt("NEW", 7), 7);
    EXPECT_EQ(Session().prefs.GetFloat("NEWF", 1.5f), 1.5f);
    EXPECT_FALSE(Session().prefs.HasKey("NEW"));
    Session().prefs.SetBool("ON", true);
    EXPECT_EQ(Session().prefs.GetInt("ON"), 1);  // booleans are the int 1 or 0
    EXPECT_TRUE(Session().prefs.GetBool("ON"));
    Session().prefs.DeleteAll();
    Session().prefs.Flush();
    Restart();
    EXPECT_FALSE(Session().prefs.HasKey("ON"));
}

TEST_F(PrefStoreTest, AFileWithBadEntriesLoadsTheGoodOnes) {
    // Three kinds of bad entry: BROKEN has no value or type, ODD names an unsupported type, and N
    // has text that is not an integer.
    WritePrefFile("GOOD : 5 : System.Int32 ; BROKEN ; ODD : 1 : System.Decimal ; N : x : System.Int32\r\n"
                  "SECOND : 9 : System.Int32\n");
    // The capture must exist before the first read, since that read loads the file and logs its
    // problems.
    LogCapture log;
    EXPECT_EQ(Session().prefs.GetInt("GOOD"), 5);
    EXPECT_EQ(Session().prefs.GetInt("ODD"), 0);
    // N is dropped entirely; had its text been kept, this would give "x".
    EXPECT_EQ(Session().prefs.GetString("N"), "");
    EXPECT_FALSE(Session().prefs.HasKey("SECOND"));  // only the first line counts
    EXPECT_TRUE(log.Contains("Unsupported type: System.Decimal"));
}

TEST_F(PrefStoreTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    WritePrefFile("\n");
    std::filesystem::path stale = folder / "prefs.txt.tmp-999999";
    std::ofstream(stale) << "half a line";
    Session().prefs.SetString("K", "v");
    Session().prefs.Flush();
    EXPECT_EQ(ReadPrefFile(), "K : v : System.String\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);  // the stale temporary of a killed run is gone too
}

// A hand-made file of many bad entries: a few lines in full, one that
// counts the rest, and nothing of the file reaches the log raw.
TEST_F(PrefStoreTest, BadEntriesAreLoggedPrintableAndCounted) {
    std::string line;
    for (int i = 0; i < 1000; ++i) line += (i ? " ; " : "") + ("K" + std::to_string(i)) + "\x1b[2J : 1 : System.\x07Odd";
    WritePrefFile(line + "\n");
    LogCapture log;
    EXPECT_FALSE(Session().prefs.HasKey("K1"));
    // Ten entries are reported in full and one line counts the rest: 1000 - 10 = 990.
    ASSERT_EQ(log.Lines().size(), 11u);
    // Control bytes appear as uppercase hex escapes, so byte 0x1b in the key is logged as \x1B.
    EXPECT_TRUE(log.Contains("Unsupported type: System.\\x07Odd in entry K0\\x1B[2J"));
    EXPECT_TRUE(log.Contains("990 more problems"));
    for (const std::string& l : log.Lines()) EXPECT_EQ(l.find_first_of("\x1b\x07"), std::string::npos) << l;
    Session().prefs.SetInt("K", 1);
    Session().prefs.Flush();  // a save reads the file again, and says nothing of it
    EXPECT_EQ(log.Lines().size(), 11u);
}

TEST_F(PrefStoreTest, AFileThatCannotBeWrittenKeepsTheChangesAndRetries) {
    // A folder in the file's place: it counts as the file but cannot be
    // replaced, even by root.
    std::filesystem::create_directory(PrefFile());
    Session().prefs.SetInt("K", 1);
    LogCapture log;
    Session().prefs.Flush();
    EXPECT_TRUE(log.Contains("cannot write " + PrefFile().string()));
    EXPECT_EQ(Session().prefs.GetInt("K"), 1);
    std::filesystem::remove(PrefFile());
    // No setter runs before this second Flush. It writes only because the failed one left the
    // change pending; otherwise it would find nothing to save.
    Session().prefs.Flush();
    EXPECT_EQ(ReadPrefFile(), "K : 1 : System.Int32\n");
}

TEST_F(PrefStoreTest, AnUnusableDatabaseIsReportedOnceAndTheGameRunsInMemory) {
    std::ofstream(StoreFile()) << "this is not a database, just some text that is long enough";
    LogCapture log;
    Session().prefs.SetInt("K", 4);
    Session().prefs.Flush();
    // A second change and Flush give the store another chance to complain, so the count of one
    // below means something.
    Session().prefs.SetInt("K", 5);
    Session().prefs.Flush();
    EXPECT_EQ(Session().prefs.GetInt("K"), 5);
    int reports = 0;
    for (const std::string& line : log.Lines())
        if (line.find("store.sqlite") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(PrefStoreNoFolder, WithoutASaveFolderTheStoreWorksInMemory) {
    PrefStore prefs;
    prefs.SetInt("K", 3);
    prefs.Flush();
    EXPECT_EQ(prefs.GetInt("K"), 3);
    EXPECT_TRUE(prefs.SaveFolder().empty());
}

// A preference file only a hand could make this big is not read whole.
TEST_F(PrefStoreTest, AnEndlessPreferenceFileIsNotRead) {
    // 3u << 20 is 3,145,728 filler characters, placed after a valid entry.
    WritePrefFile("LEVELS_UNLOCKED_1 : 3 : System.Int32 ; " + std::string(3u << 20, 'x') + "\n");
    LogCapture log;
    EXPECT_TRUE(Session().prefs.UsesPreferenceFile());
    // The valid first entry is not picked up either: an oversized file still selects the file back
    // end but contributes no values.
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 0);
    EXPECT_TRUE(log.Contains("is larger than"));
}

}  // namespace
}  // namespace tl
