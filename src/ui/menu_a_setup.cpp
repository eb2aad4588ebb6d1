// The main menu's set-up and frame step, its screens, the loading of the
// next scene and the back key.
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/printable_text.h"
#include "settings/game_session.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

constexpr float kBackInsetCarousel = 44, kBackInsetSettings = 34;  // world units of the menu cameras

}  // namespace

float MenuScript_A::FrameSeconds() const { return GetEngine().time.deltaTime; }

// The node keeps ownership of the camera; callers get a plain pointer, or null when the node or
// its camera is absent.
Camera* MenuScript_A::CameraOf(SceneNode* n) const { return n && n->camera ? n->camera.get() : nullptr; }

// Must agree with the choice of camera in SetMenuMode: a new screen has to be added to both, or it
// falls to the title camera here.
Camera* MenuScript_A::ScreenCamera() const {
    switch (currentMenuMode) {
        case MENU_LOCATION: return CameraOf(locationMenuCamera);
        case MENU_SETTINGS: return CameraOf(settingsMenuCamera);
        case MENU_ACHIEVEMENTS:
        case MENU_LEADERBOARD:
        case MENU_HOW_TO_PLAY: return CameraOf(servicesMenuCamera);
        case MENU_CONTROLS: return CameraOf(controlsMenuCamera);
        default: return CameraOf(mainMenuCamera);
    }
}

// Runs once, in an order that matters: wiring first, then the layout, then the saved data, and
// last the screens that are filled from that data.
void MenuScript_A::SetUpScene() {
    // A script that lacks its nodes is switched off here, so the steps below can rely on the
    // cameras.
    if (!WireScene()) {
        enabled = false;
        return;
    }
    keyFocus.ring.Build(*node->GetScene());
    // A missing node is only logged; the menu carries on without it.
    if (const std::string missing = portraitLayout.Capture(*node->GetScene(), PortraitPlaces()); !missing.empty())
        Log("Portrait menu layout: no " + missing);
    Engine& engine = GetEngine();
    GameSession& session = GameSession::Of(engine);
    GlobalSettings& gs = session.globals;
    // Nothing waits on the sign-in; the account's list is read when shown.
    session.account.Get().SignIn();
    gs.LoadGCAchievements();
    PrepareMenuMusic(engine, soundMenuMusic);
    CreateGeneratedSprites();
    HideGUIButton(loadingPanelParent);
    HideGUIButton(locationMenuHourglass);
    gs.LoadAchievements();
    ResetButtonColours();
    PlaceBackButtons();
    // Loaded before the block below, which tests timesPlayed, raises it and saves.
    gs.LoadLevelSelectUserData();
    gs.LoadAchievements();
    // Clearing firstLoadApp keeps a later return to this menu from counting as another start. On a
    // fresh installation timesPlayed is 0, so the default values are set and the count saved is 1.
    if (gs.firstLoadApp) {
        if (gs.timesPlayed == 0) gs.InitLevelSelectUserValues();  // a fresh installation
        gs.firstLoadApp = false;
        gs.timesPlayed += 1;
        gs.SaveLevelSelectUserData();
    }
    gs.LoadLevelScores();
    // A player coming back from play lands on the carousel rather than on the title.
    SetMenuMode(gs.inGame ? MENU_LOCATION : MENU_MAIN);
    // The carousel calls below expect a panel from 1 to kPanels; a stored 0, for example, becomes
    // 1.
    if (gs.menuCurrentPanelNumber < 1 || gs.menuCurrentPanelNumber > kPanels) gs.menuCurrentPanelNumber = 1;
    JumpToLocation(gs.menuCurrentPanelNumber);
    SetLocationDotPosition(gs.menuCurrentPanelNumber);
    LockUnlockLocationPanels();
    PopulateLocationPanelTexts();
    PopulateSettingsMenu();
    PopulateControlsScreen();
    TellIfProgressCannotBeSaved();
}

