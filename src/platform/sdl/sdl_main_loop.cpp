/*
 * Runs frames in a blocking loop and gives the page queries fixed, empty answers, as no browser
 * page hosts the window.
 */
#include "platform/sdl/sdl_main_loop.h"

namespace tl::sdl {

void RunFrames(std::function<bool()> frame, const WindowOptions&) {
    // Nothing waits between calls, so any pacing must happen inside frame.
    while (frame()) {
    }
}

bool PageTestMode() { return false; }

std::optional<std::string> TakePageRequest() { return std::nullopt; }

void SetPageStatus(std::function<std::string()>) {}

int PageFrameClockHz() { return 0; }
bool PageFullScreenWanted() { return false; }
void SetPageFullScreenWanted(bool) {}

bool PageGraphicsLost() { return false; }

bool TakePageGraphicsRestored() { return false; }

}  // namespace tl::sdl
