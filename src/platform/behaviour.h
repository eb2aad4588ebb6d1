// Per-frame behaviours: the small scripts attached to scene nodes. The
// engine calls SetUpScene once, before the behaviour's first frame, and
// StepFrame every frame after, in the order the behaviours were created.
// One that has no StepFrame of its own is stepped no more after its first
// frame, so data-only behaviours cost a frame nothing.
#pragma once

#include <memory>

namespace tl {

class SceneNode;
class Engine;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void SetUpScene() {}
    virtual void StepFrame() { stepless_ = true; }
    // A copy for template copies of the node; see BehaviourOf.
    virtual std::unique_ptr<Behaviour> Clone() const = 0;

    SceneNode* node = nullptr;  // set when attached
    bool enabled = true;
    bool setUpDone = false;

    Engine& GetEngine() const;  // the engine running the node's scene

    // One address per BehaviourOf<T> type (nullptr for other classes): an
    // exact type check that compares no type names.
    const void* Kind() const { return kind_; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
    Behaviour& operator=(const Behaviour&) = default;
    const void* kind_ = nullptr;

private:
    friend class Scene;
    bool stepless_ = false;
};

// Derive as `class Car : public BehaviourOf<Car>` to get Clone() from the
// copy constructor. Node pointers a behaviour holds are copied as they are.
template <class T>
class BehaviourOf : public Behaviour {
public:
    std::unique_ptr<Behaviour> Clone() const override {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        copy->node = nullptr;
        copy->setUpDone = false;
        return copy;
    }
    static const void* KindOf() {
        static const char tag = 0;
        return &tag;
    }

protected:
    BehaviourOf() { kind_ = KindOf(); }
};

}  // namespace tl
