// Trick combos in the run: the scoring piece is fed the tricks and the
// landings, and a landing's points go to the level score (with a life at
// every multiple of the extra-life score).
#include <cmath>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

void SkaterControl::AddTrickToCombo(int t) {
    const auto added = scoring.AddTrick(t, currentMoveType == MOVE_GRINDING, Globals().levelSelectAutoMode);
    if (added == ComboScoring::Added::Ignored || added == ComboScoring::Added::Waiting) return;
    if (added == ComboScoring::Added::Started) StartTrickCombo();
    RefreshTrickDisplay(scoring.currentComboList, nullptr);
}

// A new combo's trick list starts afresh, in the plain text colour.
void SkaterControl::StartTrickCombo() {
    ResetTrickListView();
    hud.SetTrickListColor(hud.guiTextColor);
}

void SkaterControl::EndTrickCombo() {
    if (!scoring.inTrickCombo) return;
    const int last = scoring.currentScoringTrick;
    const FrameList* frames =
        last >= 0 && last < numberOfTricks ? trickFrameIndexes[static_cast<size_t>(last)] : nullptr;
    const int length = frames ? static_cast<int>(frames->size()) : 0;
    const bool sketchy = currentFrame > 1 && currentFrame < length - 3;
    const ComboLanding landing = scoring.Land(sketchy, Globals().levelSelectAutoMode);
    hud.SetTrickListColor(hud.guiComboLandedColor);
    hud.trickDisplayTimer = 0;
    AddCurrentComboScore(landing.points);
    RefreshTrickDisplay(landing.tricks, &landing);
}

// A landed combo's points go to the level score, with a life at every
// multiple of the extra-life score it passes.
void SkaterControl::AddCurrentComboScore(float points) {
    GlobalSettings& gs = Globals();
    const float before = gs.levelSelectCurrentScore;
    gs.levelSelectCurrentScore += std::trunc(points);
    if (scoring.EarnsExtraLife(before, gs.levelSelectCurrentScore)) AddLife();
    UpdateCurrentScore();
}

void SkaterControl::CancelCombo() {
    scoring.Cancel();
    hud.SetTrickListColor(hud.guiComboFailedColor);
    ShowGUIPart(hud.GUI_bailedTransform);
    boostingCombo = false;
    hud.ClearTrickText();
}

void SkaterControl::UpdateTrickDisplay() {
    if (scoring.inTrickCombo) {
        const int waiting = scoring.Step(currentDelta, currentMoveType == MOVE_GRINDING);
        if (waiting != TRICK_NONE) AddTrickToCombo(waiting);
        return;
    }
    if (hud.LandedComboDone(currentDelta)) FlushDisplayTricks();
}

}  // namespace tl
