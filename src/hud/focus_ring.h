// The ring drawn round the control that keys or a pad would press: a
// bright band between two dark ones, so it reads on light and dark art
// alike (either band has at least 3:1 contrast against any colour).
#pragma once

#include "platform/math.h"

namespace tl {

class Scene;
class SceneNode;

inline const Color kFocusRingBright{1, 0.86f, 0.2f, 1};
inline const Color kFocusRingDark{0.07f, 0.05f, 0.1f, 1};

// WCAG contrast ratio of two colours (1 to 21), alpha ignored.
float ContrastRatio(Color a, Color b);

class FocusRing {
public:
    // Makes the ring's nodes in the scene, hidden.
    void Build(Scene& scene);
    // Rings target (hides the ring when target is null or hidden);
    // unit is the world size of the ring's band unit (about a pixel).
    void Show(const SceneNode* target, float unit);
    void Hide() { Show(nullptr, 0); }
    // The control ringed now (null: none).
    const SceneNode* Target() const { return target_; }
    SceneNode* Node() const { return root_; }

private:
    SceneNode* root_ = nullptr;
    SceneNode* bands_[3] = {};
    const SceneNode* target_ = nullptr;
    Vec2 size_{0, 0};
    float unit_ = 0;
};

}  // namespace tl
