// The main menu's buttons: a touch tints the button, and once it has been
// held at least buttonPressedDelay and every finger is up, it acts. The
// settings switches act at once.
#include <iterator>
#include <utility>

#include "platform/engine.h"
#include "settings/control_bindings.h"
#include "settings/game_session.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

using M = MenuScript_A;

// One button of a screen: the MenuScript_A field that holds its node, and the id its press is
// known by. The field is named through a pointer to member, so the tables can be constexpr while
// the node itself is read at the moment of use.
struct ButtonRow {
    SceneNode* M::*node;
    int id;
};

// Hit-test order per screen.
constexpr ButtonRow kTitleButtons[] = {
    {&M::mainMenuOptionsButton, M::BUTTON_MAIN_MENU_SETTINGS},
    {&M::mainMenuLeaderboardButton, M::BUTTON_MAIN_MENU_LEADERBOARD},
    {&M::mainMenuAchievementsButton, M::BUTTON_MAIN_MENU_ACHIEVEMENTS},
    {&M::mainMenuPlayButton, M::BUTTON_MAIN_MENU_PLAY},
    {&M::mainMenuHowToPlayButton, M::BUTTON_MAIN_MENU_HOW_TO_PLAY},
};
constexpr ButtonRow kCarouselButtons[] = {{&M::locationMenuBackButton, M::BUTTON_LOCATION_BACK}};
// The switches are left out because they have no button id; CheckForButtonPress tests them before
// this table.
constexpr ButtonRow kSettingsButtons[] = {
    {&M::settingsBackButton, M::BUTTON_SETTINGS_BACK},
    {&M::settingsControlsPanelAuto, M::BUTTON_SETTINGS_CONTROLS_AUTO},
    {&M::settingsControlsPanelManual, M::BUTTON_SETTINGS_CONTROLS_MANUAL},
    {&M::settingsChooseSkater, M::BUTTON_SETTINGS_CHOOSE_SKATER},
    {&M::settingsChooseBMX, M::BUTTON_SETTINGS_CHOOSE_BMX},
    {&M::settingsMusicButton, M::BUTTON_SETTINGS_MUSIC},
    {&M::settingsInfoButton, M::BUTTON_SETTINGS_INFO},
    {&M::settingsKeysButton, M::BUTTON_SETTINGS_KEYS},
};
// Shared by the achievements, leaderboard and how-to-play screens.
constexpr ButtonRow kServicesButtons[] = {{&M::servicesBackButton, M::BUTTON_SERVICES_BACK}};
constexpr ButtonRow kControlsButtons[] = {{&M::controlsBackButton, M::BUTTON_CONTROLS_BACK},
                                          {&M::controlsRestoreButton, M::BUTTON_CONTROLS_RESTORE}};

// Returns the id of the first row whose node is hit, or BUTTON_NONE. Where two nodes overlap the
// earlier row wins, so the order within a table matters. N is deduced from the array, so a row can
// be added without a count to keep in step.
template <size_t N>
int HitButton(M& menu, const ButtonRow (&rows)[N], const Camera* camera, Vec2 at) {
    for (const ButtonRow& row : rows)
        if (CheckButtonHit(menu.GetEngine(), camera, menu.*row.node, at)) return row.id;
    return M::BUTTON_NONE;
}

}  // namespace

