// Orthographic cameras. A camera looks along its node's forward axis (+z
// when unrotated), with world y up. Screen points are in pixels with the
// origin at the bottom-left of the screen; a z given with a screen or
// viewport point is the distance in front of the camera.
#pragma once

#include <optional>

#include "platform/collider.h"
#include "platform/math.h"

namespace tl {

class SceneNode;

struct ScreenSize {
    int width = 1280;
    int height = 720;
    bool operator==(const ScreenSize&) const = default;
};

struct Camera {
    bool enabled = true;
    float orthographicSize = 5;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;            // cameras draw in increasing depth
    Rect rect{0, 0, 1, 1};      // viewport on the screen, 0 to 1
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearColor = true;     // false: draw over what earlier cameras drew
    SceneNode* node = nullptr;  // set when attached

    // The screen the camera shows; set by the engine, settable in tests.
    ScreenSize screen;

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;  // width / height of the viewport
    Rect PixelRect() const;  // viewport in screen pixels

    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // World units covered by one screen pixel.
    float WorldUnitsPerPixel() const;
    // The ray from the near plane through a screen point, along the view.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // Distance in front of the camera, along its view axis.
    float ViewDepth(Vec3 world) const;
};

}  // namespace tl
