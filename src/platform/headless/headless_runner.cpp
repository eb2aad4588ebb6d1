/*
 * Plays the engine for a limited number of frames. Each frame opens the input, replays the
 * script's events, steps the game and may build a draw list. The outcome is collected in a result,
 * which can then be merged into the engine's report.
 */
#include "platform/headless/headless_runner.h"

namespace tl {

HeadlessResult RunHeadless(Engine& engine, const HeadlessOptions& options) {
    HeadlessResult result;
    if (options.script) engine.SetScreenSize(options.script->screen);
    DrawList list;
    for (long frame = 0; frame < options.frames; ++frame) {
        engine.input.BeginFrame();
        if (options.script) options.script->Apply(frame, engine.input);
        engine.Step(options.frameSeconds);
        if (options.countDrawing) BuildDrawList(engine, list);
        result.frames = frame + 1;
        if (options.afterFrame) options.afterFrame(frame);
        // Tested after afterFrame, so the quitting frame is still counted and passed to the
        // callback.
        if (engine.QuitRequested()) {
            result.finished = true;
            break;
        }
        if (options.shouldStop && options.shouldStop(frame)) break;
    }
    result.drawCalls = list.DrawCalls();
    result.triangles = list.Triangles();
    result.textLabels = list.CountCommands(DrawKind::Text);
    result.particleBatches = list.CountCommands(DrawKind::Particles);
    return result;
}

nlohmann::json HeadlessReport(const Engine& engine, const HeadlessResult& result) {
    // Works on a copy; a runner key replaces an engine key of the same name.
    nlohmann::json out = engine.report;
    out["frames"] = result.frames;
    out["finished"] = result.finished;
    out["drawCalls"] = result.drawCalls;
    out["triangles"] = result.triangles;
    return out;
}

}  // namespace tl
