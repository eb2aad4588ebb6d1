// The windowed run: SDL video, a renderer, events into Input and one
// engine step per presented frame with the real frame time, evened out.
// Frames are paced by vsync, or by a sleep to the display's rate.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/draw_list.h"
#include "platform/frame_pacing.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_main_loop.h"
#include "platform/sdl/sdl_renderer.h"

namespace tl::sdl {

namespace {

constexpr float kFirstFrameSeconds = 1.0f / 60.0f;
constexpr int kFallbackRefreshHz = 60;
constexpr int kHiddenWaitMs = 100;  // a minimised window wakes this often
constexpr int kMinWindowW = 480, kMinWindowH = 270;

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
    if (w) SDL_SetWindowMinimumSize(w.get(), kMinWindowW, kMinWindowH);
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

int DisplayRefreshHz(SDL_Window* window) {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return kFallbackRefreshHz;
}

// Keeps the engine's screen at the drawable size and maps pointer
// positions onto it (window units differ from pixels on high-DPI screens).
// A wider or taller window shows more of the world: the cameras keep
// their height and follow the screen's aspect.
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
    m.drawableWidth = static_cast<float>(dw);
    return m;
}

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.depth == b.depth && a.texture == b.texture && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.text == b.text && a.anchorPosition == b.anchorPosition &&
           a.pixelHeight == b.pixelHeight && a.lineSpacing == b.lineSpacing &&
           a.rotationDegrees == b.rotationDegrees && a.anchor == b.anchor && a.alignment == b.alignment &&
           a.color == b.color;
}

// A paused game or a still menu draws the same picture frame after frame:
// such a frame is not drawn again, which is most of a frame's cost.
bool SamePicture(const DrawList& a, const DrawList& b) {
    if (a.indices != b.indices || a.vertices.size() != b.vertices.size() || a.passes.size() != b.passes.size())
        return false;
    for (size_t i = 0; i < a.vertices.size(); ++i)
        if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
    for (size_t p = 0; p < a.passes.size(); ++p) {
        const CameraPass &x = a.passes[p], &y = b.passes[p];
        if (x.viewport.x != y.viewport.x || x.viewport.y != y.viewport.y || x.viewport.width != y.viewport.width ||
            x.viewport.height != y.viewport.height || x.clearColor != y.clearColor ||
            !(x.backgroundColor == y.backgroundColor) || x.commands.size() != y.commands.size())
            return false;
        for (size_t c = 0; c < x.commands.size(); ++c)
            if (!SameCommand(x.commands[c], y.commands[c])) return false;
    }
    return true;
}

class Window {
public:
    Window(SDL_Window* window, SDL_Renderer* renderer, Engine& engine, const WindowOptions& o)
        : window_(window), sdlRenderer_(renderer), engine_(engine), renderer_(renderer, engine.resources),
          beforeStep_(o.beforeStep), afterFrame_(o.afterFrame), onPresent_(o.onPresent), resizeTo_(o.resizeTo),
          fixedRun_(o.fixedRun),
          refreshHz_(DisplayRefreshHz(window)),
          capHz_(fixedRun_ ? fixedRun_->capHz
                           : (kHostPacesFrames || (o.vsync && HasVsync(renderer))) ? 0 : refreshHz_) {
        if (capHz_) Log("No vsync; frames capped at " + std::to_string(capHz_) + " Hz");
        RememberWindowedSize();
    }
    // One frame; false once the game quits or the window is closed.
    bool Frame();
    WindowState State() const { return {windowedW_, windowedH_, fullscreen_}; }

private:
    bool PollEvents(const PointerMapping& mapping);
    bool HandleWindowKey(const SDL_Event& e);
    void ToggleFullscreen();
    void RememberWindowedSize();
    float Tick();

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    Engine& engine_;
    SdlRenderer renderer_;
    std::function<std::optional<float>(Engine&)> beforeStep_;
    std::function<void(Engine&)> afterFrame_;  // the audio back end's sync
    std::function<void(long)> onPresent_;
    std::function<std::optional<ScreenSize>(long)> resizeTo_;
    std::optional<WindowOptions::FixedRun> fixedRun_;
    long frame_ = 0, presented_ = 0;
    DrawList list_, shown_;
    bool redraw_ = true;  // the window was exposed, resized or moved
    EventFeeder feeder_;
    FrameSmoother smoother_;
    FrameDeadline pace_;
    void CheckVsyncHolds(float seconds);

    int refreshHz_;
    int capHz_;
    std::optional<Uint64> last_;
    int checkedFrames_ = 0;
    double checkedSeconds_ = 0;
    int windowedW_ = 0, windowedH_ = 0;
    bool fullscreen_ = false;
};

