// Pickups: tokens, stars and arrow boosts touched by the rider's sample
// points, and the tokens brought back after a slam.
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "rules/run_pickups.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Half floor in row 1; `cells` puts ids in row 0, where the rolling
// rider's sample points are.
std::string FloorUnder(int columns, std::vector<std::pair<int, int>> cells) {
    std::vector<std::vector<int>> grid(4, std::vector<int>(static_cast<size_t>(columns), 0));
    for (int c = 0; c < columns; ++c) grid[1][static_cast<size_t>(c)] = 1;
    for (auto [column, id] : cells) grid[0][static_cast<size_t>(column)] = id;
    return LevelText(grid);
}

class PickupTest : public InGameFixture {
protected:
    void Load(std::vector<std::pair<int, int>> cells, int columns = 30) {
        Start(FloorUnder(columns, std::move(cells)));
        rider->body.currentMoveType = SC::MOVE_ROLLING;
        rider->currentDelta = 0.02f;
    }
    int Cell(int column) const { return level->levelMap(0, column); }
    SceneNode* Node(int column) const { return level->tokenHash.at(std::to_string(column) + "_0"); }
    void Detect() {
        rider->UpdateDetectToken();
        rider->UpdateDetectBoost();
        rider->UpdateDetectStar();
    }
    std::string TokenLabel() const { return rider->hud.tokensTextMesh->text; }
};

TEST_F(PickupTest, ATokenUnderSeveralSamplePointsCountsOnce) {
    Load({{4, 99}});
    const Vec3 home = Node(4)->Position();
    EXPECT_EQ(TokenLabel(), "0/5");
    Detect();  // the rider's right-hand points (x 35.3) reach column 4
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 1);
    EXPECT_EQ(rider->pickups.tokensCollected, 1);
    EXPECT_EQ(Cell(4), 99 - 999);
    EXPECT_EQ(Node(4)->Position(), (home + Vec3{-99999, -99999, -99999}));
    ASSERT_EQ(rider->pickups.hiddenTokens.size(), 1u);
    EXPECT_EQ(rider->pickups.hiddenTokenMapCoords[0], (Vec2{4, 0}));
    EXPECT_TRUE(rider->soundToken->IsPlaying());
    EXPECT_EQ(TokenLabel(), "1/5");
    EXPECT_EQ(rider->tiles.GetTileAtIndex(4, 0, false), nullptr);  // no ground there now
    // A copy of the token emitter bursts in front of where the token was.
    auto emitters = [&] {
        std::vector<SceneNode*> found;
        engine->CurrentScene().ForEachNode([&](SceneNode& n) {
            if (n.particles) found.push_back(&n);
        });
        return found;
    };
    const size_t wired = 3;  // the token, star and boost emitters
    std::vector<SceneNode*> bursts = emitters();
    ASSERT_EQ(bursts.size(), wired + 1);
    SceneNode* burst = bursts.back();
    EXPECT_FALSE(burst->particles->particles.empty());
    EXPECT_EQ(burst->Position(), (home + Vec3{0, 0, -4}));
    Frames(120);  // and is gone once it has faded
    EXPECT_EQ(emitters().size(), wired);
    Detect();
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 1);
    EXPECT_EQ(rider->pickups.hiddenTokens.size(), 1u);
}

// Column 6 starts at x 55. Tokens and stars reach a third of the rider's
// width either side of its centre, boosts a sixth.
TEST_F(PickupTest, SamplePointsReachAThirdForTokensAndASixthForBoosts) {
    struct Case {
        int id;
        float riderX;
        bool touched;
    } cases[] = {
        {99, 51.8f, true}, {99, 51.6f, false}, {100, 51.8f, true}, {100, 51.6f, false},
        {101, 53.4f, true}, {101, 53.2f, false},
        {99, 68.1f, true}, {99, 68.4f, false},  // from the right: 65 + 3.33
    };
    for (const Case& c : cases) {
        Load({{6, c.id}});
        PlaceRider(c.riderX, -5.9f);
        Detect();
        const bool touched = c.id == 101 ? rider->body.boosting : Cell(6) < 0;
        EXPECT_EQ(touched, c.touched) << c.id << " at " << c.riderX;
        TearDown();
    }
}

TEST_F(PickupTest, ASixthTokenVanishesButTheCountStaysAtFive) {
    Load({{5, 99}, {6, 99}, {7, 99}, {8, 99}, {9, 99}, {10, 99}});
    RunUntilRolling();
    ASSERT_TRUE(RunUntil([&] { return RiderPos().x > 120; }, 600));
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 5);
    EXPECT_EQ(rider->pickups.tokensCollected, 6);
    EXPECT_EQ(TokenLabel(), "5/5");
    for (int column = 5; column <= 10; ++column) {
        EXPECT_EQ(Cell(column), -900) << column;
        EXPECT_LT(Node(column)->Position().x, -90000) << column;
    }
}

