// Reaching the finish: the two-frame hand-over, judging and storing the
// run (flags, best score or time), the finish pose and caption, and the
// wait before the popup.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "rules/finish_numbers.h"
#include "settings/game_session.h"
#include "settings/saturating.h"

namespace tl {

namespace {

using G = GlobalSettings;

constexpr int kFinishRowReach = 4;     // a finish cell this many rows away does not count
constexpr int kTokensForFlag = 5;
constexpr float kNoBestTime = 99999;   // s: the race has no best time yet

size_t Race(int raceNumber) { return static_cast<size_t>(raceNumber - 1); }

}  // namespace

bool SkaterControl::CheckReachedFinish() {
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    for (Vec2 f : levelSetupScript->finishPoints)
        if (cell.x > f.x && std::abs(cell.y - f.y) < kFinishRowReach) return true;
    return false;
}

void SkaterControl::NoteFlagsAlreadyHeld() {
    const int location = locationNumberAtStart > 0 ? locationNumberAtStart : Globals().levelSelectCurrentLocationNumber;
    const int level = levelNumberAtStart > 0 ? levelNumberAtStart : Globals().levelSelectCurrentLevelNumber;
    alreadyHadScore = Globals().HasAchievement(location, level, G::ACHIEVE_TYPE_SCORE);
    alreadyHadTokens = Globals().HasAchievement(location, level, G::ACHIEVE_TYPE_TOKENS);
    alreadyHadLives = Globals().HasAchievement(location, level, G::ACHIEVE_TYPE_LIVES);
}

// Won while the ghost is still on its way; flags by the winning margin.
void SkaterControl::JudgeRace() {
    wonRace = !ghost.Finished();
    lostTheRace = !wonRace;
    displayTimeElapsed = RoundToFraction(timeElapsed, finalTimerAccuracy);
    raceMargin = std::fabs(timeElapsed - ghost.ghostFinishTimeLoaded);
    finishScoreText = RaceTimeText(displayTimeElapsed);
    if (levelNumberAtStart < 1 || levelNumberAtStart > G::numberOfRaces) return;  // no table entry
    const size_t race = Race(levelNumberAtStart);
    const float target = G::raceTimesToBeat[race];
    flagCount = lostTheRace ? 0 : raceMargin > target ? 3 : raceMargin > target * 0.5f ? 2 : 1;
    if (flagCount > prevFlagCount) {
        Globals().raceFlags[race] = flagCount;
        Globals().SaveRaceFlags();
        if (Globals().totalFlags == G::numberOfRaces * 3) showRaceCredits = true;
    }
    if (timeElapsed < Globals().raceTimes[race]) {
        Globals().raceTimes[race] = displayTimeElapsed;
        Globals().SaveRaceTimes();
        if (wonRace) ghost.KeepOwnBestRun(Session().prefs, GetEngine().saveDir, levelNumberAtStart);
    }
    // The best as it stands now: a first finish is its own best.
    const float best = Globals().raceTimes[race];
    finishBestText = best >= kNoBestTime ? "N/A" : RaceTimeText(best);
}

// The level's high score and its score flag.
void SkaterControl::JudgeLevelScore() {
    if (locationNumberAtStart < 1 || locationNumberAtStart > G::numberOfLocations || levelNumberAtStart < 1 ||
        levelNumberAtStart > G::numberOfLevelsPerLocation)
        return;  // no such level: nothing to store or award
    const int score = static_cast<int>(Globals().levelSelectCurrentScore);
    if (score > Globals().GetHighScoreForLocationAndLevel(locationNumberAtStart, levelNumberAtStart))
        Globals().SetHighScoreForLocationAndLevel(locationNumberAtStart, levelNumberAtStart, score);
    const int target = G::levelScoresToBeat[static_cast<size_t>(locationNumberAtStart - 1)]
                                           [static_cast<size_t>(levelNumberAtStart - 1)];
    if (score >= target) {
        Globals().AddLevelAchievement(locationNumberAtStart, levelNumberAtStart, G::ACHIEVE_TYPE_SCORE);
        achievedScore = true;
    }
}

// The sub caption lists this run's flags; the fanfare plays once.
void SkaterControl::CaptionLevelFlags() {
    const char* lines[] = {"HIGH SCORE ACHIEVEMENT!\n", "ALL TOKENS ACHIEVEMENT!\n", "NO SLAMS ACHIEVEMENT!\n"};
    const bool earned[] = {achievedScore, achievedTokens, achievedLives};
    bool fanfare = false;
    for (int i = 0; i < 3; ++i) {
        if (!earned[i]) continue;
        SetGuiLevelInfoSubText(lines[i], true);
        if (!fanfare) PlaySound(soundAchievement);
        fanfare = true;
    }
}

int SkaterControl::LevelFlagsEarned() const {
    return int(achievedScore) + int(achievedTokens) + int(achievedLives);
}

void SkaterControl::ShowFinishCaption() {
    std::string caption;
    if (Globals().raceMode) {
        DoTrick(wonRace ? TRICK_VICTORY : TRICK_RACE_LOST);
        caption = "RACE " + std::to_string(levelNumberAtStart) + (wonRace ? " WON!" : " LOST!");
    } else {
        DoTrick(TRICK_VICTORY);
        caption = "LEVEL " + std::to_string(locationNumberAtStart) + "-" + std::to_string(levelNumberAtStart) +
                  " COMPLETE!";
    }
    SetGuiLevelInfoText(caption, "");
    ShowLevelTitle(true);
}

void SkaterControl::SetFinishPopupTexts() {
    for (TextLabel* label : {popupTextScoreMesh, popupTextScoreShadowMesh})
        if (label) label->text = finishScoreText;
    for (TextLabel* label : {popupTextHighScoreMesh, popupTextHighScoreShadowMesh})
        if (label) label->text = finishBestText;
}

// The judging: the race result or the level's score, tokens and
// no-slams flags, and what a finish gives back (a life, the tokens).
void SkaterControl::JudgeFinish() {
    NoteFlagsAlreadyHeld();
    if (Globals().raceMode) {
        JudgeRace();
    } else {
        // The best with this run in it, as for a race.
        const float score = std::trunc(Globals().levelSelectCurrentScore);
        const auto stored =
            static_cast<float>(Globals().GetHighScoreForLocationAndLevel(locationNumberAtStart, levelNumberAtStart));
        finishScoreText = NumberText(Globals().levelSelectCurrentScore);
        finishBestText = NumberText(std::max(stored, score));
    }
    SetFinishPopupTexts();
    if (Globals().levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
    Globals().levelSelectLastTokenCount = Globals().levelSelectTokensCollectedLevel;
    if (!Globals().raceMode) JudgeLevelScore();
    if (!Globals().raceMode && Globals().levelSelectLastTokenCount >= kTokensForFlag) {
        Globals().AddLevelAchievement(locationNumberAtStart, levelNumberAtStart, G::ACHIEVE_TYPE_TOKENS);
        achievedTokens = true;
    }
    Globals().levelSelectNumberOfLives += 1;
    RefreshLives();
    Globals().levelSelectTokensCollectedTotal =
        SaturatingAdd(Globals().levelSelectTokensCollectedTotal, Globals().levelSelectTokensCollectedLevel);
    Globals().levelSelectTokensCollectedLevel = 0;
    Globals().levelSelectCurrentCheckpointXPos = 0;
    Globals().levelSelectCurrentCheckpointYPos = 0;
    Globals().SaveLevelSelectScore();
    scoring.KeepLanded();
    if (achievedLives && !Globals().raceMode)
        Globals().AddLevelAchievement(locationNumberAtStart, levelNumberAtStart, G::ACHIEVE_TYPE_LIVES);
}

// After the judging: the level's tables, the way on, and the menu panel.
void SkaterControl::StoreFinish(int scoreValue) {
    if (!Globals().raceMode) {
        Globals().AddLevelScore(locationNumberAtStart, levelNumberAtStart, scoreValue);
        Globals().SaveAchievements();
        Globals().SaveLevelScores();
    }
    MoveNextLevel();
    Globals().SynchAchievements();
    Globals().levelSelectTokensCollectedLevel = 0;
    Globals().SaveLevelSelectUserData();
    Globals().SaveMenuCurrentPanel(Globals().raceMode ? G::racePanelNumber : Globals().levelSelectCurrentLocationNumber);
    Globals().ResetLevelSelectLevelValues();
}

// The first call only marks the finish, so the frame that found it runs to
// its end; the next frame calls again before anything else and judges.
void SkaterControl::OnReachedFinish() {
    if (finishNextFrame || finishedLevel) return;
    if (!lastFrameBeforeFinish) {
        lastFrameBeforeFinish = true;
        finishNextFrame = true;
        return;
    }
    finishedLevel = true;  // the race clock stops
    const int scoreValue = static_cast<int>(Globals().levelSelectCurrentScore);
    {
        // The whole outcome in one save: a game killed at the finish keeps
        // all of it or none, and another game on the folder is merged with.
        PrefStore::Transaction outcome(Session().prefs);
        JudgeFinish();
        StopAllSounds();
        PlaySound(soundOllieHit);
        boosting = false;
        currentGameState = GAME_STATE_LEVEL_FINISHED;
        TrickFinished();
        ShowFinishCaption();
        if (!Globals().raceMode) {
            if (levelNumberAtStart == G::numberOfLevelsPerLocation && locationNumberAtStart == G::numberOfLocations)
                showCredits = true;
            CaptionLevelFlags();
        }
        StoreFinish(scoreValue);
    }
    if (Globals().raceMode) ghost.SayWhatWasKept(Session().prefs, levelNumberAtStart);
}

void SkaterControl::UpdateFinish() {
    if (ghost.playbackGhost && !ghost.Finished()) UpdateGhostPlayback();
    const size_t poseFrames = lostTheRace ? raceLostFrames.size() : victoryFrames.size();
    if (currentFrame < static_cast<int>(poseFrames)) {
        UpdateSkaterFrames();
        return;
    }
    finishTimer += currentDelta;
    if (finishTimer > finishDelay) {
        finishTimer = 0;
        if (Globals().raceMode)
            ShowEndgameMenu(lostTheRace ? MENU_RACE_LOST : MENU_RACE_WON);
        else
            ShowEndgameMenu(MENU_LEVEL_COMPLETE);
    }
}

}  // namespace tl
