// The tile registry: cell values to shared tile objects, their placement
// and the first-frame location swap.
#include <gtest/gtest.h>

#include <memory>

#include "level/level_setup.h"
#include "level/tile_variants.h"
#include "platform/scene.h"
#include "rider/tile_registry.h"
#include "test_support.h"

namespace tl {
namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        level.levelMap = LevelMap(5, 20);
        tiles = std::make_unique<TileRegistry>();
        tiles->UseMap(&level.levelMap);
    }
    void Swap(int location) {
        tiles->locationNumberForObjects = location;
        tiles->ApplyLocationTileVariants();
    }
    Tile* At(int col, int row, int value) {
        level.levelMap(row, col) = value;
        return tiles->GetTileAtIndex(col, row, false);
    }

    LevelSetup level;
    std::unique_ptr<TileRegistry> tiles;
};

TEST_F(Registry, EveryValueHasItsOwnClassBeforeTheSwap) {
    EXPECT_EQ(TileRegistry::numberOfTiles, 121);
    EXPECT_EQ(tiles->Mapping(0), nullptr);
    EXPECT_EQ(tiles->Mapping(121), nullptr);
    for (int k = 1; k <= 120; ++k) {
        ASSERT_NE(tiles->Mapping(k), nullptr) << k;
        EXPECT_EQ(tiles->Mapping(k)->GetTileID(), k);
    }
    EXPECT_EQ(tiles->Mapping(7), &tiles->tile7);
}

TEST_F(Registry, LookupPlacesTheSharedObjectAtTheCell) {
    Tile* t = At(0, 0, 1);
    ASSERT_EQ(t, &tiles->tile1);
    test::ExpectNear(t->tilePos, {0, 0, 0});
    Tile* again = At(12, 3, 1);
    EXPECT_EQ(again, t);
    test::ExpectNear(t->tilePos, {120, -30, 0});
}

TEST_F(Registry, NoTileOutsideTheGridOrForEmptyValues) {
    level.levelMap(1, 1) = 1;
    EXPECT_EQ(tiles->GetTileAtIndex(-1, 1, false), nullptr);
    EXPECT_EQ(tiles->GetTileAtIndex(1, -1, false), nullptr);
    EXPECT_EQ(tiles->GetTileAtIndex(20, 1, false), nullptr);
    EXPECT_EQ(tiles->GetTileAtIndex(1, 5, false), nullptr);
    EXPECT_EQ(At(2, 2, 0), nullptr);
    EXPECT_EQ(At(2, 2, 99 - 999), nullptr);  // a collected token
    EXPECT_EQ(At(2, 2, 121), nullptr);
    EXPECT_EQ(At(2, 2, 5000), nullptr);
    EXPECT_NE(At(2, 2, 99), nullptr);  // an uncollected token cell still answers
    tiles->UseMap(nullptr);
    EXPECT_EQ(tiles->GetTileAtIndex(1, 1, false), nullptr);
}

TEST_F(Registry, TheJumpTileAnswersOnlyInLocationOne) {
    struct {
        int location, number;
        bool jump;
    } cases[] = {{1, 116, true}, {2, 2116, false}, {3, 3116, false}, {4, 4116, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.location);
        // Starts again from an unswapped table, so a location is not applied on top of the one
        // before.
        SetUp();
        Swap(c.location);
        Tile* t = At(4, 1, 116);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetTileID(), c.number);
        EXPECT_EQ(t->IsJumpTile(), c.jump);
    }
}

TEST_F(Registry, SwapFollowsTheLocationTableAndLedgeSound) {
    for (int location = 1; location <= 4; ++location) {
        SCOPED_TRACE(location);
        SetUp();
        EXPECT_TRUE(tiles->useLedgeSoundOnRails);
        Swap(location);
        for (int k = 1; k <= 120; ++k)
            EXPECT_EQ(tiles->Mapping(k)->GetTileID(), TileClassAnswering(k, location)) << k;
        EXPECT_EQ(tiles->useLedgeSoundOnRails, location == 1 || location == 4);
    }
    // Every object exists once: no two entries share a variant by mistake.
    EXPECT_EQ(tiles->TileObject(4120), &tiles->tile4120);
    EXPECT_EQ(tiles->TileObject(0), nullptr);
}

TEST_F(Registry, LocationFourCellsWithoutGround) {
    Swap(4);
    Scene scene;
    SceneNode* rider = scene.CreateNode("rider");
    Tile* t = At(2, 2, 26);
    ASSERT_EQ(t, &tiles->tile4026);
    rider->SetPosition({20, -20 + 5 - 5.75f, 0});  // below the floor line of tile 26
    EXPECT_FALSE(t->CheckCollision(*rider, *rider, true));
    EXPECT_TRUE(t->CheckSlam(*rider));
    rider->SetPosition({20, -20 + 3, 0});  // above the upper quarter line
    EXPECT_FALSE(t->CheckSlam(*rider));
}

TEST_F(Registry, Tile73NeverMovesTheSharedTile72) {
    Tile* t72 = At(5, 0, 72);
    test::ExpectNear(t72->tilePos, {50, 0, 0});
    Tile* t73 = At(8, 3, 73);
    Scene scene;
    SceneNode* rider = scene.CreateNode("rider");
    // World x 77 is u 2 of the cell centred on 80. The rail rests there at depth -2.85, so the
    // rider ends at y -30 + 5 + 2.85 = -22.15, in the cell above.
    rider->SetPosition({80 - 5 + 2, -30, 0});  // left part: handed to the cell above
    EXPECT_TRUE(t73->CheckCollision(*rider, *rider, false));
    test::ExpectNear(t72->tilePos, {50, 0, 0});
    EXPECT_NEAR(rider->Position().y, -30 + 5 + 2.85f, 1e-4f);
}

// A controller copied from a template carries a registry: its entries and
// depth must be its own, or its rider would move the original's tiles.
TEST_F(Registry, ACopyAnswersWithItsOwnObjectsAndDepth) {
    Swap(3);
    TileRegistry copy = *tiles;
    for (int k = 1; k <= 120; ++k) {
        ASSERT_NE(copy.Mapping(k), tiles->Mapping(k)) << k;
        EXPECT_EQ(copy.Mapping(k), copy.TileObject(tiles->Mapping(k)->GetTileID())) << k;
    }
    EXPECT_FALSE(copy.useLedgeSoundOnRails);
    // The copy's tiles read the copy's depth, not the original's.
    Tile* own = copy.Mapping(61);
    tiles->grindDepth = 5;
    copy.grindDepth = 0.25f;
    EXPECT_FLOAT_EQ(own->GrindDepth(), 0.25f);
    EXPECT_FLOAT_EQ(tiles->Mapping(61)->GrindDepth(), 5);
    copy = *tiles;  // assignment keeps the copy's own objects too
    EXPECT_EQ(copy.Mapping(61), own);
    EXPECT_FLOAT_EQ(own->GrindDepth(), 5);
}

}  // namespace
}  // namespace tl
