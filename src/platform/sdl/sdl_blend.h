// One-to-one drawing of premultiplied 0xAARRGGBB pictures onto a 32-bit
// surface of the same channel order (XRGB or ARGB), in plain loops over
// whole words that gcc and clang vectorise. SDL's blitters take a
// straight-alpha source and divide per channel; a premultiplied one needs
// one multiply a channel, and the copy of a picture pays the premultiply
// once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tl::sdl {

// The colour a picture is drawn with: each channel of it scaled by c / 255.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool White() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Straight alpha to premultiplied, in place.
void Premultiply(uint32_t* pixels, size_t count);

// A w x h block of premultiplied pixels (pitches in words) over dst: "over"
// on all four channels, so an ARGB target keeps a true alpha too.
void BlendOver(const uint32_t* src, size_t srcPitch, uint32_t* dst, size_t dstPitch, int w, int h, Tint tint);

// The same block replacing dst: for pictures without transparency, whose
// alpha is 255 throughout.
void CopyOver(const uint32_t* src, size_t srcPitch, uint32_t* dst, size_t dstPitch, int w, int h, Tint tint);

}  // namespace tl::sdl
