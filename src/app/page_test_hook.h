// The browser page's test hook: a page opened with ?test can hand the game
// an input script (a level's committed solution), which is then ridden from
// the start of the level the menus chose, one fixed step a frame, as the
// headless runner rides it. The page reads the outcome as JSON. Without a
// request it does nothing; elsewhere than a browser no request comes.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine.h"

namespace tl {

// The window's beforeStep: takes the page's requests and feeds the replay.
std::function<std::optional<float>(Engine&)> PageTestHook();

}  // namespace tl
