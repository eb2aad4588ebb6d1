// Operations the run calls at their place in the frame whose parts of the
// game (controls, combos, pickups, obstacles, ghost, HUD and popups) are
// not built yet. Each does nothing so far.
#include "rider/skater_control.h"

namespace tl {

void SkaterControl::AddTrickToCombo(int) {}
void SkaterControl::EndTrickCombo() {}
void SkaterControl::CancelCombo() {}
void SkaterControl::FlushDisplayTricks() {}
void SkaterControl::UpdateTrickDisplay() {}
void SkaterControl::UpdateScrollingTrickText() {}
void SkaterControl::UpdateMovingObjects() {}
void SkaterControl::ResetMovingItems() {}
void SkaterControl::StopAllMovingObjectSounds() {}
void SkaterControl::UpdateDetectToken() {}
void SkaterControl::UpdateDetectBoost() {}
void SkaterControl::UpdateDetectStar() {}
void SkaterControl::ResetTokens() {}
void SkaterControl::RefreshTokenDisplay() {}
bool SkaterControl::LoadGhost(int, int) { return false; }
void SkaterControl::UpdateGhostRecordAndPlayback() {}
void SkaterControl::CreateGeneratedSprites() {}
void SkaterControl::SetUpHudLabels() {}
void SkaterControl::SetGuiLevelInfoText(const std::string&, const std::string&) {}
void SkaterControl::ShowLevelTitle(bool) {}
void SkaterControl::ShowEndgameMenu(int displayMenuMode) {
    // Until the popups exist the run only records which one was asked for.
    showEndgameMenu = true;
    currentMenuMode = displayMenuMode;
}
void SkaterControl::UpdateEndgameMenu() {}
void SkaterControl::RememberPopupButtonPositions() {}
void SkaterControl::RefreshLives() {}
void SkaterControl::UpdateTimer() {}
void SkaterControl::UpdateCurrentScore() {}

// Saved progress: forwarded once the persistence operations land.
void SkaterControl::SaveTimesPlayed() {}
void SkaterControl::SaveMenuCurrentPanel(int) {}
void SkaterControl::SaveLevelSelectScoreAndLives() {}
void SkaterControl::SaveLevelSelectUserData() {}
void SkaterControl::LoadLevelSelectUserData() {}
void SkaterControl::AddLevelSelectSlamCount() {}
void SkaterControl::LoadRaceTimesAndFlags() {}
bool SkaterControl::HasLevelFlag(int) { return false; }

}  // namespace tl
