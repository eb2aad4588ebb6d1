// One window's frames: the events, the 1/60 s steps a frame's time holds
// (each with the input stamped before its end), the picture between the
// last two steps, and pacing where presenting does not wait for vsync.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <optional>

#include "platform/draw_blend.h"
#include "platform/draw_list.h"
#include "platform/frame_pacing.h"
#include "platform/step_clock.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"

namespace tl::sdl {

struct DisplayInfo {
    int refreshHz = 60;
    bool refreshKnown = false;  // the display said its rate
    bool vsync = false;         // the renderer says presenting waits for it
};

class WindowFrames {
public:
    WindowFrames(SDL_Window* window, SDL_Renderer* renderer, Engine& engine, const WindowOptions& options,
                 DisplayInfo display);
    // One frame; false once the game quits, the window is closed or a
    // scripted run says stop.
    bool Frame();
    ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;
    WindowState State() const { return {windowedW_, windowedH_, fullscreen_}; }
    // A renderer made again (its GPU context was lost): the old one's
    // textures go first, while it still exists, then the next frame
    // uploads every texture it draws to the new one.
    void DropRenderer() { renderer_.reset(); }
    void UseRenderer(SDL_Renderer* renderer);

private:
    struct QueuedEvent {
        SDL_Event event;
        PointerMapping mapping;
    };
    bool PollEvents(const PointerMapping& mapping);
    bool HandleWindowKey(const SDL_Event& e);
    void ToggleFullscreen();
    void RememberWindowedSize();
    void Restart();
    int StepsThisFrame();
    double RealFrameSeconds();
    void Pace();
    bool RunStep(int k, int steps);
    void FeedEvents(int k, int steps);
    void Draw(bool screenChanged);
    void WatchPresents();

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    Engine& engine_;
    std::optional<SdlRenderer> renderer_;
    WindowOptions options_;
    DisplayInfo display_;
    int frameClockHz_;
    // What a frame's time is: the real clock's (input stamped by it), an
    // imagined display's, or a scripted run's one step a frame.
    enum class Timing { RealTime, Imagined, OneStepAFrame };
    Timing timing_;
    int capHz_;
    long frame_ = 0, step_ = 0, presented_ = 0;

    std::deque<QueuedEvent> events_;
    EventFeeder feeder_;
    StepAccumulator clock_;
    Uint32 nowTicks_ = 0;  // SDL's event clock when this frame's time was read (ms)
    std::optional<Uint64> last_, lastPresent_;
    FrameDeadline pace_;
    PresentWaitCheck presentCheck_;
    bool cutLogged_ = false;

    DrawList before_, after_;  // after the last two steps
    DrawList list_, shown_;    // the picture drawn now, and the one on screen
    DrawBlender blender_;
    bool redraw_ = true;  // the window was exposed, resized or moved

    int windowedW_ = 0, windowedH_ = 0;
    bool fullscreen_ = false;
};

}  // namespace tl::sdl
