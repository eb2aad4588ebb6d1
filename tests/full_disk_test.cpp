// Saving on a full disk: one report, play goes on, and no save replaces
// older progress with less. The small disk is a real 256 KiB tmpfs where
// this process may mount one (root, as on the project's machines);
// elsewhere those cases skip and the free-space seam cases still run.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "game_fixture.h"
#include "headless_run_support.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/store/sqlite_database.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

size_t DiskFullLines(const LogCapture& log) {
    return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("the disk is full") != std::string::npos;
    }));
}

int64_t StoreRows(const fs::path& file, const char* table) {
    sqlite3* db = nullptr;
    int64_t rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        const std::string sql = std::string("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            rows = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

class SmallDiskTest : public test::GameTest {
protected:
    void SetUp() override {
        mountPoint_ = test::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        if (::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
        mounted_ = true;
        folder = mountPoint_ / "save";
        fs::create_directories(folder);
        engine->saveDir = folder;
    }
    void TearDown() override {
        NewGame();  // closes the store before its disk goes
        if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }

    // Fills the disk until at most `leave` bytes are free.
    void Fill(size_t leave) {
        std::ofstream filler(mountPoint_ / "filler", std::ios::binary | std::ios::app);
        const std::string block(1024, 'x');
        while (FreeBytes() > leave && filler.write(block.data(), block.size()).flush()) {}
    }
    void MakeRoom() { fs::remove(mountPoint_ / "filler"); }
    size_t FreeBytes() const {
        struct statvfs st {};
        ::statvfs(mountPoint_.c_str(), &st);
        return st.f_bavail * st.f_frsize;
    }
    std::string PrefFileText() const {
        std::ifstream in(folder / "prefs.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;

private:
    fs::path mountPoint_;
    bool mounted_ = false;
};

TEST_F(SmallDiskTest, TheAccountLeavesThePreferenceFileTheRoomItNeeds) {
    std::ofstream(folder / "prefs.txt") << "LEVELS_UNLOCKED_1 : 3 : System.Int32\n";
    Fill(20 * 1024);
    LogCapture log;
    Session().account.Get().ReportScore("total", 900);
    Session().prefs.SetInt("LEVELS_UNLOCKED_1", 4);
    Session().prefs.Flush();
    EXPECT_NE(PrefFileText().find("LEVELS_UNLOCKED_1 : 4"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "store.sqlite"));
    EXPECT_FALSE(fs::exists(folder / "store.sqlite-shm"));
    EXPECT_EQ(DiskFullLines(log), 1u);
    // The report is still the account's for this run.
    ASSERT_EQ(Session().account.Get().BestScores("total", 5).size(), 1u);
}

TEST_F(SmallDiskTest, AFullDiskLeavesThePreferenceFileAsItWasUntilThereIsRoom) {
    const std::string old = "LEVELS_UNLOCKED_1 : 3 : System.Int32 ; TIMES_PLAYED2 : 40 : System.Int32\n";
    std::ofstream(folder / "prefs.txt") << old;
    Fill(0);
    LogCapture log;
    EXPECT_EQ(Session().prefs.GetInt("TIMES_PLAYED2"), 40);
    for (int i = 41; i <= 45; ++i) {
        Session().prefs.SetInt("TIMES_PLAYED2", i);
        Session().prefs.Flush();
    }
    EXPECT_EQ(PrefFileText(), old);
    EXPECT_EQ(DiskFullLines(log), 1u);
    MakeRoom();
    Session().prefs.Flush();
    EXPECT_NE(PrefFileText().find("TIMES_PLAYED2 : 45"), std::string::npos);
    EXPECT_NE(PrefFileText().find("LEVELS_UNLOCKED_1 : 3"), std::string::npos);
}

TEST_F(SmallDiskTest, AnOldStoreIsReadOnAFullDiskAndNeverReplacedWithLess) {
    for (int i = 0; i < 30; ++i) Session().prefs.SetInt("KEY_" + std::to_string(i), i + 100);
    Session().prefs.Flush();
    Session().account.Get().ReportScore("total", 700);
    NewGame(folder);
    Fill(0);
    LogCapture log;
    // SQLite cannot make its shared index on a full disk; the store is
    // read all the same.
    EXPECT_EQ(Session().prefs.GetInt("KEY_29"), 129);
    EXPECT_EQ(Session().account.Get().BestScores("total", 5).size(), 1u);
    for (int i = 0; i < 3; ++i) {
        Session().prefs.SetInt("KEY_0", 555);
        Session().prefs.Flush();
        Session().account.Get().ReportScore("total", 800 + i);
    }
    EXPECT_EQ(DiskFullLines(log), 1u);
    MakeRoom();
    Session().prefs.Flush();
    NewGame(folder);
    EXPECT_EQ(StoreRows(folder / "store.sqlite", "prefs"), 30);
    EXPECT_EQ(Session().prefs.GetInt("KEY_0"), 555);
    EXPECT_EQ(Session().prefs.GetInt("KEY_29"), 129);
    EXPECT_GE(Session().account.Get().BestScores("total", 5).size(), 1u);
}

TEST_F(SmallDiskTest, ADamagedStoreThatCannotBeRebuiltStaysInPlace) {
    const std::string junk(8192, 'j');
    std::ofstream(folder / "store.sqlite", std::ios::binary) << junk;
    Fill(0);
    LogCapture log;
    Session().prefs.SetInt("K", 1);
    Session().prefs.Flush();
    std::ifstream in(folder / "store.sqlite", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
    MakeRoom();
    NewGame(folder);
    Session().prefs.GetInt("K");  // with room, the repair goes ahead
    EXPECT_TRUE(log.Contains("was damaged (not a database)"));
}

// A won race on a nearly full disk: its result is saved, its own best run
// (a nicety) is let go rather than take the room the result needs.
TEST_F(SmallDiskTest, AWonRaceSavesItsResultBeforeItsOwnBestRun) {
    const fs::path levels = TRICKLINE_TEST_LEVELS;
    const fs::path out = test::FreshTempDir("AWonRaceSavesItsResultBeforeItsOwnBestRun_out");
    std::ofstream(folder / "prefs.txt") << "TIMES_PLAYED2 : 1 : System.Int32\n";
    std::ofstream(out / "ghost.bin", std::ios::binary) << std::string(4, '\0');  // no ghost: the race is won
    Fill(40 * 1024);
    test::HeadlessRun run = test::RunGameBinary(
        out, "--race 1 --auto --frames 4000 --script " + (levels / "finish_push.txt").string() + " --level-file " +
                 (levels / "race_finish.txt").string() + " --ghost-file " + (out / "ghost.bin").string() +
                 " --own-best on --save-dir " + folder.string(), false);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome["raceWon"].get<bool>());
    EXPECT_NE(PrefFileText().find("NUMBER_OF_RACES_COMPLETED : 1 "), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "OwnBest" / "Race1.ghost"));
    // Said as it is: the result saved, the run not kept, and no word of
    // progress held in memory (the account beside it may be).
    std::ifstream in(folder / "trickline.log");
    const std::string log(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(log.find("Race 1: the time, flags and unlock are saved; the run is not kept as your own best "
                       "(the disk is nearly full)"),
              std::string::npos) << log;
    EXPECT_EQ(log.find("progress is kept in memory"), std::string::npos) << log;
}

// The same rule through the free-space seam, where no small disk can be had.
using DiskRoomTest = test::SaveFolderTest;

TEST_F(DiskRoomTest, TheAccountWaitsInMemoryWhileLittleRoomIsLeft) {
    WritePrefFile("LEVELS_UNLOCKED_1 : 3 : System.Int32\n");
    auto db = SharedDatabase(folder);
    uint64_t free = 1000;
    db->freeBytes = [&free] { return free; };
    LogCapture log;
    GameServices& account = Session().account.Get();
    account.ReportScore("total", 100);
    account.ReportScore("total", 200);
    EXPECT_FALSE(fs::exists(StoreFile()));
    EXPECT_EQ(DiskFullLines(log), 1u);
    free = uint64_t{1} << 30;
    account.ReportScore("total", 300);
    EXPECT_EQ(StoreRows(StoreFile(), "scores"), 1);
    EXPECT_EQ(account.BestScores("total", 5).size(), 3u);
}

TEST_F(DiskRoomTest, APreferenceFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string huge = "LEVELS_UNLOCKED_1 : 9 : System.Int32 ; " + std::string(2u << 20, 'x') + "\n";
    WritePrefFile(huge);
    LogCapture log;
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 0);
    Session().prefs.SetInt("LEVELS_UNLOCKED_1", 1);
    Session().prefs.Flush();
    EXPECT_EQ(ReadPrefFile(), huge);
    EXPECT_TRUE(log.Contains("the file is left as it is"));
}

}  // namespace
}  // namespace tl
