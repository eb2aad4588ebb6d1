// Textures: a size, sampling settings and either RGBA pixels (made in
// code) or the picture's file bytes, which the renderer decodes when it
// first draws the texture and then drops, keeping only its own copy. The
// headless back end keeps the size only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace tl {

enum class FilterMode { Point, Bilinear, Trilinear };

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    // RGBA8, row 0 at the top; empty when no pixels were decoded.
    std::vector<uint8_t> pixels;
    // The file the pixels are decoded from on upload (none for textures
    // made in code); shared so a renderer can tell one picture from another.
    std::shared_ptr<const std::vector<uint8_t>> encoded;
    // Bumped whenever pixels change, so renderers know to upload again.
    uint32_t version = 0;

    // A texture of the given size filled with one colour.
    static Texture Solid(std::string name, int width, int height, Color color);
    void SetPixel(int x, int y, Color c);
    // Colour at (x, y) with row 0 at the top; transparent outside or without pixels.
    Color GetPixel(int x, int y) const;
};

// The largest picture the game draws, a side: its own atlases are at most
// 4096. A picture promising more is refused before it is decoded, which
// would take gigabytes.
inline constexpr int kMaxTextureSide = 8192;
inline bool WithinTextureLimit(int width, int height) {
    return width <= kMaxTextureSide && height <= kMaxTextureSide;
}

// Width and height from a PNG header, without decoding; false when the
// bytes are not a PNG.
bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);

}  // namespace tl
