#include "scenes/progress_at_start.h"

#include "settings/global_settings.h"
#include "settings/saturating.h"

namespace tl {

void LoadProgressAtStart() {
    using G = GlobalSettings;
    G::LoadGCAchievements();
    G::LoadAchievements();
    G::LoadLevelSelectUserData();
    G::LoadAchievements();
    if (G::firstLoadApp) {
        if (G::timesPlayed == 0) G::InitLevelSelectUserValues();  // a fresh installation
        G::firstLoadApp = false;
        G::timesPlayed = SaturatingAdd(G::timesPlayed, 1);
        G::SaveLevelSelectUserData();
    }
    G::LoadLevelScores();
}

}  // namespace tl
