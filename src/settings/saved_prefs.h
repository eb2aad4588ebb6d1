// The player's preferences: saved in the store (the on/off ones through
// kSavedSwitches below) except screamEnabled, kept from one game to the next.
#pragma once

namespace tl {

struct SavedPrefs {
    bool soundEnabled = true;
    float soundVolume = 95;           // percent; sources play at soundVolume / 100
    bool screamEnabled = true;        // rider screams on a slam; not persisted
    bool showControls = true;         // on-screen control graphics
    bool raceAgainstOwnBest = false;  // races ride against the player's own best run
    bool showGhostGap = false;        // the race HUD shows the gap to the ghost
    bool useSkater = false;           // skateboard instead of BMX
    bool levelSelectAutoMode = true;  // two-button auto controls
};

// The on/off preferences kept in the save, each beside the key it is saved
// under (1 on, 0 off): loading and saving walk this table, so a new saved
// switch is its field above and a row here.
struct SavedSwitch {
    const char* key;
    bool SavedPrefs::*field;
};
inline constexpr SavedSwitch kSavedSwitches[] = {
    {"LEVEL_SELECT_AUTO_MODE", &SavedPrefs::levelSelectAutoMode},
    {"SHOW_CONTROLS", &SavedPrefs::showControls},
    {"SOUND_ENABLED", &SavedPrefs::soundEnabled},
    {"USE_SKATER", &SavedPrefs::useSkater},
    {"RACE_OWN_BEST", &SavedPrefs::raceAgainstOwnBest},
    {"SHOW_GHOST_GAP", &SavedPrefs::showGhostGap},
};

constexpr const char* SavedSwitchKey(bool SavedPrefs::*field) {
    for (const SavedSwitch& flag : kSavedSwitches)
        if (flag.field == field) return flag.key;
    return nullptr;
}

}  // namespace tl
