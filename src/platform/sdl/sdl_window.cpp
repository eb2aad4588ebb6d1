// The windowed run: SDL video, a vsynced renderer, events into Input and
// one engine step per presented frame with the real frame time.
#include <optional>

#include "platform/draw_list.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"

namespace tl::sdl {

namespace {

constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

// SDL_Quit on every way out of RunWindow.
struct SdlSession {
    bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlSession() {
        if (started) SDL_Quit();
    }
};

WindowPtr OpenWindow(const WindowOptions& o) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return WindowPtr(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      o.width, o.height, flags));
}

RendererPtr OpenRenderer(SDL_Window* window) {
    RendererPtr r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!r) {
        Log(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return r;
}

// Keeps the engine's screen at the drawable size and maps pointer
// positions onto it (window units differ from pixels on high-DPI screens).
PointerMapping SyncScreen(SDL_Window* window, SDL_Renderer* renderer, Engine& engine) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    if (dw > 0 && dh > 0 && (engine.screen.width != dw || engine.screen.height != dh))
        engine.SetScreenSize({dw, dh});
    PointerMapping m;
    m.scaleX = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    m.scaleY = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
    m.drawableHeight = static_cast<float>(dh);
    return m;
}

// Feeds the frame's events; false when the window is being closed.
bool PollEvents(const PointerMapping& mapping, Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        FeedEvent(e, mapping, input);
    }
    return true;
}

class FrameClock {
public:
    float Tick() {
        Uint64 now = SDL_GetPerformanceCounter();
        float seconds = last_ ? static_cast<float>(static_cast<double>(now - *last_) /
                                                   static_cast<double>(SDL_GetPerformanceFrequency()))
                              : kFirstFrameSeconds;
        last_ = now;
        return seconds;
    }

private:
    std::optional<Uint64> last_;
};

void Loop(SDL_Window* window, SDL_Renderer* sdlRenderer, Engine& engine, const WindowOptions& options) {
    SdlRenderer renderer(sdlRenderer, engine.resources);
    DrawList list;
    FrameClock clock;
    while (!engine.QuitRequested()) {
        PointerMapping mapping = SyncScreen(window, sdlRenderer, engine);
        engine.input.BeginFrame();
        if (!PollEvents(mapping, engine.input)) break;
        engine.Step(clock.Tick());
        BuildDrawList(engine, list);
        renderer.Render(list);
        SDL_RenderPresent(sdlRenderer);
        if (options.afterFrame) options.afterFrame(engine);
    }
}

}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) {
    SdlSession session;
    if (!session.started) {
        Log(std::string("SDL could not start: ") + SDL_GetError());
        return 1;
    }
    WindowPtr window = OpenWindow(options);
    if (!window) {
        Log(std::string("Window could not be opened: ") + SDL_GetError());
        return 1;
    }
    RendererPtr renderer = OpenRenderer(window.get());
    if (!renderer) {
        Log(std::string("Renderer could not be created: ") + SDL_GetError());
        return 1;
    }
    InstallImageDecoder(engine.resources);
    Loop(window.get(), renderer.get(), engine, options);
    return 0;
}

}  // namespace tl::sdl
