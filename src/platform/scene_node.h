// SceneNode: a positioned object of the scene with its components.
//
// Transforms: local position, rotation and scale relative to the parent;
// world values are composed through the parents on demand. Children are
// owned by their parent, root nodes by their Scene. Components are plain
// owned members, at most one of each kind, plus any number of behaviours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/mesh.h"
#include "platform/particles.h"
#include "platform/sound.h"
#include "platform/spin.h"
#include "platform/text_label.h"

namespace tl {

class Scene;

class SceneNode {
public:
    explicit SceneNode(std::string name = "");
    ~SceneNode();
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    std::string name;
    std::string tag;
    bool active = true;  // this node's own flag; see ActiveInHierarchy
    Vec3 localPosition{0, 0, 0};
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    // World transform.
    Vec3 Position() const { return parent_ ? parent_->World().world.MultiplyPoint(localPosition) : localPosition; }
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const;  // world rotation in degrees
    void SetEulerAngles(Vec3 degrees);
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }
    Vec3 LossyScale() const;  // world scale, ignoring any shear
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    // Hierarchy.
    SceneNode* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneNode>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    SceneNode* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    SceneNode* CreateChild(std::string childName);
    SceneNode* AddChild(std::unique_ptr<SceneNode> child, bool worldPositionStays = false);
    // Moves this node under newParent (nullptr: to the root of its scene).
    void SetParent(SceneNode* newParent, bool worldPositionStays = true);
    // A direct child by name, or a path of names separated by '/'.
    SceneNode* Find(std::string_view path) const;
    // The first node of that name anywhere below, depth first.
    SceneNode* FindInDescendants(std::string_view childName) const;
    bool IsDescendantOf(const SceneNode* other) const;
    bool ActiveInHierarchy() const;
    Scene* GetScene() const { return scene_; }
    bool IsDestroyed() const { return destroyed_; }

    // Components.
    std::unique_ptr<MeshRenderer> renderer;
    std::unique_ptr<TextLabel> text;
    std::unique_ptr<SoundSource> sound;
    std::unique_ptr<ParticleEmitter> particles;
    std::unique_ptr<Collider> collider;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<Spin> spin;

    MeshRenderer& AddRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    TextLabel& AddTextLabel(std::string text = "");
    SoundSource& AddSoundSource(std::shared_ptr<SoundClip> clip = nullptr);
    ParticleEmitter& AddParticleEmitter();
    Collider& AddCollider(Collider c);
    Camera& AddCamera();
    Spin& AddSpin(Spin s);

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        AttachBehaviour(std::move(b));
        return ref;
    }
    // The first behaviour that is a T. For a final T the type's identity
    // answers, cheaper than a cast that fails (the rules ask every frame);
    // for a final BehaviourOf<T>, its kind, cheaper still than comparing
    // type_info, which compares names when the types differ.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_) {
            if constexpr (std::is_final_v<T> && std::is_base_of_v<BehaviourOf<T>, T>) {
                if (b->Kind() == BehaviourOf<T>::KindOf()) return static_cast<T*>(b.get());
            } else if constexpr (std::is_final_v<T>) {
                const Behaviour& behaviour = *b;
                if (typeid(behaviour) == typeid(T)) return static_cast<T*>(b.get());
            } else if (auto* t = dynamic_cast<T*>(b.get())) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

    // A deep copy of this node, its components, behaviours and children,
    // not yet in any scene. Meshes and shared materials stay shared.
    std::unique_ptr<SceneNode> CloneTree() const;

private:
    friend class Scene;
    void AttachBehaviour(std::unique_ptr<Behaviour> b);
    void SetSceneRecursive(Scene* s);
    std::unique_ptr<SceneNode> ReleaseChild(SceneNode* child);

    SceneNode* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool destroyed_ = false;
    uint8_t listed_ = 0;   // the scene registries holding this node, a bit each
    // The last world matrix worked out and what it was worked out from: the
    // local fields bit for bit and the parent's matrix by its count. Asked
    // again with nothing changed, it is returned as it was, exactly.
    struct WorldCache {
        Vec3 position, scale;
        Quat rotation;
        uint64_t parentCount = 0;
        uint64_t count = 0;  // grows each time it is worked out
        bool valid = false;
        Mat4 world;
    };
    mutable WorldCache world_;
    const WorldCache& World() const;
    // A new parent: worked out afresh next time, and the children with it
    // (the count only ever grows).
    void ForgetWorld() { world_.valid = false; }
    uint64_t order_ = 0;   // depth-first rank in the scene, for the registries
    std::vector<std::unique_ptr<SceneNode>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

// The node's text label, or none (also for no node).
inline TextLabel* LabelOf(SceneNode* node) { return node && node->text ? node->text.get() : nullptr; }

}  // namespace tl
