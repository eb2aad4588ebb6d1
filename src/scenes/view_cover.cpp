/*
 * Each frame, fits a picture to its parent camera's current view, doing nothing without a camera
 * or a positive size.
 */
#include "scenes/view_cover.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/scene_node.h"

namespace tl {

void ViewCover::StepFrame() {
    const SceneNode* holder = node->Parent();
    const Camera* camera = holder ? holder->camera.get() : nullptr;
    if (!camera || width <= 0 || height <= 0) return;
    const float viewHeight = 2 * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->Aspect();
    // A 16 by 10 picture in a 20 by 10 view gets max(1, 1.25, 1) = 1.25 on both axes.
    const float scale = std::max({1.0f, viewWidth / width, viewHeight / height});
    node->localScale = {scale, scale, node->localScale.z};
}

}  // namespace tl
