// Helpers for the SDL back end's tests: pixels read back from a surface or
// a PNG, and an offscreen software target to draw a DrawList into.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/sdl/sdl_renderer.h"

namespace tl::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba ToRgba(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline bool Near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

struct PixelBox {
    int x0, y0, x1, y1;  // half-open, top-left origin
};

// Where a colour shows up inside a box.
struct ColorSpread {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

class Pixels {
public:
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return rgba.empty(); }
    Rgba At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    Rgba At(Vec2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
    ColorSpread Spread(PixelBox box, Rgba color, int tolerance) const {
        ColorSpread s;
        for (int y = std::max(box.y0, 0); y < std::min(box.y1, height); ++y)
            for (int x = std::max(box.x0, 0); x < std::min(box.x1, width); ++x) {
                if (!Near(At(x, y), color, tolerance)) continue;
                ++s.count;
                s.minX = std::min(s.minX, x);
                s.maxX = std::max(s.maxX, x);
                s.minY = std::min(s.minY, y);
                s.maxY = std::max(s.maxY, y);
            }
        return s;
    }
    ColorSpread Spread(Rgba color, int tolerance) const { return Spread({0, 0, width, height}, color, tolerance); }
};

inline Pixels ReadSurface(SDL_Surface* surface) {
    Pixels p;
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < p.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(p.width) * 4, p.rgba.begin() + static_cast<long>(y) * p.width * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return p;
}

inline Pixels LoadPng(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    Pixels p = ReadSurface(s);
    if (s) SDL_FreeSurface(s);
    return p;
}

// A software renderer on a surface of the engine's screen size; draws the
// engine's current draw list with the back end's renderer.
class OffscreenTarget {
public:
    explicit OffscreenTarget(Engine& engine)
        : engine_(engine),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, engine.screen.width, engine.screen.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)),
          sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
          renderer_(sdl_.get(), engine.resources) {
        renderer_.SetTargetSurface(surface_.get());  // blended as the window blends
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Ok() const { return sdl_ != nullptr; }
    // One frame: step, build the list, draw it; returns what was drawn.
    Pixels Frame(float seconds = 1.0f / 60.0f) {
        engine_.input.BeginFrame();
        engine_.Step(seconds);
        BuildDrawList(engine_, list_);
        renderer_.Render(list_);
        SDL_RenderPresent(sdl_.get());
        return ReadSurface(surface_.get());
    }
    // The picture as the scene stands now, without a step.
    Pixels Draw() {
        BuildDrawList(engine_, list_);
        renderer_.Render(list_);
        SDL_RenderPresent(sdl_.get());
        return ReadSurface(surface_.get());
    }
    sdl::SdlRenderer& Renderer() { return renderer_; }

private:
    Engine& engine_;
    sdl::SurfacePtr surface_;
    sdl::RendererPtr sdl_;
    // Destroyed before the SDL renderer above: it frees textures made on it.
    sdl::SdlRenderer renderer_;
    DrawList list_;
};

}  // namespace tl::test
