// A fresh save folder for the saved-progress tests, with GlobalSettings
// at its defaults and the store and account opened on that folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/game_services_account.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"
#include "test_support.h"

namespace tl::test {

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        GlobalSettings::ResetAllToDefaults();
        GameServicesAccount::Close();
        PrefStore::UseSaveFolder(folder);
    }
    void TearDown() override {
        GameServicesAccount::Close();
        PrefStore::UseSaveFolder({});
        GlobalSettings::ResetAllToDefaults();
    }

    // Starts the store again on the same folder, as a new run of the game.
    void Restart() {
        GameServicesAccount::Close();
        GlobalSettings::ResetAllToDefaults();
        PrefStore::UseSaveFolder(folder);
    }

    std::filesystem::path PrefFile() const { return folder / "prefs.txt"; }
    std::filesystem::path StoreFile() const { return folder / "store.sqlite"; }

    void WritePrefFile(const std::string& content) const {
        std::ofstream(PrefFile(), std::ios::binary) << content;
    }
    std::string ReadPrefFile() const {
        std::ifstream in(PrefFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

}  // namespace tl::test
