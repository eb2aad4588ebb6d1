/*
 * Keeps a tree of nodes and the flat list of behaviours to step. The scene owns its roots, while
 * the behaviour list holds plain pointers, so a behaviour has to be unregistered before it is
 * freed. Removal has two stages: Destroy marks a subtree and silences it at once, and
 * FlushDestroyed later detaches and frees it, which keeps node pointers usable in between.
 * StepBehaviours runs the behaviours in the order they were registered.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace tl {

Scene::Scene(Engine* engine, int number)
    : engine_(engine), number_(number), startTime_(engine ? engine->time.time : 0) {}

double Scene::TimeInScene() const { return engine_ ? engine_->time.time - startTime_ : 0; }

Scene::~Scene() {
    // Nodes unregister from a scene that still exists.
    for (auto& r : roots_) r->SetSceneRecursive(nullptr);
}

SceneNode* Scene::CreateNode(std::string name, SceneNode* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return AddRoot(std::make_unique<SceneNode>(std::move(name)));
}

SceneNode* Scene::AddRoot(std::unique_ptr<SceneNode> node) {
    if (!node) return nullptr;
    // Taken before the move below, which empties the unique_ptr.
    SceneNode* raw = node.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(node));
    raw->SetSceneRecursive(this);
    return raw;
}

// Hands ownership to the caller, or gives null if the node is not a root here. The node's scene
// link is left as it was; FlushDestroyed clears it separately.
std::unique_ptr<SceneNode> Scene::ReleaseRoot(SceneNode* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == node; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneNode> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

SceneNode* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    for (const auto& r : roots_) {
        if (r->destroyed_) continue;
        // With a slash, the first part must name a root and the rest is looked up from there:
        // "A/B/C" asks each root called A for "B/C" until one has it. A plain name is matched
        // against a root and then its descendants before the next root is tried.
        if (slash != std::string_view::npos) {
            if (r->name == nameOrPath.substr(0, slash))
                if (SceneNode* n = r->Find(nameOrPath.substr(slash + 1))) return n;
            continue;
        }
        if (r->name == nameOrPath) return r.get();
        if (SceneNode* n = r->FindInDescendants(nameOrPath)) return n;
    }
    return nullptr;
}

// A plain recursive walk: it runs for every node several times a frame.
void Scene::Walk(SceneNode& n, const std::function<void(SceneNode&)>& visit) {
    // Returning here hides the whole subtree, not just this node.
    if (n.destroyed_) return;
    visit(n);
    for (auto& c : n.children_) Walk(*c, visit);
}

void Scene::ForEachNode(const std::function<void(SceneNode&)>& visit) const {
    for (auto& r : roots_) Walk(*r, visit);
}

std::vector<SceneNode*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneNode*> found;
    ForEachNode([&](SceneNode& n) {
        if (n.tag == tag) found.push_back(&n);
    });
    return found;
}

SceneNode* Scene::Instantiate(const SceneNode& original, Vec3 position, Quat rotation,
                              SceneNode* parent) {
    auto copy = original.CloneTree();
    SceneNode* raw = parent ? parent->AddChild(std::move(copy)) : AddRoot(std::move(copy));
    raw->SetPosition(position);
    raw->SetRotation(rotation);
    return raw;
}

SceneNode* Scene::Instantiate(const SceneNode& original) {
    return Instantiate(original, original.Position(), original.Rotation());
}

void Scene::Destroy(SceneNode* node) {
    // A node already marked, directly or through an ancestor, is not queued a second time.
    if (!node || node->destroyed_) return;
    std::function<void(SceneNode&)> mark = [&](SceneNode& n) {
        n.destroyed_ = true;
        // Unregistering now keeps a behaviour destroyed midway through a pass from being stepped
        // later in that pass.
        for (auto& b : n.behaviours_) UnregisterBehaviour(b.get());
        if (n.sound) n.sound->Stop();
        for (auto& c : n.children_) mark(*c);
    };
    mark(*node);
    pendingDestroy_.push_back(node);
}

void Scene::FlushDestroyed() {
    // A node whose ancestor is also pending goes with the ancestor.
    std::vector<SceneNode*> pending;
    // Working on a swapped-out list means a Destroy call made while nodes are being freed joins
    // the next flush instead of altering the list under the loop.
    pending.swap(pendingDestroy_);
    for (SceneNode* n : pending) {
        // Destroying a child and then its parent queues both; only the parent is released, and the
        // child is freed with it. The list contains n too, so IsDescendantOf must be false for a
        // node and itself.
        bool ancestorPending = std::any_of(pending.begin(), pending.end(),
                                           [&](SceneNode* other) { return n->IsDescendantOf(other); });
        if (ancestorPending) continue;
        std::unique_ptr<SceneNode> owned = n->parent_ ? n->parent_->ReleaseChild(n) : ReleaseRoot(n);
        // The scene link is cleared while the tree is still whole; the tree is freed when owned
        // leaves scope at the end of this iteration.
        if (owned) owned->SetSceneRecursive(nullptr);
    }
    // Closing the holes shifts positions, so a flush must not run inside StepBehaviours, which
    // walks by index.
    std::erase(behaviours_, nullptr);
}

void Scene::RegisterBehaviour(Behaviour* b) {
    // Registering twice has no effect, so a behaviour is stepped at most once per pass.
    if (std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end())
        behaviours_.push_back(b);
}

void Scene::UnregisterBehaviour(Behaviour* b) {
    // Left as a hole while stepping; compacted at the end of the frame.
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
}

// Two passes, so each behaviour due for set-up gets SetUpScene before the first StepFrame of the
// frame.
void Scene::StepBehaviours() {
    // Behaviours added during this pass start on the next frame.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        // The slot is read afresh by index because an earlier call may have emptied it, or grown
        // the list and moved its storage.
        Behaviour* b = behaviours_[i];
        // A disabled or inactive behaviour is passed over, and gets its set-up in the first pass
        // that finds it enabled and active.
        if (b && !b->setUpDone && b->enabled && b->node->ActiveInHierarchy()) {
            b->setUpDone = true;
            b->SetUpScene();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Testing setUpDone holds back a behaviour that was switched on after its turn in the
        // first loop; it waits for the next frame rather than stepping without set-up.
        if (b && b->setUpDone && b->enabled && b->node->ActiveInHierarchy()) b->StepFrame();
    }
}

void Scene::AdvanceComponents(float seconds) {
    // Activity is not checked here, so sounds and particles on inactive nodes advance too;
    // destroyed nodes are skipped by the walk.
    ForEachNode([&](SceneNode& n) {
        if (n.sound) n.sound->Advance(seconds);
        if (n.particles) n.particles->Advance(seconds);
    });
}

void Scene::SyncCamera(Camera& camera) const {
    // Without an engine the camera keeps the screen it had.
    if (engine_) camera.screen = engine_->screen;
}

}  // namespace tl

namespace tl {
// Callable only while the node is in a scene that has an engine, since both pointers are followed
// unchecked.
Engine& Behaviour::GetEngine() const { return *node->GetScene()->GetEngine(); }
}  // namespace tl
