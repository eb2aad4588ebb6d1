#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace tl {

// Clearing a vector keeps its capacity, so a list rebuilt every frame stops allocating vertex and
// index storage once it has grown enough. The commands inside each pass are freed with the pass.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    passes.clear();
}

// Counts over all passes, so a node drawn by two cameras counts twice.
size_t DrawList::CountCommands(DrawKind kind) const {
    size_t n = 0;
    for (const auto& p : passes)
        for (const auto& c : p.commands) n += c.kind == kind;
    return n;
}

size_t DrawList::DrawCalls() const {
    size_t n = 0;
    for (const auto& p : passes) n += p.commands.size();
    return n;
}

namespace {

// The camera's view, worked out once per pass: projecting a vertex is then
// three dot products.
struct Projector {
    const Camera& camera;
    Vec3 origin, right, up, forward;
    float pxPerUnitX = 0, pxPerUnitY = 0;
    float halfW = 0, halfH = 0;  // half the view, world units
    Vec2 centre;  // the view's centre in draw-list pixels

    Projector(const Camera& cam, float screenHeight) : camera(cam) {
        Quat r = cam.node ? cam.node->Rotation() : Quat::Identity();
        origin = cam.node ? cam.node->Position() : Vec3{};
        right = r * Vec3{1, 0, 0};
        up = r * Vec3{0, 1, 0};
        forward = r * Vec3{0, 0, 1};
        Rect px = cam.PixelRect();
        halfH = cam.orthographicSize;
        halfW = cam.orthographicSize * cam.Aspect();
        pxPerUnitX = halfW != 0 ? px.width * 0.5f / halfW : 0;
        pxPerUnitY = halfH != 0 ? px.height * 0.5f / halfH : 0;
        centre = {px.x + px.width * 0.5f, screenHeight - (px.y + px.height * 0.5f)};
    }
    // World point to draw-list pixels (top-left origin).
    Vec2 operator()(Vec3 world) const {
        Vec3 d = world - origin;
        return {centre.x + Dot(d, right) * pxPerUnitX, centre.y - Dot(d, up) * pxPerUnitY};
    }
    float Depth(Vec3 world) const { return Dot(world - origin, forward); }
    // World point to the camera's viewport, 0 to 1 across it.
    Vec2 Viewport(Vec3 world) const {
        Vec3 d = world - origin;
        return {(halfW != 0 ? Dot(d, right) / halfW : 0) * 0.5f + 0.5f,
                (halfH != 0 ? Dot(d, up) / halfH : 0) * 0.5f + 0.5f};
    }
};

bool InDepthRange(const Camera& cam, float depth) {
    return depth >= cam.nearClipPlane && depth <= cam.farClipPlane;
}

Vec2 RenderUv(Vec2 uv, const Material* m) {
    if (m) uv = {uv.x * m->mainTextureScale.x + m->mainTextureOffset.x,
                 uv.y * m->mainTextureScale.y + m->mainTextureOffset.y};
    // The flip must follow the material's scale and offset: v 0.25 with scale 2 and offset 0.1
    // becomes 0.6, then 0.4.
    return {uv.x, 1.0f - uv.y};
}

// A triangle whose screen box misses the viewport costs a draw for nothing:
// level meshes reach far past the screen. The margin keeps the triangles
// just off the edge, which a picture drawn between two steps may show.
constexpr float kCullMargin = 64;  // px

bool OffViewport(const Rect& v, Vec2 a, Vec2 b, Vec2 c) {
    return std::max({a.x, b.x, c.x}) < v.x - kCullMargin ||
           std::min({a.x, b.x, c.x}) > v.x + v.width + kCullMargin ||
           std::max({a.y, b.y, c.y}) < v.y - kCullMargin ||
           std::min({a.y, b.y, c.y}) > v.y + v.height + kCullMargin;
}

void AddMesh(const SceneNode& n, const Mat4& toWorld, const Projector& proj, float depth,
             DrawList& out, CameraPass& pass) {
    const Mesh& mesh = *n.renderer->mesh;
    const Material* mat = n.renderer->sharedMaterial.get();
    Color color = mat ? mat->color : Color::White();
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    uint32_t firstIndex = static_cast<uint32_t>(out.indices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2{};
        out.vertices.push_back({proj(toWorld.MultiplyPoint(mesh.vertices[i])), RenderUv(uv, mat), color});
    }
    auto at = [&](size_t t) { return out.vertices[base + static_cast<uint32_t>(mesh.triangles[t])].position; };
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        if (!mesh.IsValidTriangle(t) || OffViewport(pass.viewport, at(t), at(t + 1), at(t + 2))) continue;
        for (size_t k = 0; k < 3; ++k) out.indices.push_back(static_cast<int>(base) + mesh.triangles[t + k]);
    }
    if (out.indices.size() == firstIndex) {
        out.vertices.resize(base);  // nothing of it is on screen
        return;
    }
    DrawCommand cmd;
    cmd.kind = DrawKind::Mesh;
    cmd.depth = depth;
    cmd.texture = mat && mat->mainTexture ? mat->mainTexture.get() : nullptr;
    cmd.firstIndex = firstIndex;
    cmd.indexCount = static_cast<uint32_t>(out.indices.size()) - firstIndex;
    cmd.firstVertex = base;
    cmd.vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    cmd.source = &n;
    pass.commands.push_back(std::move(cmd));
}

