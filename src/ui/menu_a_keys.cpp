// The main menu under keys and a gamepad: a focus over the shown screen's
// buttons, select pressing as a tap does, left and right sliding the
// carousel and turning the volume.
#include <algorithm>
#include <iterator>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "ui/decorative_animators.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

using M = MenuScript_A;
// The switches act on the touch and have no button id; these name them here.
constexpr int kSwitchFocusId = 70;
// The switches' focus ids run from kSwitchFocusId up to this many past it. No button id may fall
// in that range, as UpdateKeyFocus tests it first and would flip a switch instead.
constexpr int kSwitchCount = kSettingsSwitchCount;

int PanelButtonId(int n) { return n < 5 ? M::BUTTON_LOCATION_PANEL_1 + n - 1 : M::BUTTON_LOCATION_PANEL_5; }

// Leaves out a node that cannot take the focus, so FocusItems can offer a screen's buttons without
// checking each one.
void Add(std::vector<FocusItem>& items, SceneNode* node, int id) {
    if (IsFocusable(node)) items.push_back({node, id});
}

}  // namespace

// Built afresh from the current screen on each call, so it follows screen changes and nodes that
// stop being focusable.
std::vector<FocusItem> MenuScript_A::FocusItems() const {
    std::vector<FocusItem> items;
    switch (currentMenuMode) {
        case MENU_MAIN:
            Add(items, mainMenuPlayButton, BUTTON_MAIN_MENU_PLAY);
            Add(items, mainMenuOptionsButton, BUTTON_MAIN_MENU_SETTINGS);
            Add(items, mainMenuAchievementsButton, BUTTON_MAIN_MENU_ACHIEVEMENTS);
            Add(items, mainMenuLeaderboardButton, BUTTON_MAIN_MENU_LEADERBOARD);
            Add(items, mainMenuHowToPlayButton, BUTTON_MAIN_MENU_HOW_TO_PLAY);
            break;
        case MENU_LOCATION:
            Add(items, locationMenuBackButton, BUTTON_LOCATION_BACK);
            // Only the current panel is offered, not all five. currentLocationNumber must be
            // within 1 to kPanels, as it is used as an index unchecked.
            Add(items, GUI_locationPanels[currentLocationNumber - 1], PanelButtonId(currentLocationNumber));
            break;
        case MENU_SETTINGS:
            for (int i = 0; i < kSwitchCount; ++i) Add(items, settingsSwitches[i], kSwitchFocusId + i);
            Add(items, settingsControlsPanelAuto, BUTTON_SETTINGS_CONTROLS_AUTO);
            Add(items, settingsControlsPanelManual, BUTTON_SETTINGS_CONTROLS_MANUAL);
            Add(items, settingsChooseSkater, BUTTON_SETTINGS_CHOOSE_SKATER);
            Add(items, settingsChooseBMX, BUTTON_SETTINGS_CHOOSE_BMX);
            Add(items, settingsMusicButton, BUTTON_SETTINGS_MUSIC);
            Add(items, settingsInfoButton, BUTTON_SETTINGS_INFO);
            Add(items, settingsKeysButton, BUTTON_SETTINGS_KEYS);
            if (settingsVolumeSlider) Add(items, settingsVolumeSlider->barNode, BUTTON_SETTINGS_VOLUME);
            Add(items, settingsBackButton, BUTTON_SETTINGS_BACK);
            break;
        case MENU_ACHIEVEMENTS:
        case MENU_LEADERBOARD:
        case MENU_HOW_TO_PLAY: Add(items, servicesBackButton, BUTTON_SERVICES_BACK); break;
        case MENU_CONTROLS:
            Add(items, controlsBackButton, BUTTON_CONTROLS_BACK);
            for (int a = 0; a < kActionCount; ++a)
                for (int c = 0; c < kControlsColumns; ++c)
                    Add(items, controlsCells[a][c], BUTTON_CONTROLS_CELL + a * kControlsColumns + c);
            Add(items, controlsRestoreButton, BUTTON_CONTROLS_RESTORE);
            break;
        default: break;
    }
    return items;
}

// The id the focus starts from on each screen. kSwitchFocusId is the first switch, and
// BUTTON_CONTROLS_CELL the first action's first key.
int MenuScript_A::FirstFocus() const {
    switch (currentMenuMode) {
        case MENU_MAIN: return BUTTON_MAIN_MENU_PLAY;
        case MENU_LOCATION: return PanelButtonId(currentLocationNumber);
        case MENU_SETTINGS: return kSwitchFocusId;
        case MENU_CONTROLS: return BUTTON_CONTROLS_CELL;
        default: return BUTTON_NONE;
    }
}

// Moves with a special meaning are dealt with first, and moveHandled tells Step that the move is
// already used. Step is then given the screen's items, and the id it returns is acted on as a tap
// would be.
void MenuScript_A::UpdateKeyFocus() {
    const ActionState& act = GetEngine().input.Actions();
    const std::optional<Dir8> move = act.MenuMove();
    bool moveHandled = false;
    if (currentMenuMode == MENU_LOCATION && move && (*move == Dir8::East || *move == Dir8::West)) {
        // Left and right slide to the next panel, as a drag would.
        const int n = std::clamp(currentLocationNumber + (*move == Dir8::East ? 1 : -1), 1, kPanels);
        // The clamp makes the carousel stop at its ends: East on panel 5 gives 6, cut back to 5,
        // and no slide starts.
        if (n != currentLocationNumber) {
            SetTint(GUI_locationPanels[currentLocationNumber - 1], kButtonReleasedColor);
            SlideToLocation(n);
        }
        // Set even when no slide starts, so left or right also brings the focus from the back
        // button to the panel.
        keyFocus.focused = PanelButtonId(n);
        moveHandled = true;
    } else if (currentMenuMode == MENU_LOCATION && move) {
        // North goes to the back button; any direction left over goes to the current panel.
        keyFocus.focused = *move == Dir8::North ? BUTTON_LOCATION_BACK : PanelButtonId(currentLocationNumber);
        moveHandled = true;
    } else if (keyFocus.focused == BUTTON_SETTINGS_VOLUME && settingsVolumeSlider && move &&
               (*move == Dir8::East || *move == Dir8::West)) {
        settingsVolumeSlider->Nudge(*move == Dir8::East ? volumeStep : -volumeStep);
        moveHandled = true;
    }
    const int id = keyFocus.Step(act, FocusItems(), FirstFocus(), moveHandled);
    if (id == BUTTON_NONE) return;
    if (id >= kSwitchFocusId && id < kSwitchFocusId + kSwitchCount) {
        ToggleSwitch(id - kSwitchFocusId);
    } else if (id >= BUTTON_LOCATION_PANEL_1 && id <= BUTTON_LOCATION_PANEL_4) {
        // Goes through PressLocationPanel and not SelectButton, because only the former refuses a
        // locked location.
        PressLocationPanel(id - BUTTON_LOCATION_PANEL_1 + 1);
    } else if (id == BUTTON_LOCATION_PANEL_5) {
        PressLocationPanel(kPanels);
    } else if (id >= BUTTON_CONTROLS_CELL) {
        // Relies on the cell ids being higher than those of the other buttons; one above
        // BUTTON_CONTROLS_CELL would be taken for a cell.
        StartRebind(id);
    } else if (id != BUTTON_SETTINGS_VOLUME) {
        // The volume bar is kept out because it answers to left and right only; selecting it does
        // nothing.
        SelectButton(id);
    }
}

}  // namespace tl
