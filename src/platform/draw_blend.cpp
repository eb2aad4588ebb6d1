/*
 * Copies the newer draw list and pulls its screen positions back toward the older one, so indices,
 * colours, texture coordinates and draw order stay those of the newer step. Passes are paired by
 * camera and viewport, then commands inside a pass by source and kind, since depth sorting can
 * change their places. Whatever finds no partner follows the camera's shift or stays where it is.
 */
#include "platform/draw_blend.h"

#include <algorithm>
#include <cmath>

namespace tl {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The angle from a to b the short way round, t of the way.
float LerpDegrees(float a, float b, float t) {
    // The remainder lies within -180 to 180. From 350 to 10 at t = 0.5, d is 20 and the result 0,
    // not 180.
    const float d = std::remainder(b - a, 360.0f);
    return b - d * (1 - t);
}

// A node may give a mesh and a label; nodes lie at least 4 bytes apart.
uintptr_t Key(const DrawCommand& c) {
    return reinterpret_cast<uintptr_t>(c.source) + static_cast<uintptr_t>(c.kind);
}

const CameraPass* SameView(const DrawList& list, const CameraPass& pass, size_t index) {
    auto same = [&](const CameraPass& p) {
        return p.camera == pass.camera && p.viewport.x == pass.viewport.x && p.viewport.y == pass.viewport.y &&
               p.viewport.width == pass.viewport.width && p.viewport.height == pass.viewport.height;
    };
    // The same index nearly always matches; the search covers cameras added or removed between the
    // steps.
    if (index < list.passes.size() && same(list.passes[index])) return &list.passes[index];
    for (const CameraPass& p : list.passes)
        if (same(p)) return &p;
    return nullptr;
}

}  // namespace

void DrawBlender::Blend(const DrawList& from, const DrawList& to, float t, DrawList& out) {
    // This overwrites `out` before `from` is read, so the two must be different lists.
    out = to;
    // Written this way round, a NaN t also leaves the newer list as it is.
    if (!(t < 1)) return;
    t = std::max(t, 0.0f);
    for (size_t p = 0; p < out.passes.size(); ++p)
        if (const CameraPass* before = SameView(from, to.passes[p], p))
            BlendPass(from, *before, t, out, out.passes[p]);
}

void DrawBlender::BlendPass(const DrawList& from, const CameraPass& before, float t, DrawList& out,
                            CameraPass& pass) {
    // In pixels: 320 for a 1280 by 720 viewport.
    const float cut = 0.25f * std::max(pass.viewport.width, pass.viewport.height);
    if (Distance(before.worldOrigin, pass.worldOrigin) > cut) return;
    // What has no earlier place of its own moves with the camera.
    const Vec2 cameraShift{(before.worldOrigin.x - pass.worldOrigin.x) * (1 - t),
                           (before.worldOrigin.y - pass.worldOrigin.y) * (1 - t)};
    // Must follow cameraShift, which needs the unblended origin.
    pass.worldOrigin = Lerp(before.worldOrigin, pass.worldOrigin, t);
    commandsBefore_.clear();
    // The first command with a given key wins, as emplace keeps an existing entry.
    for (uint32_t i = 0; i < before.commands.size(); ++i)
        if (before.commands[i].source) commandsBefore_.emplace(Key(before.commands[i]), i);
    for (DrawCommand& c : pass.commands) {
        const auto found = c.source ? commandsBefore_.find(Key(c)) : commandsBefore_.end();
        const DrawCommand* was = found == commandsBefore_.end() ? nullptr : &before.commands[found->second];
        if (c.kind == DrawKind::Text) {
            if (was && Distance(was->anchorPosition, c.anchorPosition) <= cut) {
                c.anchorPosition = Lerp(was->anchorPosition, c.anchorPosition, t);
                c.rotationDegrees = LerpDegrees(was->rotationDegrees, c.rotationDegrees, t);
            } else if (!was) {
                c.anchorPosition = {c.anchorPosition.x + cameraShift.x, c.anchorPosition.y + cameraShift.y};
            }
            continue;
        }
        DrawVertex* v = out.vertices.data() + c.firstVertex;
        const bool sameShape = was && was->vertexCount == c.vertexCount && was->texture == c.texture;
        if (sameShape && c.vertexCount > 0) {
            const DrawVertex* w = from.vertices.data() + was->firstVertex;
            // The first vertex stands for the whole shape when looking for a jump.
            if (Distance(w[0].position, v[0].position) > cut) continue;
            for (uint32_t i = 0; i < c.vertexCount; ++i) v[i].position = Lerp(w[i].position, v[i].position, t);
        } else {
            for (uint32_t i = 0; i < c.vertexCount; ++i)
                v[i].position = {v[i].position.x + cameraShift.x, v[i].position.y + cameraShift.y};
        }
    }
}

}  // namespace tl
