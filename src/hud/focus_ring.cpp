#include "hud/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/mesh.h"
#include "platform/scene.h"
#include "platform/scene_node.h"

namespace tl {

namespace {

// Band widths from the control outwards, in units: a gap, dark, bright, dark.
constexpr float kGap = 2, kDark = 1.5f, kBright = 4;
// The ring sits this far in front of the control (towards the camera).
constexpr float kInFront = 0.6f;
// A thin control (the volume bar) gets a ring grown all round to this half
// height, in units, so it clears the knob riding on the bar.
constexpr float kMinHalfHeight = 22;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// A rectangular frame between half sizes inner and outer, centred on its node.
std::shared_ptr<Mesh> FrameMesh(Vec2 inner, Vec2 outer) {
    auto mesh = std::make_shared<Mesh>();
    const float rects[4][4] = {{-outer.x, inner.y, outer.x, outer.y},
                               {-outer.x, -outer.y, outer.x, -inner.y},
                               {-outer.x, -inner.y, -inner.x, inner.y},
                               {inner.x, -inner.y, outer.x, inner.y}};
    for (const auto& r : rects) {
        const int first = static_cast<int>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), {{r[0], r[3], 0}, {r[2], r[3], 0}, {r[2], r[1], 0}, {r[0], r[1], 0}});
        mesh->uv.insert(mesh->uv.end(), 4, Vec2{0, 0});
        mesh->triangles.insert(mesh->triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->RecalculateNormals();
    return mesh;
}

// The world rectangle a node's own mesh covers: centre and half size.
bool WorldBounds(const SceneNode& node, float unit, Vec3& centre, Vec2& half) {
    if (!node.renderer || !node.renderer->mesh || node.renderer->mesh->vertices.empty()) return false;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vec3& v : node.renderer->mesh->vertices) {
        const Vec3 w = node.TransformPoint(v);
        x0 = std::min(x0, w.x), x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
    }
    centre = {(x0 + x1) / 2, (y0 + y1) / 2, node.Position().z};
    const float grow = std::max(0.0f, kMinHalfHeight * unit - (y1 - y0) / 2);
    half = {(x1 - x0) / 2 + grow, (y1 - y0) / 2 + grow};
    return true;
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void FocusRing::Build(Scene& scene) {
    root_ = scene.CreateNode("focusRing");
    const Color colors[3] = {kFocusRingDark, kFocusRingBright, kFocusRingDark};
    for (int i = 0; i < 3; ++i) {
        auto material = std::make_shared<Material>();
        material->name = "focusRing";
        material->color = colors[i];
        bands_[i] = root_->CreateChild("focusRingBand" + std::to_string(i));
        bands_[i]->AddRenderer(std::make_shared<Mesh>(), std::move(material)).enabled = false;
    }
}

void FocusRing::Show(const SceneNode* target, float unit) {
    Vec3 centre;
    Vec2 half;
    const bool shown = root_ && target && unit > 0 && WorldBounds(*target, unit, centre, half);
    target_ = shown ? target : nullptr;
    for (SceneNode* band : bands_)
        if (band) band->renderer->enabled = shown;
    if (!shown) return;
    root_->SetPosition({centre.x, centre.y, centre.z - kInFront});
    if (half == size_ && unit == unit_) return;
    size_ = half, unit_ = unit;
    const float widths[3] = {kDark, kBright, kDark};
    float at = kGap * unit;
    for (int i = 0; i < 3; ++i) {
        const Vec2 inner = half + Vec2{at, at};
        at += widths[i] * unit;
        bands_[i]->renderer->mesh = FrameMesh(inner, half + Vec2{at, at});
    }
}

}  // namespace tl
