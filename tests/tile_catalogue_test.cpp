// The tile catalogue probed at chosen points: contact, resting depth,
// slope and slam for each family, with the expected numbers worked out by
// hand from the shape rows (W = H = 10, cb 0.7, sb 2.7, BMX gd 0.45).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/tile_classes.h"
#include "level/tile_variants.h"
#include "platform/scene.h"
#include "rider/skater_control.h"

namespace tl {
namespace {

// The slope expected of level tiles such as the plain floor 1. Others, such as the wall 12, are
// expected to give 0.
constexpr float FLAT = 0.0001f;
// A cell away from the origin, so a tile that left its own position out of the sums would fail the
// rows.
constexpr int kCol = 3, kRow = 2;  // cell centre (30, -20)

// One probe of one tile. u runs right from the cell's left edge and d runs down from its top edge,
// so a negative d is above the cell and one over 10 is below it. In the cell at (30, -20), u 5 and
// d 5.75 are the world point (30, -20.75). A larger d is deeper, and a tile that lifts the rider
// makes it smaller.
struct ProbeCase {
    const char* what;
    int number;  // tile class
    float u, d;  // probe before the call
    // Passed on to CheckCollision. For the plain floor it drops the need to be below the surface:
    // from d -40 the forced call snaps to 5.7, while the unforced one reports no contact and moves
    // nothing.
    bool force;
    bool contact;
    // For surfaces that move the rider this is the surface depth plus an offset: floor 1 rests at
    // 5 + 0.7 = 5.7, the falling half slope 31 at u 4 rests at 4 / 2 + 0.7 = 2.7, and rail 76
    // rests at 0.7 + 0.45 = 1.15. NAN leaves the depth unchecked.
    float restD;  // probe depth after the call (d itself when nothing moves)
    float slope;
    // Judged at d, before the rider is moved. A face slams once the probe is more than 2.7 below
    // the rest depth: for tile 14 the limit is 5.7 + 2.7 = 8.4, so 8.5 slams and 8.3 does not.
    // Obstacle tiles slam by region instead, as 10 does at its centre but not at u 1.
    bool slam;
};

// clang-format off
const ProbeCase kCases[] = {
    // Floors: strict against S, forced snaps from far above.
    {"1 below surface lifts",        1, 5, 5.75f, false, true, 5.7f, FLAT, false},
    {"1 far above forced",           1, 5, -40,   true,  true, 5.7f, FLAT, false},
    {"1 far above unforced",         1, 5, -40,   false, false, -40, FLAT, false},
    {"43 top floor",                43, 5, 0.8f,  false, true, 0.7f, FLAT, false},
    {"48 is a plain floor",         48, 5, 6,     false, true, 5.7f, FLAT, false},
    {"13 right half never",         13, 7, 6,     true,  false, 6, FLAT, false},
    {"13 left half",                13, 3, 6,     false, true, 5.7f, FLAT, false},
    {"44 beyond the quarter",       44, 3, 6,     true,  false, 6, FLAT, false},
    {"51 inside W/1.6",             51, 6, 6,     false, true, 5.7f, FLAT, false},
    {"14 face below the floor",     14, 7, 8.5f,  false, true, 5.7f, FLAT, true},
    {"14 on the floor",             14, 7, 8.3f,  false, true, 5.7f, FLAT, false},
    {"10 slope 0, obstacle centre", 10, 5, 5.75f, false, true, 5.7f, 0, true},
    {"10 clear of the obstacle",    10, 1, 5.75f, false, true, 5.7f, 0, false},
    {"32 like 10",                  32, 5, 5.75f, false, true, 5.7f, 0, true},
    {"27 right half slams",         27, 6, 5,     false, false, 5, FLAT, true},
    {"42 right of W/2.5",           42, 4.1f, 5.8f, false, true, 5.7f, 0, true},
    {"49 deep face",                49, 5, 8.5f,  false, true, 5.7f, FLAT, true},
    // Half-grade and 45-degree slopes: inclusive.
    {"31 just above",               31, 4, 2.69f, false, false, 2.69f, 26, false},
    {"31 just above forced",        31, 4, 2.69f, true,  true, 2.7f, 26, false},
    {"30 rising",                   30, 4, 4,     false, true, 3.7f, -26, false},
    {"28 lower rising",             28, 4, 9,     false, true, 8.7f, -26, false},
    {"29 lower falling",            29, 4, 8,     false, true, 7.7f, 26, false},
    {"8 steep rising",               8, 3, 8.1f,  false, true, 8, -45, false},
    {"9 steep falling",              9, 3, 3.8f,  false, true, 3.7f, 45, false},
    {"60 as 9",                     60, 3, 3.8f,  false, true, 3.7f, 45, false},
    // Curves.
    {"2 mid",                        2, 5, 4.6f,  false, true, 4.576689f, -22.5f, false},
    {"2 right edge slope",           2, 10, 20,   false, true, NAN, -45, false},
    {"2 left edge slope",            2, 0, 20,    false, true, NAN, 0, false},
    {"4 mid",                        4, 5, 8,     false, true, 7.142622f, -22.5f, false},
    {"5 mid",                        5, 5, 8,     false, true, 6.982857f, 22.5f, false},
    {"7 mid",                        7, 5, 5,     false, true, 4.363912f, 22.5f, false},
    {"24 reaches the lower line",   24, 5, 5.5f,  false, true, 6.823311f, 22.5f, false},
    {"24 above the lower line",     24, 5, 5.4f,  false, false, 5.4f, 22.5f, false},
    // Chamfered blocks are always in contact.
    {"3 far above",                  3, 5, -30,   false, true, 0, -45, false},
    {"3 on its bevel",               3, 0.5f, -30, false, true, 0.5f, -45, false},
    {"6 on its bevel",               6, 9.8f, 3,  false, true, 0.5f, 45, false},
    {"39 bevel",                    39, 0.4f, -8, false, true, 0.5f, -26, false},
    {"40 bevel",                    40, 9.6f, 3,  false, true, 0.5f, 26, false},
    {"57 as 6, left half slams",    57, 2, 3,     false, true, 0, 45, true},
    // Two-part and special floors.
    {"11 near the top",             11, 1, 1,     false, true, 1, -45, false},
    {"11 deeper needs force",       11, 1, 3,     false, false, 3, -45, false},
    {"11 forced moves nothing",     11, 1, 3,     true,  true, 3, -45, false},
    {"11 right of the quarter",     11, 5, 1,     true,  false, 1, FLAT, false},
    {"25 ramp part",                25, 2, 9.05f, false, true, 9, -36, false},
    {"25 floor ignores force",      25, 6, 5.6f,  true,  false, 5.6f, -18, false},
    {"25 floor strict",             25, 6, 5.75f, false, true, 5.7f, -18, false},
    {"61 left half never",          61, 3, 8,     true,  false, 8, -45, false},
    {"61 right half",               61, 7, 4.05f, false, true, 4, -45, false},
    {"61 face at sb below",         61, 7, 6.71f, false, true, 4, -45, true},
    {"61 just short of the face",   61, 7, 6.6f,  false, true, 4, -45, false},
    {"63 right half",               63, 7, 7.35f, false, true, 7.3f, 45, false},
    {"63 face",                     63, 7, 10.01f, false, true, 7.3f, 45, true},
    {"64 left half",                64, 3, 3.4f,  false, true, 3.3f, 45, false},
    // Obstacle floors (world-coordinate slam regions).
    {"111 right of W/6, low",      111, 2, 4,     false, false, 4, FLAT, true},
    {"111 high above",             111, 2, 1.6f,  false, false, 1.6f, FLAT, false},
    {"115 middle band",            115, 5, 2.5f,  false, false, 2.5f, FLAT, true},
    {"117 as 31 with a post",      117, 2, 4,     false, true, 1.7f, 26, true},
    {"119 low",                    119, 9, 2.6f,  false, false, 2.6f, FLAT, true},
    // Grinds and the jump tile.
    {"76 rail",                     76, 5, 1.2f,  false, true, 1.15f, FLAT, false},
    {"70 rail falling",             70, 2, 2.2f,  false, true, 2.15f, 26, false},
    {"70 face at its left end",     70, 2, 4.9f,  false, true, 2.15f, 26, true},
    {"72 lower rail",               72, 2, 7.2f,  false, true, 7.15f, 26, false},
    {"82 lower rail rising",        82, 4, 9.2f,  false, true, 9.15f, -26, false},
    {"83 rail rising",              83, 4, 4.2f,  false, true, 4.15f, -26, false},
    {"75 floor half tests with gd", 75, 3, 6.1f,  false, false, 6.1f, FLAT, false},
    {"75 floor half rests without", 75, 3, 6.2f,  false, true, 5.7f, FLAT, false},
    {"75 edge half",                75, 7, 0.8f,  false, true, 1.15f, FLAT, false},
    {"75 edge face",                75, 7, 3.5f,  false, true, 1.15f, FLAT, true},
    {"77 forced above: no contact", 77, 7, 3,     true,  false, 3, FLAT, false},
    {"77 low floor",                77, 7, 6.2f,  false, true, 6.15f, FLAT, false},
    {"77 edge",                     77, 3, 1.2f,  false, true, 1.15f, FLAT, false},
    {"78 face",                     78, 5, 3.5f,  false, true, 1.15f, FLAT, true},
    {"80 reports, moves nothing",   80, 5, -20,   false, true, -20, -26, false},
    {"80 face",                     80, 5, 3.5f,  false, true, 3.5f, -26, true},
    {"116 jump ramp",              116, 4, 3.8f,  false, true, 3.7f, -26, false},
    // Walls, fill and empty ids.
    {"12 right face",               12, 9, 5.1f,  true,  false, 5.1f, 0, true},
    {"12 above the face",           12, 9, 4.9f,  false, false, 4.9f, 0, false},
    {"15 always slams",             15, 5, -5,    true,  false, -5, 0, true},
    {"36 middle, deep",             36, 5, 2.8f,  false, false, 2.8f, 0, true},
    {"85 slope FLAT",               85, 5, 8.3f,  false, false, 8.3f, FLAT, true},
    {"87 left sixth, shallow",      87, 1, 3,     false, false, 3, 0, false},
    {"99 token cell is open air",   99, 5, 6,     true,  false, 6, 0, false},
    {"100 star cell is open air",  100, 5, 6,     true,  false, 6, 0, false},
    // Vehicles.
    {"88 roof",                     88, 5, 0.8f,  false, true, 0.7f, FLAT, false},
    {"88 side",                     88, 5, 3.5f,  false, true, 0.7f, FLAT, true},
    {"91 reports contact",          91, 5, -9,    false, true, -9, FLAT, false},
    {"92 as 28",                    92, 4, 9,     false, true, 8.7f, -26, false},
    {"93 rear quarter open",        93, 8, 6,     true,  false, 6, FLAT, false},
    // Location variants.
    {"288 slams on any contact",   288, 5, 0.8f,  true,  false, 0.8f, 0, true},
    {"292 grind edge",             292, 5, 1.2f,  false, true, 1.15f, FLAT, false},
    {"2114 right edge below",     2114, 9, 5.8f,  false, true, 5.7f, FLAT, false},
    {"2115 below the centre line",2115, 5, 5.8f,  false, true, 5.7f, FLAT, true},
    {"361 range before depth",     361, 5, 8,     true,  false, 8, 0, true},
    {"361 left third",             361, 2, 6,     false, true, 5.7f, 0, false},
    {"366 right third",            366, 8, 6,     false, true, 5.7f, FLAT, false},
    {"368 low obstacle",           368, 5, 5,     false, false, 5, FLAT, true},
    {"375 inclusive half slope",   375, 5, 3.25f, false, true, 3.2f, 26, true},
    {"3120 left of centre only",  3120, 6, 6,     true,  false, 6, 0, true},
    {"3120 left, middle band",     3120, 2, 6,     false, true, 5.7f, 0, true},
    {"3120 left, below the band",  3120, 2, 6.8f,  false, true, 5.7f, 0, false},
    {"4026 no ground",            4026, 5, 5.75f, true,  false, 5.75f, 0, true},
    {"4026 above the quarter line",4026, 5, 2.4f, false, false, 2.4f, 0, false},
    {"4043 right of centre, high",4043, 6, -20,   false, false, -20, 0, true},
    {"4043 left, high",           4043, 4, -20,   false, false, -20, 0, false},
    {"4088 floor",                4088, 5, 5.8f,  false, true, 5.7f, 0, true},
    {"4116 as 52, never slams",   4116, 7, 9,     false, true, 5.7f, FLAT, false},
    {"4117 as 51",                4117, 7, 6,     true,  false, 6, FLAT, false},
    {"4120 empty",                4120, 5, 6,     true,  false, 6, 0, false},
};
// clang-format on

class TileProbe : public ::testing::Test {
protected:
    // The rider at world (x, y) with its probe at the same point.
    void PlaceProbe(const Tile& tile, float u, float d) {
        // Only the rider is placed; the probe is its child and comes along. The 5s are half the
        // cell size, since tilePos is the centre of the cell.
        rider->SetPosition(Vec3{tile.tilePos.x - 5 + u, tile.tilePos.y + 5 - d, 0});
    }
    // The inverse of PlaceProbe's d: in the cell at y -20, a probe at y -20.7 has depth 5.7. It
    // reads the probe and not the rider, so it also shows whether a lift of the rider reached its
    // child.
    float ProbeDepth(const Tile& tile) const { return tile.tilePos.y + 5 - probe->Position().y; }

