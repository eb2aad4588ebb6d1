#include "platform/sdl/sdl_blend.h"

#include <cstring>

namespace tl::sdl {

namespace {

// Eight pixels a step where the processor has AVX2, four (SSE2) elsewhere.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define TL_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define TL_ROW_LOOP
#endif

// Each byte of p times k / 255, rounded: two bytes a multiply, in 16-bit
// lanes that cannot carry into each other (255 * 255 + 128 < 65536).
inline uint32_t Scale(uint32_t p, uint32_t k) {
    uint32_t rb = (p & 0x00ff00ffu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((p >> 8) & 0x00ff00ffu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline uint32_t ScaleByte(uint32_t v, uint32_t k) {
    const uint32_t x = v * k + 128;
    return (x + (x >> 8)) >> 8;
}

// A premultiplied pixel drawn with a colour: its colour channels scaled by
// colour and alpha, its alpha by alpha alone.
struct Factors {
    uint32_t a, r, g, b;
    explicit Factors(Tint t)
        : a(t.a), r(ScaleByte(t.r, t.a)), g(ScaleByte(t.g, t.a)), b(ScaleByte(t.b, t.a)) {}
    uint32_t Apply(uint32_t p) const {
        return ScaleByte(p >> 24, a) << 24 | ScaleByte((p >> 16) & 0xff, r) << 16 |
               ScaleByte((p >> 8) & 0xff, g) << 8 | ScaleByte(p & 0xff, b);
    }
};

// A premultiplied channel is at most its alpha, and the target's share is
// scaled by 255 - alpha, so no sum passes 255.
TL_ROW_LOOP void BlendRow(const uint32_t* __restrict s, uint32_t* __restrict d, int n) {
    for (int x = 0; x < n; ++x) d[x] = s[x] + Scale(d[x], 255 - (s[x] >> 24));
}

TL_ROW_LOOP void BlendRowTinted(const uint32_t* __restrict s, uint32_t* __restrict d, int n, const Factors f) {
    for (int x = 0; x < n; ++x) {
        const uint32_t p = f.Apply(s[x]);
        d[x] = p + Scale(d[x], 255 - (p >> 24));
    }
}

TL_ROW_LOOP void CopyRowTinted(const uint32_t* __restrict s, uint32_t* __restrict d, int n, const Factors f) {
    for (int x = 0; x < n; ++x) d[x] = f.Apply(s[x]) | 0xff000000u;
}

}  // namespace

void Premultiply(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i], a = p >> 24;
        pixels[i] = (Scale(p, a) & 0x00ffffffu) | (p & 0xff000000u);
    }
}

void BlendOver(const uint32_t* src, size_t srcPitch, uint32_t* dst, size_t dstPitch, int w, int h, Tint tint) {
    const Factors f(tint);
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        if (tint.White()) BlendRow(src, dst, w);
        else BlendRowTinted(src, dst, w, f);
    }
}

void CopyOver(const uint32_t* src, size_t srcPitch, uint32_t* dst, size_t dstPitch, int w, int h, Tint tint) {
    const Factors f(Tint{tint.r, tint.g, tint.b, 255});
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        if (tint.r == 255 && tint.g == 255 && tint.b == 255) std::memcpy(dst, src, static_cast<size_t>(w) * 4);
        else CopyRowTinted(src, dst, w, f);
    }
}

}  // namespace tl::sdl
