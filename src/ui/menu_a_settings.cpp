// The settings screen: the switches that act on the touch, the control
// mode and ride choice buttons; every change is saved at once.
#include "platform/engine.h"
#include "settings/game_session.h"
#include "settings/tip_prefs.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

// Without a renderer or a material the button keeps the look it has.
void ShowSwitch(SceneNode* button, const std::shared_ptr<Material>& material) {
    if (button && button->renderer && material) button->renderer->SetSharedMaterial(material);
}

// For two nodes that stand in the same place: one must be hidden whenever the other is shown.
void ShowOne(SceneNode* shown, SceneNode* hidden) {
    ShowGUIButton(shown);
    HideGUIButton(hidden);
}

}  // namespace

// Draws the screen from the stored settings and changes none of them. SetUpScene calls it once and
// ToggleSwitch after each change, so the buttons need no state of their own.
void MenuScript_A::PopulateSettingsMenu() {
    const GlobalSettings& gs = Globals(GetEngine());
    for (int i = 0; i < kSettingsSwitchCount; ++i) {
        const SettingsSwitch& s = kSettingsSwitches[i];
        bool on = false;
        switch (s.act) {
            case SwitchAct::Flag:
            // The table row holds a pointer to a member of GlobalSettings, so one line reads
            // whichever flag the row stands for.
            case SwitchAct::Sound: on = gs.*s.field; break;
            case SwitchAct::Tips: on = TipsShown(GetEngine()); break;
            case SwitchAct::FullScreen: continue;  // ShowFullScreenSwitch's
        }
        // Button i belongs to table row i; the two arrays must keep the same order.
        ShowSwitch(settingsSwitches[i], on ? onButtonMaterial : offButtonMaterial);
    }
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
    SceneNode* button = FullScreenButton();
    // The switch object tests false where the window cannot change, so isOn is called only inside
    // this branch.
    if (const FullScreenSwitch& full = GetEngine().fullScreen) {
        ShowGUIButton(button);
        ShowGUIButton(settingsCaptionFullScreen);
        // Remembers the state that was drawn; FollowFullScreen compares against it.
        fullScreenShownOn = full.isOn();
        ShowSwitch(button, fullScreenShownOn ? onButtonMaterial : offButtonMaterial);
    } else {
        HideGUIButton(button);
        HideGUIButton(settingsCaptionFullScreen);
    }
}

// Searches by act instead of using a fixed index, so the table's rows may be reordered. Gives null
// if no row is the full-screen one.
SceneNode* MenuScript_A::FullScreenButton() const {
    for (int i = 0; i < kSettingsSwitchCount; ++i)
        if (kSettingsSwitches[i].act == SwitchAct::FullScreen) return settingsSwitches[i];
    return nullptr;
}

// Translates a node name from the table into the node kept at the same index, or null for a name
// the table lacks.
SceneNode* MenuANodes::SwitchButton(std::string_view buttonNode) const {
    for (int i = 0; i < kSettingsSwitchCount; ++i)
        if (buttonNode == kSettingsSwitches[i].buttonNode) return settingsSwitches[i];
    return nullptr;
}

// StepFrame calls this while the settings screen is up, so a change made outside the menu also
// reaches the button. It redraws only when the state differs from the one last drawn.
void MenuScript_A::FollowFullScreen() {
    const FullScreenSwitch& full = GetEngine().fullScreen;
    if (full && full.isOn() != fullScreenShownOn) ShowFullScreenSwitch();
}

// switchIndex is the switch's row in kSettingsSwitches.
void MenuScript_A::ToggleSwitch(int switchIndex) {
    // The index goes straight into the table below, so anything outside it is turned away first.
    if (switchIndex < 0 || switchIndex >= kSettingsSwitchCount) return;
    const SettingsSwitch& s = kSettingsSwitches[switchIndex];
    Engine& engine = GetEngine();
    GlobalSettings& gs = Globals(engine);
    switch (s.act) {
        case SwitchAct::Flag: gs.*s.field = !(gs.*s.field); break;
        case SwitchAct::Sound:
            // Flipped before the test, which therefore sees the new value: turning sound from on
            // to off takes the stop branch.
            gs.*s.field = !(gs.*s.field);
            if (gs.*s.field)
                PrepareMenuMusic(engine, soundMenuMusic);
            else
                StopMenuMusic(engine);
            break;
        // Tips are kept outside the table's field pointer, so they go through their own getter and
        // setter.
        case SwitchAct::Tips: SetTipsShown(engine, !TipsShown(engine)); break;
        case SwitchAct::FullScreen:
            // Leaves before the redraw, the click and the save, since nothing has changed.
            if (!engine.fullScreen) return;
            engine.fullScreen.set(!engine.fullScreen.isOn());
            break;
    }
    // Follows the change, because it reads the settings back to draw them.
    PopulateSettingsMenu();
    PlayMenuSound(engine, soundSwitch, true);
    gs.SaveLevelSelectUserData();
}

}  // namespace tl
