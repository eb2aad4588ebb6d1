// The pause popup's HOW TO PLAY: the controls table for the device in use,
// shown over the popup's panels and hidden again by the same button.
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"
#include "ui/how_to_play.h"

namespace tl {

void SkaterControl::ToggleHowToPlay() {
    if (!popupHowToPlay) return;
    SceneNode* const panels[] = {popupLevelCompleteBackPanelRHS, popupRaceBackPanelRHS,
                                 popupLevelCompleteNoSlamsAchievement, popupLevelCompleteAllTokensAchievement,
                                 popupLevelCompleteHighScoreAchievement, popupRaceFlag1, popupRaceFlag2, popupRaceFlag3};
    if (IsGUIPartShown(popupHowToPlay)) {
        HideGUIPart(popupHowToPlay);
        ShowPopupPartsForMode(popupShown);  // the panels it covered
        return;
    }
    for (SceneNode* part : panels) HideGUIPart(part);
    const Engine& engine = GetEngine();
    const InputDevice device = engine.input.Actions().LastDevice();
    const std::vector<HowToPlayRow> rows = HowToPlayRows(engine.input.bindings, device, Globals().useSkater);
    for (size_t i = 0; i < popupHowToPlay->ChildCount(); ++i)
        if (TextLabel* label = LabelOf(popupHowToPlay->Child(i)))
            label->text = i < rows.size() ? HowToPlayLine(rows[i]) : "";
    ShowGUIPart(popupHowToPlay);
}

}  // namespace tl
