// The level and race menu's buttons, and starting the level or race a
// button names.
#include <utility>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "ui/menu_script_b.h"

namespace tl {

namespace {
constexpr float kHourglassInView = -0.08f;
}

// Null means that the id cannot be pressed now, and both the touch path and the key path rely on
// it. A locked level has a null entry in its list; the emptiness tests cover a list not yet sized
// by set-up.
SceneNode* MenuScript_B::ButtonNode(int id) const {
    if (id == BUTTON_LEVEL_SELECT_BACK) return levelSelectBackButton;
    if (id == BUTTON_RACE_BACK) return raceBackButton;
    if (id == BUTTON_RACE_PAGE_PREV) return racePagePrevButton;
    if (id == BUTTON_RACE_PAGE_NEXT) return racePageNextButton;
    if (id >= BUTTON_LEVEL_SELECT_1 && id < BUTTON_LEVEL_SELECT_1 + kCells && !levelSelectButtons.empty())
        return levelSelectButtons[id - BUTTON_LEVEL_SELECT_1];
    if (id >= BUTTON_RACE_1 && id < BUTTON_RACE_1 + kCells && !raceButtons.empty()) {
        SceneNode* b = raceButtons[id - BUTTON_RACE_1];
        // Race copies are hidden, not destroyed, on a page change, so an existing copy may stand
        // for a race that is locked on this page.
        return IsShown(b) ? b : nullptr;
    }
    return nullptr;
}

// Only touches that began this frame count, and the first button hit ends the search, so one call
// starts at most one press.
void MenuScript_B::CheckForButtonPress() {
    Engine& engine = GetEngine();
    const Camera* camera = MenuCamera();
    for (const Touch& t : engine.input.Touches()) {
        if (t.phase != TouchPhase::Began) continue;
        std::vector<int> order;
        if (currentMenuMode == MENU_LEVEL_SELECT) {
            order.push_back(BUTTON_LEVEL_SELECT_BACK);
            for (int k = 0; k < kCells; ++k) order.push_back(BUTTON_LEVEL_SELECT_1 + k);
        } else {
            order = {BUTTON_RACE_BACK, BUTTON_RACE_PAGE_NEXT, BUTTON_RACE_PAGE_PREV};
            for (int k = 0; k < kCells; ++k) order.push_back(BUTTON_RACE_1 + k);
        }
        for (int id : order) {
            SceneNode* button = ButtonNode(id);
            if (!button || !CheckButtonHit(engine, camera, button, t.position)) continue;
            OnButtonPressed(id);
            PlayMenuSound(engine, soundButtonPress);
            return;
        }
        buttonPressedTimer = 0;
    }
}

void MenuScript_B::SelectButton(int buttonID) {
    if (buttonPressed || showLoadingIngame || !ButtonNode(buttonID)) return;
    OnButtonPressed(buttonID);
    PlayMenuSound(GetEngine(), soundButtonPress);
}

// This only marks the press. The action runs later from UpdateButtonPressed, which leaves time for
// the pressed colour to be seen.
void MenuScript_B::OnButtonPressed(int buttonID) {
    SetTint(ButtonNode(buttonID), kButtonPressedColor);
    currentButtonID = buttonID;
    buttonPressed = true;
}

void MenuScript_B::ResetButtonColours() {
    for (SceneNode* b : {racePagePrevButton, racePageNextButton, levelSelectBackButton, raceBackButton})
        SetTint(b, kButtonReleasedColor);
}

void MenuScript_B::UpdateButtonPressed() {
    if (!ButtonPressSettled(GetEngine(), buttonPressedTimer)) return;
    ResetButtonColours();
    buttonPressed = false;
    // The pending press is cleared before the action runs, so RunButton starts with no button
    // recorded.
    RunButton(std::exchange(currentButtonID, BUTTON_NONE));
}

void MenuScript_B::RunButton(int id) {
    GlobalSettings& gs = Globals(GetEngine());
    if (id == BUTTON_LEVEL_SELECT_BACK || id == BUTTON_RACE_BACK) {
        LoadMainMenu();
    } else if (id >= BUTTON_LEVEL_SELECT_1 && id < BUTTON_LEVEL_SELECT_1 + kCells) {
        LoadSelectedLevel(gs.menuCurrentPanelNumber, id - BUTTON_LEVEL_SELECT_1 + 1, false);
    } else if (id == BUTTON_RACE_PAGE_PREV) {
        SetRacePage(1);
    } else if (id == BUTTON_RACE_PAGE_NEXT) {
        SetRacePage(2);
    } else if (id >= BUTTON_RACE_1 && id < BUTTON_RACE_1 + kCells) {
        const int k = id - BUTTON_RACE_1 + 1;
        // The race's number over both pages is needed for its location: button 3 on page 2 is race
        // kCells + 3. LoadRaceLevel is given the button's place k instead, as it adds the page's
        // share itself.
        const int race = k + (gs.currentRacePageNumber - 1) * kCells;
        LoadRaceLevel(GlobalSettings::GetRaceLocation(race), k);
    }
}

void MenuScript_B::LoadRaceLevel(int locationNumber, int levelNumber) {
    GlobalSettings& gs = Globals(GetEngine());
    gs.raceMode = true;
    LoadSelectedLevel(locationNumber, levelNumber + gs.currentRacePageNumber * kCells - kCells, true);
}

// The session is how the choice reaches the next scene. LoadInGame reads the race mode, location
// and level from it to check that the level's text exists, so they must be stored before that
// call.
void MenuScript_B::LoadSelectedLevel(int locationNumber, int levelButtonHit, bool raceModePanel) {
    GlobalSettings& gs = Globals(GetEngine());
    gs.raceMode = raceModePanel;
    gs.levelSelectMode = true;
    gs.resetStartLevel = levelButtonHit;
    gs.ResetLevelSelectGame();
    gs.levelSelectCurrentLocationNumber = locationNumber;
    gs.levelSelectCurrentLevelNumber = levelButtonHit;
    // This hourglass is brought in by its depth, while the race one uses the sideways hide offset;
    // a failed load puts both away again.
    if (levelSelectHourglass) levelSelectHourglass->localPosition.z = kHourglassInView;
    if (raceModePanel) ShowGUIButton(raceHourglass);
    LoadInGame();
}

}  // namespace tl
