// The level and race menu's set-up, frame step, wiring and the loading of
// the next scene.
#include <string>

#include "art/menu_layout.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "settings/game_session.h"
#include "ui/menu_script_b.h"
#include "ui/menu_wiring.h"

namespace tl {

namespace {

constexpr float kBackInsetX = 34, kBackInsetY = 30;    // world units of the menu cameras
constexpr float kArrowInsetX = 44, kArrowInsetY = 24;
// Used as a z position: the level hourglass is hidden by distance and stays an active node.
constexpr float kHourglassAway = 9999999;  // beyond the far plane
constexpr float kPortraitGridWidth = 460;   // world units: the grid and the next level's frame
// Half of the 460 width is 230, so the hourglass's middle sits 50 units inside the edge.
constexpr float kPortraitHourglassX = 180;  // from the menu's middle, inside that width

}  // namespace

// Reports the first thing found missing; later ones do not replace it.
bool MenuScript_B::WireScene() {
    MenuFinder f{GetEngine(), {}, {}};
    soundButtonPress = f.Sound("soundButtonPress");
    // The builder hands its nodes over before the first frame; a script
    // without them was added to some other scene.
    for (SceneNode* camera : {levelSelectMenuCamera, raceMenuCamera}) {
        if (f.missing.empty() && !camera) f.missing = "levelSelectMenuCamera (the level menu's nodes)";
        // Reached with a null camera, this stops at the first test, because the line above has
        // just filled f.missing. Swapping the two lines would read through a null pointer.
        if (f.missing.empty() && !camera->camera) f.missing = camera->name + " (camera)";
    }
    return f.Report("MenuScript_B");
}

// Follows currentMenuMode, so it gives the camera that SetMenuMode enabled.
Camera* MenuScript_B::MenuCamera() const {
    SceneNode* n = currentMenuMode == MENU_RACE ? raceMenuCamera : levelSelectMenuCamera;
    return n && n->camera ? n->camera.get() : nullptr;
}

void MenuScript_B::SetUpScene() {
    // Later code reads both cameras without a null check, which holds only because a failed wiring
    // ends here with the script disabled.
    if (!WireScene()) {
        enabled = false;
        return;
    }
    keyFocus.ring.Build(*node->GetScene());
    using L = MenuLayout;
    // The positions are measured from the menu's own place in the scene; the race menu has the
    // same x and its own y.
    const std::string missing = portraitLayout.Capture(
        *node->GetScene(), {{"levelSelectHourglass", {L::kLevelMenuX + kPortraitHourglassX, 128}},
                            {"raceHourglass", {L::kLevelMenuX + kPortraitHourglassX, L::kRaceMenuY + 128}}});
    if (!missing.empty()) Log("Portrait menu layout: no " + missing);
    Engine& engine = GetEngine();
    GlobalSettings& gs = Globals(engine);
    for (SceneNode* t : {raceButton_MASTER, raceButtonLocked_MASTER, raceButtonNumber_MASTER, achievementFlagMasters[0],
                         achievementFlagMasters[1], achievementFlagMasters[2]})
        HideGUIButton(t);
    gs.LoadLevelSelectUserData();
    // Raised after the load and saved at once, so each set-up of this menu adds one to the stored
    // count.
    gs.timesPlayed += 1;
    gs.SaveTimesPlayed();
    PrepareMenuMusic(engine, soundMenuMusicB);
    // Every list gets kCells null entries, so a cell number is a valid index before any button has
    // been made.
    for (auto* list : {&levelSelectButtons, &levelSelectButtonsLocked, &levelSelectNumbers, &raceButtons,
                       &raceButtonsLocked, &raceNumbers, &achievementFlag1List, &achievementFlag2List,
                       &achievementFlag3List})
        list->assign(kCells, nullptr);
    HideGUIButton(loadingPanelParent);
    HideGUIButton(raceHourglass);
    Camera* levelCamera = levelSelectMenuCamera->camera.get();
    Camera* raceCamera = raceMenuCamera->camera.get();
    PlaceCornerButtons();
    gs.LoadRaceFlags();
    gs.LoadAchievements();
    // Valid panels run from 1 to racePanelNumber, the last being the races; anything else falls
    // back to the first location.
    if (gs.menuCurrentPanelNumber < 1 || gs.menuCurrentPanelNumber > GlobalSettings::racePanelNumber)
        gs.menuCurrentPanelNumber = 1;
    // The race panel is not a location, so the location chosen earlier is left as it was.
    if (gs.menuCurrentPanelNumber != GlobalSettings::racePanelNumber)
        gs.levelSelectCurrentLocationNumber = gs.menuCurrentPanelNumber;
    // Both start off, and SetMenuMode below turns on the one that is needed.
    levelCamera->enabled = false;
    raceCamera->enabled = false;
    if (gs.menuCurrentPanelNumber == GlobalSettings::racePanelNumber) {
        SetMenuMode(MENU_RACE);
        // The remembered page counts only when more than kCells races are unlocked; with exactly
        // kCells or fewer the menu opens on page 1.
        SetRacePage(gs.numberOfRacesUnlocked > kCells ? gs.currentRacePageNumber : 1);
    } else {
        SetMenuMode(MENU_LEVEL_SELECT);
        CreateLevelSelectButtons(gs.levelSelectCurrentLocationNumber);
        CreateAchievements();
        // The templates are moved only after the two Create calls, which therefore still find them
        // at their original places.
        for (SceneNode* t : {levelSelectButton_MASTER, levelSelectButtonLocked_MASTER, levelSelectButtonNumber_MASTER,
                             achievementScoreMaster, achievementLivesMaster, achievementTokenMaster})
            if (t) t->localPosition.x -= kTemplateParkOffset;
    }
    if (levelSelectHourglass) levelSelectHourglass->localPosition.z = kHourglassAway;
    gs.LoadLevelScores();
    SetMenuLevelSelectMode(gs.menuCurrentPanelNumber);
}

// Again whenever the window's size changes.
void MenuScript_B::PlaceCornerButtons() {
    Engine& engine = GetEngine();
    // Recorded for StepFrame, which calls this again when the size no longer matches.
    cornersPlacedFor = engine.screen;
    portraitLayout.Apply(MenuInPortrait(engine));
    // The grid keeps its five columns, across the whole width of a portrait
    // window: nothing else of this scene stands near enough to show
    // (Taller than 480 would reach the race pages' back button, 1000 below.)
    const PortraitView wholeGrid{kPortraitGridWidth, 175, 480};
    // Both cameras get the same view, so the level grid and the race grid appear at one scale. The
    // buttons follow, because their corners depend on the fitted camera.
    FitMenuCameraToScreen(engine, levelSelectMenuCamera, wholeGrid);
    FitMenuCameraToScreen(engine, raceMenuCamera, wholeGrid);
    Camera* levelCamera = levelSelectMenuCamera->camera.get();
    Camera* raceCamera = raceMenuCamera->camera.get();
    PlaceButtonAtCorner(engine, CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, levelSelectBackButton, levelCamera);
    PlaceButtonAtCorner(engine, CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, raceBackButton, raceCamera);
    PlaceButtonAtCorner(engine, CORNER_BOTTOM_LEFT, kArrowInsetX, kArrowInsetY, racePagePrevButton, raceCamera);
    PlaceButtonAtCorner(engine, CORNER_BOTTOM_RIGHT, kArrowInsetX, kArrowInsetY, racePageNextButton, raceCamera);
}

// Resizing is handled even during a load, so the loading panel stays in a fitted view; input is
// not read until the load or the failure message is over.
void MenuScript_B::StepFrame() {
    if (!(GetEngine().screen == cornersPlacedFor)) PlaceCornerButtons();
    if (showLoadingIngame) {
        UpdateLoadingInGame();
        return;
    }
    PrepareMenuMusic(GetEngine(), soundMenuMusicB);
    if (buttonPressed) {
        UpdateButtonPressed();
    } else {
        CheckForButtonPress();
        // Skipped when the pointer has just pressed something, so a tap and a key cannot both act
        // in one frame.
        if (!buttonPressed && !showLoadingIngame) UpdateKeyFocus();
    }
    // Tested again because a button handled above may have begun a load in this same frame; Back
    // would then start a second one.
    if (!showLoadingIngame && GetEngine().input.Actions().Pressed(Action::Back)) LoadMainMenu();
}

void MenuScript_B::SetMenuMode(int menuMode) {
    // Any other mode is refused before a camera is touched, so one of the two views always
    // remains.
    if (menuMode != MENU_LEVEL_SELECT && menuMode != MENU_RACE) return;
    levelSelectMenuCamera->camera->enabled = menuMode == MENU_LEVEL_SELECT;
    raceMenuCamera->camera->enabled = menuMode == MENU_RACE;
    // The focus list, the first focus and MenuCamera all read this, so it must change together
    // with the cameras.
    currentMenuMode = menuMode;
}

void MenuScript_B::MoveLoadingPanelTo(SceneNode* cameraNode) {
    if (!loadingPanelParent || !cameraNode) return;
    const Vec3 at = cameraNode->Position();
    // Only x and y come from the camera; the panel keeps its own depth.
    loadingPanelParent->SetPosition({at.x, at.y, loadingPanelParent->Position().z});
}

void MenuScript_B::LoadInGame() {
    GlobalSettings& gs = Globals(GetEngine());
    showLoadingIngame = true;
    // The two grids stand apart in the scene, so the panel has to be brought to the camera in use.
    MoveLoadingPanelTo(currentMenuMode == MENU_RACE ? raceMenuCamera : levelSelectMenuCamera);
    gs.ResetLevelSelectGame();
    // raceMode is part of the question, as a race and a level may share the same numbers. A
    // missing text starts the failure timer instead of a load.
    if (!LevelTextExists(GetEngine(), gs.raceMode, gs.levelSelectCurrentLocationNumber, gs.levelSelectCurrentLevelNumber)) {
        // Never a dead screen: say so, and come back to this menu.
        loadFailureTimer = loadFailureSeconds;
        if (TextLabel* label = LabelOf(loadingPanel3DText))
            label->text = MissingLevelMessage(gs.raceMode, gs.levelSelectCurrentLocationNumber,
                                              gs.levelSelectCurrentLevelNumber);
        return;
    }
    sceneLoad = GetEngine().LoadSceneAsync(GlobalSettings::SCENE_INGAME);
}

// Setting showLoadingIngame first stops further input from the next frame on, so the load is asked
// for once.
void MenuScript_B::LoadMainMenu() {
    showLoadingIngame = true;
    MoveLoadingPanelTo(currentMenuMode == MENU_RACE ? raceMenuCamera : levelSelectMenuCamera);
    Globals(GetEngine()).ResetLevelSelectGame();
    sceneLoad = GetEngine().LoadSceneAsync(GlobalSettings::SCENE_MENU_A);
}

// Unlike the main menu, which loads another scene after a failure, this one returns to its own
// grid. Unscaled time keeps the message's length independent of the game's time scale.
void MenuScript_B::UpdateLoadingInGame() {
    const float dt = GetEngine().time.unscaledDeltaTime;
    if (loadFailureTimer > 0) {
        loadFailureTimer -= dt;
        // The message stays up while time remains; the frame that brings the timer to zero or
        // below goes on to restore the grid.
        if (loadFailureTimer > 0) return;
        // Back to the grid as it was.
        showLoadingIngame = false;
        HideGUIButton(loadingPanelParent);
        HideGUIButton(raceHourglass);
        if (levelSelectHourglass) levelSelectHourglass->localPosition.z = kHourglassAway;
        // Starts the loading text afresh, so the next attempt does not continue from this one.
        loading = LoadingDots{};
        return;
    }
    loading.Step(dt, LabelOf(loadingPanel3DText));
}

}  // namespace tl