// The first menu of a game on a save folder it may read but not write:
// the player plays on with the progress saved before, and is told once.
void MenuScript_A::TellIfProgressCannotBeSaved() {
    GameSession& session = GameSession::Of(GetEngine());
    // The flag lives in the session, not in this script, so it outlasts the menu and the note is
    // given once.
    if (session.toldProgressCannotBeSaved) return;
    const std::string why = session.prefs.ReadOnlyReason();
    // Leaves the flag unset, so the folder is looked at again the next time the menu opens.
    if (why.empty()) return;
    session.toldProgressCannotBeSaved = true;
    if (TextLabel* note = LabelOf(mainMenuSaveNote)) note->text = "Progress cannot be saved: " + PrintableText(why);
}

// Again whenever the window's size changes.
void MenuScript_A::PlaceBackButtons() {
    Engine& engine = GetEngine();
    // Stored so that StepFrame can notice a different size and call this again.
    backButtonsPlacedFor = engine.screen;
    // The layout moves nodes first, then the cameras are fitted, and only then are the corner
    // buttons placed, since their placing works from the camera.
    portraitLayout.Apply(MenuInPortrait(engine));
    for (SceneNode* camera :
         {mainMenuCamera, locationMenuCamera, settingsMenuCamera, servicesMenuCamera, controlsMenuCamera})
        FitMenuCameraToScreen(engine, camera);
    PlaceButtonAtCorner(engine, CORNER_TOP_LEFT, kBackInsetCarousel, kBackInsetCarousel, locationMenuBackButton,
                        CameraOf(locationMenuCamera));
    for (auto [button, camera] : {std::pair{settingsBackButton, settingsMenuCamera},
                                  std::pair{servicesBackButton, servicesMenuCamera},
                                  std::pair{controlsBackButton, controlsMenuCamera}})
        PlaceButtonAtCorner(engine, CORNER_TOP_LEFT, kBackInsetSettings, kBackInsetSettings, button,
                            CameraOf(camera));
}

// One frame in a fixed order: resize, music, loading, pointer, key focus, carousel, back key. A
// running load ends the frame early, so no input can start something else under the loading panel.
void MenuScript_A::StepFrame() {
    if (!(GetEngine().screen == backButtonsPlacedFor)) PlaceBackButtons();
    PrepareMenuMusic(GetEngine(), soundMenuMusic);
    if (showLoadingIngame) {
        UpdateLoadingInGame();
        return;
    }
    // While a cell listens, the frame's keys are its alone.
    const bool keysTaken = Rebinding();
    // keysTaken was read before this call, so the key that ends the listening cannot also move the
    // focus or act as Back in the same frame.
    if (keysTaken) UpdateRebind();
    if (buttonPressed) {
        UpdateButtonPressed();
    } else {
        CheckForButtonPress();
        // A tap found just above, or a load it began, leaves the key focus out for this frame, so
        // one frame cannot press two buttons.
        if (!buttonPressed && !showLoadingIngame && !keysTaken) UpdateKeyFocus();
    }
    if (slidingToLocation) UpdateSlidingToLocation();
    if (currentMenuMode == MENU_LOCATION && !locationBackButtonPressed) DragCarousel();
    if (currentMenuMode == MENU_SETTINGS) FollowFullScreen();
    if (!keysTaken) CheckAndroidBackButton();
}

void MenuScript_A::SetMenuMode(int menuMode) {
    // Cleared before the mode is checked, so even an unknown mode resets it, though it changes
    // nothing else.
    locationBackButtonPressed = false;
    SceneNode* shown = nullptr;
    switch (menuMode) {
        case MENU_MAIN: shown = mainMenuCamera; break;
        case MENU_LOCATION: shown = locationMenuCamera; break;
        case MENU_SETTINGS: shown = settingsMenuCamera; break;
        case MENU_ACHIEVEMENTS:
        case MENU_LEADERBOARD:
        case MENU_HOW_TO_PLAY: shown = servicesMenuCamera; break;
        case MENU_CONTROLS: shown = controlsMenuCamera; break;
        default: return;
    }
    CancelRebind();
    // Called while currentMenuMode still names the screen being left; it is set to the new one
    // only at the end.
    keyFocus.Clear(FocusItems());
    // At most one of the five cameras is left enabled. The three services modes share a camera and
    // differ only in the text filled in beforehand.
    for (SceneNode* c : {mainMenuCamera, locationMenuCamera, settingsMenuCamera, servicesMenuCamera, controlsMenuCamera})
        if (Camera* cam = CameraOf(c)) cam->enabled = c == shown;
    currentMenuMode = menuMode;
}