// Takes the first newly begun touch that hits something and ignores the rest. A normal button is
// only marked here, through OnButtonPressed; its action runs later from UpdateButtonPressed. The
// carousel's panels are not tested, since a touch on one may turn into a drag: DragCarousel
// settles that once the finger moves or lifts.
void MenuScript_A::CheckForButtonPress() {
    const Camera* camera = ScreenCamera();
    for (const Touch& t : GetEngine().input.Touches()) {
        if (t.phase != TouchPhase::Began) continue;
        int id = BUTTON_NONE;
        switch (currentMenuMode) {
            case MENU_MAIN: id = HitButton(*this, kTitleButtons, camera, t.position); break;
            case MENU_LOCATION:
                id = HitButton(*this, kCarouselButtons, camera, t.position);
                if (id != BUTTON_NONE) locationBackButtonPressed = true;
                break;
            case MENU_SETTINGS:
                for (int i = 0; i < kSettingsSwitchCount; ++i)
                    if (CheckButtonHit(GetEngine(), camera, settingsSwitches[i], t.position)) {
                        // Returning here keeps the same touch from also starting a delayed press
                        // on a button.
                        ToggleSwitch(i);
                        return;
                    }
                id = HitButton(*this, kSettingsButtons, camera, t.position);
                break;
            case MENU_ACHIEVEMENTS:
            case MENU_LEADERBOARD:
            case MENU_HOW_TO_PLAY: id = HitButton(*this, kServicesButtons, camera, t.position); break;
            case MENU_CONTROLS:
                id = HitButton(*this, kControlsButtons, camera, t.position);
                if (id == BUTTON_NONE) {
                    // A binding cell acts on the touch, as the switches do.
                    for (int a = 0; a < kActionCount; ++a)
                        for (int c = 0; c < kControlsColumns; ++c)
                            if (CheckButtonHit(GetEngine(), camera, controlsCells[a][c], t.position)) {
                                // Cells are numbered row by row, four to an action: action 2,
                                // column 1 is BUTTON_CONTROLS_CELL + 2 * 4 + 1, nine past the
                                // base. StartRebind divides by the same column count to get both
                                // back. It also plays its own sound, hence the return before the
                                // one below.
                                StartRebind(BUTTON_CONTROLS_CELL + a * kControlsColumns + c);
                                return;
                            }
                    // A touch that meets neither a button nor a cell ends the listening. With no
                    // cell listening this does nothing.
                    CancelRebind();
                }
                break;
            default: break;
        }
        if (id == BUTTON_NONE) continue;
        OnButtonPressed(id);
        PlayMenuSound(GetEngine(), soundButtonPress);
        return;
    }
}

// The way in for keys and pad, giving the same tint, delay and sound as a touch. It refuses while
// a press is pending, whose id would otherwise be overwritten and its timer restarted, while
// showLoadingIngame is set, and for an id that has no node.
void MenuScript_A::SelectButton(int buttonID) {
    if (buttonPressed || showLoadingIngame || !ButtonNode(buttonID)) return;
    OnButtonPressed(buttonID);
    PlayMenuSound(GetEngine(), soundButtonPress);
}

// Maps an id back to its node by searching each screen's table and then the carousel's panels. The
// result is nullptr for an id found nowhere and also for a known button whose node is null, so one
// test covers both.
SceneNode* MenuScript_A::ButtonNode(int buttonID) const {
    auto find = [&](const auto& table) -> SceneNode* {
        for (const ButtonRow& row : table)
            if (row.id == buttonID) return this->*row.node;
        return nullptr;
    };
    if (SceneNode* n = find(kTitleButtons)) return n;
    if (SceneNode* n = find(kCarouselButtons)) return n;
    if (SceneNode* n = find(kSettingsButtons)) return n;
    if (SceneNode* n = find(kServicesButtons)) return n;
    if (SceneNode* n = find(kControlsButtons)) return n;
    // The ids of panels 1 to 4 are taken to be consecutive; the fifth is compared with its own
    // constant, so it need not follow them.
    for (int i = 0; i < kPanels; ++i)
        if (buttonID == (i < 4 ? BUTTON_LOCATION_PANEL_1 + i : BUTTON_LOCATION_PANEL_5)) return GUI_locationPanels[i];
    return nullptr;
}

// Starts a press without acting on it: the id waits in currentButtonID until UpdateButtonPressed
// finds the press settled. The timer restarts from zero so that time left over from an earlier
// press does not count towards this one.
void MenuScript_A::OnButtonPressed(int buttonID) {
    SetTint(ButtonNode(buttonID), kButtonPressedColor);
    currentButtonID = buttonID;
    buttonPressed = true;
    buttonPressedTimer = 0;
}

// Clears the tint of each id listed, not just the one pressed. The list is separate from the
// tables above, so a new button needs its id here too or it keeps its pressed colour.
void MenuScript_A::ResetButtonColours() {
    for (int id : {BUTTON_MAIN_MENU_SETTINGS, BUTTON_MAIN_MENU_LEADERBOARD, BUTTON_MAIN_MENU_ACHIEVEMENTS,
                   BUTTON_MAIN_MENU_PLAY, BUTTON_MAIN_MENU_HOW_TO_PLAY, BUTTON_LOCATION_BACK, BUTTON_SETTINGS_BACK, BUTTON_SETTINGS_CONTROLS_AUTO,
                   BUTTON_SETTINGS_CONTROLS_MANUAL, BUTTON_SETTINGS_CHOOSE_SKATER, BUTTON_SETTINGS_CHOOSE_BMX,
                   BUTTON_SETTINGS_MUSIC, BUTTON_SETTINGS_INFO, BUTTON_SETTINGS_KEYS, BUTTON_SERVICES_BACK,
                   BUTTON_CONTROLS_BACK, BUTTON_CONTROLS_RESTORE, BUTTON_LOCATION_PANEL_1,
                   BUTTON_LOCATION_PANEL_2, BUTTON_LOCATION_PANEL_3, BUTTON_LOCATION_PANEL_4, BUTTON_LOCATION_PANEL_5})
        SetTint(ButtonNode(id), kButtonReleasedColor);
}