    // The order of these three matters: members are initialised from top to bottom, and the rider
    // is made from the scene and the probe from the rider.
    Scene scene;
    SceneNode* rider = scene.CreateNode("rider");
    SceneNode* probe = rider->CreateChild("probe");
};

// Runs each row on a new tile but with the same rider, which PlaceProbe puts back into position
// before anything is asked.
TEST_F(TileProbe, CatalogueRows) {
    for (const ProbeCase& c : kCases) {
        SCOPED_TRACE(std::string(c.what) + " (tile " + std::to_string(c.number) + ")");
        auto tile = MakeTile(c.number);
        ASSERT_NE(tile, nullptr);
        tile->tilePos = Vec3{10.0f * kCol, -10.0f * kRow, 0};
        PlaceProbe(*tile, c.u, c.d);
        // Slope and slam have to be asked before CheckCollision, which may move the rider and with
        // it the probe; afterwards both would be answered for the rest depth and not for d.
        EXPECT_NEAR(tile->GetSlopeAtCollisionPoint(*probe), c.slope, 1e-4f);
        EXPECT_EQ(tile->CheckSlam(*probe), c.slam);
        const float x = probe->Position().x;
        EXPECT_EQ(tile->CheckCollision(*rider, *probe, c.force), c.contact);
        EXPECT_FLOAT_EQ(probe->Position().x, x);  // never moves sideways
        // The two curve rows with NAN are there for the slope at the tile's edges, so only slope,
        // slam and contact are checked for them.
        if (!std::isnan(c.restD)) {
            EXPECT_NEAR(ProbeDepth(*tile), c.restD, 2e-4f);
        }
    }
}

// At the exact rest depth strict tests miss and inclusive ones touch. Cell
// (0, 0) keeps the probe depth exact in float.
TEST_F(TileProbe, ExactDepthStrictVersusInclusive) {
    Tile1 floor;
    Tile31 slope;
    PlaceProbe(floor, 5, 5.7f);
    // A precondition for the comparisons below, exact on purpose. 5 - 5.7f has no rounding error,
    // and neither does taking the result from 5 again. In a cell at y -20 the sums would round,
    // and the rounding would decide whether the strict test hits.
    ASSERT_EQ(ProbeDepth(floor), 5.7f);
    EXPECT_FALSE(floor.CheckCollision(*rider, *probe, false));
    // Same depth as the call before, which moved nothing, so force alone makes the difference.
    EXPECT_TRUE(floor.CheckCollision(*rider, *probe, true));
    PlaceProbe(slope, 4, 2.7f);
    ASSERT_EQ(ProbeDepth(slope), 2.7f);
    EXPECT_TRUE(slope.CheckCollision(*rider, *probe, false));
    // Touching at the rest depth must leave the rider where it is, or a resting rider would creep.
    EXPECT_EQ(ProbeDepth(slope), 2.7f);
}

TEST_F(TileProbe, SkateboardGrindDepthsHoldTheRiderHigher) {
    float riderDepth = kBmxGrindDepths.start;
    Tile76 rail;
    // The tile keeps a pointer, not a number, so each later change of riderDepth reaches the next
    // CheckCollision without setting the tile up again. The variable has to outlive those calls.
    rail.riderGrindDepth = &riderDepth;
    rail.tilePos = {30, -20, 0};
    PlaceProbe(rail, 5, 3);
    // Forced, because the later calls start from the depth where the previous one left the rider,
    // and the result should depend on the grind depth alone.
    rail.CheckCollision(*rider, *probe, true);
    EXPECT_NEAR(ProbeDepth(rail), 1.15f, 1e-4f);

    riderDepth = kSkaterGrindDepths.start;  // 0.25
    rail.CheckCollision(*rider, *probe, true);
    // 0.7 + 0.25 = 0.95, against 0.7 + 0.45 = 1.15 for the BMX; a smaller depth is higher up.
    EXPECT_NEAR(ProbeDepth(rail), 0.95f, 1e-4f);

    riderDepth = kSkaterGrindDepths.normal;  // the skateboard's ordinary grind, -0.2
    rail.CheckCollision(*rider, *probe, true);
    // A negative grind depth lifts the rider above the 0.7 offset: 0.7 - 0.2 = 0.5.
    EXPECT_NEAR(ProbeDepth(rail), 0.5f, 1e-4f);
}

// The rail falls to the right by 1 in 2 and ends at depth 1.15 on the cell's right edge, so the
// rest depth is 1.15 - (10 - u) / 2. At u 2 that is 1.15 - 4 = -2.85, a point in the cell above.
TEST_F(TileProbe, Tile73IsOneStraightRailAcrossTwoCells) {
    Tile73 rail;
    rail.tilePos = {30, -20, 0};
    struct {
        // The starting depths 20 and -30 lie far below and far above the rail: it takes the rider
        // from either side without force.
        float u, d, restD;
    } cases[] = {{2, 5, -2.85f}, {10, 5, 1.15f}, {9, 20, 0.65f}, {0, -30, -3.85f}};
    for (auto c : cases) {
        PlaceProbe(rail, c.u, c.d);
        EXPECT_TRUE(rail.CheckCollision(*rider, *probe, false));
        EXPECT_NEAR(ProbeDepth(rail), c.restD, 1e-4f) << "u " << c.u;
    }
    // The two parts meet on one line of slope 1 in 2.
    PlaceProbe(rail, 7.69f, 0);
    rail.CheckCollision(*rider, *probe, false);
    EXPECT_NEAR(ProbeDepth(rail), -0.005f, 1e-4f);
    // Reaching into the cell above must not leave the tile itself moved, or later queries would
    // use the wrong cell.
    EXPECT_FLOAT_EQ(rail.tilePos.y, -20);
}

TEST_F(TileProbe, SplitGrindRegionsFollowTheNodePassed) {
    Tile75 t75;
    Tile77 t77;
    Tile292 t292;
    // With one shared position, a single PlaceProbe call puts the rider at the same u and d in all
    // three tiles.
    for (Tile* t : {static_cast<Tile*>(&t75), static_cast<Tile*>(&t77), static_cast<Tile*>(&t292)})
        t->tilePos = {30, -20, 0};
    PlaceProbe(t75, 3, 1);
    // IsGrind goes by the node it is given, here the rider. The three points show the split: 75
    // grinds at u 7 but not at 3, 77 the other way round, and 292 grinds at 3 but not at 1.
    EXPECT_FALSE(t75.IsGrind(*rider));
    EXPECT_TRUE(t77.IsGrind(*rider));
    EXPECT_TRUE(t292.IsGrind(*rider));
    PlaceProbe(t75, 7, 1);
    EXPECT_TRUE(t75.IsGrind(*rider));
    EXPECT_FALSE(t77.IsGrind(*rider));
    PlaceProbe(t75, 1, 1);
    EXPECT_FALSE(t292.IsGrind(*rider));
}

TEST_F(TileProbe, QueryAnswersForTheLatestCellOnly) {
    Tile1 floor;
    floor.tilePos = {30, -20, 0};
    PlaceProbe(floor, 5, 5.75f);
    floor.tilePos = {30, -30, 0};  // moved to the cell below before the query
    // The probe is still at y -20.75. The moved cell has its top edge at -25, so the depth is now
    // -4.25, well above the floor; an answer kept from the old cell would report contact.
    EXPECT_FALSE(floor.CheckCollision(*rider, *probe, false));
    EXPECT_TRUE(floor.CheckCollision(*rider, *probe, true));
    EXPECT_NEAR(ProbeDepth(floor), 5.7f, 1e-4f);
    // The forced snap has to land on the new cell's floor: -30 + 5 - 5.7 = -30.7.
    EXPECT_NEAR(probe->Position().y, -30 + 5 - 5.7f, 1e-4f);
}

TEST(TileFlags, OnlyTheNamedClassesAnswerTrue) {
    Scene scene;
    SceneNode* n = scene.CreateNode("n");
    // Asks at the left, the middle and the right of the cell at the origin, because some tiles
    // grind on one part only: 75 answers on the right but not on the left, 77 the reverse. One
    // true answer is enough.
    auto everywhere = [&](Tile& t, auto question) {
        for (float u : {1.0f, 5.0f, 9.0f}) {
            n->SetPosition({u - 5, 5 - 5.0f, 0});
            if (question(t)) return true;
        }
        return false;
    };
    for (int number : kTileClassNumbers) {
        SCOPED_TRACE(number);
        auto t = MakeTile(number);
        ASSERT_NE(t, nullptr);
        // Compares addresses: -1 has no shape of its own, so a number that leads to the same row
        // as -1 has none either.
        EXPECT_NE(&TileShapeOf(number), &TileShapeOf(-1)) << "no shape row";
        EXPECT_EQ(t->GetTileID(), number);
        EXPECT_EQ(t->IsJumpTile(), number == 116);
        EXPECT_EQ(t->IsCurvedTile(), number == 5 || number == 56);
        EXPECT_EQ(t->CheckBoost(*n), number == 101);
        EXPECT_EQ(t->IsVehicle(*n), number >= 88 && number <= 93);
        EXPECT_TRUE(t->ApplyRotation(*n));
        EXPECT_FALSE(t->IsLedge(*n));
        EXPECT_EQ(t->GetSlope(), 0);
        // The overload with one argument is expected to report no contact for these classes; the
        // three-argument one does the real test.
        EXPECT_FALSE(t->CheckCollision(*n));
        const bool grinds = everywhere(*t, [&](Tile& tile) { return tile.IsGrind(*n); });
        // The ranges include both ends, and the four-digit numbers are variants used in single
        // locations. A new grind class has to be added here as well as to the catalogue.
        const bool rail = (number >= 70 && number <= 84) ||
                          (number >= 291 && number <= 293) || number == 2112 || number == 2113 ||
                          number == 3113 || number == 3114 || number == 3115 || number == 3116;
        EXPECT_EQ(grinds, rail);
    }
    // Pins the size of the list, so a class that is added or lost by accident shows up even if the
    // loop above passes.
    EXPECT_EQ(kTileClassNumbers.size(), 181u);
    // Number 0 does make a tile, unlike 121, which has no class and gives null.
    EXPECT_EQ(MakeTile(0)->GetTileID(), 0);
    EXPECT_EQ(MakeTile(121), nullptr);
}

TEST(TileBase, ConstructionAndHelpers) {
    // Overrides nothing, so each answer below is the base class's default, which a tile class
    // inherits unless it replaces it.
    struct Bare : Tile {};
    Bare t;
    EXPECT_EQ(t.GetTileIndex(), -1);
    EXPECT_EQ(t.GetTileID(), -1);
    EXPECT_EQ(t.tileWidth, 10);
    EXPECT_EQ(t.skaterHeight, 10);
    t.SetTileIndex(7);
    EXPECT_EQ(t.GetTileIndex(), 7);
    Scene scene;
    SceneNode* n = scene.CreateNode("n");
    n->SetEulerAngles({0, 0, 90});
    // A quarter turn about z is expected to give 0.25.
    EXPECT_NEAR(t.GetSkaterRotationXAdjustment(*n), 0.25f, 1e-4f);
    EXPECT_EQ(t.GetSlopeAtCollisionPoint(*n), 0);  // no ground: 0, not FLAT
    // Even a forced call finds no contact, so a class without its own collision test is open air.
    EXPECT_FALSE(t.CheckCollision(*n, *n, true));
}

// The first digit of a variant's number is its location, but the rest follows no single pattern:
// in location 4, 93 becomes 4093 while 36 becomes 436. The number therefore cannot be computed
// from id and location by one rule. An id without a variant keeps its own number, as 61 does in
// location 2 and 26 in location 5.
TEST(TileVariants, TheRiderSeesTheVariantNumbers) {
    struct {
        int id, location, number;
    } cases[] = {
        {111, 1, 111}, {111, 2, 2111}, {111, 3, 3111}, {111, 4, 4111}, {88, 2, 288},  {93, 3, 93},
        {93, 4, 4093}, {36, 4, 436},   {61, 3, 361},   {61, 2, 61},    {116, 3, 3116}, {1, 4, 1},
        {0, 1, 0},     {121, 1, 0},    {26, 5, 26},
    };
    for (auto c : cases) {
        EXPECT_EQ(TileClassAnswering(c.id, c.location), c.number) << c.id << " in " << c.location;
        auto t = MakeTileAnswering(c.id, c.location);
        // Here 0 means that no class answers, and it must go with a null tile. That holds for id 0
        // as well, although MakeTile(0) by itself returns a tile.
        if (c.number) {
            EXPECT_EQ(t->GetTileID(), c.number);
        } else {
            EXPECT_EQ(t, nullptr);
        }
    }
    // Pins the size of each location's variant table; location 1 has none and uses the plain
    // classes throughout.
    EXPECT_EQ(LocationTileVariants(2).size(), 13u);
    EXPECT_EQ(LocationTileVariants(3).size(), 25u);
    EXPECT_EQ(LocationTileVariants(4).size(), 23u);
    EXPECT_TRUE(LocationTileVariants(1).empty());
}

}  // namespace
}  // namespace tl
