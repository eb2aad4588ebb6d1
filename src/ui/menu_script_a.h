// MenuScript_A: the main menu scene's controller. Three screens, each seen
// through its own camera: the title menu, the location carousel (four
// locations and the races, slid with a finger) and the settings; and our
// own screens of the local game-services account (achievements and the
// leaderboard). Its operations are split by concern:
//   menu_a_setup.cpp     set-up, the frame step, screens, loading, back key
//   menu_a_wiring.cpp    finding the scene's nodes by name
//   menu_a_carousel.cpp  panels, dots, locks, labels, drag and slide
//   menu_a_buttons.cpp   presses, releases and what each button does
//   menu_a_settings.cpp  the settings screen and its switches
//   menu_a_services.cpp  the achievements and leaderboard screens
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "platform/actions.h"
#include "ui/menu_a_nodes.h"
#include "ui/menu_portrait.h"
#include "ui/menu_common.h"
#include "ui/menu_key_focus.h"

namespace tl {

class SceneNode;
class MoveSlider;
struct Camera;
struct Material;
struct SoundSource;
struct TextLabel;
struct SceneLoad;

class MenuScript_A : public BehaviourOf<MenuScript_A>, public MenuANodes {
public:
    // Screens.
    static constexpr int MENU_MAIN = 0, MENU_LOCATION = 1, MENU_SETTINGS = 4;
    static constexpr int MENU_ACHIEVEMENTS = 5, MENU_LEADERBOARD = 6;  // our account's screens
    static constexpr int MENU_CONTROLS = 7;                            // key and pad bindings
    static constexpr int MENU_HOW_TO_PLAY = 8;                         // the controls table, on the services screen
    // Buttons.
    static constexpr int BUTTON_NONE = 0;
    static constexpr int BUTTON_MAIN_MENU_SETTINGS = 1, BUTTON_MAIN_MENU_LEADERBOARD = 2,
                         BUTTON_MAIN_MENU_ACHIEVEMENTS = 3, BUTTON_MAIN_MENU_PLAY = 4,
                         BUTTON_MAIN_MENU_HOW_TO_PLAY = 5;
    static constexpr int BUTTON_LOCATION_BACK = 6;
    static constexpr int BUTTON_LOCATION_PANEL_1 = 7, BUTTON_LOCATION_PANEL_2 = 8, BUTTON_LOCATION_PANEL_3 = 9,
                         BUTTON_LOCATION_PANEL_4 = 10, BUTTON_LOCATION_PANEL_5 = 11999;
    static constexpr int BUTTON_SETTINGS_CONTROLS_AUTO = 48, BUTTON_SETTINGS_CONTROLS_MANUAL = 49;
    static constexpr int BUTTON_SETTINGS_BACK = 51, BUTTON_SETTINGS_MUSIC = 52, BUTTON_SETTINGS_INFO = 53;
    static constexpr int BUTTON_SETTINGS_CHOOSE_SKATER = 54, BUTTON_SETTINGS_CHOOSE_BMX = 55;
    static constexpr int BUTTON_SETTINGS_KEYS = 56, BUTTON_SETTINGS_VOLUME = 57;
    static constexpr int BUTTON_SERVICES_BACK = 60;
    static constexpr int BUTTON_CONTROLS_BACK = 61, BUTTON_CONTROLS_RESTORE = 62;
    // A binding cell: kControlsCell + action x 4 + column (keys 0, 1; pad 2, 3).
    static constexpr int BUTTON_CONTROLS_CELL = 100;
    static constexpr float volumeStep = 10;  // percent per left or right key

    static constexpr float overDragLimit = 70;     // world units past panels 1 and 5
    static constexpr float slideSpeed = 750;       // world units per second
    static constexpr float tapTolerance = 10;      // camera travel of a drag that is a tap

    void SetUpScene() override;
    void StepFrame() override;

    // Screens and loading (menu_a_setup.cpp).
    void SetMenuMode(int menuMode);
    void SetMenuLevelSelectMode(int locationNumber);
    void LoadInGame();
    void UpdateLoadingInGame();
    void CheckAndroidBackButton();
    void ExitApp();
    void StopAllSounds();

