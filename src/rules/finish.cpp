// Reaching the finish in the run: the hand-over between the two frames,
// the judging and storing in one save, the finish pose and caption, and
// the wait before the popup. The judging itself is rules/run_finish.h.
#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"
#include "settings/saturating.h"

namespace tl {

namespace {

using G = GlobalSettings;

}  // namespace

FinishedRun SkaterControl::RunAtStart() const { return {locationNumberAtStart, levelNumberAtStart}; }

bool SkaterControl::CheckReachedFinish() {
    return RunFinish::CheckReachedFinish(levelSetupScript->finishPoints, GetCurrentTileIndex(POINT_MID));
}

// Before the first frame the run's level is still the selection's.
void SkaterControl::NoteFlagsAlreadyHeld() {
    const int location = locationNumberAtStart > 0 ? locationNumberAtStart : Globals().levelSelectCurrentLocationNumber;
    const int level = levelNumberAtStart > 0 ? levelNumberAtStart : Globals().levelSelectCurrentLevelNumber;
    finish.NoteFlagsAlreadyHeld(Globals(), {location, level});
}

void SkaterControl::JudgeRace() {
    if (finish.JudgeRace(Globals(), RunAtStart(), prevFlagCount, ghost.Finished(), ghost.ghostFinishTimeLoaded))
        ghost.KeepOwnBestRun(Session().prefs, GetEngine().saveDir, levelNumberAtStart);
}

void SkaterControl::JudgeLevelScore() { finish.JudgeLevelScore(Globals(), RunAtStart()); }

// The sub caption lists this run's flags; the fanfare plays once.
void SkaterControl::CaptionLevelFlags() {
    const char* lines[] = {"HIGH SCORE ACHIEVEMENT!\n", "ALL TOKENS ACHIEVEMENT!\n", "NO SLAMS ACHIEVEMENT!\n"};
    const bool earned[] = {finish.achievedScore, finish.achievedTokens, lives.achievedLives};
    bool fanfare = false;
    for (int i = 0; i < 3; ++i) {
        if (!earned[i]) continue;
        SetGuiLevelInfoSubText(lines[i], true);
        if (!fanfare) PlaySound(soundAchievement);
        fanfare = true;
    }
}

int SkaterControl::LevelFlagsEarned() const { return finish.LevelFlagsEarned(lives.achievedLives); }

void SkaterControl::ShowFinishCaption() {
    std::string caption;
    if (Globals().raceMode) {
        DoTrick(finish.wonRace ? TRICK_VICTORY : TRICK_RACE_LOST);
        caption = "RACE " + std::to_string(levelNumberAtStart) + (finish.wonRace ? " WON!" : " LOST!");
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
        if (label) label->text = finish.finishScoreText;
    for (TextLabel* label : {popupTextHighScoreMesh, popupTextHighScoreShadowMesh})
        if (label) label->text = finish.finishBestText;
}

// The judging: the race result or the level's score, tokens and
// no-slams flags, and what a finish gives back (a life, the tokens).
void SkaterControl::JudgeFinish() {
    NoteFlagsAlreadyHeld();
    if (Globals().raceMode)
        JudgeRace();
    else
        finish.JudgeLevelTexts(Globals(), RunAtStart());
    SetFinishPopupTexts();
    if (Globals().levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
    Globals().levelSelectLastTokenCount = Globals().levelSelectTokensCollectedLevel;
    if (!Globals().raceMode) {
        JudgeLevelScore();
        finish.JudgeTokens(Globals(), RunAtStart());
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
    if (lives.achievedLives && !Globals().raceMode)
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

void SkaterControl::MoveNextLevel() { finish.MoveNextLevel(Globals(), RunAtStart(), backToMenuPanel); }

// The next frame calls again, before anything else, and that call judges.
void SkaterControl::OnReachedFinish() {
    const FinishReach reach = finish.OnReachedFinish(finishNextFrame);
    if (reach == FinishReach::Marked) finishNextFrame = true;
    if (reach != FinishReach::Judge) return;
    const int scoreValue = static_cast<int>(Globals().levelSelectCurrentScore);
    {
        // The whole outcome in one save: a game killed at the finish keeps
        // all of it or none, and another game on the folder is merged with.
        PrefStore::Transaction outcome(Session().prefs);
        JudgeFinish();
        StopAllSounds();
        PlaySound(soundOllieHit);
        body.boosting = false;
        currentGameState = GAME_STATE_LEVEL_FINISHED;
        TrickFinished();
        ShowFinishCaption();
        if (!Globals().raceMode) {
            if (levelNumberAtStart == G::numberOfLevelsPerLocation && locationNumberAtStart == G::numberOfLocations)
                finish.showCredits = true;
            CaptionLevelFlags();
        }
        StoreFinish(scoreValue);
    }
    if (Globals().raceMode) ghost.SayWhatWasKept(Session().prefs, levelNumberAtStart);
}

void SkaterControl::UpdateFinish() {
    if (ghost.playbackGhost && !ghost.Finished()) UpdateGhostPlayback();
    const size_t poseFrames = finish.lostTheRace ? raceLostFrames.size() : victoryFrames.size();
    if (currentFrame < static_cast<int>(poseFrames)) {
        UpdateSkaterFrames();
        return;
    }
    if (!finish.UpdateFinishWait(currentDelta)) return;
    if (Globals().raceMode)
        ShowEndgameMenu(finish.lostTheRace ? MENU_RACE_LOST : MENU_RACE_WON);
    else
        ShowEndgameMenu(MENU_LEVEL_COMPLETE);
}

}  // namespace tl
