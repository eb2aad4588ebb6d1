// The HOW TO PLAY page: the controls table of the README, one row per
// action, written for the device in use with the player's own bindings.
// The title menu and the pause popup both draw it.
#pragma once

#include <string>
#include <vector>

#include "platform/actions.h"

namespace tl {

struct HowToPlayRow {
    std::string action;  // "PUSH"
    std::string how;     // "hold LEFT or A"
};

// skater: the board's tricks in the swipe rows, else the bike's.
std::vector<HowToPlayRow> HowToPlayRows(const ActionBindings& bindings, InputDevice device, bool skater);
// One row as a line: "PUSH   hold LEFT or A".
std::string HowToPlayLine(const HowToPlayRow& row);
// The page's title, naming the device: "HOW TO PLAY: KEYBOARD".
std::string HowToPlayTitle(InputDevice device);

}  // namespace tl