    // Carousel (menu_a_carousel.cpp).
    void CreateGeneratedSprites();
    void JumpToLocation(int locationNumber);
    void SlideToLocation(int locationNumber);
    void UpdateSlidingToLocation();
    void SetLocationDotPosition(int locationNumber);
    void LockUnlockLocationPanels();
    bool IsLocationLocked(int locationNumber) const;
    void PopulateLocationPanelTexts();
    void DragCarousel();  // a finger sliding the carousel's panels
    void OnDragStart(Vec2 touchPosition);
    void UpdateLocationDrag(Vec2 touchPosition);
    void OnDragEnd(Vec2 touchPosition);
    bool CheckLocationPanelHit(Vec2 touchPosition);
    // Presses panel n as a tap on it does; false when it is locked.
    bool PressLocationPanel(int locationNumber);

    // Buttons (menu_a_buttons.cpp).
    void CheckForButtonPress();
    void OnButtonPressed(int buttonID);
    void UpdateButtonPressed();
    void ResetButtonColours();
    void RunButton(int buttonID);
    // The node of a button id, for the tint and for key-driven focus.
    SceneNode* ButtonNode(int buttonID) const;
    // Presses a button as a tap on it would (the hook a keyboard or a
    // gamepad's select maps onto).
    void SelectButton(int buttonID);

    // Settings (menu_a_settings.cpp).
    void PopulateSettingsMenu();
    void ShowFullScreenSwitch();
    SceneNode* FullScreenButton() const;
    // F11 changes full screen behind the settings' back: the switch follows.
    void FollowFullScreen();
    void ToggleSwitch(int switchIndex);

    // Keys and pad (menu_a_keys.cpp): the focus over the shown screen's
    // buttons; select presses through the tap's path.
    void UpdateKeyFocus();
    std::vector<FocusItem> FocusItems() const;
    int FirstFocus() const;

    // The controls screen (menu_a_controls.cpp): every action's keys and pad
    // buttons; selecting a cell waits for the input to bind there.
    void ShowControlsScreen();
    void PopulateControlsScreen();
    void StartRebind(int cellId);
    void UpdateRebind();
    void CancelRebind();
    bool Rebinding() const { return rebindingCell != BUTTON_NONE; }

    // Game-services screens (menu_a_services.cpp).
    void ShowServicesScreen(int menuMode);
    // The HOW TO PLAY page on the same screen, for the device in use.
    void ShowHowToPlay();

    // The nodes the scene builder made, taken before the first frame.
    void UseNodes(const MenuANodes& built) { static_cast<MenuANodes&>(*this) = built; }
    // Wiring (menu_a_wiring.cpp): false, after one log line, when the
    // scene lacks a node.
    bool WireScene();

    // Not the builder's: made at set-up, found by name (the manifest makes the
    // sounds), or the screen's own state.
    SceneNode* GUI_locationPanels[kPanels] = {};
    SceneNode* GUI_locationPanelLocked[3] = {};  // locations 2..4
    bool fullScreenShownOn = false;  // what the switch shows
    SoundSource* soundButtonPress = nullptr;
    SoundSource* soundSwitch = nullptr;

    // Per-scene state.
    int currentMenuMode = MENU_MAIN;
    int currentLocationNumber = 1;
    bool slidingToLocation = false;
    int slidingToLocationNumber = 1;
    bool slidingLeft = false;
    Vec3 locationCameraStartPos;
    Vec3 locationCameraEndPos;
    bool dragging = false;
    int draggingFingerID = -1;
    Vec3 cameraDragStartPos;
    float dragScreenStartPos = 0;
    bool leftDragMomentum = false;
    bool locationBackButtonPressed = false;
    bool buttonPressed = false;
    int currentButtonID = BUTTON_NONE;
    float buttonPressedTimer = 0;
    bool showLoadingIngame = false;
    LoadingDots loading;
    std::shared_ptr<SceneLoad> sceneLoad;
    // A level that cannot be played: its message shows this long, then
    // the level menu opens.
    static constexpr float loadFailureSeconds = 2;
    float loadFailureTimer = 0;
    MenuKeyFocus keyFocus;
    int rebindingCell = BUTTON_NONE;  // the cell waiting for an input
    bool rebindArmed = false;         // from the frame after the select

private:
    void PlaceBackButtons();
    void TellIfProgressCannotBeSaved();
    ScreenSize backButtonsPlacedFor{0, 0};
    // The screens' columns in a portrait window (menu_a_portrait.cpp).
    PortraitLayout portraitLayout;
    static std::vector<PortraitPlace> PortraitPlaces();
    Camera* CameraOf(SceneNode* node) const;
    Camera* ScreenCamera() const;
    void MoveLoadingPanelTo(SceneNode* cameraNode);
    float FrameSeconds() const;
};

}  // namespace tl
