// Sections: screen and picture helpers; events; the frame clock and
// pacing; steps; drawing.
#include "platform/sdl/sdl_frame_loop.h"

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/sdl/sdl_main_loop.h"

namespace tl::sdl {

namespace {

constexpr int kHiddenWaitMs = 100;  // a minimised window wakes this often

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

double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

WindowFrames::WindowFrames(SDL_Window* window, SDL_Renderer* renderer, Engine& engine, const WindowOptions& o,
                           DisplayInfo display)
    : window_(window), sdlRenderer_(renderer), engine_(engine), renderer_(std::in_place, renderer, engine.resources),
      options_(o),
      display_(display), frameClockHz_(o.frameClockHz > 0 ? o.frameClockHz : PageFrameClockHz()),
      timing_(frameClockHz_ ? Timing::Imagined : o.fixedRun ? Timing::OneStepAFrame : Timing::RealTime),
      capHz_(o.fixedRun ? o.fixedRun->capHz : (kHostPacesFrames || display.vsync) ? 0 : display.refreshHz) {
    if (capHz_ && !o.fixedRun) Log("No vsync; frames capped at " + std::to_string(capHz_) + " Hz");
    if (frameClockHz_) Log("Frame clock: a display of " + std::to_string(frameClockHz_) + " Hz, no waiting");
    RememberWindowedSize();
    // The page keeps its own full screen (entered on a tap, a gesture the
    // browser demands); the desktop window is switched here, as F11 does.
    if (kHostPacesFrames)
        engine_.fullScreen = {PageFullScreenWanted, SetPageFullScreenWanted};
    else
        engine_.fullScreen = {[this] { return fullscreen_; },
                              [this](bool on) {
                                  if (on != fullscreen_) ToggleFullscreen();
                              }};
}

WindowFrames::~WindowFrames() { engine_.fullScreen = {}; }

void WindowFrames::UseRenderer(SDL_Renderer* renderer) {
    sdlRenderer_ = renderer;
    renderer_.emplace(renderer, engine_.resources);
    redraw_ = true;
}

void WindowFrames::RememberWindowedSize() {
    fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (fullscreen_) return;
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

void WindowFrames::ToggleFullscreen() {
    RememberWindowedSize();
    SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fullscreen_ = !fullscreen_;
}

// F11 and Alt+Enter belong to the window, not to the game.
bool WindowFrames::HandleWindowKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (k != SDLK_F11 && !altEnter) return false;
    ToggleFullscreen();
    return true;
}

// Time away (a hidden window, the focus elsewhere) is no game time: the
// clock starts afresh, with no burst of steps to catch up.
void WindowFrames::Restart() {
    last_.reset();
    lastPresent_.reset();
    clock_.Reset();
}

// Queues the game's events for the steps they belong to; false when the
// window is being closed.
bool WindowFrames::PollEvents(const PointerMapping& mapping) {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        // A minimised or hidden window draws nothing: sleep in the event queue.
        SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
        Restart();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (HandleWindowKey(e)) continue;
        if (e.type == SDL_WINDOWEVENT) {
            redraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RememberWindowedSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Restart();
        }
        // A timedemo hears only its script.
        if (!options_.fixedRun || options_.fixedRun->windowInput) events_.push_back({e, mapping});
    }
    return true;
}

// The queued events of step k of the frame's `steps`, in the order they
// came. A real display's input goes to the step whose time it came in;
// an imagined display's all to the frame's first step.
void WindowFrames::FeedEvents(int k, int steps) {
    const bool stamped = timing_ == Timing::RealTime;
    while (!events_.empty()) {
        const Uint32 at = events_.front().event.common.timestamp;
        const double ago = static_cast<double>(static_cast<Sint32>(nowTicks_ - at)) / 1000.0;
        if (stamped && clock_.StepFor(ago, steps) > k) break;
        feeder_.Feed(events_.front().event, events_.front().mapping, engine_.input);
        events_.pop_front();
    }
}

void WindowFrames::Pace() {
    if (!capHz_ || !last_) {
        pace_.Reset();
        return;
    }
    pace_.SetRate(capHz_);
    const double wait = pace_.Next(Seconds(SDL_GetPerformanceCounter()));
    if (wait >= 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

double WindowFrames::RealFrameSeconds() {
    Pace();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = last_ ? Seconds(now - *last_) : kStepSeconds;
    last_ = now;
    const int snapHz = capHz_ ? capHz_ : display_.refreshKnown ? display_.refreshHz : 0;
    return SnapToRefresh(seconds, snapHz);
}

// A scripted run without a frame clock is one step a frame; otherwise the
// frame's time, real or imagined, decides.
int WindowFrames::StepsThisFrame() {
    nowTicks_ = SDL_GetTicks();
    if (timing_ != Timing::RealTime) {
        Pace();
        last_ = SDL_GetPerformanceCounter();
        if (timing_ == Timing::OneStepAFrame) return 1;
    }
    const int steps = clock_.AddFrame(frameClockHz_ ? 1.0 / frameClockHz_ : RealFrameSeconds());
    if (clock_.FramesCut() > 0 && !cutLogged_) {
        cutLogged_ = true;
        Log("A frame took longer than " + std::to_string(std::lround(StepAccumulator::kMaxFrameSeconds * 1000)) +
            " ms: the game slows down rather than take more steps at once");
    }
    return steps;
}

// Step k of the frame's `steps`; true when the run is to end after it.
bool WindowFrames::RunStep(int k, int steps) {
    engine_.input.BeginFrame();
    FeedEvents(k, steps);
    if (options_.fixedRun && options_.fixedRun->feed) options_.fixedRun->feed(step_, engine_.input);
    if (options_.beforeStep) options_.beforeStep(engine_);
    engine_.Step(timing_ == Timing::OneStepAFrame ? options_.fixedRun->frameSeconds
                                                     : static_cast<float>(kStepSeconds));
    if (options_.afterStep) options_.afterStep(engine_);
    const bool stop = options_.fixedRun && options_.fixedRun->stop && options_.fixedRun->stop(step_);
    ++step_;
    return stop || engine_.QuitRequested();
}

bool WindowFrames::Frame() {
    if (engine_.QuitRequested()) return false;
    if (auto size = options_.resizeTo ? options_.resizeTo(frame_) : std::nullopt)
        SDL_SetWindowSize(window_, size->width, size->height);
    const ScreenSize screenWas = engine_.screen;
    const PointerMapping mapping = SyncScreen(window_, sdlRenderer_, engine_);
    if (!PollEvents(mapping)) return false;
    const int steps = StepsThisFrame();
    bool stop = false;
    for (int k = 1; k <= steps && !stop; ++k) {
        stop = RunStep(k, steps);
        // Only the last two steps' pictures are drawn from.
        if (k + 1 >= steps || stop) {
            std::swap(before_, after_);
            BuildDrawList(engine_, after_);
        }
    }
    const bool screenChanged = engine_.screen.width != screenWas.width || engine_.screen.height != screenWas.height;
    Draw(screenChanged && steps == 0);
    if (options_.afterFrame) options_.afterFrame(engine_);
    ++frame_;
    return !stop;
}

void WindowFrames::Draw(bool rebuild) {
    if (rebuild) BuildDrawList(engine_, after_);  // a new size with no step to show it
    blender_.Blend(before_, after_, timing_ == Timing::OneStepAFrame ? 1.0f : clock_.Blend(), list_);
    if (!renderer_ || PageGraphicsLost()) {
        redraw_ = true;  // drawn in full once it can be
        return;
    }
    if (redraw_ || !SamePicture(list_, shown_)) {
        renderer_->Render(list_);
        SDL_RenderPresent(sdlRenderer_);
        WatchPresents();
        if (options_.onPresent) options_.onPresent(presented_);
        ++presented_;
        std::swap(list_, shown_);
        redraw_ = false;
    } else if (timing_ == Timing::RealTime && !capHz_ && !kHostPacesFrames) {
        // No present to wait on: sleep out the refresh instead.
        const double elapsed = last_ ? Seconds(SDL_GetPerformanceCounter() - *last_) : 0;
        SDL_Delay(static_cast<Uint32>(FrameCapWait(elapsed, display_.refreshHz) * 1000));
    }
}

// A present that comes back at once did not wait for the display: from
// then on a sleep holds the refresh rate.
void WindowFrames::WatchPresents() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const std::optional<Uint64> was = lastPresent_;
    lastPresent_ = now;
    if (timing_ != Timing::RealTime || capHz_ || kHostPacesFrames || !was) return;
    if (!presentCheck_.Presented(Seconds(now - *was), display_.refreshHz)) return;
    capHz_ = display_.refreshHz;
    Log("Presenting does not wait for the display; frames capped at " + std::to_string(capHz_) + " Hz");
}

}  // namespace tl::sdl
