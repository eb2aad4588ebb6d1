/*
 * Measures how fast the game runs, in a window or as a bare simulation, and prints the figures as
 * JSON or as one line of text. Both runs fill a Figures and give it to Print, which leaves out
 * optional values still at -1, so one printer serves a run that draws nothing. Nothing is printed
 * when the run's exit code is not 0.
 */
#include "app/timedemo.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "app/process_stats.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"

namespace tl {

namespace {

constexpr long kDefaultFrames = 20000;
constexpr long kPopupFramesBeforeStop = 60;  // steps: a second

using Clock = std::chrono::steady_clock;

// frames counts every frame after the first shown, drawn or not (a frame
// whose picture is the one on screen is not drawn again, yet the player
// sees it); drawn counts those presented.
struct Figures {
    long frames = 0, drawn = -1, steps = -1;
    double seconds = 0, cpuSeconds = 0, firstFrameSeconds = -1;
};

void Print(const Figures& f, bool json, const char* what) {
    const double fps = f.seconds > 0 ? static_cast<double>(f.frames) / f.seconds : 0;
    // CPU time can exceed real time when several threads work. For example, 0.9 s of CPU over 300
    // frames gives 3 ms a frame.
    const double cpuMs = f.frames > 0 ? f.cpuSeconds * 1000.0 / static_cast<double>(f.frames) : 0;
    const double peak = PeakResidentMegabytes();
    if (json) {
        nlohmann::json j{{"frames", f.frames}, {"seconds", f.seconds}, {"fps", fps},
                         {"cpuMsPerFrame", cpuMs}, {"peakMemoryMB", peak}};
        if (f.firstFrameSeconds >= 0) j["firstFrameSeconds"] = f.firstFrameSeconds;
        if (f.drawn >= 0) j["drawnFps"] = f.seconds > 0 ? static_cast<double>(f.drawn) / f.seconds : 0;
        if (f.steps >= 0) j["steps"] = f.steps;
        std::cout << j.dump() << "\n";
        return;
    }
    std::printf("timedemo: %ld %s in %.2f s: %.1f a second, %.2f ms CPU a frame, peak memory %.1f MB", f.frames,
                what, f.seconds, fps, cpuMs, peak);
    if (f.drawn >= 0) std::printf(" (%ld drawn)", f.drawn);
    if (f.steps >= 0) std::printf(", %ld steps of the game", f.steps);
    if (f.firstFrameSeconds >= 0) std::printf(", first frame %.3f s after start", f.firstFrameSeconds);
    std::printf("\n");
}


}  // namespace

int RunTimedemoWindow(Engine& engine, const AppOptions& o, const InputScript* script, sdl::WindowOptions window) {
    SkaterControl* rider = FindRider(engine);
    const long maxSteps = o.framesGiven ? o.frames : kDefaultFrames;
    long popupSteps = 0;
    Figures f;
    Clock::time_point start;
    double cpuAtStart = 0;
    window.fixedRun.emplace();
    window.fixedRun->frameSeconds = o.frameSeconds;
    window.fixedRun->capHz = o.timedemoHz;
    // Paced, it is a display of that rate: 1/60 s steps, the frames
    // between them drawn between two steps, as a player's would be.
    window.frameClockHz = o.timedemoHz;
    window.fixedRun->feed = [&](long step, Input& input) {
        if (script) script->Apply(step, input);
    };
    window.fixedRun->stop = [&](long step) {
        // Steps count from 0, so step + 1 have been taken: a limit of 600 stops after step 599.
        f.steps = step + 1;
        // Closing the popup starts the count again, so the 60 steps must follow one another.
        popupSteps = rider && rider->showEndgameMenu ? popupSteps + 1 : 0;
        const bool scriptDone = !script || script->LastFrame() <= step;
        if (step + 1 >= maxSteps || (rider && rider->levelLoadFailed)) return true;
        return scriptDone && popupSteps >= kPopupFramesBeforeStop;
    };
    // Timed from the first frame shown, so start-up is not in the rate.
    auto onPresent = window.onPresent;
    // The caller's callback was copied out first, because this assignment replaces it; the new one
    // calls the copy last. afterFrame below is chained the same way.
    window.onPresent = [&](long presented) {
        if (presented == 0) {
            f.firstFrameSeconds = SecondsSinceProcessStart();
            start = Clock::now();
            cpuAtStart = ProcessCpuSeconds();
        }
        // presented is 0 for the first picture, so drawn leaves that one out, as frames does.
        f.drawn = presented;
        if (onPresent) onPresent(presented);
    };
    long shown = 0;
    auto afterFrame = window.afterFrame;
    window.afterFrame = [&](Engine& e) {
        // Frames before the first picture are skipped, as firstFrameSeconds is still negative. The
        // value before the increment is stored, so 301 counted frames give 300, the number of
        // intervals between them.
        if (f.firstFrameSeconds >= 0) f.frames = shown++;
        if (afterFrame) afterFrame(e);
    };
    int code = sdl::RunWindow(engine, window);
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpuSeconds = ProcessCpuSeconds() - cpuAtStart;
    if (code == 0) Print(f, o.json, "frames");
    return code;
}

int RunTimedemoHeadless(Engine& engine, const AppOptions& o, const InputScript* script) {
    // Only the copy has json off, which keeps RunInGameHeadless from printing its own outcome;
    // o.json still chooses the form Print uses.
    AppOptions quiet = o;
    quiet.json = false;  // the figures are the output
    Figures f;
    const double cpuAtStart = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    HeadlessResult result;
    int code = RunInGameHeadless(engine, quiet, script, nullptr, &result);
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpuSeconds = ProcessCpuSeconds() - cpuAtStart;
    // result is filled through the out pointer. If the run could not take place it keeps its
    // initial value, but the code is then 1 and nothing is printed.
    f.frames = result.frames;
    if (code == 0) Print(f, o.json, "simulated frames");
    return code;
}

}  // namespace tl
