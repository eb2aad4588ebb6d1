// Finding the main menu scene's nodes by name.
#include <string>

#include "ui/decorative_animators.h"
#include "ui/menu_script_a.h"
#include "ui/menu_wiring.h"

namespace tl {

bool MenuScript_A::WireScene() {
    MenuFinder f{GetEngine(), {}};
    mainMenuCamera = f.Node("mainMenuCamera");
    locationMenuCamera = f.Node("locationMenuCamera");
    settingsMenuCamera = f.Node("settingsMenuCamera");
    servicesMenuCamera = f.Node("servicesMenuCamera");
    mainMenuPlayButton = f.Node("mainMenuPlayButton");
    mainMenuOptionsButton = f.Node("mainMenuOptionsButton");
    mainMenuAchievementsButton = f.Node("mainMenuAchievementsButton");
    mainMenuLeaderboardButton = f.Node("mainMenuLeaderboardButton");
    mainMenuServicesNote = f.Node("mainMenuServicesNote");
    mainMenuSaveNote = f.Node("mainMenuSaveNote");
    locationMenuBackButton = f.Node("locationMenuBackButton");
    for (int i = 0; i < kPanels; ++i) locationMenuDots[i] = f.Node("locationMenuDot" + std::to_string(i + 1));
    locationMenuSelectedDot = f.Node("locationMenuSelectedDot");
    for (int i = 0; i < 4; ++i) {
        locationMenuPanelLevelsUnlocked[i] = f.Node("locationMenuPanelLevelsUnlocked" + std::to_string(i + 1));
        locationMenuPanelAchievements[i] = f.Node("locationMenuPanelAchievements" + std::to_string(i + 1));
    }
    locationMenuPanelRacesUnlocked5 = f.Node("locationMenuPanelRacesUnlocked5");
    locationMenuHourglass = f.Node("locationMenuHourglass");
    locationPanel1AtlasMaterial = f.MaterialOf("locationPanel1AtlasMaterial");
    locationPanel2AtlasMaterial = f.MaterialOf("locationPanel2AtlasMaterial");
    settingsOnOffSoundButton = f.Node("settingsOnOffSoundButton");
    settingsOnOffScreamButton = f.Node("settingsOnOffScreamButton");
    settingsOnOffControlsButton = f.Node("settingsOnOffControlsButton");
    settingsOnOffOwnBestButton = f.Node("settingsOnOffOwnBestButton");
    settingsOnOffGhostGapButton = f.Node("settingsOnOffGhostGapButton");
    settingsOnOffTipsButton = f.Node("settingsOnOffTipsButton");
    settingsOnOffFullScreenButton = f.Node("settingsOnOffFullScreenButton");
    settingsCaptionFullScreen = f.Node("settingsCaptionFULL SCREEN");
    mainMenuHowToPlayButton = f.Node("mainMenuHowToPlayButton");
    onButtonMaterial = f.MaterialOf("onButtonMaterial");
    offButtonMaterial = f.MaterialOf("offButtonMaterial");
    settingsControlsPanelAuto = f.Node("settingsControlsPanelAuto");
    settingsControlsPanelManual = f.Node("settingsControlsPanelManual");
    settingsChooseBackPanel = f.Node("settingsChooseBackPanel");
    settingsChooseSkater = f.Node("settingsChooseSkater");
    settingsChooseBMX = f.Node("settingsChooseBMX");
    settingsMusicButton = f.Node("settingsMusicButton");
    settingsInfoButton = f.Node("settingsInfoButton");
    settingsBackButton = f.Node("settingsBackButton");
    settingsKeysButton = f.Node("settingsKeysButton");
    if (SceneNode* n = f.Node("settingsVolumeSlider")) settingsVolumeSlider = n->GetBehaviour<MoveSlider>();
    controlsMenuCamera = f.Node("controlsMenuCamera");
    controlsBackButton = f.Node("controlsBackButton");
    controlsRestoreButton = f.Node("controlsRestoreButton");
    controlsHint = f.Node("controlsHint");
    for (int a = 0; a < kActionCount; ++a)
        for (int c = 0; c < kControlsColumns; ++c)
            controlsCells[a][c] = f.Node("controlsCell" + std::to_string(a) + "_" + std::to_string(c));
    servicesBackButton = f.Node("servicesBackButton");
    servicesTitle = f.Node("servicesTitle");
    servicesRows = f.Node("servicesRows");
    loadingPanelParent = f.Node("loadingPanelParent");
    loadingPanel3DText = f.Node("loadingPanel3DText");
    soundButtonPress = f.Sound("soundButtonPress");
    soundSwitch = f.Sound("soundSwitch");
    soundMenuMusic = f.Node("soundMenuMusic");
    for (SceneNode* camera :
         {mainMenuCamera, locationMenuCamera, settingsMenuCamera, servicesMenuCamera, controlsMenuCamera})
        if (camera && !camera->camera && f.missing.empty()) f.missing = camera->name + " (camera)";
    return f.Report("MenuScript_A");
}

}  // namespace tl