void Window::RememberWindowedSize() {
    fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (fullscreen_) return;
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

void Window::ToggleFullscreen() {
    RememberWindowedSize();
    SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fullscreen_ = !fullscreen_;
}

// F11 and Alt+Enter belong to the window, not to the game.
bool Window::HandleWindowKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (k != SDLK_F11 && !altEnter) return false;
    ToggleFullscreen();
    return true;
}

// Feeds the frame's events; false when the window is being closed.
bool Window::PollEvents(const PointerMapping& mapping) {
    SDL_Event e;
    // A minimised or hidden window draws nothing: sleep in the event queue.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
        last_.reset();  // the sleep is no game time
    }
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (HandleWindowKey(e)) continue;
        if (e.type == SDL_WINDOWEVENT) redraw_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RememberWindowedSize();
        // A timedemo hears only its script.
        if (!fixedRun_ || fixedRun_->windowInput) feeder_.Feed(e, mapping, engine_.input);
    }
    return true;
}

float Window::Tick() {
    Uint64 now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (capHz_ && last_) {
        pace_.SetRate(capHz_);
        double wait = pace_.Next(static_cast<double>(now) / freq);
        if (wait >= 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        now = SDL_GetPerformanceCounter();
    } else {
        pace_.Reset();
    }
    float seconds = last_ ? static_cast<float>(static_cast<double>(now - *last_) / freq) : kFirstFrameSeconds;
    last_ = now;
    if (fixedRun_) return fixedRun_->frameSeconds;
    CheckVsyncHolds(seconds);
    return smoother_.Smooth(seconds);
}

// Some drivers say they wait for vsync and do not (virtual displays,
// some remote desktops): frames far shorter than the refresh mean the cap
// has to do it.
void Window::CheckVsyncHolds(float seconds) {
    constexpr int kFramesChecked = 60;
    if (kHostPacesFrames || capHz_ || checkedFrames_ >= kFramesChecked) return;
    checkedSeconds_ += seconds;
    if (++checkedFrames_ < kFramesChecked) return;
    if (checkedSeconds_ / kFramesChecked < 0.6 / refreshHz_) {
        capHz_ = refreshHz_;
        Log("Vsync does not hold; frames capped at " + std::to_string(capHz_) + " Hz");
    }
}

bool Window::Frame() {
    if (engine_.QuitRequested()) return false;
    if (auto size = resizeTo_ ? resizeTo_(frame_) : std::nullopt) SDL_SetWindowSize(window_, size->width, size->height);
    PointerMapping mapping = SyncScreen(window_, sdlRenderer_, engine_);
    engine_.input.BeginFrame();
    if (!PollEvents(mapping)) return false;
    if (fixedRun_ && fixedRun_->feed) fixedRun_->feed(frame_, engine_.input);
    const float seconds = Tick();
    const std::optional<float> fixed = beforeStep_ ? beforeStep_(engine_) : std::nullopt;
    engine_.Step(fixed.value_or(seconds));
    BuildDrawList(engine_, list_);
    if (redraw_ || !SamePicture(list_, shown_)) {
        renderer_.Render(list_);
        SDL_RenderPresent(sdlRenderer_);
        if (onPresent_) onPresent_(presented_);
        ++presented_;
        std::swap(list_, shown_);
        redraw_ = false;
    } else if (!capHz_ && !fixedRun_ && !kHostPacesFrames) {
        // No present to wait on: sleep out the frame instead.
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_.value_or(0)) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        SDL_Delay(static_cast<Uint32>(FrameCapWait(elapsed, refreshHz_) * 1000));
    }
    if (afterFrame_) afterFrame_(engine_);
    if (fixedRun_ && fixedRun_->stop && fixedRun_->stop(frame_)) return false;
    ++frame_;
    return true;
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    SdlSession session;
    if (!session.started) {
        Log(std::string("SDL could not start: ") + SDL_GetError());
        LogProblem("no display found; run with --headless or set DISPLAY");
        return 1;
    }
    WindowPtr window = OpenWindow(options);
    if (!window) {
        Log(std::string("Window could not be opened: ") + SDL_GetError());
        LogProblem("no display found; run with --headless or set DISPLAY");
        return 1;
    }
    RendererPtr renderer = OpenRenderer(window.get(), options.vsync && !options.fixedRun);
    if (!renderer) {
        LogProblem(std::string("the window cannot be drawn: ") + SDL_GetError());
        return 1;
    }
    InstallImageDecoder(engine.resources);
    WindowState state;
    {
        Window w(window.get(), renderer.get(), engine, options);
        RunFrames([&w] { return w.Frame(); }, options);
        state = w.State();
    }
    if (options.onClose) options.onClose(state);
    return 0;
}

}  // namespace tl::sdl
