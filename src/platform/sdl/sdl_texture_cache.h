// The GPU copies of engine textures, one per Texture, uploaded again when
// the texture's pixels change and dropped when it has not been drawn for a
// while (so a freed texture's memory is given back). A texture that keeps
// only its file is decoded for the upload and its pixels dropped at once:
// the renderer's copy is the only one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/texture.h"

namespace tl::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The texture to draw with, or nullptr when it has no pixels (or the
    // upload failed): the caller then draws untextured.
    // opaque, when given, is told whether every pixel has full alpha: such
    // a texture can be drawn without blending.
    SDL_Texture* Get(const Texture& texture, uint64_t frame, bool* opaque = nullptr);
    // Decodes side by side the files of those textures that the next Get
    // calls will upload: a level's first frame needs several at once.
    void DecodeAhead(const std::vector<const Texture*>& textures);
    // Uploads what DecodeAhead decoded, each decoded copy freed as its
    // upload is made: before a frame's copies are made, so that the two
    // are not held together.
    void UploadDecoded(uint64_t frame);
    // A copy of a texture Get gave this frame, resampled once to w x h: a
    // texture drawn at one scale frame after frame is then copied pixel for
    // pixel instead of filtered anew every frame. nullptr until the size
    // has held for a while (not on a first frame, nor while zooming).
    // made says whether it was made now (the renderer's target was switched).
    SDL_Texture* Scaled(const Texture& texture, int w, int h, uint64_t frame, bool& made);
    // Whether a texture Get gave has been drawn at w x h long enough to be
    // worth copies at that size (the rule Scaled keeps).
    bool SizeHeld(const Texture& texture, int w, int h, uint64_t frame);
    // The part of a texture Get gave this frame that one upright quad shows
    // (uv0 at its top-left corner, uv1 at its bottom-right), resampled once
    // to the quad's w x h pixels on screen, so that it is drawn one to one.
    // An atlas's cells are copied one by one: resampled whole, each would
    // borrow from its neighbours at its edges. Keyed by size, not place: a
    // quad that moves by a fraction of a pixel keeps its copy. nullptr when
    // the copies would pass their memory budget; made as in Scaled.
    // With SetCellPixels(true) the copy is read back and kept as
    // premultiplied pixels for the caller's own blend (texture null);
    // otherwise as a texture (pixels null).
    struct CellCopy {
        SDL_Texture* texture = nullptr;
        const uint32_t* pixels = nullptr;  // w x h, 0xAARRGGBB premultiplied
    };
    CellCopy Cell(const Texture& texture, SDL_FPoint uv0, SDL_FPoint uv1, int w, int h, uint64_t frame,
                  bool& made);
    // How cell copies are kept from now on; a change drops those made.
    void SetCellPixels(bool on);
    // Drops textures not drawn during the last keepFrames frames.
    void Evict(uint64_t frame, uint64_t keepFrames);
    size_t Size() const { return entries_.size(); }
    size_t DecodedAhead() const { return decoded_.size(); }
    size_t ScaledCopies() const {
        size_t n = 0;
        for (const auto& kv : entries_) n += kv.second.scaled ? 1 : 0;
        return n;
    }
    size_t CellCopies() const { return cells_.size(); }
    // Memory the cell copies hold at most, in bytes: this much, or more
    // on a large screen (see SetScreenSize).
    static constexpr size_t kCellBytes = 6u << 20;
    void SetScreenSize(int w, int h);

private:
    struct Entry {
        TexturePtr texture;
        // What the upload was made from. A texture freed and another made at
        // the same address would have to match all of these to be mistaken.
        uint32_t version = 0;
        int width = 0, height = 0;
        const uint8_t* data = nullptr;
        // Held so the file cannot be freed and another take its address.
        std::shared_ptr<const std::vector<uint8_t>> encoded;
        Uint32 format = 0;  // of the texture made
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
        uint64_t lastFrame = 0;
        bool failed = false;
        bool opaque = false;
        // The resampled copy and what it was made from.
        TexturePtr scaled;
        int scaledW = 0, scaledH = 0;
        uint32_t scaledVersion = 0;
        const uint8_t* scaledData = nullptr;
        // The size asked for, and since when (see Scaled).
        int wantW = 0, wantH = 0;
        uint32_t wantVersion = 0;
        uint64_t wantSince = 0;
    };
    struct CellKey {
        const Texture* texture;
        float u0, v0, u1, v1;
        int w, h;
        bool operator==(const CellKey&) const = default;
    };
    struct CellHash {
        size_t operator()(const CellKey& k) const;
    };
    struct CellEntry {
        TexturePtr texture;
        std::vector<uint32_t> pixels;
        uint32_t version = 0;
        const uint8_t* data = nullptr;
        uint64_t lastFrame = 0;
    };
    bool Upload(const Texture& texture, Entry& entry);
    // Makes room for bytes more of cell copies; false if there is none.
    bool RoomForCell(size_t bytes, uint64_t frame);
    Uint32 TargetFormat() const;
    Uint32 PictureFormat(bool opaque) const;
    bool Fill(const Texture& texture, Entry& entry);
    bool NeedsUpload(const Texture& texture) const;

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<const Texture*, SurfacePtr> decoded_;  // by DecodeAhead, for Fill
    std::unordered_map<CellKey, CellEntry, CellHash> cells_;
    size_t cellBytes_ = 0;
    size_t cellBudget_ = kCellBytes;
    bool cellPixels_ = false;
};

}  // namespace tl::sdl
