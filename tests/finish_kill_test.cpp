// A game killed at a finish, a hundred times for each kind of finish: a
// child game finishes one level (or race) after another on one save folder
// and is killed at a random moment; the store read back afterwards must
// hold every finish it shows whole, never a part of one. A race's outcome
// is its time, flags, the races-completed count, the next race's unlock
// and its own best run; a level's its score, flags, completion and unlock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "game_fixture.h"
#include "platform/bounded_read.h"
#include "rules/ghost_file.h"
#include "rules/own_best.h"
#include "settings/progress_lists.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;
using G = GlobalSettings;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;
constexpr int kLevels = G::numberOfLevelsPerLocation;  // all of location 1
constexpr int kRaces = 12;
constexpr int kGhostRecords = 3000;  // a minute's run: its file takes a while to write

float RaceTime(int race) { return static_cast<float>(20 + race); }

class FinishKill : public InGameFixture {
protected:
    // Finishes level (or race) n = 1, 2, ... in order on folder, as fast
    // as it can; tells `ready` once its game is up.
    [[noreturn]] void FinishAll(const fs::path& folder, bool race, int ready) {
        const int last = race ? kRaces : kLevels;
        for (int n = 1; n <= last; ++n) {
            StartWith({.levelText = FlatLevel(30), .location = 1, .level = n, .race = race, .saveDir = folder});
            if (n == 1) {
                char byte = 1;
                if (::write(ready, &byte, 1) != 1) ::_exit(2);
            }
            G& gs = Globals();
            if (race) {
                rider->finish.timeElapsed = RaceTime(n);
                rider->ghost.ghostRecording.assign(kGhostRecords, {40, -5.9f, 0, 0, 11});
                rider->ghost.ghostRecording.back()[3] = RaceTime(n);
            } else {
                gs.levelSelectCurrentScore = static_cast<float>(1000 * n);
                gs.levelSelectTokensCollectedLevel = 5;
            }
            rider->OnReachedFinish();
            Frames(1);  // the frame after the finish judges it, as in play
            if (!rider->finish.finishedLevel) ::_exit(4);
        }
        ::_exit(0);
    }

    // One child on a fresh folder, killed `after` its game is up (or let
    // finish when after is none); true when it was killed.
    bool RunChild(const fs::path& folder, bool race, std::optional<Clock::duration> after) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        NewGame();  // the child makes its own games
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            FinishAll(folder, race, fds[1]);
        }
        ::close(fds[1]);
        char byte = 0;
        EXPECT_EQ(::read(fds[0], &byte, 1), 1) << "the child never started";
        ::close(fds[0]);
        if (after) {
            std::this_thread::sleep_for(*after);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!after) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        return WIFSIGNALED(status);
    }

    // How long a child takes from its game being up to its last finish.
    Clock::duration TimeOfAWholeRun(bool race) {
        const fs::path folder = FreshTempDir(race ? "finish_kill_race_timing" : "finish_kill_level_timing");
        const auto start = Clock::now();
        RunChild(folder, race, std::nullopt);
        const auto took = Clock::now() - start;
        ExpectWhole(folder, race, race ? kRaces : kLevels);
        return took;
    }

    // The store of folder as a new game reads it.
    G& ReadBack(const fs::path& folder) {
        NewGame(folder);
        G& gs = Globals();
        gs.LoadLevelSelectUserData();
        gs.LoadLevelScores();
        gs.LoadAchievements();
        gs.LoadRaceTimes();
        gs.LoadRaceFlags();
        return gs;
    }

    // Every finish the store shows is whole, and they are a run of the
    // first ones; `atLeast` of them when the child was not killed.
    void ExpectWhole(const fs::path& folder, bool race, int atLeast = 0) {
        G& gs = ReadBack(folder);
        const int shown = race ? gs.numberOfRacesCompleted : gs.numberOfLevelsCompleted[0];
        EXPECT_GE(shown, atLeast);
        const int last = race ? kRaces : kLevels;
        for (int n = 1; n <= last; ++n) {
            SCOPED_TRACE((race ? "race " : "level ") + std::to_string(n) + " of " + std::to_string(shown) +
                         " shown finished");
            if (race) ExpectRace(gs, folder, n, n <= shown);
            else ExpectLevel(gs, n, n <= shown);
        }
        if (race) EXPECT_EQ(gs.numberOfRacesUnlocked, shown + 1);
        else EXPECT_EQ(gs.numberOfLevelsUnlocked[0], std::max(1, std::min(shown + 1, kLevels)));
    }

    void ExpectLevel(G& gs, int n, bool finished) {
        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(gs.levelScores[0][i], finished ? 1000 * n : 0);
        EXPECT_EQ(gs.achievementValues[0][i] & G::ACHIEVE_TYPE_TOKENS, finished ? G::ACHIEVE_TYPE_TOKENS : 0);
    }

    void ExpectRace(G& gs, const fs::path& folder, int n, bool finished) {
        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(gs.raceTimes[i], finished ? RaceTime(n) : kNoRaceTime);
        EXPECT_EQ(gs.raceFlags[i], finished ? 3 : 0);
        const std::string named = Session().prefs.GetString(OwnBestKey(n));
        if (!finished) {
            EXPECT_EQ(named, "");
            return;
        }
        std::string why;
        auto bytes = ReadFileBounded(NamedOwnBestRun(folder, n, named), kMaxGhostFileBytes, &why);
        ASSERT_TRUE(bytes) << why;
        GhostFileContents ghost = ParseGhostFile(*bytes, kMaxGhostFrames);
        EXPECT_EQ(ghost.problem, "");
        ASSERT_EQ(ghost.records.size(), static_cast<size_t>(kGhostRecords));
        EXPECT_EQ(ghost.records.back().time, RaceTime(n));
    }

    void KillAHundredTimes(bool race) {
        Clock::duration whole = TimeOfAWholeRun(race);
        std::mt19937 random(race ? 29 : 17);
        int kills = 0;
        for (int round = 0; kills < kKills && round < 3 * kKills; ++round) {
            const fs::path folder = FreshTempDir((race ? "finish_kill_race_" : "finish_kill_level_") +
                                                 std::to_string(round));
            const auto after = std::chrono::duration_cast<Clock::duration>(
                whole * std::uniform_real_distribution<double>(0.05, 1.0)(random));
            const auto start = Clock::now();
            const bool killed = RunChild(folder, race, after);
            kills += killed;
            // A busy machine may have timed the first run long: a run that
            // ended before its kill says how long one takes now.
            if (!killed) whole = std::min(whole, Clock::now() - start);
            ExpectWhole(folder, race);
            fs::remove_all(folder);
            if (HasFailure()) return;  // one broken store tells it; the rest would repeat it
        }
        EXPECT_EQ(kills, kKills);
    }
};

TEST_F(FinishKill, AKilledLevelFinishKeepsAllOfItsOutcomeOrNone) { KillAHundredTimes(false); }

TEST_F(FinishKill, AKilledRaceFinishKeepsAllOfItsOutcomeOrNone) { KillAHundredTimes(true); }

}  // namespace
}  // namespace tl::test
