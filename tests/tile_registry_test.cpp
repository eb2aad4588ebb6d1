// The tile registry: cell values to shared tile objects, their placement
// and the first-frame location swap.
#include <gtest/gtest.h>

#include <memory>

#include "level/level_setup.h"
#include "level/tile_variants.h"
#include "platform/scene.h"
#include "rider/skater_control.h"
#include "test_support.h"

namespace tl {
namespace {

// The controller keeps a plain pointer to the level. Declaring the level first means it is
// destroyed last, so that pointer stays valid for the controller's whole life.
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        // 5 rows by 20 columns, which makes row 5 and column 20 the first ones outside.
        level.levelMap = LevelMap(5, 20);
        control->levelSetupScript = &level;
        control->SetUpTileMappings();
    }
    // Needs SetUpTileMappings to have run, since it replaces entries in the filled table. The
    // location must be set before the call that reads it.
    void Swap(int location) {
        control->locationNumberForObjects = location;
        control->ApplyLocationTileVariants();
    }
    // Writes the value, then looks the cell up. The map is indexed by row and column but the
    // lookup takes column and row, so keep the two orders apart.
    Tile* At(int col, int row, int value) {
        level.levelMap(row, col) = value;
        return control->GetTileAtIndex(col, row, false);
    }

    LevelSetup level;
    std::unique_ptr<SkaterControl> control = std::make_unique<SkaterControl>();
};

TEST_F(Registry, EveryValueHasItsOwnClassBeforeTheSwap) {
    // The count includes the empty slot 0, hence 121 for the values 1 to 120.
    EXPECT_EQ(control->numberOfTiles, 121);
    EXPECT_EQ(control->tileMappings[0], nullptr);
    for (int k = 1; k <= 120; ++k) {
        ASSERT_NE(control->tileMappings[k], nullptr) << k;
        EXPECT_EQ(control->tileMappings[k]->GetTileID(), k);
    }
    EXPECT_EQ(control->tileMappings[7], &control->tile7);
}

TEST_F(Registry, LookupPlacesTheSharedObjectAtTheCell) {
    Tile* t = At(0, 0, 1);
    ASSERT_EQ(t, &control->tile1);
    test::ExpectNear(t->tilePos, {0, 0, 0});
    // Looking up a second cell of the same value moves the object that t already points to, here
    // to 12 * 10 and -3 * 10. Finish with one cell, or copy its position, before asking for the
    // next.
    Tile* again = At(12, 3, 1);
    EXPECT_EQ(again, t);
    test::ExpectNear(t->tilePos, {120, -30, 0});
}

TEST_F(Registry, NoTileOutsideTheGridOrForEmptyValues) {
    // Filling this cell makes the last check meaningful: null then comes from the missing level,
    // not from an empty cell.
    level.levelMap(1, 1) = 1;
    EXPECT_EQ(control->GetTileAtIndex(-1, 1, false), nullptr);
    EXPECT_EQ(control->GetTileAtIndex(1, -1, false), nullptr);
    EXPECT_EQ(control->GetTileAtIndex(20, 1, false), nullptr);
    EXPECT_EQ(control->GetTileAtIndex(1, 5, false), nullptr);
    EXPECT_EQ(At(2, 2, 0), nullptr);
    EXPECT_EQ(At(2, 2, 99 - 999), nullptr);  // a collected token
    EXPECT_EQ(At(2, 2, 121), nullptr);
    EXPECT_EQ(At(2, 2, 5000), nullptr);
    EXPECT_NE(At(2, 2, 99), nullptr);  // an uncollected token cell still answers
    control->levelSetupScript = nullptr;
    EXPECT_EQ(control->GetTileAtIndex(1, 1, false), nullptr);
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
        // A new controller brings back the starting ledge flag, which locations 2 and 3 turn off.
        control = std::make_unique<SkaterControl>();
        SetUp();
        EXPECT_TRUE(control->useLedgeSoundOnRails);
        Swap(location);
        for (int k = 1; k <= 120; ++k)
            EXPECT_EQ(control->tileMappings[k]->GetTileID(), TileClassAnswering(k, location)) << k;
        EXPECT_EQ(control->useLedgeSoundOnRails, location == 1 || location == 4);
    }
    // Every object exists once: no two entries share a variant by mistake.
    EXPECT_EQ(control->TileObject(4120), &control->tile4120);
    EXPECT_EQ(control->TileObject(0), nullptr);
}

TEST_F(Registry, LocationFourCellsWithoutGround) {
    Swap(4);
    Scene scene;
    SceneNode* rider = scene.CreateNode("rider");
    Tile* t = At(2, 2, 26);
    ASSERT_EQ(t, &control->tile4026);
    rider->SetPosition({20, -20 + 5 - 5.75f, 0});  // below the floor line of tile 26
    EXPECT_FALSE(t->CheckCollision(*rider, *rider, true));
    EXPECT_TRUE(t->CheckSlam(*rider));
    // Depth 2, above 10 / 4 = 2.5, so the slam region is not reached.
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

TEST_F(Registry, ACopiedControllerBuildsItsOwnMappings) {
    auto copy = control->Clone();
    auto* other = dynamic_cast<SkaterControl*>(copy.get());
    ASSERT_NE(other, nullptr);
    // Copied pointers would lead into the original's tiles, so a clone starts with none and needs
    // its own SetUpTileMappings call.
    EXPECT_EQ(other->tileMappings[1], nullptr);
    other->SetUpTileMappings();
    EXPECT_EQ(other->tileMappings[1], &other->tile1);
    EXPECT_NE(other->tileMappings[1], control->tileMappings[1]);
}

}  // namespace
}  // namespace tl