void MenuScript_A::MoveLoadingPanelTo(SceneNode* cameraNode) {
    if (!loadingPanelParent || !cameraNode) return;
    const Vec3 at = cameraNode->Position();
    // Follows the camera in x and y but keeps its own z, so its depth in the scene does not
    // change.
    loadingPanelParent->SetPosition({at.x, at.y, loadingPanelParent->Position().z});
}

void MenuScript_A::SetMenuLevelSelectMode(int locationNumber) {
    // Set before the load, because the level and race menu reads this number to choose between the
    // races and a location's grid.
    Globals(GetEngine()).menuCurrentPanelNumber = locationNumber;
    // From the next frame StepFrame only runs the loading step.
    showLoadingIngame = true;
    MoveLoadingPanelTo(locationMenuCamera);
    sceneLoad = GetEngine().LoadSceneAsync(GlobalSettings::SCENE_MENU_B);
}

void MenuScript_A::LoadInGame() {
    GlobalSettings& gs = Globals(GetEngine());
    gs.raceMode = false;
    showLoadingIngame = true;
    if (currentMenuMode == MENU_LOCATION) MoveLoadingPanelTo(locationMenuCamera);
    gs.ResetLevelSelectGame();
    // The level is looked for before any scene is loaded, so a missing one can still be reported
    // from this menu.
    if (!LevelTextExists(GetEngine(), false, gs.levelSelectCurrentLocationNumber, gs.levelSelectCurrentLevelNumber)) {
        // Never a dead screen: say so, then the level menu.
        loadFailureTimer = loadFailureSeconds;
        if (TextLabel* label = LabelOf(loadingPanel3DText))
            label->text = MissingLevelMessage(false, gs.levelSelectCurrentLocationNumber, gs.levelSelectCurrentLevelNumber);
        return;
    }
    sceneLoad = GetEngine().LoadSceneAsync(GlobalSettings::SCENE_INGAME);
}

// Has two phases. While the failure message stands, the timer runs down; on the frame it reaches
// zero the level menu is loaded. With 0.02 s left, a frame of 0.05 s gives -0.03 and starts that
// load. Later frames find the timer spent and step the loading text.
void MenuScript_A::UpdateLoadingInGame() {
    if (loadFailureTimer > 0) {
        loadFailureTimer -= GetEngine().time.unscaledDeltaTime;
        if (loadFailureTimer <= 0) SetMenuLevelSelectMode(Globals(GetEngine()).levelSelectCurrentLocationNumber);
        return;
    }
    loading.Step(GetEngine().time.unscaledDeltaTime, LabelOf(loadingPanel3DText));
}

// Back climbs one level: controls to settings, the other screens to the title, and the title out
// of the game.
void MenuScript_A::CheckAndroidBackButton() {
    if (!GetEngine().input.Actions().Pressed(Action::Back)) return;
    switch (currentMenuMode) {
        case MENU_LOCATION:
        case MENU_SETTINGS:  // a desktop player expects back, not quitting
        case MENU_ACHIEVEMENTS:
        case MENU_LEADERBOARD:
        case MENU_HOW_TO_PLAY: SetMenuMode(MENU_MAIN); break;
        case MENU_CONTROLS: SetMenuMode(MENU_SETTINGS); break;
        default: ExitApp(); break;
    }
}

void MenuScript_A::ExitApp() {
    StopAllSounds();
    GetEngine().RequestQuit();
}

// The music has its own stop function; the two effects are stopped here, and either may be null.
void MenuScript_A::StopAllSounds() {
    StopMenuMusic(GetEngine());
    for (SoundSource* s : {soundButtonPress, soundSwitch})
        if (s) s->Stop();
}

}  // namespace tl
