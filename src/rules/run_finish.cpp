// The finish piece: the judging, what comes next, the race clock and the
// wait before the popup.
#include "rules/run_finish.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rules/finish_numbers.h"
#include "settings/global_settings.h"

namespace tl {

namespace {

using G = GlobalSettings;

constexpr int kFinishRowReach = 4;     // a finish cell this many rows away does not count
constexpr int kTokensForFlag = 5;
constexpr float kNoBestTime = 99999;   // s: the race has no best time yet

constexpr int kLocationOpeningLevel = 5;  // finishing it opens the next location

// Locations count from 1 and the table from 0, so location must be at least 1: a 0 would wrap to a
// huge index.
int Completed(const GlobalSettings& gs, int location) {
    return gs.numberOfLevelsCompleted[static_cast<size_t>(location - 1)];
}

size_t Race(int raceNumber) { return static_cast<size_t>(raceNumber - 1); }

// Guards the score tables, whose indexes are these numbers minus 1. A default FinishedRun, 0 and
// 0, fails here.
bool IsLevel(FinishedRun run) {
    return run.location >= 1 && run.location <= G::numberOfLocations && run.level >= 1 &&
           run.level <= G::numberOfLevelsPerLocation;
}

}  // namespace

// The column test is strict and has no upper limit. With a finish cell at (50, 10), the cell (51,
// 13) counts, while (50, 10) and (51, 14) do not. An empty list gives false.
bool RunFinish::CheckReachedFinish(const std::vector<Vec2>& finishPoints, Vec2 cell) {
    for (Vec2 f : finishPoints)
        if (cell.x > f.x && std::abs(cell.y - f.y) < kFinishRowReach) return true;
    return false;
}

FinishReach RunFinish::OnReachedFinish(bool pending) {
    if (pending || finishedLevel) return FinishReach::Ignored;
    if (!lastFrameBeforeFinish) {
        lastFrameBeforeFinish = true;
        return FinishReach::Marked;
    }
    finishedLevel = true;  // the race clock stops
    return FinishReach::Judge;
}

// Has to run before JudgeLevelScore and JudgeTokens, which add to the same store. After them, a
// flag won by this run would look like an old one.
void RunFinish::NoteFlagsAlreadyHeld(GlobalSettings& gs, FinishedRun run) {
    alreadyHadScore = gs.HasAchievement(run.location, run.level, G::ACHIEVE_TYPE_SCORE);
    alreadyHadTokens = gs.HasAchievement(run.location, run.level, G::ACHIEVE_TYPE_TOKENS);
    alreadyHadLives = gs.HasAchievement(run.location, run.level, G::ACHIEVE_TYPE_LIVES);
}

bool RunFinish::JudgeRace(GlobalSettings& gs, FinishedRun run, int prevFlagCount, bool ghostFinished,
                          float ghostFinishTime) {
    wonRace = !ghostFinished;
    lostTheRace = !wonRace;
    displayTimeElapsed = RoundToFraction(timeElapsed, finalTimerAccuracy);
    raceMargin = std::fabs(timeElapsed - ghostFinishTime);
    finishScoreText = RaceTimeText(displayTimeElapsed);
    // From here on the race number is an index. The win, the margin and the time text are set
    // above, so they hold even for a race with no entry.
    if (run.level < 1 || run.level > G::numberOfRaces) return false;  // no table entry
    const size_t race = Race(run.level);
    const float target = G::raceTimesToBeat[race];
    // The target is compared with the margin over the ghost, not with the race time. With a target
    // of 4 s, a win by 5 s gives 3 flags, by 3 s gives 2, and by exactly 2 s gives 1, since both
    // tests are strict.
    flagCount = lostTheRace ? 0 : raceMargin > target ? 3 : raceMargin > target * 0.5f ? 2 : 1;
    if (flagCount > prevFlagCount) {
        gs.raceFlags[race] = flagCount;
        gs.SaveRaceFlags();
        if (gs.totalFlags == G::numberOfRaces * 3) showRaceCredits = true;
    }
    bool keepRun = false;
    // A lost race can still set a best time. It is stored, but keepRun stays false, so the path is
    // not kept.
    if (timeElapsed < gs.raceTimes[race]) {
        gs.raceTimes[race] = displayTimeElapsed;
        gs.SaveRaceTimes();
        keepRun = wonRace;
    }
    // The best as it stands now: a first finish is its own best.
    const float best = gs.raceTimes[race];
    finishBestText = best >= kNoBestTime ? "N/A" : RaceTimeText(best);
    return keepRun;
}

// The best with this run in it, as for a race.
void RunFinish::JudgeLevelTexts(GlobalSettings& gs, FinishedRun run) {
    // Cut to a whole number because JudgeLevelScore stores an int. Taking the larger of the two
    // makes the text right whether or not this run is stored yet: 1350.7 over a stored 1200 gives
    // a best of 1350.
    const float score = std::trunc(gs.levelSelectCurrentScore);
    const auto stored = static_cast<float>(gs.GetHighScoreForLocationAndLevel(run.location, run.level));
    finishScoreText = NumberText(gs.levelSelectCurrentScore);
    finishBestText = NumberText(std::max(stored, score));
}

void RunFinish::JudgeLevelScore(GlobalSettings& gs, FinishedRun run) {
    if (!IsLevel(run)) return;  // no such level: nothing to store or award
    const int score = static_cast<int>(gs.levelSelectCurrentScore);
    if (score > gs.GetHighScoreForLocationAndLevel(run.location, run.level))
        gs.SetHighScoreForLocationAndLevel(run.location, run.level, score);
    const int target = G::levelScoresToBeat[static_cast<size_t>(run.location - 1)][static_cast<size_t>(run.level - 1)];
    // The flag depends on the target alone, so a run can earn it without beating the stored high
    // score. Hitting the target exactly is enough.
    if (score >= target) {
        gs.AddLevelAchievement(run.location, run.level, G::ACHIEVE_TYPE_SCORE);
        achievedScore = true;
    }
}

void RunFinish::JudgeTokens(GlobalSettings& gs, FinishedRun run) {
    if (gs.levelSelectLastTokenCount < kTokensForFlag) return;
    gs.AddLevelAchievement(run.location, run.level, G::ACHIEVE_TYPE_TOKENS);
    achievedTokens = true;
}

// Counts what JudgeLevelScore and JudgeTokens have set, so both must run first. The slam result is
// tracked elsewhere and passed in.
int RunFinish::LevelFlagsEarned(bool noSlams) const {
    return int(achievedScore) + int(achievedTokens) + int(noSlams);
}

// Finishing level 5 opens the next location; level 15 goes back to the
// menu; the tour end is level 5 of the last location.
void RunFinish::MoveNextLevel(GlobalSettings& gs, FinishedRun run, int& backToMenuPanel) {
    if (gs.raceMode) {
        // A lost race unlocks nothing and leaves the selected race number as it was.
        if (wonRace) {
            const int race = run.level;
            gs.SaveNumberOfRacesCompleted(race);
            gs.levelSelectCurrentLevelNumber = race + 1;
            gs.SaveNumberOfRacesUnlocked(gs.levelSelectCurrentLevelNumber);
            if (race >= G::numberOfRaces) {
                nextBackToMenu = true;
                backToMenuPanel = G::racePanelNumber;
                showRaceCredits = true;
            }
        }
        gs.SaveLevelSelectUserData();
        return;
    }
    const int level = run.level, location = run.location;
    gs.SaveNumberOfLevelsCompleted(location, level);
    gs.SaveNumberOfLevelsUnlocked(location, level + 1);
    if (level == G::numberOfLevelsPerLocation) {
        nextBackToMenu = true;
        backToMenuPanel = location < G::numberOfLocations ? location + 1 : G::numberOfLocations;
        gs.SaveLevelSelectUserData();
        return;
    }
    // With 2 levels done in the next location, play goes on at level 3 there. With 5 or more done,
    // this is skipped and the shared step at the end moves on within the current location.
    if (level == kLocationOpeningLevel && location < G::numberOfLocations && Completed(gs, location + 1) < 5) {
        // The tour goes on in the next location, where it was left.
        gs.levelSelectCurrentLevelNumber = Completed(gs, location + 1) + 1;
        gs.levelSelectCurrentLocationNumber = location + 1;
        gs.SaveNumberOfLevelsUnlocked(location + 1, 1);
        gs.SaveLevelSelectUserData();
        return;
    }
    // The reachedTourEnd test keeps a replay of this level from ending the tour again; it then
    // counts as an ordinary level.
    if (level == kLocationOpeningLevel && location == G::numberOfLocations && !gs.reachedTourEnd) {
        gs.SetReachedTourEnd();
        nextBackToMenu = true;
        // The menu opens on the first earlier location that still has levels to finish.
        for (int l = 1; l < G::numberOfLocations; ++l) {
            if (Completed(gs, l) < G::numberOfLevelsPerLocation) {
                backToMenuPanel = l;
                gs.SaveLevelSelectUserData();
                return;
            }
        }
        // With every location complete, backToMenuPanel keeps the value the caller gave it.
        if (Completed(gs, G::numberOfLocations) >= G::numberOfLevelsPerLocation) {
            gs.SaveLevelSelectUserData();
            return;
        }
        // Only the last location has levels left. Control runs on into the shared step, so the
        // level number goes up as well.
        backToMenuPanel = G::numberOfLocations;
    }
    gs.levelSelectCurrentLevelNumber += 1;
    gs.SaveLevelSelectUserData();
}

// The shown time trails the clock by one step: from 0 with a dt of 0.02, the first call shows 0
// and leaves 0.02 on the clock. Each running step gives true, even if the rounded time is the
// same.
bool RunFinish::UpdateTimer(bool started, float dt) {
    if (!started || finishedLevel) return false;
    displayTimeElapsed = RoundToFraction(timeElapsed, timerAccuracy);
    timeElapsed += dt;
    return true;
}

// The delay must be exceeded, not just reached. The timer then starts over, so a caller that goes
// on calling gets true again after another full delay.
bool RunFinish::UpdateFinishWait(float dt) {
    finishTimer += dt;
    if (finishTimer <= finishDelay) return false;
    finishTimer = 0;
    return true;
}

}  // namespace tl
