// The settings screen: the switches that act on the touch, the control
// mode and ride choice buttons; every change is saved at once.
#include "platform/engine.h"
#include "settings/game_session.h"
#include "settings/tip_prefs.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

void ShowSwitch(SceneNode* button, const std::shared_ptr<Material>& material) {
    if (button && button->renderer && material) button->renderer->SetSharedMaterial(material);
}

void ShowOne(SceneNode* shown, SceneNode* hidden) {
    ShowGUIButton(shown);
    HideGUIButton(hidden);
}

}  // namespace

void MenuScript_A::PopulateSettingsMenu() {
    const GlobalSettings& gs = Globals(GetEngine());
    ShowSwitch(settingsOnOffSoundButton, gs.soundEnabled ? onButtonMaterial : offButtonMaterial);
    ShowSwitch(settingsOnOffScreamButton, gs.screamEnabled ? onButtonMaterial : offButtonMaterial);
    ShowSwitch(settingsOnOffControlsButton, gs.showControls ? onButtonMaterial : offButtonMaterial);
    ShowSwitch(settingsOnOffOwnBestButton, gs.raceAgainstOwnBest ? onButtonMaterial : offButtonMaterial);
    ShowSwitch(settingsOnOffGhostGapButton, gs.showGhostGap ? onButtonMaterial : offButtonMaterial);
    ShowSwitch(settingsOnOffTipsButton, TipsShown(GetEngine()) ? onButtonMaterial : offButtonMaterial);
    ShowFullScreenSwitch();
    // The panel shown names the mode in force; touching it changes to the other.
    if (gs.levelSelectAutoMode)
        ShowOne(settingsControlsPanelAuto, settingsControlsPanelManual);
    else
        ShowOne(settingsControlsPanelManual, settingsControlsPanelAuto);
    ShowGUIButton(settingsChooseBackPanel);
    if (gs.useSkater)
        ShowOne(settingsChooseSkater, settingsChooseBMX);
    else
        ShowOne(settingsChooseBMX, settingsChooseSkater);
}

// Full screen only where a window can change it (not headless).
void MenuScript_A::ShowFullScreenSwitch() {
    if (const FullScreenSwitch& full = GetEngine().fullScreen) {
        ShowGUIButton(settingsOnOffFullScreenButton);
        ShowGUIButton(settingsCaptionFullScreen);
        fullScreenShownOn = full.isOn();
        ShowSwitch(settingsOnOffFullScreenButton, fullScreenShownOn ? onButtonMaterial : offButtonMaterial);
    } else {
        HideGUIButton(settingsOnOffFullScreenButton);
        HideGUIButton(settingsCaptionFullScreen);
    }
}

void MenuScript_A::FollowFullScreen() {
    const FullScreenSwitch& full = GetEngine().fullScreen;
    if (full && full.isOn() != fullScreenShownOn) ShowFullScreenSwitch();
}

// 0 sound, 1 scream, 2 control display, 3 racing the own best, 4 the ghost
// gap, 5 the ride tips, 6 full screen.
void MenuScript_A::ToggleSwitch(int switchIndex) {
    Engine& engine = GetEngine();
    GlobalSettings& gs = Globals(engine);
    switch (switchIndex) {
        case 0:
            gs.soundEnabled = !gs.soundEnabled;
            if (gs.soundEnabled)
                PrepareMenuMusic(engine, soundMenuMusic);
            else
                StopMenuMusic(engine);
            break;
        case 1: gs.screamEnabled = !gs.screamEnabled; break;
        case 2: gs.showControls = !gs.showControls; break;
        case 3: gs.raceAgainstOwnBest = !gs.raceAgainstOwnBest; break;
        case 4: gs.showGhostGap = !gs.showGhostGap; break;
        case 5: SetTipsShown(engine, !TipsShown(engine)); break;
        case 6:
            if (!engine.fullScreen) return;
            engine.fullScreen.set(!engine.fullScreen.isOn());
            break;
        default: return;
    }
    PopulateSettingsMenu();
    PlayMenuSound(engine, soundSwitch, true);
    gs.SaveLevelSelectUserData();
}

}  // namespace tl
