// The windowed run: SDL video and a renderer, then the frames
// (sdl_frame_loop.h) until the game quits or the window closes.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_first_use.h"
#include "platform/sdl/sdl_frame_loop.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_main_loop.h"

namespace tl::sdl {

namespace {

constexpr int kFallbackRefreshHz = 60;
constexpr int kMinWindowW = 640, kMinWindowH = 360;  // the smallest shape the layouts are tested at

// SDL picks its offscreen or dummy driver when nothing else starts, and
// the game would then run unseen until killed; those drivers only when asked.
bool InvisibleDriverUnasked() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL_Quit on every way out of RunWindow.
struct SdlSession {
    bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
    ~SdlSession() {
        if (started) SDL_Quit();
    }
};

WindowPtr OpenWindow(const WindowOptions& o) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPtr w(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                 o.height, flags));
    // A run against an imagined display keeps the small window its checks ask for.
    if (w && o.frameClockHz <= 0) SDL_SetWindowMinimumSize(w.get(), kMinWindowW, kMinWindowH);
    return w;
}

// The OpenGL driver's own name when the renderer draws through one that
// runs on the CPU (Mesa's llvmpipe and softpipe); empty otherwise.
std::string SoftwareGlName(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return {};  // WebGL names no rasteriser
#else
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return {};
    std::string s(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (s.find(cpu) != std::string::npos) return s;
    return {};
#endif
}

// Linux without a GPU device: OpenGL could only draw on the CPU, and
// starting it just to learn so costs a quarter of a second and 70 MB.
bool NoGpuDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code ec;
    return std::filesystem::directory_iterator("/dev/dri", ec) == std::filesystem::directory_iterator();
#else
    return false;
#endif
}

RendererPtr OpenSoftwareRenderer(SDL_Window* window) {
    // The window's pixels then go straight to the display, not through GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// Measured under Xvfb: SDL's software renderer draws a level in about half
// the CPU time of OpenGL on llvmpipe and with half the memory, so a GL
// driver that rasterises on the CPU gives way to it. SDL_RENDER_DRIVER
// still chooses, when set.
RendererPtr OpenRenderer(SDL_Window* window, bool vsync) {
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!driverChosen && NoGpuDevice()) {
        Log("No GPU device; drawing with SDL's software renderer");
        if (RendererPtr software = OpenSoftwareRenderer(window)) {
            Log("Renderer: software");
            return software;
        }
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    RendererPtr r(SDL_CreateRenderer(window, -1, flags));
    if (!r) {
        Log(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        return OpenSoftwareRenderer(window);
    }
    const std::string cpuGl = driverChosen ? "" : SoftwareGlName(r.get());
    if (!cpuGl.empty()) {
        r.reset();
        if (RendererPtr software = OpenSoftwareRenderer(window)) {
            Log("OpenGL draws on the CPU here (" + cpuGl + "); SDL's software renderer is cheaper");
            r = std::move(software);
        } else {
            r.reset(SDL_CreateRenderer(window, -1, flags));
        }
    }
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r.get(), &info) == 0) Log(std::string("Renderer: ") + info.name);
    return r;
}

bool HasVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

DisplayInfo Display(SDL_Window* window, SDL_Renderer* renderer, bool vsync) {
    DisplayInfo d;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    d.refreshKnown = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    d.refreshHz = d.refreshKnown ? mode.refresh_rate : kFallbackRefreshHz;
    d.vsync = vsync && HasVsync(renderer);
    return d;
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

bool DisplayReachable() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
#else
    return true;
#endif
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    MakeLazyStateBeforeThreads();
    SdlSession session;
    if (!session.started || InvisibleDriverUnasked()) {
        Log(std::string("SDL could not start a display: ") + (session.started ? "no visible driver" : SDL_GetError()));
        LogProblem("no display found; run with --headless or set DISPLAY");
        return 1;
    }
    WindowPtr window = OpenWindow(options);
    if (!window) {
        Log(std::string("Window could not be opened: ") + SDL_GetError());
        LogProblem("no display found; run with --headless or set DISPLAY");
        return 1;
    }
    const bool vsync = options.vsync && !options.fixedRun && options.frameClockHz <= 0;
    RendererPtr renderer = OpenRenderer(window.get(), vsync);
    if (!renderer) {
        LogProblem(std::string("the window cannot be drawn: ") + SDL_GetError());
        return 1;
    }
    InstallImageDecoder(engine.resources);
    WindowState state;
    {
        WindowFrames w(window.get(), renderer.get(), engine, options,
                       Display(window.get(), renderer.get(), vsync));
        RunFrames([&] {
            if (TakePageGraphicsRestored()) {
                w.DropRenderer();
                renderer.reset();
                renderer = OpenRenderer(window.get(), vsync);
                if (!renderer) {
                    LogProblem(std::string("the window cannot be drawn again: ") + SDL_GetError());
                    return false;
                }
                w.UseRenderer(renderer.get());
            }
            return w.Frame();
        }, options);
        state = w.State();
    }
    if (options.onClose) options.onClose(state);
    return 0;
}

}  // namespace tl::sdl
