// A scene: the root nodes of one loaded scene, its behaviours in creation
// order and the nodes waiting to be destroyed at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_node.h"

namespace tl {

class Engine;

class Scene {
public:
    explicit Scene(Engine* engine = nullptr, int number = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine* GetEngine() const { return engine_; }
    int Number() const { return number_; }
    // Game time since this scene was built, s: a level's clock reads the
    // same however long the game ran before it.
    double TimeInScene() const;

    SceneNode* CreateNode(std::string name, SceneNode* parent = nullptr);
    SceneNode* AddRoot(std::unique_ptr<SceneNode> node);
    std::unique_ptr<SceneNode> ReleaseRoot(SceneNode* node);
    const std::vector<std::unique_ptr<SceneNode>>& Roots() const { return roots_; }

    // The first node of that name anywhere in the scene, depth first; a
    // path "a/b" starts at a root named "a".
    SceneNode* Find(std::string_view nameOrPath) const;
    std::vector<SceneNode*> FindAllWithTag(std::string_view tag) const;

    // A template copy placed at a world position and rotation, as a root
    // node or under parent.
    SceneNode* Instantiate(const SceneNode& original, Vec3 position, Quat rotation,
                           SceneNode* parent = nullptr);
    SceneNode* Instantiate(const SceneNode& original);

    // Deactivates the node and its children at once and frees them at the
    // end of the frame; pointers to them must not be used after that.
    void Destroy(SceneNode* node);
    void FlushDestroyed();

    // Every node, depth first from each root in order, destroyed ones excepted.
    void ForEachNode(const std::function<void(SceneNode&)>& visit) const;

    // Runs SetUpScene for behaviours that have not had it, then StepFrame
    // for every enabled behaviour of an active node, in creation order.
    void StepBehaviours();
    // Advances sound play positions and particles.
    void AdvanceComponents(float seconds);

    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void SyncCamera(Camera& camera) const;

private:
    static void Walk(SceneNode& node, const std::function<void(SceneNode&)>& visit);
    Engine* engine_;
    int number_;
    double startTime_;  // the engine's game time when built
    std::vector<std::unique_ptr<SceneNode>> roots_;
    std::vector<Behaviour*> behaviours_;  // creation order; nullptr when removed
    std::vector<SceneNode*> pendingDestroy_;
};

}  // namespace tl
