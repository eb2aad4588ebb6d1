// The settings screen's on/off switches, in the order they take the key
// focus. The screen's builder, its landscape and portrait layouts, the
// touches, the keys and the toggle all walk this table, so a new switch is
// a row here, its field (a saved one is also a row of kSavedSwitches) and
// the place it takes effect.
#pragma once

#include <array>
#include <cstddef>

#include "settings/saved_prefs.h"

namespace tl {

enum class SwitchAct {
    Flag,        // flips its field
    Sound,       // flips its field and starts or stops the music
    Tips,        // the ride tips' own saved mark
    FullScreen,  // the window's; shown only where a window can change it
};

struct SettingsSwitch {
    const char* caption;
    const char* captionNode;
    const char* buttonNode;
    SwitchAct act;
    bool SavedPrefs::*field;  // for Flag and Sound
    int column;                   // landscape: 0 the left column (three fit), 1 the right
    float portraitCaptionX;       // portrait: where the caption ends (0: centred)
};

// In portrait the switches are one column in this order.
inline constexpr SettingsSwitch kSettingsSwitches[] = {
    {"SOUND", "settingsCaptionSOUND", "settingsOnOffSoundButton", SwitchAct::Sound, &SavedPrefs::soundEnabled, 0,
     0},
    {"SCREAM", "settingsCaptionSCREAM", "settingsOnOffScreamButton", SwitchAct::Flag, &SavedPrefs::screamEnabled,
     0, 0},
    {"SHOW CONTROLS", "settingsCaptionSHOW CONTROLS", "settingsOnOffControlsButton", SwitchAct::Flag,
     &SavedPrefs::showControls, 0, 0},
    {"RACE OWN BEST", "settingsCaptionRACE OWN BEST", "settingsOnOffOwnBestButton", SwitchAct::Flag,
     &SavedPrefs::raceAgainstOwnBest, 1, -58},
    {"GHOST GAP", "settingsCaptionGHOST GAP", "settingsOnOffGhostGapButton", SwitchAct::Flag,
     &SavedPrefs::showGhostGap, 1, -50},
    {"RIDE TIPS", "settingsCaptionTIPS", "settingsOnOffTipsButton", SwitchAct::Tips, nullptr, 1, -50},
    {"FULL SCREEN", "settingsCaptionFULL SCREEN", "settingsOnOffFullScreenButton", SwitchAct::FullScreen, nullptr, 1,
     -50},
};
inline constexpr int kSettingsSwitchCount = static_cast<int>(std::size(kSettingsSwitches));

// Where switch i stands on the settings screen, world units: the rows are
// spread over the space the screen keeps for them, so a new row moves the
// others up rather than onto the controls below.
constexpr float LandscapeSwitchY(int i) {
    constexpr float kTop = 88, kLeftStep = 38, kRightBottom = -68;
    int row = 0, rows = 0;
    for (int k = 0; k < kSettingsSwitchCount; ++k) {
        if (kSettingsSwitches[k].column != kSettingsSwitches[i].column) continue;
        row += k < i;
        ++rows;
    }
    if (kSettingsSwitches[i].column == 0) return kTop - kLeftStep * static_cast<float>(row);
    return rows < 2 ? kTop : kTop - (kTop - kRightBottom) * static_cast<float>(row) / static_cast<float>(rows - 1);
}
constexpr int SwitchesInColumn(int column) {
    int n = 0;
    for (const SettingsSwitch& s : kSettingsSwitches) n += s.column == column;
    return n;
}
// Three fit on the left above the controls; four captioned ones on the
// right (a fifth would put its caption on the switch above).
static_assert(SwitchesInColumn(0) <= 3 && SwitchesInColumn(1) <= 4,
              "more switches than the settings screen has room for: lay it out again");

constexpr float PortraitSwitchY(int i) {
    constexpr float kTop = 222, kBottom = -30;
    return kTop - (kTop - kBottom) * static_cast<float>(i) / static_cast<float>(kSettingsSwitchCount - 1);
}

}  // namespace tl
