// Offscreen rendering into a PNG with SDL's software renderer. It needs no
// display: neither SDL video nor a window is started.
#include <SDL_image.h>

#include <string>

#include "platform/atomic_file.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_first_use.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"

namespace tl::sdl {

namespace {

// Steps the engine without drawing. feed, which may be empty, runs between BeginFrame and Step, so
// the input it sets is there for that very step; i counts from 0. A quit request ends the loop
// early, and a frames of 0 or less steps nothing.
void StepFrames(Engine& engine, long frames, float frameSeconds,
                const std::function<void(long, Input&)>& feed) {
    for (long i = 0; i < frames && !engine.QuitRequested(); ++i) {
        engine.input.BeginFrame();
        if (feed) feed(i, engine.input);
        engine.Step(frameSeconds);
    }
}

// An SDL stream that appends what is written to a string, so the PNG goes
// to disk through the one atomic writer.
SDL_RWops* StringWriter(std::string& out) {
    // Only the string's address is kept in the stream, so the string must outlive it.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* r) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(r->hidden.unknown.data1)->size());
    };
    // After 100 bytes written, an offset of 0 from RW_SEEK_CUR gives 100, while RW_SEEK_SET gives
    // -1 even for 0.
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        Sint64 size = static_cast<Sint64>(static_cast<std::string*>(r->hidden.unknown.data1)->size());
        // Only "where am I" is answerable: the stream is append-only.
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts objects here, not bytes: size 4 and n 2 append 8 bytes and return 2.
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(data), size * n);
        return n;
    };
    // Frees the stream alone; the string stays with the caller, who reads the PNG from it
    // afterwards.
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

}  // namespace

// Steps all frames first, then draws just the state they end in, once. On false, error holds the
// reason; on success it is left as it was.
bool RenderScreenshot(Engine& engine, long frames, float frameSeconds, const std::string& pngPath,
                      std::string& error, const std::function<void(long, Input&)>& feed) {
    MakeLazyStateBeforeThreads();
    const std::string failed = "Screenshot " + pngPath + " failed: ";
    int w = engine.screen.width, h = engine.screen.height;
    if (w <= 0 || h <= 0) {
        error = failed + "the screen is " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    InstallImageDecoder(engine.resources);
    StepFrames(engine, frames, frameSeconds, feed);
    // Declared before the software renderer, so it is destroyed after the renderer that draws into
    // it.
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
        // The inner scope frees this object's cached textures while the SDL renderer they belong
        // to still exists.
        SdlRenderer renderer(software.get(), engine.resources);
        renderer.SetTargetSurface(surface.get());  // drawn as the window draws
        renderer.Render(list);
    }
    // SDL may still hold queued draws; presenting carries them out on the surface before it is
    // encoded.
    SDL_RenderPresent(software.get());
    std::string png, why;
    SDL_RWops* out = StringWriter(png);
    // The final 1 has SDL_image close the stream, so nothing here does.
    if (!out || IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
        error = failed + "cannot encode it: " + IMG_GetError();
        return false;
    }
    // Reached only with the whole PNG in memory, so a failed encoding leaves any file at pngPath
    // untouched.
    if (!WriteFileAtomically(pngPath, png, &why)) {
        error = failed + why;
        return false;
    }
    return true;
}

}  // namespace tl::sdl
