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

struct PageTestHook {
    // Takes the page's requests and feeds the replay its frame's input.
    std::function<std::optional<float>(Engine&)> beforeStep;
    // Tells the page the state the frame's step left, so what the page
    // reads is never a frame behind the game.
    std::function<void(Engine&)> afterFrame;
};

PageTestHook MakePageTestHook();

}  // namespace tl
