// The controller's side of the HUD: it hands the view the run's numbers
// and pins its labels to the screen corners.
#include "hud/hud_view.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

struct LabelCorner {
    SceneNode* HudView::*label;
    int corner;
    float padX, padY;  // world units of the main camera
};

const LabelCorner kLabelCorners[] = {
    {&HudView::GUI_lives3DText, CORNER_TOP_LEFT, 11, 0.25f},
    {&HudView::GUI_tricks3DText, CORNER_TOP_LEFT, 15, 0.25f},
    {&HudView::GUI_score3DText, CORNER_TOP_RIGHT, 5, 0.25f},
    {&HudView::GUI_tokens3DText, CORNER_TOP_RIGHT, 5, 3.3f},
    {&HudView::GUI_ghostGap3DText, CORNER_TOP_RIGHT, 5, 3.3f},  // races only, where tokens are hidden
};

}  // namespace

// Called with the quads, while the HUD parent sits on the camera; the
// insets shrink with the HUD on a narrow screen.
void SkaterControl::PlaceHudLabelsAtCorners() {
    const float scale = inGameGuiParent->localScale.x;
    for (const LabelCorner& row : kLabelCorners)
        SetTransformRelativeToCorner(row.corner, row.padX * scale, row.padY * scale, hud.*row.label,
                                     mainCameraActualCamera);
}

void SkaterControl::SetUpHudLabels() {
    hud.SetUpLabels(Globals().levelSelectCurrentLocationNumber == 4);
    ColourPopupLabels();
    SetUpGhostGap();
    RefreshLives();
}

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, const std::string& subText) {
    hud.SetGuiLevelInfoText(theText, subText);
}

void SkaterControl::SetGuiLevelInfoSubText(const std::string& subText, bool append) {
    hud.SetGuiLevelInfoSubText(subText, append);
}

void SkaterControl::ShowLevelTitle(bool show) { hud.ShowLevelTitle(show); }

void SkaterControl::RefreshLives() { hud.ShowLives(Globals().levelSelectNumberOfLives); }

void SkaterControl::RefreshTrickDisplay(const std::vector<int>& tricks, const ComboLanding* landed) {
    hud.RefreshTrickDisplay(tricks, landed, trickDescriptions, boostingCombo);
}

void SkaterControl::ResetTrickListView() {
    if (!boosting) boostingCombo = false;
    hud.ResetTrickListView();
}

void SkaterControl::FlushDisplayTricks() {
    ResetTrickListView();
    scoring.Clear();
}

// Uses the uncapped frame time (it runs before the cap).
void SkaterControl::UpdateScrollingTrickText() { hud.UpdateScrollingTrickText(currentDelta); }

}  // namespace tl