TEST_F(PickupTest, NothingIsCollectedWhileSlamming) {
    Load({{3, 99}, {4, 100}, {6, 101}});
    rider->body.currentMoveType = SC::MOVE_SLAMMING;
    const float score = Globals().levelSelectCurrentScore;
    Detect();
    EXPECT_EQ(Cell(3), 99);
    EXPECT_EQ(Cell(4), 100);
    PlaceRider(60, -5.9f);  // on the arrow
    Detect();
    EXPECT_FALSE(rider->body.boosting);
    EXPECT_EQ(rider->pickups.boostCount, 0);
    EXPECT_EQ(Globals().levelSelectCurrentScore, score);
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 0);
}

TEST_F(PickupTest, SamplePointsOutsideTheGridAreIgnored) {
    Load({{0, 99}, {29, 100}});
    const Vec2 places[] = {{-40, -5.9f}, {-40, 60}, {32, 60}, {400, -5.9f}, {32, -80}};
    for (Vec2 at : places) {
        PlaceRider(at.x, at.y);
        Detect();
        EXPECT_EQ(Cell(0), 99) << at.x << "," << at.y;
        EXPECT_EQ(Cell(29), 100) << at.x << "," << at.y;
    }
    PlaceRider(-1, -5.9f);  // its left points lie left of column 0 but within its reach
    Detect();
    EXPECT_EQ(Cell(0), -900);
}

TEST_F(PickupTest, StarsScoreTwoHundredAndComeBackAfterASlam) {
    Load({{4, 100}, {3, 99}});
    Detect();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 200);
    EXPECT_EQ(rider->pickups.starsCollected, 1);
    EXPECT_TRUE(rider->soundStar->IsPlaying());
    EXPECT_EQ(Cell(4), 100 - 999);
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 1);
    const Vec3 starHome = Node(4)->Position() + Vec3{99999, 99999, 99999};

    rider->ResetTokens();
    EXPECT_EQ(Cell(4), 100);
    EXPECT_EQ(Cell(3), 99);
    EXPECT_EQ(Node(4)->Position(), starHome);
    // The count is left to the slam's reload of the saved values.
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 1);
    rider->ResetTokens();  // nothing hidden now: nothing changes
    EXPECT_EQ(Cell(4), 100);
    EXPECT_EQ(Node(4)->Position(), starHome);

    Detect();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 400);
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 2);
    EXPECT_EQ(rider->pickups.hiddenTokens.size(), 4u);  // the lists keep every pickup
}

TEST_F(PickupTest, ABoostIsNotRestartedMidBoostButIsAfterLanding) {
    Load({{3, 101}});  // the rider's own column
    rider->body.moveVector = {20, 0, 0};
    Detect();
    EXPECT_TRUE(rider->body.boosting);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_JUMPING);
    EXPECT_EQ(rider->body.moveVector.y, 175);
    EXPECT_EQ(rider->body.moveVector.x, 45);
    EXPECT_EQ(rider->pickups.boostCount, 1);
    EXPECT_EQ(Cell(3), 101);  // never used up
    rider->body.moveVector.y = 30;
    Detect();
    EXPECT_EQ(rider->body.moveVector.y, 30);
    EXPECT_EQ(rider->pickups.boostCount, 1);
    rider->body.boosting = false;  // landed
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    Detect();
    EXPECT_EQ(rider->body.moveVector.y, 175);
    EXPECT_EQ(rider->pickups.boostCount, 2);
}

// The piece alone, on a bare map: no scene, no controller.
class CellsOfTen final : public TileLookup {
public:
    Vec2 CellAt(float x, float y) const override { return {std::floor(x / 10), std::floor(-y / 10)}; }
    Tile* TileAt(float, float) override { return nullptr; }
};

struct PiecePickups {
    LevelMap map{3, 8};
    SceneNode tokenNode{"token"}, starNode{"star"};
    TokenNodes nodes{{"2_1", &tokenNode}, {"3_1", &starNode}};
    float score = 0;
    int levelTokens = 0;
    RunPickups pickups;
    PickupTally Tally() { return {score, levelTokens}; }
};

