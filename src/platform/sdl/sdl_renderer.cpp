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

void SdlRenderer::Render(const DrawList& list) {
    ++frame_;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ConvertVertices(list);
    for (const auto& pass : list.passes) DrawPass(list, pass);
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.Evict(frame_, kKeepFrames);
    text_.Evict(frame_, kKeepFrames);
}

void SdlRenderer::ConvertVertices(const DrawList& list) {
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        vertices_[i] = {{SafeCoordinate(v.position.x), SafeCoordinate(v.position.y)},
                        ToSdl(v.color),
                        {SafeCoordinate(v.uv.x), SafeCoordinate(v.uv.y)}};
    }
}

void SdlRenderer::DrawPass(const DrawList& list, const CameraPass& pass) {
    SDL_Rect viewport = ToPixels(pass.viewport);
    if (viewport.w == 0 || viewport.h == 0) return;
    // Draw-list positions are screen pixels, so the pass clips rather than
    // moving the origin with SDL_RenderSetViewport.
    SDL_RenderSetClipRect(renderer_, &viewport);
    if (pass.clearColor) {
        SDL_Color c = ToSdl(pass.backgroundColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &viewport);  // RenderClear would ignore the clip
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const auto& cmd : pass.commands) {
        if (cmd.kind == DrawKind::Text) text_.Draw(cmd, frame_);
        else DrawGeometry(list, cmd);
    }
}

void SdlRenderer::DrawGeometry(const DrawList& list, const DrawCommand& cmd) {
    size_t end = static_cast<size_t>(cmd.firstIndex) + cmd.indexCount;
    if (cmd.indexCount == 0 || end > list.indices.size()) return;
    SDL_Texture* texture = cmd.texture ? textures_.Get(*cmd.texture, frame_) : nullptr;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       list.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
}

}  // namespace tl::sdl
