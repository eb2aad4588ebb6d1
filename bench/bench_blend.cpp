// A picture blended one to one over a window-sized XRGB surface: SDL's
// blitter (straight alpha, ARGB over XRGB) against the renderer's own loop
// (premultiplied), on the same pixels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_blend.h"

namespace {

constexpr int kW = 1280, kH = 720;

// Half the picture see-through in steps, as a layer's edges and holes are.
std::vector<uint32_t> Picture() {
    std::vector<uint32_t> p(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < p.size(); ++i) {
        const uint32_t a = (i / 7) % 3 == 0 ? 255 : static_cast<uint32_t>((i * 37) % 256);
        p[i] = a << 24 | static_cast<uint32_t>((i * 2654435761u) & 0xffffffu);
    }
    return p;
}

// An untinted blend is a tint of full colour and alpha.
constexpr tl::sdl::Tint kPlain{};
constexpr tl::sdl::Tint kTinted{255, 200, 100, 180};

void SdlBlendWith(benchmark::State& state, tl::sdl::Tint tint) {
    std::vector<uint32_t> pixels = Picture();
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    if (!tint.White()) {
        SDL_SetSurfaceColorMod(src, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(src, tint.a);
    }
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(dst->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

void OwnBlendWith(benchmark::State& state, tl::sdl::Tint tint) {
    std::vector<uint32_t> pixels = Picture();
    tl::sdl::Premultiply(pixels.data(), pixels.size());
    std::vector<uint32_t> dst(pixels.size(), 0xff336699u);
    for (auto _ : state) {
        tl::sdl::BlendOver(pixels.data(), kW, dst.data(), kW, kW, kH, tint);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

void SdlBlend(benchmark::State& state) { SdlBlendWith(state, kPlain); }
void OwnBlend(benchmark::State& state) { OwnBlendWith(state, kPlain); }
void SdlBlendTinted(benchmark::State& state) { SdlBlendWith(state, kTinted); }
void OwnBlendTinted(benchmark::State& state) { OwnBlendWith(state, kTinted); }

}  // namespace

BENCHMARK(SdlBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(OwnBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlBlendTinted)->Unit(benchmark::kMicrosecond);
BENCHMARK(OwnBlendTinted)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
