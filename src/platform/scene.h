// A scene: the root nodes of one loaded scene, its behaviours in creation
// order, registries of the nodes a frame has to visit (cameras, sounding
// and drawn nodes, colliders) and the nodes waiting to be destroyed at the
// end of the frame. The registries follow nodes as they enter and leave
// the scene and as components are added, so no frame walks the whole
// graph; a listed node that is inactive, destroyed or has lost its
// component is skipped where the registry is read.
#pragma once

#include <cstdint>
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

    // What each registry holds: the nodes that have (or had) a component
    // of the kind, in depth-first order like ForEachNode.
    enum Registry { kCameras, kAdvancing, kColliders, kDrawn, kRegistryCount };
    const std::vector<SceneNode*>& Listed(Registry which) const;
    // When the draw pass last turned this scene's spins (game time).
    mutable double spinsDrawnAt = -1;

    // Runs SetUpScene for behaviours that have not had it, then StepFrame
    // for every enabled behaviour of an active node, in creation order.
    void StepBehaviours();
    // Advances sound play positions and particles.
    void AdvanceComponents(float seconds);

    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void SyncCamera(Camera& camera) const;
    // The node's components into the registries; SceneNode calls these.
    void List(SceneNode& node);
    void Unlist(SceneNode& node);
    // Depth-first order changed (a node moved or was added under another).
    void ReorderLater() { reorder_ = true; }

private:
    static void Walk(SceneNode& node, const std::function<void(SceneNode&)>& visit);
    void Rank(SceneNode& node) const;
    static bool Drops(const Behaviour* b);
    void SortRegistries() const;
    Engine* engine_;
    int number_;
    double startTime_;  // the engine's game time when built
    std::vector<std::unique_ptr<SceneNode>> roots_;
    std::vector<Behaviour*> behaviours_;  // creation order; nullptr when removed
    std::vector<SceneNode*> pendingDestroy_;
    // Sorted by SceneNode::order_ unless unsorted_; the ranks themselves
    // are stale while reorder_.
    mutable std::vector<SceneNode*> listed_[kRegistryCount];
    mutable bool unsorted_ = false;
    mutable bool reorder_ = false;
    mutable uint64_t nextRank_ = 0;
    bool tearingDown_ = false;
};

}  // namespace tl
