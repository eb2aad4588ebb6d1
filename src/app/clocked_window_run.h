// A headless run's steps taken in a real window loop against an imagined
// display (the frame clock): the same input at the same steps, the same
// ends, so a test can replay any refresh rate quickly and compare.
#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/sdl/sdl_backend.h"

namespace tl {

// Steps `run` in a window whose display shows `window.frameClockHz`
// frames a second: of the script's screen size, or with fitScript of the
// window's own, the script's positions fitted to it. None when no window
// could open.
std::optional<HeadlessResult> RunClockedWindow(Engine& engine, sdl::WindowOptions window,
                                               const HeadlessOptions& run, bool fitScript);

}  // namespace tl
