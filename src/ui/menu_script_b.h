// MenuScript_B: the level and race menu's controller. A location's 15
// levels as a grid with locks, numbers, the flags earned and a highlight on
// the next level; or two pages of 15 races with their flags. Split by concern:
//   menu_b_setup.cpp    set-up, the frame step, loading, the back key, wiring
//   menu_b_grid.cpp     the level grid, its flags and the race pages
//   menu_b_buttons.cpp  presses, releases and starting a level or race
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "ui/menu_b_nodes.h"
#include "ui/menu_common.h"
#include "ui/menu_key_focus.h"
#include "ui/menu_portrait.h"

namespace tl {

class SceneNode;
struct Camera;
struct Material;
struct SoundSource;
struct SceneLoad;

class MenuScript_B : public BehaviourOf<MenuScript_B>, public MenuBNodes {
public:
    static constexpr int MENU_LEVEL_SELECT = 2, MENU_RACE = 3;
    static constexpr int BUTTON_NONE = 0;
    static constexpr int BUTTON_LEVEL_SELECT_1 = 11;  // .. 25, in level order
    static constexpr int BUTTON_LEVEL_SELECT_BACK = 26;
    static constexpr int BUTTON_RACE_1 = 27;  // .. 41, the cells of the current page
    static constexpr int BUTTON_RACE_BACK = 42;
    static constexpr int BUTTON_RACE_PAGE_PREV = 43, BUTTON_RACE_PAGE_NEXT = 44;
    static constexpr int kCells = 15, kColumns = 5;
    static constexpr float loadFailureSeconds = 2;  // a level that cannot be played: its message

    void SetUpScene() override;
    void StepFrame() override;

    void SetMenuMode(int menuMode);
    void SetRacePage(int pageNumber);
    void CreateLevelSelectButtons(int locationNum);
    void CreateAchievements();
    void CreateRaceButtons(int pageNumber);
    void RefreshFlags();
    void SetMenuLevelSelectMode(int locationNumber);
    void CheckForButtonPress();
    void OnButtonPressed(int buttonID);
    void UpdateButtonPressed();
    void RunButton(int buttonID);
    void LoadSelectedLevel(int locationNumber, int levelButtonHit, bool raceModePanel);
    void LoadRaceLevel(int locationNumber, int levelNumber);
    void LoadInGame();
    void LoadMainMenu();
    void UpdateLoadingInGame();
    void ResetButtonColours();
    SceneNode* ButtonNode(int buttonID) const;
    // Presses a button as a tap on it would (for key-driven focus).
    void SelectButton(int buttonID);
    // Keys and pad (menu_b_keys.cpp): the focus over the shown buttons.
    void UpdateKeyFocus();
    std::vector<FocusItem> FocusItems() const;
    int FirstFocus() const;
    // The nodes the scene builder made, taken before the first frame.
    void UseNodes(const MenuBNodes& built) { static_cast<MenuBNodes&>(*this) = built; }
    bool WireScene();

    // The grid offset of cell k (0..14) from its template.
    static Vec3 CellOffset(int k);

    // Found by name: the manifest makes the sounds.
    SoundSource* soundButtonPress = nullptr;

    // Per-scene state.
    std::vector<SceneNode*> levelSelectButtons, levelSelectButtonsLocked, levelSelectNumbers;
    std::vector<SceneNode*> raceButtons, raceButtonsLocked, raceNumbers;
    std::vector<SceneNode*> achievementFlag1List, achievementFlag2List, achievementFlag3List;
    std::vector<SceneNode*> achievementScoreList, achievementLivesList, achievementTokenList;
    int currentMenuMode = MENU_LEVEL_SELECT;
    bool buttonPressed = false;
    int currentButtonID = BUTTON_NONE;
    float buttonPressedTimer = 0;
    bool showLoadingIngame = false;
    LoadingDots loading;
    std::shared_ptr<SceneLoad> sceneLoad;
    float loadFailureTimer = 0;
    MenuKeyFocus keyFocus;

private:
    void PlaceCornerButtons();
    ScreenSize cornersPlacedFor{0, 0};
    // The hourglasses move in from beside the title in a portrait window.
    PortraitLayout portraitLayout;
    Camera* MenuCamera() const;
    void MoveLoadingPanelTo(SceneNode* cameraNode);
    SceneNode* Copy(SceneNode* original, Vec3 offset, const SceneNode* positionFrom = nullptr);
};

}  // namespace tl
