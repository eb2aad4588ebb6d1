/*
 * Converts points between world space, the viewport and screen pixels for an orthographic view.
 * The viewport is the middle step: the screen functions map pixels through PixelRect and leave the
 * rest to the viewport pair, which works along the axes CameraFrame takes from the node. Nothing
 * is cached, so a change to the node, rect or screen counts from the next call.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/scene_node.h"

namespace tl {

namespace {
struct Frame {
    Vec3 position;
    Vec3 right, up, forward;
};
Frame CameraFrame(const Camera& c) {
    // Without a node the camera sits at the world origin, unrotated.
    if (!c.node) return {{}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Quat r = c.node->Rotation();
    return {c.node->Position(), r * Vec3{1, 0, 0}, r * Vec3{0, 1, 0}, r * Vec3{0, 0, 1}};
}
}  // namespace

Rect Camera::PixelRect() const {
    float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    return {rect.x * sw, rect.y * sh, rect.width * sw, rect.height * sh};
}

// Adding a half rounds to the nearest pixel: half of a 1281 pixel screen is 640.5, which gives
// 641.
int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width + 0.5f); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height + 0.5f); }

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Frame f = CameraFrame(*this);
    // The 0 to 1 range becomes -1 to 1 around the centre: with orthographicSize 5, a v.y of 0.75
    // lies 0.5 * 5 = 2.5 units above it.
    float halfH = orthographicSize, halfW = orthographicSize * Aspect();
    return f.position + f.right * ((v.x * 2 - 1) * halfW) + f.up * ((v.y * 2 - 1) * halfH) +
           f.forward * v.z;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Frame f = CameraFrame(*this);
    Vec3 d = world - f.position;
    float halfH = orthographicSize, halfW = orthographicSize * Aspect();
    // A view of no width or height puts every point at 0.5 on that axis instead of dividing by
    // zero.
    float vx = halfW != 0 ? Dot(d, f.right) / halfW : 0;
    float vy = halfH != 0 ? Dot(d, f.up) / halfH : 0;
    return {(vx + 1) * 0.5f, (vy + 1) * 0.5f, Dot(d, f.forward)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Rect r = PixelRect();
    float vx = r.width > 0 ? (s.x - r.x) / r.width : 0;
    float vy = r.height > 0 ? (s.y - r.y) / r.height : 0;
    return ViewportToWorldPoint({vx, vy, s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect r = PixelRect();
    Vec3 v = WorldToViewportPoint(world);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

float Camera::WorldUnitsPerPixel() const {
    Rect r = PixelRect();
    // A size of 5 over 720 pixels gives 10 / 720, about 0.014 units a pixel.
    return r.height > 0 ? orthographicSize * 2 / r.height : 0;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    Frame f = CameraFrame(*this);
    // Orthographic rays are parallel: the screen point moves only the origin, never the direction.
    return {ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane}), f.forward};
}

float Camera::ViewDepth(Vec3 world) const {
    Frame f = CameraFrame(*this);
    return Dot(world - f.position, f.forward);
}

}  // namespace tl
