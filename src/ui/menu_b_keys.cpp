// The level and race menu under keys and a gamepad: the focus starts on
// the next level to play (or the first race) and select presses as a tap.
#include <algorithm>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "ui/menu_script_b.h"

namespace tl {

namespace {
void Add(std::vector<FocusItem>& items, SceneNode* node, int id) {
    if (IsFocusable(node)) items.push_back({node, id});
}
}  // namespace

std::vector<FocusItem> MenuScript_B::FocusItems() const {
    std::vector<FocusItem> items;
    if (currentMenuMode == MENU_LEVEL_SELECT) {
        Add(items, levelSelectBackButton, BUTTON_LEVEL_SELECT_BACK);
        for (int k = 0; k < kCells && k < static_cast<int>(levelSelectButtons.size()); ++k)
            Add(items, levelSelectButtons[static_cast<size_t>(k)], BUTTON_LEVEL_SELECT_1 + k);
    } else {
        Add(items, raceBackButton, BUTTON_RACE_BACK);
        Add(items, racePagePrevButton, BUTTON_RACE_PAGE_PREV);
        Add(items, racePageNextButton, BUTTON_RACE_PAGE_NEXT);
        for (int k = 0; k < kCells && k < static_cast<int>(raceButtons.size()); ++k)
            Add(items, raceButtons[static_cast<size_t>(k)], BUTTON_RACE_1 + k);
    }
    return items;
}

int MenuScript_B::FirstFocus() const {
    if (currentMenuMode == MENU_RACE) return BUTTON_RACE_1;
    const GlobalSettings& gs = Globals(GetEngine());
    const int location = gs.levelSelectCurrentLocationNumber;
    if (location < 1 || location > 4) return BUTTON_LEVEL_SELECT_1;
    // The next level to play, as the highlight shows; else the last open one.
    const int completed = gs.numberOfLevelsCompleted[location - 1];
    const int unlocked = gs.numberOfLevelsUnlocked[location - 1];
    const int cell = completed < unlocked ? completed : unlocked - 1;
    return BUTTON_LEVEL_SELECT_1 + std::clamp(cell, 0, kCells - 1);
}

void MenuScript_B::UpdateKeyFocus() {
    const int id = keyFocus.Step(GetEngine().input.Actions(), FocusItems(), FirstFocus());
    if (id != BUTTON_NONE) SelectButton(id);
}

}  // namespace tl
