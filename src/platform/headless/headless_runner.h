// The headless back end: no window and no audio device. It steps the
// engine with a fixed frame time, replays an input script and builds each
// frame's draw list only to count what would be drawn.
#pragma once

#include <functional>
#include <optional>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/input_script.h"

namespace tl {

struct HeadlessOptions {
    long frames = 600;
    float frameSeconds = 1.0f / 60.0f;
    const InputScript* script = nullptr;
    // Called after every frame, in frame order (traces, recorders).
    std::function<void(long frame)> afterFrame;
    // Asked after every frame; true ends the run there (finished stays false).
    std::function<bool(long frame)> shouldStop;
    // Builds each frame's draw list; off for runs that only simulate.
    bool countDrawing = true;
};

struct HeadlessResult {
    long frames = 0;      // frames stepped
    bool finished = false;  // the game asked to quit before the frame limit
    size_t drawCalls = 0;   // in the last frame
    size_t triangles = 0;   // in the last frame
    size_t textLabels = 0;  // in the last frame
    size_t particleBatches = 0;
};

HeadlessResult RunHeadless(Engine& engine, const HeadlessOptions& options);

// The run's JSON outcome: the engine's report with the runner's own keys.
nlohmann::json HeadlessReport(const Engine& engine, const HeadlessResult& result);

}  // namespace tl
