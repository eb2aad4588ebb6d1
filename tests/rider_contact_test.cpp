// Grid lookups, the contact step and the rotation towards the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

struct CellCase {
    Vec2 point;
    Vec2 cell;
};

TEST_F(InGameFixture, CellOfAPointRoundsTowardsZero) {
    Start(FlatLevel(10));
    const CellCase cases[] = {
        {{32, -5.9f}, {3, 1}},   {{-14.9f, 0}, {0, 0}}, {{-15.1f, 0}, {-1, 0}}, {{0, 14.9f}, {0, 0}},
        {{0, 15.1f}, {0, -1}},   {{4.99f, -4.99f}, {0, 0}}, {{5, -5}, {1, 1}},  {{125, -39}, {13, 4}},
    };
    for (const CellCase& c : cases) {
        Vec2 got = rider->GetTileIndexByCoords(c.point.x, c.point.y);
        EXPECT_EQ(got.x, c.cell.x) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(got.y, c.cell.y) << c.point.x << ", " << c.point.y;
    }
    Vec2 stand = rider->GetTilePositionFromXY(3, 1);
    EXPECT_FLOAT_EQ(stand.x, 30);
    EXPECT_FLOAT_EQ(stand.y, -5.7f);
    EXPECT_EQ(rider->GetCurrentTileIndex().x, 3);  // the start position
    EXPECT_EQ(rider->GetCurrentTileIndex().y, 1);
}

TEST_F(InGameFixture, ProbesOverTwoCellsOfOneIdShareTheRearCell) {
    Start(FlatLevel(10));
    PlaceRider(36, -5.9f);  // mid probe in column 4, rear probe in column 3
    rider->FindCurrentTiles();
    EXPECT_EQ(rider->body.tilePos.x, 4);
    EXPECT_EQ(rider->body.tilePosRear.x, 3);
    ASSERT_NE(rider->body.currTile, nullptr);
    EXPECT_EQ(rider->body.currTile, rider->body.currRearTile);
    EXPECT_FLOAT_EQ(rider->body.currTile->tilePos.x, 30);  // left on the rear cell
    // Empty, negative (a collected token) and outside cells give no tile.
    level->levelMap(1, 5) = 99 - 999;
    EXPECT_EQ(rider->tiles.GetTileAtIndex(5, 1, false), nullptr);
    EXPECT_EQ(rider->tiles.GetTileAtIndex(5, 0, false), nullptr);
    EXPECT_EQ(rider->tiles.GetTileAtIndex(-1, 1, false), nullptr);
    EXPECT_EQ(rider->tiles.GetTileAtIndex(10, 1, false), nullptr);
}

TEST_F(InGameFixture, FallingRiderLandsOnlyOnceItsWheelsPassTheSurface) {
    Start(FlatLevel(10));
    rider->body.standingStill = false;
    rider->body.currentMoveType = SC::MOVE_FALLING;
    rider->body.moveVector = {30, -40, 0};
    PlaceRider(52, -4);  // wheels at -8.8: above the surface line at -10.7
    rider->FindCurrentTiles();
    rider->TestCollision(rider->body.currTile);
    EXPECT_FALSE(rider->body.collisionLock);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_FALLING);
    PlaceRider(52, -6.5f);  // wheels at -11.3: through it
    rider->FindCurrentTiles();
    rider->TestCollision(rider->body.currTile);
    EXPECT_TRUE(rider->body.collisionLock);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
    EXPECT_NEAR(RiderPos().y, -5.9f, 1e-4f);  // lifted onto it
    EXPECT_EQ(rider->body.moveVector.y, 0);
}

TEST_F(InGameFixture, JumpingRiderIsNotCaughtOnTheWayUp) {
    Start(FlatLevel(10));
    rider->body.standingStill = false;
    rider->body.currentMoveType = SC::MOVE_JUMPING;
    rider->body.moveVector = {30, 40, 0};
    PlaceRider(52, -6.5f);
    rider->FindCurrentTiles();
    rider->TestCollision(rider->body.currTile);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_JUMPING);
    EXPECT_NEAR(RiderPos().y, -6.5f, 1e-4f);
}

