/*
 * Keeps a tree of nodes placed relative to their parents and keeps the scene's registrations in
 * step with it. World matrices are worked out on request from the root down and memoised per node,
 * so callers may write the local fields directly. Moves pass ownership through ReleaseChild and
 * AddChild, and SetSceneRecursive carries a subtree's registrations between scenes. What is added
 * outside a scene is registered when the node enters one.
 */
#include "platform/scene_node.h"

#include <algorithm>
#include <cstring>

#include "platform/scene.h"

namespace tl {

SceneNode::SceneNode(std::string n) : name(std::move(n)) {}
// Nothing here tells the scene, so a node has to leave it through SetSceneRecursive(nullptr)
// first, or the registries would keep a dangling pointer.
SceneNode::~SceneNode() = default;

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than ==: 0.0 and -0.0 count as different, so the memo is not reused for an input
    // that differs in any bit.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// The same products as working it out afresh every time, so the memo
// changes no result; the parent's count tells a parent matrix that moved.
const SceneNode::WorldCache& SceneNode::World() const {
    // Asking the parent first refreshes the chain from the root down. A parent's count is then at
    // least 1, so 0 stands for no parent.
    const WorldCache* parent = parent_ ? &parent_->World() : nullptr;
    const uint64_t parentCount = parent ? parent->count : 0;
    WorldCache& c = world_;
    if (c.valid && c.parentCount == parentCount && SameBits(c.position, localPosition) &&
        SameBits(c.rotation, localRotation) && SameBits(c.scale, localScale))
        return c;
    Mat4 local = Mat4::TRS(localPosition, localRotation, localScale);
    c.world = parent ? parent->world * local : local;
    c.position = localPosition;
    c.rotation = localRotation;
    c.scale = localScale;
    c.parentCount = parentCount;
    c.valid = true;
    // If this count goes from 3 to 4, a child that stored 3 no longer matches and is worked out
    // again, which raises its own count for the level below.
    ++c.count;
    return c;
}

Mat4 SceneNode::LocalToWorld() const { return World().world; }

Mat4 SceneNode::WorldToLocal() const { return LocalToWorld().InverseAffine(); }

void SceneNode::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldToLocal().MultiplyPoint(world) : world;
}

Quat SceneNode::Rotation() const {
    return parent_ ? (parent_->Rotation() * localRotation).Normalized() : localRotation;
}

void SceneNode::SetRotation(Quat world) {
    localRotation = parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world;
}

Vec3 SceneNode::EulerAngles() const { return Rotation().EulerAngles(); }
void SceneNode::SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

Vec3 SceneNode::LossyScale() const {
    Vec3 s = localScale;
    for (const SceneNode* p = parent_; p; p = p->parent_) s = Scale(s, p->localScale);
    return s;
}

Vec3 SceneNode::TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
Vec3 SceneNode::InverseTransformPoint(Vec3 world) const {
    return WorldToLocal().MultiplyPoint(world);
}

SceneNode* SceneNode::CreateChild(std::string childName) {
    return AddChild(std::make_unique<SceneNode>(std::move(childName)));
}

SceneNode* SceneNode::AddChild(std::unique_ptr<SceneNode> child, bool worldPositionStays) {
    if (!child) return nullptr;
    // Read before parent_ changes; for a released child, which has no parent, these are just its
    // local values.
    Vec3 worldPos = child->Position();
    Quat worldRot = child->Rotation();
    SceneNode* raw = child.get();
    raw->parent_ = this;
    // The old and new parent may happen to have equal counts, and the memo would then pass as
    // current.
    raw->ForgetWorld();
    children_.push_back(std::move(child));
    if (worldPositionStays) {
        raw->SetPosition(worldPos);
        raw->SetRotation(worldRot);
    }
    raw->SetSceneRecursive(scene_);
    // A child that was already in this scene keeps its registry entries, so only the order has to
    // be renewed.
    if (scene_) scene_->ReorderLater();
    return raw;
}

std::unique_ptr<SceneNode> SceneNode::ReleaseChild(SceneNode* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneNode> owned = std::move(*it);
    children_.erase(it);
    // The node keeps its scene_ and registrations; the caller must add it again or clear its scene
    // before freeing it.
    owned->parent_ = nullptr;
    owned->ForgetWorld();
    return owned;
}

void SceneNode::SetParent(SceneNode* newParent, bool worldPositionStays) {
    // Going under itself or its own descendant would make a cycle of owners.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsDescendantOf(this)))
        return;
    // Taken before the release, which cuts the node off from its parent's transform but leaves the
    // local fields unchanged.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    std::unique_ptr<SceneNode> owned;
    if (parent_) {
        owned = parent_->ReleaseChild(this);
    } else if (scene_) {
        owned = scene_->ReleaseRoot(this);
    }
    if (!owned) return;  // a free-standing node is owned by its caller
    if (newParent) {
        newParent->AddChild(std::move(owned));
    } else {
        scene_->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

SceneNode* SceneNode::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name != head || c->destroyed_) continue;
        if (slash == std::string_view::npos) return c.get();
        // With two children named a, the path a/b tries the second when the first has no b.
        if (SceneNode* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

SceneNode* SceneNode::FindInDescendants(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name == childName) return c.get();
        // A match deep under an earlier child wins over a later direct child.
        if (SceneNode* deeper = c->FindInDescendants(childName)) return deeper;
    }
    return nullptr;
}

