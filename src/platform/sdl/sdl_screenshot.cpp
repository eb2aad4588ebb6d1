// Offscreen rendering into a PNG with SDL's software renderer. It needs no
// display: neither SDL video nor a window is started.
#include <SDL_image.h>

#include "platform/draw_list.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"

namespace tl::sdl {

namespace {

void StepFrames(Engine& engine, long frames, float frameSeconds,
                const std::function<void(long, Input&)>& feed) {
    for (long i = 0; i < frames && !engine.QuitRequested(); ++i) {
        engine.input.BeginFrame();
        if (feed) feed(i, engine.input);
        engine.Step(frameSeconds);
    }
}

}  // namespace

bool RenderScreenshot(Engine& engine, long frames, float frameSeconds, const std::string& pngPath,
                      std::string& error, const std::function<void(long, Input&)>& feed) {
    const std::string failed = "Screenshot " + pngPath + " failed: ";
    int w = engine.screen.width, h = engine.screen.height;
    if (w <= 0 || h <= 0) {
        error = failed + "the screen is " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    InstallImageDecoder(engine.resources);
    StepFrames(engine, frames, frameSeconds, feed);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = failed + "no surface: " + SDL_GetError();
        return false;
    }
    RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
    if (!software) {
        error = failed + "no software renderer: " + SDL_GetError();
        return false;
    }
    DrawList list;
    BuildDrawList(engine, list);
    {
        SdlRenderer renderer(software.get(), engine.resources);
        renderer.Render(list);
    }
    SDL_RenderPresent(software.get());
    if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        error = failed + "cannot write it: " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace tl::sdl