void AddText(const SceneNode& n, Vec3 position, const Projector& proj, float depth,
             CameraPass& pass) {
    const TextLabel& label = *n.text;
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    cmd.depth = depth;
    cmd.source = &n;
    cmd.text = label.text;
    cmd.anchorPosition = proj(position);
    float worldHeight = label.characterSize * std::fabs(n.LossyScale().y);
    float perPixel = proj.camera.WorldUnitsPerPixel();
    cmd.pixelHeight = perPixel > 0 ? worldHeight / perPixel : 0;
    cmd.lineSpacing = label.lineSpacing;
    Vec3 right = n.Rotation() * Vec3{1, 0, 0};
    cmd.rotationDegrees = std::atan2(right.y, right.x) * kRadToDeg;
    cmd.anchor = label.anchor;
    cmd.alignment = label.alignment;
    cmd.color = label.color;
    pass.commands.push_back(std::move(cmd));
}

void AddParticles(const ParticleEmitter& e, const Projector& proj, DrawList& out, CameraPass& pass) {
    uint32_t firstIndex = static_cast<uint32_t>(out.indices.size());
    const uint32_t firstVertex = static_cast<uint32_t>(out.vertices.size());
    float depthSum = 0;
    for (const auto& p : e.particles) {
        float depth = proj.Depth(p.position);
        if (!InDepthRange(proj.camera, depth)) continue;
        depthSum += depth;
        float h = p.size * 0.5f;
        int base = static_cast<int>(out.vertices.size());
        const Vec3 corners[4] = {{-h, h, 0}, {h, h, 0}, {h, -h, 0}, {-h, -h, 0}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) out.vertices.push_back({proj(p.position + corners[k]), uvs[k], p.color});
        for (int k : {0, 1, 2, 2, 3, 0}) out.indices.push_back(base + k);
    }
    uint32_t count = static_cast<uint32_t>(out.indices.size()) - firstIndex;
    if (count == 0) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::Particles;
    cmd.depth = depthSum / static_cast<float>(count / 6);
    cmd.texture = e.texture.get();
    cmd.firstIndex = firstIndex;
    cmd.indexCount = count;
    cmd.firstVertex = firstVertex;
    cmd.vertexCount = static_cast<uint32_t>(out.vertices.size()) - firstVertex;
    cmd.source = &e;
    pass.commands.push_back(std::move(cmd));
}

bool HasDrawable(const SceneNode& n) {
    return (n.renderer && n.renderer->enabled && n.renderer->mesh) ||
           (n.text && n.text->enabled && !n.text->text.empty()) ||
           (n.particles && n.particles->enabled && !n.particles->particles.empty());
}

// The node as drawn: its world matrix, with its spin's turn.
Mat4 DrawnToWorld(const SceneNode& n) {
    Quat rotation = n.spin ? n.localRotation * n.spin->Turn() : n.localRotation;
    Mat4 local = Mat4::TRS(n.localPosition, rotation, n.localScale);
    return n.Parent() ? n.Parent()->LocalToWorld() * local : local;
}

// A small mesh wholly past the triangle cull's margin would leave nothing,
// so it is passed over before its matrix is made and its vertices are
// projected: a dense level's far-off pickups then cost a frame almost
// nothing. Every vertex lies within the node's mesh radius, stretched at
// most by the largest scale and the parent's root-sum-square; turning
// (a spin too) keeps lengths. The slack covers rounding.
constexpr size_t kSmallMeshVertices = 16;

bool SmallMeshOffView(const SceneNode& n, const Projector& proj, const Rect& v) {
    const Mesh& mesh = *n.renderer->mesh;
    if (mesh.vertices.size() > kSmallMeshVertices) return false;
    float reach2 = 0;
    for (const Vec3& p : mesh.vertices) reach2 = std::max(reach2, Dot(p, p));
    const Vec3 s = n.localScale;
    float stretch2 = std::max({s.x * s.x, s.y * s.y, s.z * s.z});
    if (const SceneNode* parent = n.Parent()) {
        const Mat4 m = parent->LocalToWorld();
        float sum = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) sum += m.m[c][r] * m.m[c][r];
        stretch2 *= sum;
    }
    const float perUnit = std::max(std::fabs(proj.pxPerUnitX), std::fabs(proj.pxPerUnitY));
    const float r = std::sqrt(reach2 * stretch2) * perUnit;
    const Vec2 c = proj(n.Position());
    const float slack = kCullMargin + 2 + r * 1e-3f + (std::fabs(c.x) + std::fabs(c.y)) * 1e-5f;
    return c.x + r < v.x - slack || c.x - r > v.x + v.width + slack || c.y + r < v.y - slack ||
           c.y - r > v.y + v.height + slack;
}

