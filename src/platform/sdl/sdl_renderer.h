// Draws the engine's DrawList with an SDL_Renderer: each camera pass
// clipped to its viewport and cleared, then its meshes, particles and text
// in the list's order. The same class serves the window and the offscreen
// software renderer of screenshots.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw_list.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_texture_cache.h"

namespace tl::sdl {

class SdlRenderer {
public:
    // Frames a texture or text line may go undrawn before it is freed.
    static constexpr uint64_t kKeepFrames = 180;

    // The resources must outlive the renderer (the font is found through them).
    SdlRenderer(SDL_Renderer* renderer, const ResourceLoader& resources);

    // Draws one frame into the renderer's target; the caller presents it.
    void Render(const DrawList& list);

    size_t CachedTextures() const { return textures_.Size(); }
    size_t CachedTextLines() const { return text_.CachedLines(); }

private:
    void DrawPass(const DrawList& list, const CameraPass& pass);
    void DrawGeometry(const DrawList& list, const DrawCommand& command);
    void ConvertVertices(const DrawList& list);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextRenderer text_;
    std::vector<SDL_Vertex> vertices_;
    uint64_t frame_ = 0;
};

}  // namespace tl::sdl
