// The render pass, engine-neutral: every enabled camera's visible meshes,
// text labels and particles, projected to screen pixels and sorted far to
// near. A back end only has to draw the list; the headless one counts it.
//
// Draw-list coordinates have the origin at the top-left of the screen, y
// down, and texture coordinates with the origin at the texture's top-left,
// the way 2D renderers want them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/text_label.h"
#include "platform/texture.h"

namespace tl {

class Engine;
class Scene;
struct Camera;

struct DrawVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;
    Color color;
};

enum class DrawKind { Mesh, Text, Particles };

struct DrawCommand {
    DrawKind kind = DrawKind::Mesh;
    float depth = 0;  // distance in front of the camera
    // Mesh and particles: a range of the list's vertices and indices.
    const Texture* texture = nullptr;  // none: untextured
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstVertex = 0, vertexCount = 0;
    // The node drawn, so a list can be matched with the one a step before
    // (drawing between steps); never dereferenced.
    const void* source = nullptr;
    // Text.
    std::string text;
    Vec2 anchorPosition;  // the node's position, screen pixels
    float pixelHeight = 0;  // one line's height
    float lineSpacing = 1;
    float rotationDegrees = 0;  // counter-clockwise on screen
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Left;
    Color color;
};

struct CameraPass {
    Rect viewport;  // screen pixels, top-left origin
    const void* camera = nullptr;  // whose view this is; never dereferenced
    Vec2 worldOrigin;  // where the world's origin falls, screen pixels: the camera's motion
    bool clearColor = true;
    Color backgroundColor;
    std::vector<DrawCommand> commands;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<CameraPass> passes;

    void Clear();
    size_t CountCommands(DrawKind kind) const;
    size_t DrawCalls() const;
    size_t Triangles() const { return indices.size() / 3; }
};

// Rebuilds `out` from the engine's scenes (the loaded one and the nodes
// kept across scenes). Reuses out's storage.
void BuildDrawList(const Engine& engine, DrawList& out);

}  // namespace tl
