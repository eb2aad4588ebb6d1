// Choosing tricks for the auto controls, and when a trick may take off.
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "rider/trick_rows.h"
#include "settings/game_session.h"

namespace tl {

// Picks tricks for the auto controls and decides when one may take off. The lists filled here feed
// DrawFrom, so they must be filled before a random trick or grind is asked for; an entry listed
// twice, like the BMX backflip, weights the draw. A random trick comes from the jump list on a
// steep enough slope and otherwise from the flat list, adjusted to the current grind's stance, and
// ends in DoTrick.
void SkaterControl::FillRandomTrickLists() {
    randomBmxFlatTricks = {TRICK_360_JUMP, TRICK_BARSPIN, TRICK_TAILWHIP, TRICK_NOHANDS};
    randomBmxJumpTricks = {TRICK_BACKFLIP, TRICK_FRONTFLIP, TRICK_SUPERMAN, TRICK_NOHANDS_FLIP, TRICK_BACKFLIP};
    randomBmxGrindTricks = {TRICK_ICEPICK, TRICK_TOOTHPICK, TRICK_BMX_FEEBLE, TRICK_BMX_SMITH};
    randomSkaterFlatTricks = {TRICK_KICKFLIP,     TRICK_NOLLIEFLIP,     TRICK_360_OLLIE,
                              TRICK_NOLLIE_360_OLLIE, TRICK_POPSHUV, TRICK_NOLLIE_POPSHUV,
                              TRICK_360_KICKFLIP, TRICK_NOLLIE_360_KICKFLIP};
    randomSkaterJumpTricks = {TRICK_SKATER_BACKFLIP, TRICK_KICKFLIP,   TRICK_360_OLLIE,
                              TRICK_NOLLIE_360_OLLIE, TRICK_NOLLIEFLIP, TRICK_360_KICKFLIP};
    randomSkaterGrindTricks = {TRICK_KROOKS,     TRICK_NOSESLIDE,  TRICK_NOSE_BLUNT, TRICK_FIVE_O,
                               TRICK_BOARDSLIDE, TRICK_SMITH_GRIND, TRICK_DARKSLIDE,  TRICK_BACKLIP};
}

// Not a pure query: a yes in the air uses up trickBufferAllowed, so a second call in the same
// flight can answer differently.
bool SkaterControl::CanDoFirstLevelTrick() {
    if (IsTricking()) return false;
    switch (body.currentMoveType) {
        case MOVE_ROLLING:
        case MOVE_GRINDING:
            return true;
        case MOVE_FALLING:
        case MOVE_JUMPING: {
            // The window runs from the fall or the jump, whichever move the rider is in now.
            float since = GameTime() - (body.currentMoveType == MOVE_FALLING ? lastFallTime : lastJumpTime);
            if (since < trickTimeBuffer && body.trickBufferAllowed) {
                body.trickBufferAllowed = false;  // one late pop only
                return true;
            }
            return false;
        }
        default:
            return currentTrick == TRICK_LAND_SOFT || currentTrick == TRICK_LAND_HARD ||
                   currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH;
    }
}

// False with no tile under the rider; a slope of exactly -27 does not count either.
bool SkaterControl::CanDoBigJumpTrick() {
    return body.currTile && body.currTile->GetSlopeAtCollisionPoint(*rearCollisionPoint) < -27;
}

// Every draw goes through the run's one seeded generator.
int SkaterControl::DrawFrom(const std::vector<int>& list) {
    // Returns before the generator is touched, so an empty list leaves the seeded sequence
    // unchanged.
    if (list.empty()) return TRICK_NONE;
    return list[static_cast<size_t>(GetEngine().simRandom.Range(0, static_cast<int>(list.size())))];
}

int SkaterControl::StanceSwapped(int trickType) const {
    if (!Globals().useSkater) return trickType;
    if (IsNoseGrind(currentTrick)) return NollieForm(trickType);
    if (IsTailGrind(currentTrick)) return RegularForm(trickType);
    return trickType;
}

void SkaterControl::DoRandomTrick() {
    const bool skater = Globals().useSkater;
    const std::vector<int>& flat = skater ? randomSkaterFlatTricks : randomBmxFlatTricks;
    lastRandomGrind = -1;
    // Drawn even when a jump trick replaces it below; skipping it would shift every later draw of
    // a seeded run.
    int choice = DrawFrom(flat);
    if (CanDoBigJumpTrick()) {
        choice = DrawFrom(skater ? randomSkaterJumpTricks : randomBmxJumpTricks);
    } else {
        for (int i = 0; i < 10; ++i) {
            // Swapped before the comparison, because lastRandomTrick holds the swapped form.
            choice = StanceSwapped(choice);
            if (choice != lastRandomTrick) break;
            choice = DrawFrom(flat);
        }
    }
    if (const TrickRow& row = TrickRowOf(choice); row.flips) {
        body.numberOfBackflipRotations = row.flips;
        StartFlip(row.frontFlip);
    }
    DoTrick(choice);
    lastRandomTrick = choice;
}

void SkaterControl::DoRandomGrind() {
    // Forgets the last trick, so the one done before this grind may be drawn again after it.
    lastRandomTrick = -1;
    DoTrick(DrawFrom(Globals().useSkater ? randomSkaterGrindTricks : randomBmxGrindTricks));
}

}  // namespace tl
