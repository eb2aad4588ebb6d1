// The window's remembered size and mode, kept with the other settings.
#pragma once

#include "app/command_line.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace tl {

// The window to open: --window and --fullscreen when given, else the
// size and mode the last window closed with.
sdl::WindowOptions WindowOptionsFor(Engine& engine, const AppOptions& options);

}  // namespace tl
