// The whole game in one process from its start scene, for the menus'
// tests: a fresh save folder, the five scenes, frames stepped at 60 per
// second, and taps and drags aimed at nodes as drawn.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine.h"
#include "scenes/scene_registry.h"
#include "settings/game_services_account.h"
#include "settings/game_session.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"
#include "test_support.h"
#include "ui/end_game_script.h"
#include "ui/menu_common.h"
#include "ui/menu_script_a.h"
#include "ui/menu_script_b.h"

namespace tl::test {

class MenuFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        dir = FreshTempDir("menus");
        levels = dir / "data";
        std::filesystem::create_directories(levels / "Levels/Location1");
        // Level 1 and 2 of location 1 exist; every other level and race is missing.
        for (int n = 1; n <= 2; ++n) {
            std::ofstream(levels / ("Levels/Location1/Level" + std::to_string(n) + ".txt"))
                << "0,0,0,0,0,0,0,0\n1,1,1,1,1,1,1,1\n";
        }
        // The packaged art and sounds, but none of the packaged levels.
        for (const auto& entry : std::filesystem::directory_iterator(TRICKLINE_DATA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name != "Levels" && name != "RaceLevels") std::filesystem::create_symlink(entry.path(), levels / name);
        }
        engine.resources.SetRoots({levels});
        engine.saveDir = dir / "save";
    }

    // The stored progress an earlier game left, before this one starts.
    void SeedProgress(int location1Unlocked, int location1Completed, int location2Unlocked = 0, int races = 1) {
        Engine earlier({1280, 720});
        earlier.saveDir = engine.saveDir;
        GlobalSettings& gs = Globals(earlier);
        gs.timesPlayed = 1;
        gs.SaveTimesPlayed();
        gs.SaveNumberOfLevelsUnlocked(1, location1Unlocked);
        gs.SaveNumberOfLevelsCompleted(1, location1Completed);
        if (location2Unlocked > 0) gs.SaveNumberOfLevelsUnlocked(2, location2Unlocked);
        gs.SaveNumberOfRacesUnlocked(races);
    }

    void Boot() {
        RegisterGameScenes(engine);
        engine.onSceneRequest = [this](int n) {
            requests.push_back(n);
            return true;
        };
        engine.LoadScene(GlobalSettings::SCENE_START);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.input.BeginFrame();
            engine.Step(kDt);
        }
    }
    // Steps until the scene is loaded (at most ten seconds).
    bool RunUntilScene(int scene) {
        for (int i = 0; i < 600 && engine.CurrentSceneNumber() != scene; ++i) Frames(1);
        return engine.CurrentSceneNumber() == scene;
    }
    void BootToMainMenu() {
        Boot();
        ASSERT_TRUE(RunUntilScene(GlobalSettings::SCENE_MENU_A));
        Frames(1);
    }

    // Where a node is drawn, through the enabled camera that shows it.
    Vec2 ScreenPointOf(const std::string& name) {
        SceneNode* n = engine.Find(name);
        EXPECT_NE(n, nullptr) << name;
        if (!n) return {};
        for (const Camera* c : engine.Cameras()) {
            const Vec3 v = c->WorldToViewportPoint(n->Position());
            if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) {
                const Vec3 s = c->WorldToScreenPoint(n->Position());
                return {s.x, s.y};
            }
        }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }
    // Down on one frame, up on the next, then a little over the press delay.
    void TapAt(Vec2 p, int settleFrames = 16) {
        engine.input.BeginFrame();
        engine.input.FingerDown(0, p);
        engine.Step(kDt);
        engine.input.BeginFrame();
        engine.input.FingerUp(0, p);
        engine.Step(kDt);
        Frames(settleFrames);
    }
    void Tap(const std::string& name, int settleFrames = 16) { TapAt(ScreenPointOf(name), settleFrames); }
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        engine.input.BeginFrame();
        engine.input.FingerDown(0, from);
        engine.Step(kDt);
        for (int i = 1; i <= steps; ++i) {
            engine.input.BeginFrame();
            engine.input.FingerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            engine.Step(kDt);
        }
        engine.input.BeginFrame();
        engine.input.FingerUp(0, to);
        engine.Step(kDt);
    }
    void BackKey() { Press(Key::Escape, 0); }
    // A key pressed for one frame and let go on the next, then settleFrames more.
    void Press(Key key, int settleFrames = 2) {
        engine.input.BeginFrame();
        engine.input.KeyDown(key);
        engine.Step(kDt);
        engine.input.BeginFrame();
        engine.input.KeyUp(key);
        engine.Step(kDt);
        Frames(settleFrames);
    }

    template <class T>
    T* Controller(const char* name) {
        SceneNode* n = engine.CurrentScene().Find(name);
        return n ? n->GetBehaviour<T>() : nullptr;
    }
    MenuScript_A* MenuA() { return Controller<MenuScript_A>("MenuScript_A"); }
    MenuScript_B* MenuB() { return Controller<MenuScript_B>("MenuScript_B"); }
    std::string Text(const std::string& name) {
        SceneNode* n = engine.Find(name);
        return n && n->text ? n->text->text : "";
    }

    Engine engine{{1280, 720}};
    std::filesystem::path dir, levels;
    std::vector<int> requests;
};

}  // namespace tl::test
