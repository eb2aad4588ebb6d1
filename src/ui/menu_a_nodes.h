// The main menu's nodes, as its scene builder makes them and hands them
// to MenuScript_A (which takes them as its own fields).
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/actions.h"
#include "ui/settings_switches.h"

namespace tl {

class MoveSlider;
class SceneNode;
struct Material;

struct MenuANodes {
    static constexpr int kPanels = 5;           // the carousel's panels: four locations and the races
    static constexpr int kControlsColumns = 4;  // two keys and two pad buttons an action
    // Cameras and screens.
    SceneNode* mainMenuCamera = nullptr;
    SceneNode* locationMenuCamera = nullptr;
    SceneNode* settingsMenuCamera = nullptr;
    SceneNode* servicesMenuCamera = nullptr;
    // Title buttons.
    SceneNode* mainMenuPlayButton = nullptr;
    SceneNode* mainMenuOptionsButton = nullptr;
    SceneNode* mainMenuAchievementsButton = nullptr;
    SceneNode* mainMenuLeaderboardButton = nullptr;
    SceneNode* mainMenuHowToPlayButton = nullptr;
    SceneNode* mainMenuServicesNote = nullptr;  // says when the account is signed out
    SceneNode* mainMenuSaveNote = nullptr;      // says, once a game, that progress cannot be saved
    // Carousel.
    SceneNode* locationMenuBackButton = nullptr;
    SceneNode* locationMenuDots[kPanels] = {};
    SceneNode* locationMenuSelectedDot = nullptr;
    SceneNode* locationMenuPanelLevelsUnlocked[4] = {};
    SceneNode* locationMenuPanelRacesUnlocked5 = nullptr;
    SceneNode* locationMenuPanelAchievements[4] = {};
    SceneNode* locationMenuHourglass = nullptr;
    std::shared_ptr<Material> locationPanel1AtlasMaterial, locationPanel2AtlasMaterial;
    // Settings.
    // The on/off switches, one a row of kSettingsSwitches, in its order.
    std::array<SceneNode*, kSettingsSwitchCount> settingsSwitches{};
    // The switch built as the node of that name (nullptr if none is).
    SceneNode* SwitchButton(std::string_view buttonNode) const;
    SceneNode* settingsCaptionFullScreen = nullptr;
    std::shared_ptr<Material> onButtonMaterial, offButtonMaterial;
    SceneNode* settingsControlsPanelAuto = nullptr;
    SceneNode* settingsControlsPanelManual = nullptr;
    SceneNode* settingsChooseBackPanel = nullptr;
    SceneNode* settingsChooseSkater = nullptr;
    SceneNode* settingsChooseBMX = nullptr;
    SceneNode* settingsMusicButton = nullptr;
    SceneNode* settingsInfoButton = nullptr;
    SceneNode* settingsBackButton = nullptr;
    SceneNode* settingsKeysButton = nullptr;
    MoveSlider* settingsVolumeSlider = nullptr;
    // Controls screen.
    SceneNode* controlsMenuCamera = nullptr;
    SceneNode* controlsBackButton = nullptr;
    SceneNode* controlsRestoreButton = nullptr;
    SceneNode* controlsHint = nullptr;
    SceneNode* controlsCells[kActionCount][kControlsColumns] = {};
    // Game-services screen.
    SceneNode* servicesBackButton = nullptr;
    SceneNode* servicesTitle = nullptr;
    SceneNode* servicesRows = nullptr;  // parent of the row labels
    // Loading panel and music.
    SceneNode* loadingPanelParent = nullptr;
    SceneNode* loadingPanel3DText = nullptr;
    SceneNode* soundMenuMusic = nullptr;
};

}  // namespace tl
