// A text label drawn in the world, like a sign: its line height is in
// world units so it scales with the camera.
#pragma once

#include <string>

#include "platform/math.h"

namespace tl {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class TextAlignment { Left, Center, Right };

struct TextLabel {
    std::string text;
    Color color = Color::White();
    float characterSize = 1;  // world units of one line's height
    float lineSpacing = 1;    // multiple of the line height between lines
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Left;
    bool enabled = true;
};

}  // namespace tl
