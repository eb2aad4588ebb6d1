// Ride tips: a short line over the ride when a thing first matters ("Hold
// ◀ to push", "SPACE to hop", "Swipe ↗ for a tailwhip"), worded for the
// device in use. Each tip shows until the player has done what it teaches
// (or ridden past what it is about, having done so), then never again.
// This file holds the table and the pure choices; the ride's controller
// feeds them (hud/ride_tips_step.cpp).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/actions.h"

namespace tl {

class LevelMap;

enum class Tip { Push, Rail, Kicker, Gap, Car, Ghoul, Hop, Trick, Count };
inline constexpr int kTipCount = static_cast<int>(Tip::Count);

// Upper-case names, for the saved "done" marks: "PUSH", "RAIL", ...
const char* TipName(Tip tip);

// Tips about a thing in the level show from this far before it (world
// units: six tiles) until the rider is past it.
inline constexpr float kTipLead = 60;

// Where each thing a tip is about first stands in a level (world x of its
// column's left edge); none for the tips that are not about a thing, or
// when the level has none.
struct LevelFirsts {
    std::array<std::optional<float>, kTipCount> x{};
    // Where the far side of the first kicker's gap starts: its tip is done
    // only once the rider lands beyond it.
    std::optional<float> kickerLandX;
};
// Rails, parked cars and gaps (columns with nothing to ride on, after one
// that had something) from the grid; moving cars and ghouls as given. A
// gap straight after a kicker is the kicker's (whatever its columns hold,
// a pit's floor or water): ground two or more rows below the kicker's, with
// a far side within a few columns.
LevelFirsts FindLevelFirsts(const LevelMap& map, float tileWidth, std::optional<float> firstCarX,
                            std::optional<float> firstGhoulX);

// The tip due now: the first in table order not done whose moment has
// come. Push is due from the start, a thing's tip near the thing, the hop
// once pushing is learnt, the swipe trick (manual mode only) once hopping is.
std::optional<Tip> TipDue(const std::array<bool, kTipCount>& done, const LevelFirsts& firsts, float riderX,
                          float tileWidth, bool autoMode);

// What a tip says on this device with these bindings.
struct TipWording {
    InputDevice device = InputDevice::Touch;
    const ActionBindings* bindings = nullptr;
    bool autoMode = true;
    bool skater = false;
};
std::string TipText(Tip tip, const TipWording& how);

}  // namespace tl