// Slams only through the head probe.
class HeadSlamTile : public Tile {
public:
    explicit HeadSlamTile(const SceneNode* head) : head_(head) {}
    bool CheckSlam(const SceneNode& probe) override { return &probe == head_; }
    bool CheckCollision(SceneNode&, const SceneNode&, bool) const override { return true; }

private:
    const SceneNode* head_;
};

TEST_F(InGameFixture, HeadProbeSlamsEvenWhenTheWheelsWouldLand) {
    Start(FlatLevel(10));
    HeadSlamTile tile(rider->headCollisionPoint);
    rider->body.standingStill = false;
    rider->body.currentMoveType = SC::MOVE_FALLING;
    rider->body.moveVector = {30, -40, 0};
    rider->TestCollision(&tile);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_SLAMMING);
    EXPECT_EQ(rider->body.moveVector.x, 0);
    EXPECT_EQ(rider->body.moveVector.y, -15);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 4);
}

TEST_F(InGameFixture, GrindEndsWithAFallThatStillAllowsAPop) {
    Start(FlatLevel(10));
    rider->body.standingStill = false;
    rider->body.currentMoveType = SC::MOVE_GRINDING;
    rider->body.trickBufferAllowed = false;
    rider->FindCurrentTiles();  // half floor: not a grind surface
    rider->TestCollision(rider->body.currTile);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_FALLING);
    EXPECT_TRUE(rider->body.trickBufferAllowed);
}

// One column of air with ground `rowsBelow` under the rider's row, and a
// curved tile (5) in the next column one row below.
std::string SearchLevel(int rowsBelow) {
    std::vector<std::vector<int>> g(12, std::vector<int>(10, 0));
    g[static_cast<size_t>(1 + rowsBelow)][3] = 31;  // half-grade slope, 26 degrees
    g[2][4] = 5;
    return LevelText(g);
}

TEST_F(InGameFixture, GroundSearchTakesTheOwnColumnFirst) {
    Start(SearchLevel(4));
    PlaceRider(32, -5.9f);
    Vec2 found = rider->GetCurrentRotation();
    EXPECT_EQ(found.x, 31);
    EXPECT_FLOAT_EQ(found.y, 26);
    EXPECT_EQ(rider->rotationTilesAway, 4);
    // Nothing in the own column: the curved tile ahead does not count.
    level->levelMap(5, 3) = 0;
    found = rider->GetCurrentRotation();
    EXPECT_EQ(found.x, 0);
    EXPECT_EQ(found.y, 0);
    // In the rider's own column it does.
    PlaceRider(42, -5.9f);
    found = rider->GetCurrentRotation();
    EXPECT_EQ(found.x, 5);
    EXPECT_EQ(rider->rotationTilesAway, 1);
    ExpectNear(rider->collisionPoint->localPosition, {0, -4.8f, 0});  // the probe is put back
}

float TurnedDegrees(const SceneNode& n) {
    float z = n.EulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(InGameFixture, RotationRatesByContactAndDistance) {
    struct Case {
        bool locked;
        float tilesAway;
        float expected;  // degrees after one 0.04 s step towards -26
    } cases[] = {{false, 4, -26 * 0.2f}, {false, 2, -26 * 0.32f}, {true, 0, -26}};
    Start(SearchLevel(2));
    for (const Case& c : cases) {
        rider->theSkater->SetRotation(Quat::Identity());
        rider->body.currentMoveType = SC::MOVE_FALLING;
        rider->currentDelta = 0.04f;
        rider->body.collisionLock = c.locked;
        rider->rotationTilesAway = c.tilesAway;
        SlopeTile ground(26);
        rider->body.currTile = c.locked ? &ground : nullptr;
        rider->UpdateRotation(26, 31);
        EXPECT_NEAR(TurnedDegrees(*rider->theSkater), c.expected, 0.01f) << c.locked << " " << c.tilesAway;
    }
    // Tile id 0 turns the rider level; a slamming rider spins 40 degrees in 0.04 s.
    rider->body.currentMoveType = SC::MOVE_SLAMMING;
    rider->theSkater->SetRotation(Quat::Identity());
    rider->UpdateRotation(0, 0);
    EXPECT_NEAR(TurnedDegrees(*rider->theSkater), 40, 0.01f);
}

}  // namespace
}  // namespace tl::test
