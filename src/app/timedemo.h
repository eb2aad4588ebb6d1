// --timedemo: a committed solution replayed as fast as it can be drawn (in
// a window, no vsync) or simulated (headless), then one line of figures:
// frames a second, CPU a frame (all threads), first frame, peak memory.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "platform/engine.h"
#include "platform/headless/input_script.h"
#include "platform/sdl/sdl_backend.h"

namespace tl {

// Runs the loaded in-game scene through the window back end with fixed
// frame steps; the exit code.
int RunTimedemoWindow(Engine& engine, const AppOptions& options, const InputScript* script,
                      sdl::WindowOptions window);

// The same ride headless: the simulation alone.
int RunTimedemoHeadless(Engine& engine, const AppOptions& options, const InputScript* script);

}  // namespace tl
