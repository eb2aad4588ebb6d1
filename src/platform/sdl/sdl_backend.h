// The SDL2 back end, seen from the app: no SDL type crosses this header.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace tl::sdl {

struct WindowState {
    int width = 1280, height = 720;  // the windowed size, in window units
    bool fullscreen = false;
};

// A scripted window run. Without a frame clock every frame is one step
// of frameSeconds, drawn as fast as the renderer can (or paced to capHz
// when it is above 0); feed adds each step's input after the window's
// events, and stop, asked after each step, ends the run there.
struct ScriptedRun {
    float frameSeconds = 1.0f / 60.0f;
    int capHz = 0;
    std::function<void(long step, Input& input)> feed;
    std::function<bool(long step)> stop;
    // The window's own events reach the game too: a playthrough that
    // drives the game through the event queue, as a player's mouse.
    bool windowInput = false;
};

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Wait for the display's refresh; without it (or where the renderer
    // cannot) the loop sleeps to a cap at the display rate.
    bool vsync = true;
    std::string title = "Trickline";
    // Told the window's size and mode when it closes, to remember them.
    std::function<void(const WindowState&)> onClose;
    // Runs after each frame is drawn: the audio back end's sync.
    std::function<void(Engine&)> afterFrame;
    using FixedRun = ScriptedRun;
    std::optional<FixedRun> fixedRun;
    // Above 0: the window runs against a display of this many frames a
    // second that it only imagines: each frame is 1/frameClockHz s of real
    // time, with no waiting (unless a FixedRun's capHz paces it), and takes
    // the 1/60 s steps that time holds, as on a real display of that rate.
    int frameClockHz = 0;
    // Told after each presented frame, with how many have been presented
    // before it: the first one is what a player first sees.
    std::function<void(long presented)> onPresent;
    // Around each step, after its input is fed: may add input (a page's
    // replay) and learn what the step did.
    std::function<void(Engine&)> beforeStep;
    std::function<void(Engine&)> afterStep;
    // Before each frame: a size (window units) for the window to take, as
    // a player dragging its edge would; for tests and scripted runs.
    std::function<std::optional<ScreenSize>(long frame)> resizeTo;
    // In the browser: a folder whose changes are written to the page's
    // lasting storage at the end of the frame they happen in.
    std::filesystem::path persistFolder;
};

// The page around the game, in the browser; elsewhere there is none.
// True when the page was opened for a test (its ?test hook is there).
bool PageTestMode();
// A request the page left for the game (taken once), if any.
std::optional<std::string> TakePageRequest();
// What the page reads as its status: a line of JSON, made by `status`
// each time the page asks (between frames), not every frame.
void SetPageStatus(std::function<std::string()> status);
// The display rate a test page asks the game to imagine (0: the real one).
int PageFrameClockHz();
// In a browser: whether a tap enters full screen (the player's setting,
// kept by the page), and changing it (off also leaves full screen).
bool PageFullScreenWanted();
void SetPageFullScreenWanted(bool on);
// True while the page's WebGL context is lost: nothing can be drawn.
bool PageGraphicsLost();
// True once after the context came back: the renderer must be made again.
bool TakePageGraphicsRestored();

// An error the player must read before the game gives up, in a message box
// (needs no SDL_Init); false when no box can be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& message);
// False on Linux when neither X11 nor Wayland is there and no SDL video
// driver is named: a window could only open unseen. Asks SDL nothing.
bool DisplayReachable();

// Decodes textures with SDL2_image, so they carry their pixels.
void InstallImageDecoder(ResourceLoader& resources);

// Plays the engine in a resizable window until it quits or the window is
// closed: F11 and Alt+Enter toggle full screen. The game steps 1/60 s at a
// time whatever the display's rate, and each frame is drawn between the
// last two steps. Returns the process exit
// code; a failure to start is one line on stderr. In the browser the
// page's animation frames drive the loop and this never returns.
int RunWindow(Engine& engine, const WindowOptions& options);

// Steps `frames` frames of `frameSeconds` and renders the last one with
// SDL's software renderer into a PNG of the engine's screen size. False,
// with a one-line error, when rendering or writing fails. feed, when
// given, adds each frame's input events (an input script) before its step.
bool RenderScreenshot(Engine& engine, long frames, float frameSeconds, const std::string& pngPath,
                      std::string& error, const std::function<void(long frame, Input& input)>& feed = nullptr);

}  // namespace tl::sdl