void MenuScript_A::UpdateButtonPressed() {
    if (!ButtonPressSettled(GetEngine(), buttonPressedTimer)) return;
    ResetButtonColours();
    buttonPressed = false;
    // The exchange stores BUTTON_NONE before RunButton starts, and buttonPressed is already false,
    // so an action that changes screen or loads a scene leaves no old press behind to run again.
    RunButton(std::exchange(currentButtonID, BUTTON_NONE));
}

void MenuScript_A::RunButton(int id) {
    GlobalSettings& gs = Globals(GetEngine());
    switch (id) {
        case BUTTON_MAIN_MENU_PLAY: SetMenuMode(MENU_LOCATION); break;
        case BUTTON_MAIN_MENU_SETTINGS: SetMenuMode(MENU_SETTINGS); break;
        case BUTTON_MAIN_MENU_ACHIEVEMENTS: ShowServicesScreen(MENU_ACHIEVEMENTS); break;
        case BUTTON_MAIN_MENU_LEADERBOARD: ShowServicesScreen(MENU_LEADERBOARD); break;
        case BUTTON_MAIN_MENU_HOW_TO_PLAY: ShowHowToPlay(); break;
        case BUTTON_LOCATION_BACK:
            gs.SaveLevelSelectUserData();
            SetMenuMode(MENU_MAIN);
            break;
        case BUTTON_SETTINGS_BACK:
        case BUTTON_SERVICES_BACK: SetMenuMode(MENU_MAIN); break;
        case BUTTON_SETTINGS_CONTROLS_AUTO:
        case BUTTON_SETTINGS_CONTROLS_MANUAL:
            gs.levelSelectAutoMode = id == BUTTON_SETTINGS_CONTROLS_MANUAL;
            gs.SaveLevelSelectUserData();
            // Filled again so that the panels show the choice just stored.
            PopulateSettingsMenu();
            break;
        case BUTTON_SETTINGS_CHOOSE_SKATER:
        case BUTTON_SETTINGS_CHOOSE_BMX:
            gs.useSkater = id == BUTTON_SETTINGS_CHOOSE_BMX;
            gs.SaveLevelSelectUserData();
            PopulateSettingsMenu();
            break;
        case BUTTON_SETTINGS_INFO: GetEngine().LoadScene(GlobalSettings::SCENE_ENDGAME); break;
        case BUTTON_SETTINGS_MUSIC: break;
        case BUTTON_SETTINGS_KEYS: ShowControlsScreen(); break;
        case BUTTON_CONTROLS_BACK: SetMenuMode(MENU_SETTINGS); break;
        case BUTTON_CONTROLS_RESTORE:
            RestoreDefaultBindings(GetEngine());
            PopulateControlsScreen();
            break;
        case BUTTON_LOCATION_PANEL_1:
            gs.SaveMenuCurrentPanel(1);
            SlideToLocation(1);
            // With only the first level open there is nothing to choose, so the level select is
            // skipped: a count of 1 loads location 1, level 1 directly, while 2 or more opens the
            // list.
            if (gs.numberOfLevelsUnlocked[0] > 1) {
                SetMenuLevelSelectMode(1);
            } else {
                gs.levelSelectCurrentLocationNumber = 1;
                gs.levelSelectCurrentLevelNumber = 1;
                ShowGUIButton(locationMenuHourglass);
                LoadInGame();
            }
            break;
        case BUTTON_LOCATION_PANEL_2:
        case BUTTON_LOCATION_PANEL_3:
        case BUTTON_LOCATION_PANEL_4: {
            // Turns the id into a location number: BUTTON_LOCATION_PANEL_3 is two past the first,
            // so n is 3.
            const int n = id - BUTTON_LOCATION_PANEL_1 + 1;
            gs.SaveMenuCurrentPanel(n);
            SlideToLocation(n);
            SetMenuLevelSelectMode(n);
            break;
        }
        case BUTTON_LOCATION_PANEL_5:
            gs.SaveMenuCurrentPanel(5);
            SetMenuLevelSelectMode(5);
            break;
        default: break;
    }
}

}  // namespace tl
