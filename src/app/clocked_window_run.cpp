#include "app/clocked_window_run.h"

namespace tl {

std::optional<HeadlessResult> RunClockedWindow(Engine& engine, sdl::WindowOptions window,
                                               const HeadlessOptions& run, bool fitScript) {
    HeadlessResult result;
    std::optional<InputScript> script;
    if (run.script) {
        script = *run.script;
        if (fitScript) {
            script->FitTo({window.width, window.height});
        } else {
            window.width = script->screen.width;
            window.height = script->screen.height;
        }
        window.fullscreen = false;
    }
    window.fixedRun.emplace();
    window.fixedRun->feed = [&](long step, Input& input) {
        if (script) script->Apply(step, input);
    };
    // As the headless runner ends a run: after the step that quits, that
    // the run says ends it, or the last one.
    window.fixedRun->stop = [&](long step) {
        result.frames = step + 1;
        if (run.afterFrame) run.afterFrame(step);
        if (engine.QuitRequested()) {
            result.finished = true;
            return true;
        }
        if (step + 1 >= run.frames) return true;
        return run.shouldStop && run.shouldStop(step);
    };
    if (sdl::RunWindow(engine, window) != 0) return std::nullopt;
    return result;
}

}  // namespace tl
