// A running in-game scene on a small level text, for the rider's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "scenes/progress_at_start.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"
#include "test_support.h"

namespace tl::test {

// Rows of comma-separated ids, top row first.
inline std::string LevelText(const std::vector<std::vector<int>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + std::to_string(row[i]);
        text += "\n";
    }
    return text;
}

// A level of `columns` columns whose row 1 is all half floor (id 1).
inline std::string FlatLevel(int columns, int rows = 4) {
    std::vector<std::vector<int>> grid(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(columns), 0));
    for (int c = 0; c < columns; ++c) grid[1][static_cast<size_t>(c)] = 1;
    return LevelText(grid);
}

class RiderFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void TearDown() override { GlobalSettings::ResetAllToDefaults(); }

    // Builds the in-game scene on the level text and runs its first frame
    // (set-up, level load, ready state).
    void Start(const std::string& levelText, bool skater = false, int location = 1) {
        GlobalSettings::ResetAllToDefaults();
        engine.saveDir = FreshTempDir("rider_save");
        PrefStore::UseSaveFolder(engine.saveDir);
        LoadProgressAtStart();  // a fresh installation
        GlobalSettings::useSkater = skater;
        GlobalSettings::SaveLevelSelectUserData();
        GlobalSettings::levelSelectMode = true;
        GlobalSettings::levelSelectCurrentLocationNumber = location;
        GlobalSettings::levelSelectCurrentLevelNumber = 1;
        engine.RegisterScene(GlobalSettings::SCENE_INGAME, "in-game", BuildInGameScene);
        engine.LoadScene(GlobalSettings::SCENE_INGAME);
        level = engine.CurrentScene().Find("LevelSetup")->GetBehaviour<LevelSetup>();
        level->useCustomLevel = true;
        level->currentCustomLevel = levelText;
        rider = engine.CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        Frames(1);
    }

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) {
            engine.input.BeginFrame();  // held fingers become stationary
            engine.Step(dt);
        }
    }
    // Runs until the rider is playing and rolling (past the ready state and
    // the push-off), at most `limit` frames.
    void RunUntilRolling(int limit = 600) {
        for (int i = 0; i < limit && rider->currentMoveType != SkaterControl::MOVE_ROLLING; ++i) Frames(1);
        ASSERT_EQ(rider->currentMoveType, SkaterControl::MOVE_ROLLING);
    }
    // Runs frames until pred holds; false if it never did within limit.
    template <class Pred>
    bool RunUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    Vec3 RiderPos() const { return rider->theSkater->Position(); }
    void PlaceRider(float x, float y) { rider->theSkater->SetPosition({x, y, rider->theSkater->Position().z}); }

    Engine engine{{1280, 720}, 7};
    SkaterControl* rider = nullptr;
    LevelSetup* level = nullptr;
};

// A tile with a fixed slope (and, if asked, a grind surface everywhere)
// that holds the rider where it is, for the movement and landing numbers.
class SlopeTile : public Tile {
public:
    explicit SlopeTile(float slope, bool grind = false) : slope_(slope), grind_(grind) {}
    float GetSlopeAtCollisionPoint(const SceneNode&) const override { return slope_; }
    bool IsGrind(const SceneNode&) const override { return grind_; }
    bool CheckCollision(SceneNode&, const SceneNode&, bool) const override { return true; }
    int GetTileID() const override { return 1; }

private:
    float slope_;
    bool grind_;
};

}  // namespace tl::test
