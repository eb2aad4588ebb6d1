// Draws the engine's DrawList with an SDL_Renderer: each camera pass
// clipped to its viewport and cleared, then its meshes, particles and text
// in the list's order. Neighbouring meshes of one texture go in one draw
// call, opaque ones without blending, and positions are snapped to whole
// pixels so that pieces which meet leave no seam. The same class serves
// the window and the offscreen software renderer of screenshots.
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
    // Width of the strips a picture shown whole is copied in, in texels:
    // narrow, so little of the strips at the screen's edges is off it.
    static constexpr int kStripTexels = 128;

    // The resources must outlive the renderer (the font is found through them).
    SdlRenderer(SDL_Renderer* renderer, const ResourceLoader& resources);

    // Draws one frame into the renderer's target; the caller presents it.
    void Render(const DrawList& list);

    size_t CachedTextures() const { return textures_.Size(); }
    size_t CachedTextLines() const { return text_.CachedLines(); }
    size_t ScaledTextureCopies() const { return textures_.ScaledCopies(); }
    size_t CellCopies() const { return textures_.CellCopies(); }
    // Off, every picture is filtered anew every frame and quads are not cut
    // to the viewport first (SDL then filters them whole): slow, but the
    // exact picture to compare the copies with. On by itself only for a
    // software renderer.
    void SetPrescaling(bool on) { prescale_ = on; }
    // The surface a software renderer made with SDL_CreateSoftwareRenderer
    // draws into; a window's is found by itself. On such a surface of the
    // same channel order the copies are blended by our own loop.
    void SetTargetSurface(SDL_Surface* surface) { target_ = surface; }
    // Off, SDL blits the copies (to compare with).
    void SetOwnBlend(bool on) { ownBlend_ = on; }
    // Whether the last frame blended the copies itself.
    bool OwnBlend() const { return surface_ != nullptr; }
    // SDL draw calls the last frame made for meshes and particles.
    size_t GeometryCalls() const { return geometryCalls_; }

private:
    void DrawPass(const DrawList& list, const CameraPass& pass, bool cleared);
    // Draws commands[first..] that share a texture and blending; the next one.
    size_t DrawBatch(const DrawList& list, const std::vector<DrawCommand>& commands, size_t first);
    void ClipUprightQuads(const SDL_Rect& viewport, std::vector<int>& indices);
    // Draws the batch's upright quads from copies resampled to their size
    // on screen, the rest as triangles, in the batch's order.
    void DrawCells(const Texture& source, SDL_Texture* texture, SDL_BlendMode mode);
    // The copy one upright quad of the batch is drawn from, and where; nullptr for none.
    TextureCache::CellCopy CellFor(const Texture& source, const int* six, SDL_Rect& where, SDL_Color& color);
    // The surface this frame's copies are blended into by our own loop; nullptr for SDL's.
    SDL_Surface* DirectSurface() const;
    void BlendCopy(const uint32_t* pixels, const SDL_Rect& where, SDL_Color color, SDL_BlendMode mode);
    void DrawTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::vector<int>& indices);
    // The texture to draw the batch with so that SDL copies it unscaled.
    SDL_Texture* OneToOne(const Texture& source, SDL_Texture* texture);
    // Cuts the batch's one quad, showing a whole picture, into strips for
    // DrawCells; false when it is no plain upright quad.
    bool CutIntoStrips(const Texture& source, SDL_Texture* texture);
    void SnapTexelsToPixels(int w, int h);
    bool WholePictureQuad(const DrawList& list) const;
    bool OpaqueVertices(const DrawList& list, const DrawCommand& command) const;
    void ConvertVertices(const DrawList& list);
    // Textures first drawn this frame are decoded together, not one by one.
    void DecodeNewTextures(const DrawList& list);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextRenderer text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<const Texture*> textureList_;
    std::vector<int> batch_;
    std::vector<int> pending_;  // triangles of a batch not drawn from copies
    Rect viewport_;  // the pass being drawn
    uint64_t frame_ = 0;
    size_t geometryCalls_ = 0;
    bool prescale_ = true;
    bool ownBlend_ = true;
    SDL_Surface* target_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // this frame's, see DirectSurface
    bool queued_ = false;             // SDL holds draws not yet made
};

}  // namespace tl::sdl