bool SceneNode::IsDescendantOf(const SceneNode* other) const {
    for (const SceneNode* p = parent_; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

bool SceneNode::ActiveInHierarchy() const {
    for (const SceneNode* n = this; n; n = n->parent_)
        if (!n->active || n->destroyed_) return false;
    return true;
}

MeshRenderer& SceneNode::AddRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    renderer = std::make_unique<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
    // List reads the component members, so it comes after they are set; it adds only missing
    // entries, so replacing a component does not list the node twice.
    if (scene_) scene_->List(*this);
    return *renderer;
}

TextLabel& SceneNode::AddTextLabel(std::string t) {
    text = std::make_unique<TextLabel>();
    text->text = std::move(t);
    if (scene_) scene_->List(*this);
    return *text;
}

SoundSource& SceneNode::AddSoundSource(std::shared_ptr<SoundClip> clip) {
    sound = std::make_unique<SoundSource>();
    sound->clip = std::move(clip);
    if (scene_) scene_->List(*this);
    return *sound;
}

ParticleEmitter& SceneNode::AddParticleEmitter() {
    particles = std::make_unique<ParticleEmitter>();
    if (scene_) scene_->List(*this);
    return *particles;
}

Collider& SceneNode::AddCollider(Collider c) {
    collider = std::make_unique<Collider>(std::move(c));
    if (scene_) scene_->List(*this);
    return *collider;
}

Camera& SceneNode::AddCamera() {
    camera = std::make_unique<Camera>();
    camera->node = this;
    if (scene_) {
        scene_->SyncCamera(*camera);
        scene_->List(*this);
    }
    return *camera;
}

Spin& SceneNode::AddSpin(Spin s) {
    spin = std::make_unique<Spin>(s);
    return *spin;
}

void SceneNode::AttachBehaviour(std::unique_ptr<Behaviour> b) {
    b->node = this;
    Behaviour* raw = b.get();
    behaviours_.push_back(std::move(b));
    if (scene_) scene_->RegisterBehaviour(raw);
}

void SceneNode::SetSceneRecursive(Scene* s) {
    if (scene_ != s) {
        if (scene_) {
            for (auto& b : behaviours_) scene_->UnregisterBehaviour(b.get());
            // Unlist also clears the listed_ bits; if they stayed set, List would take the node as
            // already listed in the new scene.
            scene_->Unlist(*this);
        }
        scene_ = s;
        if (scene_) {
            for (auto& b : behaviours_) scene_->RegisterBehaviour(b.get());
            if (camera) scene_->SyncCamera(*camera);
            scene_->List(*this);
        }
    }
    for (auto& c : children_) c->SetSceneRecursive(s);
}

std::unique_ptr<SceneNode> SceneNode::CloneTree() const {
    auto copy = std::make_unique<SceneNode>(name);
    copy->tag = tag;
    copy->active = active;
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    if (renderer) copy->renderer = std::make_unique<MeshRenderer>(*renderer);
    if (text) copy->text = std::make_unique<TextLabel>(*text);
    if (sound) {
        // Only the settings are taken over; the rest of the source's state starts at its defaults,
        // and the clip is shared.
        copy->sound = std::make_unique<SoundSource>();
        copy->sound->clip = sound->clip;
        copy->sound->volume = sound->volume;
        copy->sound->pitch = sound->pitch;
        copy->sound->loop = sound->loop;
        copy->sound->mute = sound->mute;
    }
    if (particles) {
        copy->particles = std::make_unique<ParticleEmitter>(*particles);
        // Copied particles would appear where the original's burst is. The generator is copied
        // with its state, so both emitters go on from the same point in the sequence.
        copy->particles->Clear();
    }
    if (collider) copy->collider = std::make_unique<Collider>(*collider);
    if (camera) {
        copy->camera = std::make_unique<Camera>(*camera);
        // The copied camera still points at the original node.
        copy->camera->node = copy.get();
    }
    if (spin) {
        copy->spin = std::make_unique<Spin>(*spin);  // the copy starts at the angle shown
        copy->spin->seenAt = -1;
    }
    for (const auto& b : behaviours_) copy->AttachBehaviour(b->Clone());
    // destroyed_ is not copied, so a child waiting to be freed would come back to life in the
    // copy.
    for (const auto& c : children_)
        if (!c->destroyed_) copy->AddChild(c->CloneTree());
    return copy;
}

}  // namespace tl
