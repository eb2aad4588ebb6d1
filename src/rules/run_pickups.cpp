// The pickups piece: sample points, collection and the return after a slam.
#include "rules/run_pickups.h"

#include "settings/global_settings.h"

namespace tl {

namespace {

std::string TokenKey(int column, int row) { return std::to_string(column) + "_" + std::to_string(row); }

}  // namespace

// Sample points, in test order: the four corners of a box two thirds of
// the rider's height, then the middles of its left, top, right and bottom
// edges; all raised half a tile.
void RunPickups::FillSkaterCorners(Vec3 rider, float d, const TileLookup& tiles) {
    const float h3 = GlobalSettings::skaterHeight / 3;
    const Vec2 offsets[8] = {{-d, h3}, {d, h3}, {d, -h3}, {-d, -h3}, {-d, 0}, {0, h3}, {d, 0}, {0, -h3}};
    const float raise = GlobalSettings::tileWidth / 2;
    for (size_t i = 0; i < skaterCorners.size(); ++i)
        skaterCorners[i] = tiles.CellAt(rider.x + offsets[i].x, rider.y + offsets[i].y + raise);
}

bool RunPickups::PickupCell(const LevelMap& map, Vec2 cell, int& id) {
    const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
    if (!map.Contains(row, column)) return false;
    id = map(row, column);
    return true;
}

std::vector<PickupTaken> RunPickups::DetectTokenOrStar(LevelMap& map, const TokenNodes& nodes, PickupTally tally,
                                                       Vec3 rider, int pickupId, bool slamming,
                                                       const TileLookup& tiles) {
    FillSkaterCorners(rider, GlobalSettings::skaterWidth / 3, tiles);
    std::vector<PickupTaken> taken;
    if (slamming) return taken;
    // A pickup under several points is taken once: its cell changes at the first.
    for (const Vec2& cell : skaterCorners) {
        int id = 0;
        if (!PickupCell(map, cell, id) || id != pickupId) continue;
        if (auto t = TriggerTokenHit(map, nodes, tally, static_cast<int>(cell.x), static_cast<int>(cell.y)))
            taken.push_back(*t);
    }
    return taken;
}

bool RunPickups::TouchesBoost(const LevelMap& map, Vec3 rider, const TileLookup& tiles) {
    FillSkaterCorners(rider, GlobalSettings::skaterWidth / 6, tiles);
    for (const Vec2& cell : skaterCorners) {
        int id = 0;
        if (PickupCell(map, cell, id) && id == GlobalSettings::arrowBoostID) return true;
    }
    return false;
}

std::optional<PickupTaken> RunPickups::TriggerTokenHit(LevelMap& map, const TokenNodes& nodes, PickupTally tally,
                                                       int mapX, int mapY) {
    if (!map.Contains(mapY, mapX)) return std::nullopt;
    const int id = map(mapY, mapX);
    if (id < GlobalSettings::collectTokenID || id > GlobalSettings::starTokenID) return std::nullopt;
    map(mapY, mapX) = id - kCollectedOffset;

    PickupTaken taken;
    taken.star = id == GlobalSettings::starTokenID;
    auto found = nodes.find(TokenKey(mapX, mapY));
    taken.node = found != nodes.end() ? found->second : nullptr;
    if (taken.node) {
        taken.at = taken.node->Position();
        taken.node->Translate({kHideOffset, kHideOffset, kHideOffset});
    }
    hiddenTokens.push_back(taken.node);
    hiddenTokenMapCoords.push_back({static_cast<float>(mapX), static_cast<float>(mapY)});

    if (taken.star) {
        starsCollected += 1;
        tally.score += kStarPoints;
    } else {
        tokensCollected += 1;
        if (tally.levelTokens < kTokensPerLevel) tally.levelTokens += 1;
    }
    return taken;
}

// A node already brought back (x no longer negative) is skipped. A cell
// whose token had no node (the loader scans no object there) comes back
// by its value alone.
void RunPickups::ResetTokens(LevelMap* map) {
    for (size_t i = 0; i < hiddenTokens.size(); ++i) {
        SceneNode* token = hiddenTokens[i];
        const int column = static_cast<int>(hiddenTokenMapCoords[i].x);
        const int row = static_cast<int>(hiddenTokenMapCoords[i].y);
        const bool onMap = map && map->Contains(row, column);
        if (token) {
            if (token->Position().x >= 0) continue;
            token->Translate({-kHideOffset, -kHideOffset, -kHideOffset});
        } else if (!onMap || (*map)(row, column) > GlobalSettings::starTokenID - kCollectedOffset) {
            continue;
        }
        if (onMap) (*map)(row, column) += kCollectedOffset;
    }
}

}  // namespace tl
