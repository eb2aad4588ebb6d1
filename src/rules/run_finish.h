// The finish, on its own: whether the rider is past a finish cell, the
// two-frame hand-over, the judging of a race by the ghost and of a level by
// its three flags, what comes next, the race clock and the wait before the
// popup. It reads and stores the session's tables; the controller poses the
// rider, plays the sounds and shows the captions, labels and popups from
// what it reports.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace tl {

class GlobalSettings;

// The level or race a run finishes (read on its first frame).
struct FinishedRun {
    int location = 0;
    int level = 0;  // the race number in a race
};

// What a finish found by the frame step comes to.
enum class FinishReach { Ignored, Marked, Judge };

class RunFinish {
public:
    // The rider's mid-probe cell is past a finish cell: a later column,
    // fewer than four rows away.
    static bool CheckReachedFinish(const std::vector<Vec2>& finishPoints, Vec2 cell);
    // A finish found: the first call only marks it, so the frame that
    // found it runs to its end; the next says the judging is due and stops
    // the race clock. Nothing while one is pending or after the finish.
    FinishReach OnReachedFinish(bool pending);

    // Which of the level's three flags the store already holds.
    void NoteFlagsAlreadyHeld(GlobalSettings& gs, FinishedRun run);
    // Won while the ghost is still on its way; flags by the winning margin,
    // the race's flags and best time stored. True when the run set a best
    // time and won, so its path is worth keeping.
    // ghostFinishTime is the ghost's last record, s.
    bool JudgeRace(GlobalSettings& gs, FinishedRun run, int prevFlagCount, bool ghostFinished, float ghostFinishTime);
    // The popup's two numbers of a level run.
    void JudgeLevelTexts(GlobalSettings& gs, FinishedRun run);
    // The level's high score and its score flag.
    void JudgeLevelScore(GlobalSettings& gs, FinishedRun run);
    // The token flag: five tokens at the finish.
    void JudgeTokens(GlobalSettings& gs, FinishedRun run);
    int LevelFlagsEarned(bool noSlams) const;  // 0..3
    // The unlocks and completion counts, and what the next button starts
    // (or the menu panel it returns to).
    void MoveNextLevel(GlobalSettings& gs, FinishedRun run, int& backToMenuPanel);

    // The race clock, once per run step: true when the shown time (tenths)
    // changed, before the step's dt is added. It runs from the start to
    // the finish.
    bool UpdateTimer(bool started, float dt);
    // After the finish pose: true once the popup is due.
    bool UpdateFinishWait(float dt);

    bool finishedLevel = false;
    bool lastFrameBeforeFinish = false;
    float finishTimer = 0;
    float finishDelay = 2;  // s from the finish pose to the popup
    bool wonRace = false, lostTheRace = false;
    int flagCount = 3;  // race flags of this run
    bool achievedScore = false, achievedTokens = false;
    bool alreadyHadScore = false, alreadyHadTokens = false, alreadyHadLives = false;
    bool showCredits = false, showRaceCredits = false;
    bool nextBackToMenu = false;
    float timeElapsed = 0;         // s of race clock
    float displayTimeElapsed = 0;  // s as shown: tenths, thousandths after the finish
    int timerAccuracy = 10;
    int finalTimerAccuracy = 1000;
    float raceMargin = 0;          // s between the finish and the ghost's last record
    // The end-of-level popup's two numbers, filled at the finish.
    std::string finishScoreText, finishBestText;
};

}  // namespace tl
