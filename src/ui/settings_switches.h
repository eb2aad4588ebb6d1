// The settings screen's on/off switches, in the order they take the key
// focus. The screen's builder, its landscape and portrait layouts, the
// touches, the keys and the toggle all walk this table, so a new switch is
// a row here, its field (a saved one is also a row of kSavedSwitches) and
// the place it takes effect.
#pragma once

#include <array>
#include <cstddef>

#include "settings/global_settings.h"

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
    bool GlobalSettings::*field;  // for Flag and Sound
    int column;                   // landscape: 0 the left column, 1 the right
    float y;                      // landscape row, world units on the screen
    float portraitCaptionX;       // portrait: where the caption ends (0: centred)
    float portraitY;
};

inline constexpr SettingsSwitch kSettingsSwitches[] = {
    {"SOUND", "settingsCaptionSOUND", "settingsOnOffSoundButton", SwitchAct::Sound, &GlobalSettings::soundEnabled, 0,
     88, 0, 222},
    {"SCREAM", "settingsCaptionSCREAM", "settingsOnOffScreamButton", SwitchAct::Flag, &GlobalSettings::screamEnabled,
     0, 50, 0, 180},
    {"SHOW CONTROLS", "settingsCaptionSHOW CONTROLS", "settingsOnOffControlsButton", SwitchAct::Flag,
     &GlobalSettings::showControls, 0, 12, 0, 138},
    {"RACE OWN BEST", "settingsCaptionRACE OWN BEST", "settingsOnOffOwnBestButton", SwitchAct::Flag,
     &GlobalSettings::raceAgainstOwnBest, 1, 88, -58, 54},
    {"GHOST GAP", "settingsCaptionGHOST GAP", "settingsOnOffGhostGapButton", SwitchAct::Flag,
     &GlobalSettings::showGhostGap, 1, 36, -50, 12},
    {"RIDE TIPS", "settingsCaptionTIPS", "settingsOnOffTipsButton", SwitchAct::Tips, nullptr, 1, -16, -50, 96},
    {"FULL SCREEN", "settingsCaptionFULL SCREEN", "settingsOnOffFullScreenButton", SwitchAct::FullScreen, nullptr, 1,
     -68, -50, -30},
};
inline constexpr int kSettingsSwitchCount = static_cast<int>(std::size(kSettingsSwitches));

}  // namespace tl
