#include "settings/game_services_account.h"

#include <memory>

#include "settings/global_settings.h"
#include "settings/pref_store.h"
#include "settings/save_config.h"

namespace tl {

namespace {

struct OpenAccount {
    std::unique_ptr<GameServices> account;
    std::filesystem::path folder;
};

OpenAccount& Current() {
    static OpenAccount open;
    return open;
}

std::vector<AchievementInfo> Catalogue() {
    std::vector<AchievementInfo> list;
    for (int i = 0; i < kNumberOfGCAchievements; ++i)
        list.push_back({std::string(SaveConfig::achievementIds[i]),
                        GlobalSettings::gcAchievementDescriptions[i]});
    return list;
}

}  // namespace

GameServices& GameServicesAccount::Get() {
    OpenAccount& open = Current();
    std::filesystem::path folder = PrefStore::SaveFolder();
    if (!open.account || open.folder != folder) {
        open.account = OpenLocalGameServices(folder);
        open.account->DefineAchievements(Catalogue());
        open.folder = folder;
    }
    return *open.account;
}

void GameServicesAccount::DeliverPending() {
    if (Current().account) Current().account->DeliverPending();
}

void GameServicesAccount::UseAccount(std::unique_ptr<GameServices> account) {
    Current().account = std::move(account);
    Current().folder = PrefStore::SaveFolder();
}

void GameServicesAccount::Close() { Current().account.reset(); }

}  // namespace tl
