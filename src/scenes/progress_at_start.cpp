/*
 * Restores saved progress, and on a first load also counts the launch and saves it.
 */
#include "scenes/progress_at_start.h"

#include "settings/global_settings.h"
#include "settings/saturating.h"

namespace tl {

void LoadProgressAtStart(GlobalSettings& gs) {
    gs.LoadGCAchievements();
    gs.LoadAchievements();
    gs.LoadLevelSelectUserData();
    gs.LoadAchievements();
    if (gs.firstLoadApp) {
        // Checked before the count goes up, or it would never be 0.
        if (gs.timesPlayed == 0) gs.InitLevelSelectUserValues();  // a fresh installation
        gs.firstLoadApp = false;
        gs.timesPlayed = SaturatingAdd(gs.timesPlayed, 1);
        gs.SaveLevelSelectUserData();
    }
    gs.LoadLevelScores();
}

}  // namespace tl
