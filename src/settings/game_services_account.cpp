/*
 * Opens the local game-services account on demand and keeps it while the save folder stays the
 * same. Get defines the achievements before handing a new account out, and the pump runs queued
 * confirmations each frame without ever opening one.
 */
#include "settings/game_services_account.h"

#include "settings/game_session.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"
#include "settings/save_config.h"

namespace tl {

namespace {

std::vector<AchievementInfo> Catalogue() {
    std::vector<AchievementInfo> list;
    // Ids and descriptions are paired by index, so both tables must keep the same order.
    for (int i = 0; i < kNumberOfGCAchievements; ++i)
        list.push_back({std::string(SaveConfig::achievementIds[i]),
                        GlobalSettings::gcAchievementDescriptions[i]});
    return list;
}

}  // namespace

GameServices& GameServicesAccount::Get() {
    std::filesystem::path folder = prefs_.SaveFolder();
    if (!account_ || folder_ != folder) {
        // The callback holds a reference to the store, which must therefore outlive the account.
        account_ = OpenLocalGameServices(folder, [&prefs = prefs_] { prefs.ReportDiskFull(PrefStore::kAccountOnly); });
        account_->DefineAchievements(Catalogue());
        folder_ = folder;
    }
    return *account_;
}

void GameServicesAccount::DeliverPending() {
    if (account_) account_->DeliverPending();
}

void GameServicesAccount::UseAccount(std::unique_ptr<GameServices> account) {
    account_ = std::move(account);
    // Recording the current folder makes the next Get return this account instead of opening the
    // local one.
    folder_ = prefs_.SaveFolder();
}

void GameServicesAccount::Close() { account_.reset(); }

void GameServicesPump::StepFrame() { GameSession::Of(GetEngine()).account.DeliverPending(); }

}  // namespace tl
