/*
 * Keeps no visibility flag: a part's z position alone tells whether it is shown, and both moves
 * test it first, so repeated calls can't add up offsets.
 */
#include "hud/gui_parts.h"

#include "platform/scene_node.h"

namespace tl {

namespace {

// A part at z -1 hides at -10000000, well below the threshold.
constexpr float kGuiHideOffset = 9999999;
constexpr float kGuiHiddenBelow = -999999;

}  // namespace

void ShowGUIPart(SceneNode* node) {
    if (!node) return;
    Vec3 p = node->Position();
    if (p.z < kGuiHiddenBelow) node->SetPosition({p.x, p.y, p.z + kGuiHideOffset});
}

void HideGUIPart(SceneNode* node) {
    if (!node) return;
    Vec3 p = node->Position();
    if (p.z > kGuiHiddenBelow) node->SetPosition({p.x, p.y, p.z - kGuiHideOffset});
}

bool IsGUIPartShown(const SceneNode* node) { return node && node->Position().z > kGuiHiddenBelow; }

}  // namespace tl
