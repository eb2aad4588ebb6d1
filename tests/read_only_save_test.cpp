// A save folder the game may read but not write (a read-only mount, or a
// folder the user may not write): the game plays with the progress saved
// there and tells the player once, in the log and on the main menu, that
// progress cannot be saved and why. On both back ends.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "game_fixture.h"
#include "headless_run_support.h"
#include "platform/log.h"
#include "scenes/progress_at_start.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

class ReadOnlySaveFolder : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        dir = FreshTempDir(std::string("read_only_save_") + (GetParam() ? "file" : "store"));
        mountPoint = dir / "disk";
        fs::create_directories(mountPoint);
        mounted = ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=4m") == 0;
        if (!mounted && ::geteuid() == 0) GTEST_SKIP() << "root, and no read-only mount here: " << std::strerror(errno);
        folder = mountPoint / "save";
        fs::create_directories(folder);
        if (GetParam()) std::ofstream(folder / "prefs.txt") << "\n";
        SaveSomeProgress();
        // A read-only mount stops root too; a folder without write
        // permission stops anyone else.
        if (mounted) {
            ASSERT_EQ(::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
                << std::strerror(errno);
        } else {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
    void TearDown() override {
        NewGame();
        if (mounted) ::umount2(mountPoint.c_str(), MNT_DETACH);
        else if (!folder.empty()) fs::permissions(folder, fs::perms::owner_all);
    }
    void SaveSomeProgress() {
        NewGame(folder);
        GlobalSettings& gs = Globals();
        LoadProgressAtStart(gs);
        gs.SaveNumberOfLevelsCompleted(1, 3);
        gs.SaveNumberOfLevelsUnlocked(1, 4);
        gs.levelScores[0][2] = 7300;
        gs.SaveLevelScores();
        NewGame();  // lets go of the store
    }

    fs::path dir, mountPoint, folder;
    bool mounted = false;
};

TEST_P(ReadOnlySaveFolder, TheGamePlaysWithTheSavedProgressAndSaysOnceThatItCannotBeSaved) {
    LogCapture log;
    NewGame(folder);
    GlobalSettings& gs = Globals();
    LoadProgressAtStart(gs);
    EXPECT_EQ(gs.numberOfLevelsCompleted[0], 3);
    EXPECT_EQ(gs.numberOfLevelsUnlocked[0], 4);
    EXPECT_EQ(gs.levelScores[0][2], 7300);
    for (int i = 0; i < 5; ++i) {  // play goes on; saves change nothing on disk
        gs.levelScores[0][3] = 100 * i;
        gs.SaveLevelScores();
        gs.SaveLevelSelectUserData();
    }
    const auto told = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("Progress cannot be saved: ") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(log.Contains(mounted ? "Read-only file system" : "Permission denied"));
    EXPECT_FALSE(log.Contains("unavailable"));
    EXPECT_FALSE(log.Contains("failed"));

    // And in the window: the main menu's note, over the saved progress.
    const HeadlessRun run = RunGameBinary(dir, "--from-start --frames 200 --save-dir " + folder.string(), false);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_EQ(run.outcome["panelLevels"][0], "3/15");  // levels finished
    const std::string note = run.outcome["saveNote"].get<std::string>();
    EXPECT_NE(note.find("Progress cannot be saved: " + folder.string()), std::string::npos) << note;
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, ReadOnlySaveFolder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PreferenceFile" : "SqliteStore"; });

}  // namespace
}  // namespace tl::test
