// The tests' games. Every test gets a fresh game (an engine with its own
// session), so nothing needs resetting and tests run in any order in one
// process:
//   GameTest       an engine and its session, no scene
//   SaveFolderTest a game whose store and account live in a fresh folder
//   InGameFixture  the in-game scene on a small level text, with options
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "scenes/progress_at_start.h"
#include "settings/game_session.h"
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

class GameTest : public ::testing::Test {
protected:
    static constexpr ScreenSize kScreen{1280, 720};
    static constexpr uint64_t kSeed = 7;

    GameTest() : engine(std::make_unique<Engine>(kScreen, kSeed)) {}

    // Ends the game and starts a new one, saving into saveDir.
    void NewGame(const std::filesystem::path& saveDir = {}) {
        engine.reset();  // the old game lets go of its store first
        engine = std::make_unique<Engine>(kScreen, kSeed);
        engine->saveDir = saveDir;
    }
    GameSession& Session() { return GameSession::Of(*engine); }
    GlobalSettings& Globals() { return Session().globals; }

    std::unique_ptr<Engine> engine;
};

class SaveFolderTest : public GameTest {
protected:
    SaveFolderTest() {
        folder = FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine->saveDir = folder;
    }

    // The next start of the game on the same folder.
    void Restart() { NewGame(folder); }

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

// How an in-game run starts: the level, the mode and the settings a player
// would have chosen, all saved in a fresh save folder first.
struct InGameOptions {
    std::string levelText = FlatLevel(80);
    int location = 1;
    int level = 1;         // a race number in race mode
    bool race = false;
    bool skater = false;
    bool autoMode = true;
    bool showControls = true;
    // The ghost a race rides against; empty: none (a file that is missing).
    std::optional<std::vector<uint8_t>> ghost{};
    // Runs on the new engine before anything else (resources, decoders).
    std::function<void(Engine&)> prepare{};
    // The save folder; empty: a fresh one.
    std::filesystem::path saveDir{};
};

// A data folder with the built sound manifest and nothing else: the scene
// makes its sound nodes as the game does, every clip a silent stand-in.
inline std::filesystem::path SoundManifestOnlyData() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path d = FreshTempDir("manifest_only");
        std::filesystem::create_directories(d / "sounds");
        std::filesystem::create_symlink(std::filesystem::path(TRICKLINE_DATA_DIR) / "sounds/manifest.json",
                                        d / "sounds/manifest.json");
        return d;
    }();
    return dir;
}

// A GUI part drawn in front of the camera, not parked behind it.
inline bool Visible(const SceneNode* node) { return node && node->Position().z > -999999; }

class InGameFixture : public GameTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // A new game in the in-game scene on the options' level, past its
    // first frame (set-up, level load, ready state). Scene changes the run
    // asks for are noted in sceneRequested, not carried out.
    void StartWith(const InGameOptions& o) {
        const std::filesystem::path save =
            o.saveDir.empty() ? FreshTempDir("ingame_save_" + std::to_string(games_++)) : o.saveDir;
        NewGame(save);
        engine->resources.SetRoots({SoundManifestOnlyData()});
        if (o.prepare) o.prepare(*engine);
        GameSession& session = Session();
        GlobalSettings& gs = session.globals;
        session.options.ghostFileOverride = (save / "ghost.bin").string();
        if (o.ghost)
            std::ofstream(save / "ghost.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(o.ghost->data()), std::streamsize(o.ghost->size()));
        LoadProgressAtStart(gs);  // a fresh installation
        // The settings are read back from the store at set-up.
        gs.useSkater = o.skater;
        gs.levelSelectAutoMode = o.autoMode;
        gs.showControls = o.showControls;
        gs.SaveLevelSelectUserData();
        gs.levelSelectMode = true;
        gs.raceMode = o.race;
        gs.levelSelectCurrentLocationNumber = o.location;
        gs.levelSelectCurrentLevelNumber = o.level;
        engine->RegisterScene(GlobalSettings::SCENE_INGAME, "in-game", BuildInGameScene);
        LoadInGameScene(o.levelText);
    }
    // The in-game scene (again) in the same game, past its first frame.
    void LoadInGameScene(const std::string& levelText) {
        engine->onSceneRequest = nullptr;
        engine->LoadScene(GlobalSettings::SCENE_INGAME);
        sceneRequested.reset();
        engine->onSceneRequest = [this](int number) {
            sceneRequested = number;
            return false;  // stay in this scene and look at what was asked
        };
        level = engine->CurrentScene().Find("LevelSetup")->GetBehaviour<LevelSetup>();
        level->useCustomLevel = true;
        level->currentCustomLevel = levelText;
        rider = engine->CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        Frames(1);
    }
    void Start(const std::string& levelText, bool skater = false, int location = 1) {
        StartWith(InGameOptions{.levelText = levelText, .location = location, .skater = skater});
    }

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) {
            engine->input.BeginFrame();  // held fingers become stationary
            engine->Step(dt);
        }
    }
    // Runs until the rider is playing and rolling (past the ready state and
    // the push-off), at most `limit` frames.
    void RunUntilRolling(int limit = 600) {
        for (int i = 0; i < limit && rider->body.currentMoveType != SkaterControl::MOVE_ROLLING; ++i) Frames(1);
        ASSERT_EQ(rider->body.currentMoveType, SkaterControl::MOVE_ROLLING);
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
    // Frames until a scene load is asked for; how many it took (none if never).
    std::optional<int> FramesUntilSceneRequest(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (sceneRequested) return i;
        }
        return std::nullopt;
    }

    Vec3 RiderPos() const { return rider->theSkater->Position(); }
    void PlaceRider(float x, float y) { rider->theSkater->SetPosition({x, y, rider->theSkater->Position().z}); }

    Camera& MainCamera() { return *rider->mainCameraActualCamera; }
    // A node's world position relative to the camera's centre.
    Vec3 FromCamera(const SceneNode* node) { return node->Position() - rider->mainCamera->Position(); }
    Vec2 ScreenPointOf(const SceneNode* node) {
        Vec3 p = MainCamera().WorldToScreenPoint(node->Position());
        return {p.x, p.y};
    }
    // One frame with finger 0 going down on the node and one lifting it.
    void TapOn(const SceneNode* node) {
        const Vec2 at = ScreenPointOf(node);
        engine->input.BeginFrame();
        engine->input.FingerDown(0, at);
        engine->Step(kDt);
        engine->input.BeginFrame();
        engine->input.FingerUp(0, at);
        engine->Step(kDt);
    }

    SkaterControl* rider = nullptr;
    LevelSetup* level = nullptr;
    std::optional<int> sceneRequested;

private:
    int games_ = 0;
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
