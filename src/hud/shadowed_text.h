// A line of HUD text over a dark copy of itself, set a little down and to
// the right: the ride tips, the key hint and the key labels over the touch
// buttons all read this way against sky and earth alike.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene_node.h"

namespace tl {

struct ShadowedText {
    TextLabel* text = nullptr;
    TextLabel* shadow = nullptr;
};

// Children `name` and `name + "Shadow"` of parent, centred on `at`; the
// shadow is made first and sits `shadowOffset` from the text.
ShadowedText AddShadowedText(SceneNode& parent, const std::string& name, Vec3 at, Vec3 shadowOffset, float size,
                             TextAnchor anchor);

}  // namespace tl