bool OnlyAMesh(const SceneNode& n) {
    return !n.text && !n.particles && n.renderer && n.renderer->enabled && n.renderer->mesh;
}

void AddNode(const SceneNode& n, const Projector& proj, DrawList& out, CameraPass& pass) {
    if (!HasDrawable(n) || !n.ActiveInHierarchy()) return;
    if (OnlyAMesh(n) && SmallMeshOffView(n, proj, pass.viewport)) return;
    const Mat4 toWorld = DrawnToWorld(n);
    if (n.particles && n.particles->enabled) AddParticles(*n.particles, proj, out, pass);
    Vec3 position{toWorld.m[3][0], toWorld.m[3][1], toWorld.m[3][2]};
    float depth = proj.Depth(position);
    if (InDepthRange(proj.camera, depth)) {
        if (n.renderer && n.renderer->enabled && n.renderer->mesh) AddMesh(n, toWorld, proj, depth, out, pass);
        if (n.text && n.text->enabled && !n.text->text.empty()) AddText(n, position, proj, depth, pass);
    }
}

// The scene's drawn nodes in scene order; the rest of the graph is not visited.
void AddSceneToPass(const Scene& scene, const Projector& proj, DrawList& out, CameraPass& pass) {
    for (const SceneNode* n : scene.Listed(Scene::kDrawn)) AddNode(*n, proj, out, pass);
}

// On screen for a spin: within a tenth of the view past any camera's
// edges and between its clip planes.
bool ShowsSpin(const std::vector<Projector>& views, Vec3 at) {
    for (const Projector& v : views) {
        const Vec2 p = v.Viewport(at);
        const float depth = v.Depth(at);
        if (p.x > -0.1f && p.x < 1.1f && p.y > -0.1f && p.y < 1.1f && depth > v.camera.nearClipPlane &&
            depth < v.camera.farClipPlane)
            return true;
    }
    return false;
}

// Spins turn by the game time since the previous draw, for those that
// were on screen then and are now; one coming into view starts turning
// from the angle it left with.
void TurnSpins(const Scene& scene, double now, const std::vector<Projector>& views) {
    const double previous = scene.spinsDrawnAt;
    if (previous == now) return;  // a second list of the same frame
    for (const SceneNode* n : scene.Listed(Scene::kDrawn)) {
        Spin* spin = n->spin.get();
        if (!spin || !spin->enabled || !n->renderer || !n->renderer->enabled || !n->ActiveInHierarchy()) continue;
        if (!ShowsSpin(views, n->Position())) continue;
        if (spin->seenAt == previous && previous >= 0 && now > previous) spin->shownSeconds += now - previous;
        spin->seenAt = now;
    }
    scene.spinsDrawnAt = now;
}

// Far to near; equal depths keep scene order. Sorting small keys and
// gathering once is much cheaper than moving whole commands around.
void SortFarToNear(std::vector<DrawCommand>& commands) {
    struct Key {
        float depth;
        uint32_t order;
    };
    // The original index breaks ties, which makes the order exact although std::sort is not
    // stable: depths 5, 9, 5 come out as commands 1, 0, 2.
    std::vector<Key> keys(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) keys[i] = {commands[i].depth, static_cast<uint32_t>(i)};
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    std::vector<DrawCommand> sorted;
    sorted.reserve(commands.size());
    for (const Key& k : keys) sorted.push_back(std::move(commands[k.order]));
    commands.swap(sorted);
}

}  // namespace

void BuildDrawList(const Engine& engine, DrawList& out) {
    out.Clear();
    float screenHeight = static_cast<float>(engine.screen.height);
    std::vector<Projector> views;
    for (const Camera* cam : engine.Cameras()) views.emplace_back(*cam, screenHeight);
    TurnSpins(engine.CurrentScene(), engine.time.time, views);
    TurnSpins(engine.PersistentScene(), engine.time.time, views);
    for (const Projector& proj : views) {
        const Camera* cam = &proj.camera;
        CameraPass pass;
        Rect px = cam->PixelRect();
        pass.viewport = {px.x, screenHeight - px.y - px.height, px.width, px.height};
        pass.clearColor = cam->clearColor;
        pass.backgroundColor = cam->backgroundColor;
        pass.camera = cam;
        pass.worldOrigin = proj(Vec3{0, 0, 0});
        AddSceneToPass(engine.CurrentScene(), proj, out, pass);
        AddSceneToPass(engine.PersistentScene(), proj, out, pass);
        SortFarToNear(pass.commands);
        out.passes.push_back(std::move(pass));
    }
}

}  // namespace tl
