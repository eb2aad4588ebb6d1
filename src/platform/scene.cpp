#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace tl {

Scene::Scene(Engine* engine, int number)
    : engine_(engine), number_(number), startTime_(engine ? engine->time.time : 0) {}

double Scene::TimeInScene() const { return engine_ ? engine_->time.time - startTime_ : 0; }

Scene::~Scene() {
    // Nodes unregister from a scene that still exists; the registries go
    // with it, so they are not pruned one node at a time.
    tearingDown_ = true;
    for (auto& r : roots_) r->SetSceneRecursive(nullptr);
}

SceneNode* Scene::CreateNode(std::string name, SceneNode* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return AddRoot(std::make_unique<SceneNode>(std::move(name)));
}

SceneNode* Scene::AddRoot(std::unique_ptr<SceneNode> node) {
    if (!node) return nullptr;
    SceneNode* raw = node.get();
    raw->parent_ = nullptr;
    raw->ForgetWorld();
    roots_.push_back(std::move(node));
    // A new root is last depth first: fresh ranks keep the registries
    // sorted, but a node of this scene made a root has to move in them.
    Rank(*raw);
    if (raw->scene_ == this) unsorted_ = true;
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

namespace {
uint8_t RegistriesOf(const SceneNode& n) {
    uint8_t kinds = 0;
    if (n.camera) kinds |= 1u << Scene::kCameras;
    if (n.sound || n.particles) kinds |= 1u << Scene::kAdvancing;
    if (n.collider) kinds |= 1u << Scene::kColliders;
    if (n.renderer || n.text || n.particles) kinds |= 1u << Scene::kDrawn;
    return kinds;
}
}  // namespace

void Scene::List(SceneNode& n) {
    const uint8_t missing = RegistriesOf(n) & ~n.listed_;
    for (int k = 0; k < kRegistryCount; ++k) {
        if (!(missing & (1u << k))) continue;
        auto& list = listed_[k];
        if (!list.empty() && list.back()->order_ > n.order_) unsorted_ = true;
        list.push_back(&n);
    }
    n.listed_ |= missing;
}

void Scene::Unlist(SceneNode& n) {
    if (!tearingDown_)
        for (int k = 0; k < kRegistryCount; ++k)
            if (n.listed_ & (1u << k)) std::erase(listed_[k], &n);
    n.listed_ = 0;
}

// Depth-first ranks after every rank given so far.
void Scene::Rank(SceneNode& n) const {
    n.order_ = nextRank_++;
    for (auto& c : n.children_) Rank(*c);
}

void Scene::SortRegistries() const {
    if (reorder_) {
        nextRank_ = 0;
        for (auto& r : roots_) Rank(*r);
        reorder_ = false;
        unsorted_ = true;
    }
    if (!unsorted_) return;
    for (auto& list : listed_)
        std::sort(list.begin(), list.end(), [](const SceneNode* a, const SceneNode* b) { return a->order_ < b->order_; });
    unsorted_ = false;
}

const std::vector<SceneNode*>& Scene::Listed(Registry which) const {
    SortRegistries();
    return listed_[which];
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

bool Scene::Drops(const Behaviour* b) { return !b || (b->stepless_ && b->setUpDone); }

void Scene::RegisterBehaviour(Behaviour* b) {
    if (b->stepless_ && b->setUpDone) return;  // set up, and has nothing to do a frame
    if (std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end())
        behaviours_.push_back(b);
}

void Scene::UnregisterBehaviour(Behaviour* b) {
    // Left as a hole while stepping; compacted at the end of the frame.
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
}

void Scene::StepBehaviours() {
    // Behaviours added during this pass start on the next frame.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->setUpDone && b->enabled && b->node->ActiveInHierarchy()) {
            b->setUpDone = true;
            b->SetUpScene();
        }
    }
    bool drop = false;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->setUpDone && b->enabled && b->node->ActiveInHierarchy()) {
            b->StepFrame();
            drop |= b->stepless_;
        }
    }
    // A behaviour without a frame step of its own leaves the list for good.
    if (drop) std::erase_if(behaviours_, Drops);
}

void Scene::AdvanceComponents(float seconds) {
    // Inactive nodes' sounds play on; destroyed ones are gone.
    for (SceneNode* n : Listed(kAdvancing)) {
        if (n->destroyed_) continue;
        if (n->sound) n->sound->Advance(seconds);
        if (n->particles) n->particles->Advance(seconds);
    }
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
