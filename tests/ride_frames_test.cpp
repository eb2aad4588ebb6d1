// A ride's frames drawn from the copies resampled once (blended by SDL and
// by the renderer's own loop) against the same frames filtered anew from
// the pictures every frame, as they were drawn before the copies: they
// must agree pixel for pixel, within rounding.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/game_run.h"
#include "platform/bounded_read.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"
#include "test_support.h"

namespace tl {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr long kFrames = 420;   // 7 s of level 1-1's solution: a jump, the HUD's popups
constexpr long kEvery = 3;      // frames compared
// Rounding differs where a colour is modulated after filtering, not before;
// until the backgrounds' copies are made (half a second), they are cut to
// the viewport before filtering, at whole texels.
constexpr int kPixelTolerance = 6;
constexpr double kOffPixelsShare = 0.004;
constexpr double kMeanTolerance = 0.15;

struct Target {
    sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)};
    sdl::RendererPtr sdl{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
};

struct Difference {
    long offPixels = 0;  // with a channel off by more than the tolerance
    double mean = 0;     // per channel
    int worst = 0;
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long sum = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* ra = reinterpret_cast<const uint8_t*>(a->pixels) + static_cast<long>(y) * a->pitch;
        const auto* rb = reinterpret_cast<const uint8_t*>(b->pixels) + static_cast<long>(y) * b->pitch;
        for (int x = 0; x < kWidth; ++x) {
            int off = 0;
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(ra[x * 4 + c] - rb[x * 4 + c]);
                sum += e;
                off = std::max(off, e);
            }
            d.worst = std::max(d.worst, off);
            d.offPixels += off > kPixelTolerance;
        }
    }
    d.mean = static_cast<double>(sum) / (3.0 * kWidth * kHeight);
    return d;
}

TEST(RideFramesTest, CopiesResampledOnceDrawWhatFilteringEveryFrameDrew) {
    AppOptions o;
    o.headless = true;
    o.location = 1;
    o.level = 1;
    o.dataDir = TRICKLINE_DATA_DIR;
    o.saveDir = (test::FreshTempDir("ride_frames") / "save").string();
    const std::string solution = std::string(TRICKLINE_TEST_LEVELS) + "/../../data/Solutions/Location1/Level1.txt";
    std::string why, error;
    auto bytes = ReadFileBounded(solution, kMaxInputScriptBytes, &why);
    ASSERT_TRUE(bytes) << why;
    std::optional<InputScript> script = ParseInputScript(std::string(bytes->begin(), bytes->end()), solution, error);
    ASSERT_TRUE(script) << error;
    TakeScriptHeader(*script, o);
    Engine engine({kWidth, kHeight}, o.seed);
    SetUpEngine(engine, o);
    sdl::InstallImageDecoder(engine.resources);
    ASSERT_TRUE(StartInGame(engine, o, error)) << error;

    Target sdlBlend, ownBlend, reference;
    ASSERT_TRUE(sdlBlend.sdl && ownBlend.sdl && reference.sdl) << SDL_GetError();
    sdl::SdlRenderer bySdl(sdlBlend.sdl.get(), engine.resources), byOwn(ownBlend.sdl.get(), engine.resources);
    sdl::SdlRenderer slow(reference.sdl.get(), engine.resources);
    bySdl.SetOwnBlend(false);
    byOwn.SetTargetSurface(ownBlend.surface.get());
    slow.SetPrescaling(false);
    struct Path {
        const char* name;
        Target& target;
        sdl::SdlRenderer& renderer;
    };
    const Path paths[] = {{"SDL's blend", sdlBlend, bySdl}, {"own blend", ownBlend, byOwn}};
    DrawList list;
    long compared = 0;
    for (long frame = 0; frame < kFrames; ++frame) {
        engine.input.BeginFrame();
        script->Apply(frame, engine.input);
        engine.Step(1.0f / 60.0f);
        BuildDrawList(engine, list);
        slow.Render(list);
        SDL_RenderPresent(reference.sdl.get());  // the software renderer draws what it queued
        for (const Path& p : paths) {
            p.renderer.Render(list);
            SDL_RenderPresent(p.target.sdl.get());
        }
        if (frame % kEvery) continue;
        ++compared;
        for (const Path& p : paths) {
            const Difference d = Compare(p.target.surface.get(), reference.surface.get());
            EXPECT_LE(d.offPixels, static_cast<long>(kOffPixelsShare * kWidth * kHeight))
                << p.name << ", frame " << frame << ": worst channel off by " << d.worst;
            EXPECT_LE(d.mean, kMeanTolerance) << p.name << ", frame " << frame;
        }
    }
    EXPECT_EQ(compared, (kFrames + kEvery - 1) / kEvery);
    // The comparison means something only if copies were drawn, each path its own way.
    EXPECT_GT(bySdl.CellCopies(), 10u);
    EXPECT_GT(byOwn.CellCopies(), 10u);
    EXPECT_FALSE(bySdl.OwnBlend());
    EXPECT_TRUE(byOwn.OwnBlend());
    EXPECT_EQ(slow.CellCopies(), 0u);
}

}  // namespace
}  // namespace tl
