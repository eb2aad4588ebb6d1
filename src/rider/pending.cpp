// Operations the run calls at their place in the frame whose parts of the
// game (controls, combos, pickups, obstacles, ghost, HUD and popups) are
// not built yet. Each does nothing so far.
#include "rider/skater_control.h"

namespace tl {

bool SkaterControl::LoadGhost(int, int) { return false; }
void SkaterControl::UpdateGhostRecordAndPlayback() {}
void SkaterControl::CreateGeneratedSprites() {}
void SkaterControl::ShowEndgameMenu(int displayMenuMode) {
    // Until the popups exist the run only records which one was asked for.
    showEndgameMenu = true;
    currentMenuMode = displayMenuMode;
}
void SkaterControl::UpdateEndgameMenu() {}
void SkaterControl::RememberPopupButtonPositions() {}
void SkaterControl::UpdateTimer() {}
void SkaterControl::UpdateCurrentScore() {}

}  // namespace tl
