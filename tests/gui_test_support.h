// The in-game scene started with chosen settings (race, location, control
// mode), for the GUI's tests: where its parts sit on screen, which show,
// and touches aimed at them.
#pragma once

#include <optional>

#include "rider_test_support.h"

namespace tl::test {

struct GuiStart {
    int location = 1;
    int level = 1;          // a race number in race mode
    bool race = false;
    bool autoMode = true;
    bool showControls = true;
};

// A GUI part drawn in front of the camera, not parked behind it.
inline bool Visible(const SceneNode* node) { return node && node->Position().z > -999999; }

class GuiFixture : public RiderFixture {
protected:
    void StartGui(const GuiStart& s, const std::string& levelText = FlatLevel(80)) {
        GlobalSettings::ResetAllToDefaults();
        engine.saveDir = FreshTempDir("gui_save");
        PrefStore::UseSaveFolder(engine.saveDir);
        LoadProgressAtStart();
        // The control settings are read back from the store at set-up.
        GlobalSettings::levelSelectAutoMode = s.autoMode;
        GlobalSettings::showControls = s.showControls;
        GlobalSettings::SaveLevelSelectUserData();
        GlobalSettings::levelSelectMode = true;
        GlobalSettings::raceMode = s.race;
        GlobalSettings::levelSelectCurrentLocationNumber = s.location;
        GlobalSettings::levelSelectCurrentLevelNumber = s.level;
        engine.onSceneRequest = nullptr;
        engine.RegisterScene(GlobalSettings::SCENE_INGAME, "in-game", BuildInGameScene);
        engine.LoadScene(GlobalSettings::SCENE_INGAME);
        sceneRequested.reset();
        engine.onSceneRequest = [this](int number) {
            sceneRequested = number;
            return false;  // stay in this scene and look at what was asked
        };
        level = engine.CurrentScene().Find("LevelSetup")->GetBehaviour<LevelSetup>();
        level->useCustomLevel = true;
        level->currentCustomLevel = levelText;
        rider = engine.CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        Frames(1);
    }

    Camera& MainCamera() { return *rider->mainCameraActualCamera; }
    // A node's world position relative to the camera's centre.
    Vec3 FromCamera(const SceneNode* node) {
        return node->Position() - rider->mainCamera->Position();
    }
    Vec2 ScreenPointOf(const SceneNode* node) {
        Vec3 p = MainCamera().WorldToScreenPoint(node->Position());
        return {p.x, p.y};
    }
    // One frame with finger 0 going down on the node and one lifting it.
    void TapOn(const SceneNode* node) {
        const Vec2 at = ScreenPointOf(node);
        engine.input.BeginFrame();
        engine.input.FingerDown(0, at);
        engine.Step(kDt);
        engine.input.BeginFrame();
        engine.input.FingerUp(0, at);
        engine.Step(kDt);
    }
    // Frames until the scene load is asked for; how many it took (none if never).
    std::optional<int> FramesUntilSceneRequest(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (sceneRequested) return i;
        }
        return std::nullopt;
    }

    std::optional<int> sceneRequested;
};

}  // namespace tl::test
