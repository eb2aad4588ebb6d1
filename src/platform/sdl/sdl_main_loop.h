// Who drives the window's frames: a plain loop on a desktop, the page's
// animation frames in a browser (sdl_main_loop_web.cpp).
#pragma once

#include <functional>

#include "platform/sdl/sdl_backend.h"

namespace tl::sdl {

#ifdef __EMSCRIPTEN__
// The browser calls us once per display refresh: no sleeping, no cap.
inline constexpr bool kHostPacesFrames = true;
#else
inline constexpr bool kHostPacesFrames = false;
#endif

// Calls frame until it returns false. In the browser it returns at once
// to the page, which then calls frame every animation frame; the caller's
// locals stay alive because the call never unwinds.
void RunFrames(std::function<bool()> frame, const WindowOptions& options);

}  // namespace tl::sdl