TEST(RunPickups, TakesWhatTheSamplePointsTouchAndReportsIt) {
    PiecePickups p;
    p.map(1, 2) = 99;
    p.map(1, 3) = 100;
    p.map(1, 4) = 101;
    p.tokenNode.SetPosition({20, -10, 0});
    const CellsOfTen tiles;
    // Centre at (25, -20): the points reach columns 1..2 for tokens
    // (d 3.33) and row 1 once raised half a tile.
    const Vec3 rider{25, -20, 0};
    auto taken = p.pickups.DetectTokenOrStar(p.map, p.nodes, p.Tally(), rider, 99, false, tiles);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_FALSE(taken[0].star);
    EXPECT_EQ(taken[0].node, &p.tokenNode);
    EXPECT_EQ(taken[0].at, (Vec3{20, -10, 0}));
    EXPECT_EQ(p.tokenNode.Position(), (Vec3{20 - 99999.0f, -10 - 99999.0f, -99999}));
    EXPECT_EQ(p.levelTokens, 1);
    EXPECT_EQ(p.map(1, 2), 99 - 999);
    // The star one column on, the boost beyond it.
    EXPECT_TRUE(p.pickups.DetectTokenOrStar(p.map, p.nodes, p.Tally(), rider, 100, false, tiles).empty());
    taken = p.pickups.DetectTokenOrStar(p.map, p.nodes, p.Tally(), {32, -20, 0}, 100, false, tiles);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(taken[0].star);
    EXPECT_EQ(p.score, 200);
    EXPECT_FALSE(p.pickups.TouchesBoost(p.map, {32, -20, 0}, tiles));  // a sixth of the width falls short
    EXPECT_TRUE(p.pickups.TouchesBoost(p.map, {38.5f, -20, 0}, tiles));
    EXPECT_EQ(p.map(1, 4), 101);  // never used up
    // Slamming: the points are still found, nothing is taken.
    p.map(1, 5) = 99;
    EXPECT_TRUE(p.pickups.DetectTokenOrStar(p.map, p.nodes, p.Tally(), {52, -20, 0}, 99, true, tiles).empty());
    EXPECT_EQ(p.map(1, 5), 99);
    EXPECT_EQ(p.pickups.skaterCorners[0], (Vec2{4, 1}));
}

// Only a present token or star is taken; the count stops at five.
TEST(RunPickups, TakesOnlyPresentPickupsAndCapsTheCount) {
    const int notPickups[] = {0, 98, 101, 99 - 999, 100 - 999};
    for (int id : notPickups) {
        PiecePickups p;
        p.map(0, 0) = id;
        EXPECT_FALSE(p.pickups.TriggerTokenHit(p.map, p.nodes, p.Tally(), 0, 0)) << id;
        EXPECT_EQ(p.map(0, 0), id);
        EXPECT_TRUE(p.pickups.hiddenTokens.empty());
    }
    PiecePickups p;
    EXPECT_FALSE(p.pickups.TriggerTokenHit(p.map, p.nodes, p.Tally(), 8, 0));   // right of the map
    EXPECT_FALSE(p.pickups.TriggerTokenHit(p.map, p.nodes, p.Tally(), 0, -1));  // above it
    p.levelTokens = 5;
    p.map(2, 7) = 99;
    auto taken = p.pickups.TriggerTokenHit(p.map, p.nodes, p.Tally(), 7, 2);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->node, nullptr);  // no node was made for that cell
    EXPECT_EQ(p.levelTokens, 5);
    EXPECT_EQ(p.pickups.tokensCollected, 1);
}

// A reset raises each hidden cell once, whether or not it had a node, and
// a second reset changes nothing.
TEST(RunPickups, AResetBringsEachPickupBackOnce) {
    PiecePickups p;
    p.map(1, 2) = 99;
    p.map(1, 3) = 100;
    p.map(2, 6) = 99;  // no node
    p.tokenNode.SetPosition({20, -10, 0});
    p.starNode.SetPosition({30, -10, 0});
    const std::pair<int, int> cells[] = {{2, 1}, {3, 1}, {6, 2}};
    for (auto [x, y] : cells) ASSERT_TRUE(p.pickups.TriggerTokenHit(p.map, p.nodes, p.Tally(), x, y));
    for (int pass = 0; pass < 2; ++pass) {
        p.pickups.ResetTokens(&p.map);
        EXPECT_EQ(p.map(1, 2), 99) << pass;
        EXPECT_EQ(p.map(1, 3), 100) << pass;
        EXPECT_EQ(p.map(2, 6), 99) << pass;
        EXPECT_EQ(p.tokenNode.Position(), (Vec3{20, -10, 0})) << pass;
        EXPECT_EQ(p.starNode.Position(), (Vec3{30, -10, 0})) << pass;
    }
    EXPECT_EQ(p.pickups.hiddenTokens.size(), 3u);
    // Taken again after the reset, and the lists keep growing.
    EXPECT_TRUE(p.pickups.TriggerTokenHit(p.map, p.nodes, p.Tally(), 6, 2));
    EXPECT_EQ(p.pickups.hiddenTokenMapCoords.back(), (Vec2{6, 2}));
    p.pickups.ResetTokens(nullptr);  // no level: the nodes alone come back
    EXPECT_EQ(p.map(2, 6), 99 - 999);
}

}  // namespace
}  // namespace tl::test
