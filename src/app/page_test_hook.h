// The browser page's test hook: a page opened with ?test can hand the game
// an input script (a level's committed solution), which is then ridden from
// the start of the level the menus chose, step by step as the headless
// runner rides it, whatever the page's animation rate. The page reads the outcome as JSON. Without a
// request it does nothing; elsewhere than a browser no request comes.
#pragma once

#include <functional>

#include "platform/engine.h"

namespace tl {

struct PageTestHook {
    // Takes the page's requests and feeds the replay its step's input.
    std::function<void(Engine&)> beforeStep;
    std::function<void(Engine&)> afterStep;
    // Counts the frame, and lets the page read the state the last frame
    // left whenever it asks, with how many steps and frames the last
    // second of real time held.
    std::function<void(Engine&)> afterFrame;
};

PageTestHook MakePageTestHook();

}  // namespace tl
