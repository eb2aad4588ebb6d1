// The level's pickups, on their own: tokens and stars collected by touching
// their cell, the arrow boost cells the rider touches, and the tokens
// brought back after a slam. It changes the level map, hides the pickup
// nodes and counts; the controller plays the bursts and sounds, starts the
// boost and refreshes the labels from what each pass reports.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/level_map.h"
#include "level/tile_lookup.h"
#include "platform/scene_node.h"

namespace tl {

// The run's carried numbers a pickup raises (the session's).
struct PickupTally {
    float& score;      // the level score: a star adds kStarPoints
    int& levelTokens;  // tokens of this level, at most kTokensPerLevel
};

// One token or star taken.
struct PickupTaken {
    bool star = false;
    SceneNode* node = nullptr;  // nullptr when the loader made none for the cell
    Vec3 at{0, 0, 0};           // where the node stood, for the burst
};

// The loader's pickup nodes by cell key "column_row".
using TokenNodes = std::map<std::string, SceneNode*>;

class RunPickups {
public:
    static constexpr int kCollectedOffset = 999;  // a collected cell holds its id minus this
    static constexpr float kHideOffset = -99999;  // on every axis: far off screen
    static constexpr float kStarPoints = 200;
    static constexpr int kTokensPerLevel = 5;

    // Fills skaterCorners with the cells of the eight sample points, d
    // either side of the rider's centre at (x, y).
    void FillSkaterCorners(Vec3 rider, float d, const TileLookup& tiles);
    // Collects every token (pickupId collectTokenID) or star (starTokenID)
    // a sample point touches; nothing while slamming.
    std::vector<PickupTaken> DetectTokenOrStar(LevelMap& map, const TokenNodes& nodes, PickupTally tally,
                                               Vec3 rider, int pickupId, bool slamming,
                                               const TileLookup& tiles);
    // Whether a sample point touches an arrow boost cell (never used up).
    bool TouchesBoost(const LevelMap& map, Vec3 rider, const TileLookup& tiles);
    // Takes the token or star in column mapX, row mapY; nothing for any
    // other cell.
    std::optional<PickupTaken> TriggerTokenHit(LevelMap& map, const TokenNodes& nodes, PickupTally tally,
                                               int mapX, int mapY);
    // Brings back every pickup still hidden, so it can be taken again. The
    // lists keep every pickup; the count is the slam's reload to make.
    void ResetTokens(LevelMap* map);

    // Collected tokens and stars, in collection order. Not emptied by the
    // restart.
    std::vector<SceneNode*> hiddenTokens;
    std::vector<Vec2> hiddenTokenMapCoords;  // (column, row), same order
    std::array<Vec2, 8> skaterCorners{};     // cells of this pass's sample points
    int tokensCollected = 0;                 // token pickups of this run, for run reports
    int starsCollected = 0;
    int boostCount = 0;

private:
    static bool PickupCell(const LevelMap& map, Vec2 cell, int& id);
};

}  // namespace tl
