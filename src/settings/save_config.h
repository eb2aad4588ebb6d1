// Fixed configuration of the saved progress, kept together: the file
// names in the save folder, the two guard-hash salts and the identifiers
// the game-services account knows the achievements and leaderboard by.
// Changing a salt makes every guarded value of an installation fall back,
// so they never change once released.
#pragma once

#include <array>
#include <string_view>

#include "settings/global_settings.h"

namespace tl {

struct SaveConfig {
    // The one-line preference file, kept only where it already exists.
    static constexpr std::string_view preferenceFileName = "prefs.txt";

    // Appended to a value's text, in this order, before hashing it.
    static constexpr std::string_view guardSaltFirst = "Tr1ckL1n";     // 8 characters
    static constexpr std::string_view guardSaltSecond = "eGuardS4lt";  // 10 characters

    static constexpr std::string_view totalScoreLeaderboardId = "trickline.total_score";

    // Indexed by the GC_ACHIEVE_* members of GlobalSettings.
    static constexpr std::array<std::string_view, kNumberOfGCAchievements> achievementIds = {
        "trickline.training_wheels", "trickline.finish_forest",  "trickline.perfect_forest",
        "trickline.finish_miami",    "trickline.perfect_miami",  "trickline.finish_oiling",
        "trickline.perfect_oiling",  "trickline.finish_hell",    "trickline.perfect_hell",
        "trickline.finish_all",      "trickline.perfect_all",    "trickline.finish_race",
        "trickline.perfect_race",
    };
};

static_assert(SaveConfig::guardSaltFirst.size() == 8);
static_assert(SaveConfig::guardSaltSecond.size() == 10);

}  // namespace tl
