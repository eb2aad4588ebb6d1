#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tl::sdl {

namespace {

// Keeps wild coordinates (NaN, huge) from reaching the rasteriser's integer maths.
constexpr float kMaxCoordinate = 1 << 22;

float SafeCoordinate(float v) {
    return std::isfinite(v) ? std::clamp(v, -kMaxCoordinate, kMaxCoordinate) : 0.0f;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Rect ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(SafeCoordinate(r.x)));
    int y0 = static_cast<int>(std::lround(SafeCoordinate(r.y)));
    int x1 = static_cast<int>(std::lround(SafeCoordinate(r.x + r.width)));
    int y1 = static_cast<int>(std::lround(SafeCoordinate(r.y + r.height)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The four corners of two triangles that make an upright rectangle whose
// texture is mapped straight onto it; false for anything else.
bool UprightQuad(const std::vector<SDL_Vertex>& v, const int* six, std::array<int, 4>& corners) {
    size_t n = 0;
    for (int k = 0; k < 6; ++k)
        if (std::find(corners.begin(), corners.begin() + n, six[k]) == corners.begin() + n) {
            if (n == 4) return false;
            corners[n++] = six[k];
        }
    if (n != 4) return false;
    const SDL_Vertex& a = v[static_cast<size_t>(corners[0])];
    for (int c : corners) {
        const SDL_Vertex& b = v[static_cast<size_t>(c)];
        const bool sameX = b.position.x == a.position.x, sameY = b.position.y == a.position.y;
        if (sameX != (b.tex_coord.x == a.tex_coord.x) || sameY != (b.tex_coord.y == a.tex_coord.y)) return false;
    }
    float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
    for (int c : corners) {
        const SDL_FPoint& p = v[static_cast<size_t>(c)].position;
        if ((p.x != x0 && p.x != x1 && x0 != x1) || (p.y != y0 && p.y != y1 && y0 != y1)) return false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x0 < x1 && y0 < y1;
}

// Where t lies from a to b, as a fraction.
float Along(float a, float b, float t) { return (t - a) / (b - a); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const ResourceLoader& resources)
    : renderer_(renderer), textures_(renderer), text_(renderer, resources) {}

// A first pass over the whole target clears it with its own colour: a
// clear costs far less than filling the viewport after a black clear.
void SdlRenderer::Render(const DrawList& list) {
    ++frame_;
    geometryCalls_ = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const CameraPass* first = list.passes.empty() ? nullptr : &list.passes.front();
    SDL_Rect v = first ? ToPixels(first->viewport) : SDL_Rect{};
    const bool whole = first && first->clearColor && v.x <= 0 && v.y <= 0 && v.x + v.w >= w && v.y + v.h >= h;
    SDL_Color c = whole ? ToSdl(first->backgroundColor) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    ConvertVertices(list);
    DecodeNewTextures(list);
    for (size_t p = 0; p < list.passes.size(); ++p) DrawPass(list, list.passes[p], p == 0 && whole);
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.Evict(frame_, kKeepFrames);
    text_.Evict(frame_, kKeepFrames);
}

void SdlRenderer::DecodeNewTextures(const DrawList& list) {
    textureList_.clear();
    for (const CameraPass& pass : list.passes)
        for (const DrawCommand& cmd : pass.commands)
            if (cmd.texture) textureList_.push_back(cmd.texture);
    textures_.DecodeAhead(textureList_);
}

// Whole pixels: two meshes that share an edge then cover it exactly once.
void SdlRenderer::ConvertVertices(const DrawList& list) {
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        vertices_[i] = {{std::round(SafeCoordinate(v.position.x)), std::round(SafeCoordinate(v.position.y))},
                        ToSdl(v.color),
                        {SafeCoordinate(v.uv.x), SafeCoordinate(v.uv.y)}};
    }
}

void SdlRenderer::DrawPass(const DrawList& list, const CameraPass& pass, bool cleared) {
    SDL_Rect viewport = ToPixels(pass.viewport);
    if (viewport.w == 0 || viewport.h == 0) return;
    viewport_ = pass.viewport;
    // Draw-list positions are screen pixels, so the pass clips rather than
    // moving the origin with SDL_RenderSetViewport.
    SDL_RenderSetClipRect(renderer_, &viewport);
    if (pass.clearColor && !cleared) {
        SDL_Color c = ToSdl(pass.backgroundColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &viewport);  // RenderClear would ignore the clip
    }
    for (size_t i = 0; i < pass.commands.size();) {
        const DrawCommand& cmd = pass.commands[i];
        if (cmd.kind == DrawKind::Text) {
            text_.Draw(cmd, frame_);
            ++i;
        } else {
            i = DrawBatch(list, pass.commands, i);
        }
    }
}

bool SdlRenderer::OpaqueVertices(const DrawList& list, const DrawCommand& cmd) const {
    for (uint32_t k = cmd.firstIndex; k < cmd.firstIndex + cmd.indexCount; ++k)
        if (vertices_[static_cast<size_t>(list.indices[k])].color.a != 255) return false;
    return true;
}

// SDL's software renderer copies an upright quad as a scaled blit, but one
// that reaches past the target is first scaled whole into a temporary
// surface: cut such quads to the viewport, their texture with them.
void SdlRenderer::ClipUprightQuads(const SDL_Rect& view) {
    const float vx0 = static_cast<float>(view.x), vx1 = static_cast<float>(view.x + view.w);
    const float vy0 = static_cast<float>(view.y), vy1 = static_cast<float>(view.y + view.h);
    std::array<int, 4> corners{};
    for (size_t q = 0; q + 6 <= batch_.size(); q += 6) {
        if (!UprightQuad(vertices_, &batch_[q], corners)) continue;
        float x0 = vx1, x1 = vx0, y0 = vy1, y1 = vy0;
        for (int c : corners) {
            const SDL_FPoint& p = vertices_[static_cast<size_t>(c)].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x0 >= vx0 && x1 <= vx1 && y0 >= vy0 && y1 <= vy1) continue;
        const SDL_Vertex lo = vertices_[static_cast<size_t>(corners[0])];
        SDL_Vertex hi = lo;  // the corner opposite lo
        for (int c : corners) {
            const SDL_Vertex& v = vertices_[static_cast<size_t>(c)];
            if (v.position.x != lo.position.x && v.position.y != lo.position.y) hi = v;
        }
        // One new vertex a corner, so the triangles still share theirs.
        for (int c : corners) {
            SDL_Vertex v = vertices_[static_cast<size_t>(c)];
            const float cx = std::clamp(v.position.x, vx0, vx1), cy = std::clamp(v.position.y, vy0, vy1);
            v.tex_coord.x = lo.tex_coord.x + (hi.tex_coord.x - lo.tex_coord.x) * Along(lo.position.x, hi.position.x, cx);
            v.tex_coord.y = lo.tex_coord.y + (hi.tex_coord.y - lo.tex_coord.y) * Along(lo.position.y, hi.position.y, cy);
            v.position = {cx, cy};
            const int added = static_cast<int>(vertices_.size());
            vertices_.push_back(v);
            for (int k = 0; k < 6; ++k)
                if (batch_[q + k] == c) batch_[q + k] = added;
        }
    }
}

size_t SdlRenderer::DrawBatch(const DrawList& list, const std::vector<DrawCommand>& commands, size_t first) {
    auto valid = [&](const DrawCommand& c) {
        return c.kind != DrawKind::Text && c.indexCount > 0 &&
               static_cast<size_t>(c.firstIndex) + c.indexCount <= list.indices.size();
    };
    const DrawCommand& head = commands[first];
    if (!valid(head)) return first + 1;
    bool opaqueTexture = true;
    SDL_Texture* texture = head.texture ? textures_.Get(*head.texture, frame_, &opaqueTexture) : nullptr;
    const bool opaque = opaqueTexture && OpaqueVertices(list, head);
    batch_.clear();
    size_t next = first;
    for (; next < commands.size(); ++next) {
        const DrawCommand& c = commands[next];
        if (!valid(c) || c.texture != head.texture || (next > first && OpaqueVertices(list, c) != opaque)) break;
        batch_.insert(batch_.end(), list.indices.begin() + c.firstIndex,
                      list.indices.begin() + c.firstIndex + c.indexCount);
    }
    ClipUprightQuads(ToPixels(viewport_));
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), batch_.data(),
                       static_cast<int>(batch_.size()));
    ++geometryCalls_;
    return std::max(next, first + 1);
}

}  // namespace tl::sdl
