// The renderer's own blend loops against "over" worked out in floating
// point, on pixels that cover every alpha, with and without a tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/sdl_blend.h"

namespace tl {
namespace {

using sdl::Tint;

uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xff; }

// Straight-alpha src (its colour and alpha scaled by the tint) over dst.
uint32_t Over(uint32_t src, uint32_t dst, Tint t, bool blend) {
    const double a = blend ? Channel(src, 24) / 255.0 * t.a / 255.0 : 1.0;
    const double tints[] = {t.b / 255.0, t.g / 255.0, t.r / 255.0};
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const double s = Channel(src, 8 * c) * tints[c];
        out |= static_cast<uint32_t>(std::lround(s * a + Channel(dst, 8 * c) * (1 - a))) << (8 * c);
    }
    const double outA = blend ? a * 255 + Channel(dst, 24) * (1 - a) : 255;
    return out | static_cast<uint32_t>(std::lround(outA)) << 24;
}

int WorstChannel(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>(Channel(a, shift)) - static_cast<int>(Channel(b, shift))));
    return worst;
}

TEST(SdlBlendTest, LoopsMatchOverWithinRounding) {
    struct Case {
        const char* name;
        Tint tint;
        bool blend;
    };
    const Case cases[] = {
        {"plain", {}, true},
        {"faded", {255, 255, 255, 128}, true},
        {"tinted", {255, 128, 0, 200}, true},
        {"opaque copy", {}, false},
        {"tinted copy", {40, 255, 200, 255}, false},
    };
    // An odd width: the vector loops' tails are checked as well as their bodies.
    constexpr int kW = 37, kH = 5, kPitch = 41;
    std::mt19937 random(7);
    std::vector<uint32_t> src(kPitch * kH), dst(kPitch * kH);
    for (uint32_t& p : src) p = random();
    for (uint32_t& p : dst) p = random();
    src[0] = 0x00ffffffu;  // transparent, with colour that must not show
    src[1] = 0xff123456u;  // opaque
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> picture = src, out = dst;
        if (!c.blend)  // copied pictures have no transparency
            for (uint32_t& p : picture) p |= 0xff000000u;
        std::vector<uint32_t> premultiplied = picture;
        sdl::Premultiply(premultiplied.data(), premultiplied.size());
        if (c.blend) sdl::BlendOver(premultiplied.data(), kPitch, out.data(), kPitch, kW, kH, c.tint);
        else sdl::CopyOver(picture.data(), kPitch, out.data(), kPitch, kW, kH, c.tint);
        int worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kPitch; ++x) {
                const size_t i = static_cast<size_t>(y * kPitch + x);
                if (x >= kW) EXPECT_EQ(out[i], dst[i]) << "past the block at " << x << ", " << y;
                else worst = std::max(worst, WorstChannel(out[i], Over(picture[i], dst[i], c.tint, c.blend)));
            }
        // Premultiplying, tinting and blending each round once.
        EXPECT_LE(worst, 2);
    }
    std::vector<uint32_t> premultiplied = src, out = dst;
    sdl::Premultiply(premultiplied.data(), premultiplied.size());
    sdl::BlendOver(premultiplied.data(), kPitch, out.data(), kPitch, 2, 1, {});
    EXPECT_EQ(out[0], dst[0]);
    EXPECT_EQ(out[1], 0xff123456u);
}

}  // namespace
}  // namespace tl
