// Engine: one run of the game. It holds the loaded scene and the nodes kept
// across scene changes, the clock, input, screen, resources, the run's two
// random generators and the registry of numbered scenes; back ends drive
// it one frame at a time with Step and draw what BuildDrawList gives.
#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/camera.h"
#include "platform/frame_time.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace tl {

using SceneBuilder = std::function<void(Scene&)>;

// What one game keeps between its scenes. The game layer derives its
// session from this; the engine owns it, so a new engine is a new game.
class EngineSession {
public:
    virtual ~EngineSession() = default;
};

struct SceneLoad {
    int sceneNumber = -1;
    bool isDone = false;
    float progress = 0;  // 0 to 1
};

// Full screen, where the back end that owns the window offers it; empty
// with no window (the settings then show no switch). On a desktop it is
// the window's own state, saved with the window; in a browser, whether a
// tap in landscape takes the page to full screen.
struct FullScreenSwitch {
    std::function<bool()> isOn;
    std::function<void(bool on)> set;
    explicit operator bool() const { return isOn && set; }
};

struct RaycastHit {
    SceneNode* node = nullptr;
    float distance = 0;
    Vec3 point;
};

class Engine {
public:
    explicit Engine(ScreenSize screen = {}, uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The most recent engine still alive on this thread, for the log.
    static Engine* Current();

    FrameTime time;
    Input input;
    ResourceLoader resources;
    ScreenSize screen;
    Random simRandom;       // the simulation's one generator
    Random cosmeticRandom;  // looks only; never changes the run
    // Key/value outcome of the run, printed by the headless runner.
    nlohmann::json report = nlohmann::json::object();
    // The player's save folder (preferences, progress); made on first write.
    std::filesystem::path saveDir;
    // Where this game's log lines go; empty: the thread's sink (log.h).
    std::function<void(std::string_view)> logSink;
    // The whole mix, in percent (the volume slider), over every source's own volume.
    float masterVolume = 100;
    FullScreenSwitch fullScreen;

    void SetScreenSize(ScreenSize size);

    // Scenes by number.
    void RegisterScene(int number, std::string name, SceneBuilder builder);
    bool HasScene(int number) const { return registry_.count(number) > 0; }
    std::string SceneName(int number) const;
    // Replaces the loaded scene at the end of this frame (at once between
    // frames). False for an unknown number.
    bool LoadScene(int number);
    // Starts loading in the background: the current scene keeps running
    // and is replaced one frame later, when the load is done.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int number);
    // Asked before any load; returning false refuses it (the headless
    // runner uses this to end a run on a scene the game has not built).
    std::function<bool(int sceneNumber)> onSceneRequest;

    Scene& CurrentScene() { return *current_; }
    const Scene& CurrentScene() const { return *current_; }
    Scene& PersistentScene() { return *persistent_; }
    const Scene& PersistentScene() const { return *persistent_; }
    int CurrentSceneNumber() const { return current_->Number(); }
    // Moves a node (as a root) into the scene that survives scene changes.
    void KeepAcrossScenes(SceneNode* node);
    // The first node of that name in the loaded scene, then the kept ones.
    SceneNode* Find(std::string_view name) const;

    // One frame: clock, behaviours, sounds and particles, destroyed nodes,
    // then a pending scene change. Input must already hold the frame's events.
    void Step(float frameSeconds);

    // Enabled cameras of both scenes, in increasing depth.
    std::vector<const Camera*> Cameras() const;
    // The nearest collider the ray hits, in both scenes.
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity()) const;
    // The node under a screen point, picked with a ray through the camera.
    SceneNode* PickNode(const Camera& camera, Vec2 screenPoint) const;

    // The game session, made by the game layer at first use (see
    // GameSession::Of); destroyed after the scenes.
    EngineSession* Session() const { return session_.get(); }
    void SetSession(std::unique_ptr<EngineSession> session) { session_ = std::move(session); }

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    void SwitchTo(int number);
    void SyncCameras();

    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Registered> registry_;
    std::unique_ptr<EngineSession> session_;  // outlives the scenes below
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> persistent_;
    std::optional<int> pendingScene_;
    std::shared_ptr<SceneLoad> pendingAsync_;
    bool inStep_ = false;
    bool quitRequested_ = false;
};

}  // namespace tl
