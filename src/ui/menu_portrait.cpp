/*
 * Switches nodes between landscape and portrait by adding or subtracting offsets that Capture must
 * measure while the nodes stand, unhidden, in their landscape places.
 */
#include "ui/menu_portrait.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace tl {

bool MenuInPortrait(const Engine& engine) { return engine.screen.height > engine.screen.width; }

std::string PortraitLayout::Capture(const Scene& scene, const std::vector<PortraitPlace>& places) {
    moved_.clear();
    portrait_ = false;
    std::string missing;
    for (const PortraitPlace& p : places) {
        SceneNode* node = scene.Find(p.name);
        if (!node) {
            missing += (missing.empty() ? "" : ", ") + p.name;
            continue;
        }
        const Vec3 was = node->localPosition;
        const Vec3 scale = node->localScale;
        // A node at x = 120 bound for 0 stores -120; hidden later at -99879, it moves to -99999
        // and stays hidden.
        moved_.push_back({node, {p.at.x - was.x, p.at.y - was.y, 0}, scale, {scale.x * p.scale.x, scale.y * p.scale.y, scale.z}});
    }
    return missing;
}

void PortraitLayout::Apply(bool portrait) {
    // Applying the same layout twice would add the offsets twice.
    if (portrait == portrait_) return;
    portrait_ = portrait;
    for (const Moved& m : moved_) {
        m.node->localPosition = portrait ? m.node->localPosition + m.delta : m.node->localPosition - m.delta;
        m.node->localScale = portrait ? m.portraitScale : m.landscapeScale;
    }
}

}  // namespace tl
