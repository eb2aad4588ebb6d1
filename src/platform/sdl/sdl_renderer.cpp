#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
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
    for (size_t p = 0; p < list.passes.size(); ++p) DrawPass(list, list.passes[p], p == 0 && whole);
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.Evict(frame_, kKeepFrames);
    text_.Evict(frame_, kKeepFrames);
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
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), batch_.data(),
                       static_cast<int>(batch_.size()));
    ++geometryCalls_;
    return std::max(next, first + 1);
}

}  // namespace tl::sdl
