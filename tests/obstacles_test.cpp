// Moving obstacles: boulders, vehicles, birds, ghouls and pitchforks, their
// contact with the rider, the restart and the distance sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "level/obstacle_records.h"
#include "level/tile_lookup.h"
#include "rules/moving_obstacles.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Row 1 is half floor except where `cells` puts other ids (column, id).
std::string FloorWith(int columns, std::vector<std::pair<int, int>> cells, int rows = 4) {
    // Rows count downwards from 0 and every cell starts as 0, empty. `rows` must be at least 2 and
    // each column in `cells` less than `columns`, because the writes below aren't range checked.
    std::vector<std::vector<int>> grid(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(columns), 0));
    for (int c = 0; c < columns; ++c) grid[1][static_cast<size_t>(c)] = 1;
    // Placed after the fill, so an id replaces the floor in its column: {10, 103} leaves no half
    // floor at column 10.
    for (auto [column, id] : cells) grid[1][static_cast<size_t>(column)] = id;
    return LevelText(grid);
}

class ObstacleTest : public InGameFixture {
protected:
    // Seconds per obstacle step. An obstacle doing 15 a second moves 0.3 in one step, and one
    // doing 18 moves 0.36.
    static constexpr float kStep = 0.02f;

    void Load(const std::string& text, int location) {
        Start(text, false, location);
        Frames(1);  // the obstacles' first frame: they note where they start
        rider->body.currentMoveType = SC::MOVE_ROLLING;
        rider->currentDelta = kStep;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rider->UpdateMovingObjects();
    }
    SceneNode* Obstacle(size_t i) const { return level->boulderList.at(i); }
};

TEST_F(ObstacleTest, BouldersRollLeftOnTheGroundAndSpin) {
    struct Case {
        const char* name;
        int id;
        int location;
        float dxPerStep, degreesPerStep;
    } cases[] = {
        {"slow boulder", 102, 1, -5 * kStep, 120 * kStep},
        {"boulder", 103, 1, -15 * kStep, 320 * kStep},
        {"slow skull boulder", 102, 4, -5 * kStep, 120 * kStep},
        {"skull boulder on a car cell", 104, 4, -15 * kStep, 320 * kStep},
    };
    for (const Case& c : cases) {
        Load(FloorWith(20, {{10, c.id}}), c.location);
        ASSERT_EQ(level->boulderList.size(), 1u) << c.name;
        SceneNode* boulder = Obstacle(0);
        const Vec3 start = boulder->Position();
        Steps(10);
        const Vec3 p = boulder->Position();
        EXPECT_NEAR(p.x - start.x, 10 * c.dxPerStep, 1e-3f) << c.name;
        // The 15 a second downwards is taken back by the ground: the probe
        // 2 under the centre rests 0.7 under the floor line (y -10).
        EXPECT_NEAR(p.y, -10.7f + 2, 1e-3f) << c.name;
        EXPECT_NEAR(boulder->EulerAngles().z, 10 * c.degreesPerStep, 1e-2f) << c.name;
        EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING) << c.name;
        TearDown();
    }
}

TEST_F(ObstacleTest, AnObstacleWaitsUntilTheRiderIsWithinAHundred) {
    Load(FloorWith(30, {{14, 103}}), 1);  // 108 from the rider
    const Vec3 start = Obstacle(0)->Position();
    Steps(5);
    EXPECT_EQ(Obstacle(0)->Position().x, start.x);
    // Now 95 away instead of 108, inside the limit of 100.
    PlaceRider(45, -5.9f);
    Steps(5);
    EXPECT_LT(Obstacle(0)->Position().x, start.x);
}

TEST_F(ObstacleTest, ABoulderAtTheWheelsSlamsTheRiderAndStopsTheObstacles) {
    Load(FloorWith(20, {{6, 103}}), 1);
    SceneNode* boulder = Obstacle(0);
    boulder->SetPosition({rider->collisionPoint->Position().x + 2.5f, -8.7f, boulder->Position().z});
    Steps(1);
    // 2.2 along after its roll, 2 up and 1.4 deeper: 3.3 from the wheels.
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
    EXPECT_EQ(rider->obstacles.obstacleHits, 0);
    // 1.2 along: 2.7 away, a hit.
    TearDown();
    Load(FloorWith(20, {{6, 103}}), 1);
    boulder = Obstacle(0);
    boulder->SetPosition({rider->collisionPoint->Position().x + 1.5f, -8.7f, boulder->Position().z});
    Steps(1);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_SLAMMING);
    EXPECT_EQ(rider->obstacles.obstacleHits, 1);
    const Vec3 frozen = boulder->Position();
    Steps(5);
    EXPECT_EQ(boulder->Position().x, frozen.x);
    EXPECT_EQ(rider->obstacles.obstacleHits, 1);
}

TEST_F(ObstacleTest, TwoObstaclesTouchingInOneFrameSlamOnce) {
    Load(FloorWith(20, {{6, 103}, {8, 103}}), 1);
    const int livesBefore = Globals().levelSelectNumberOfLives;
    for (SceneNode* boulder : level->boulderList)
        boulder->SetPosition({rider->collisionPoint->Position().x, -8.7f, boulder->Position().z});
    Steps(2);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_SLAMMING);
    EXPECT_EQ(rider->obstacles.obstacleHits, 1);
    EXPECT_EQ(rider->lives.slamCount, 1);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, livesBefore - 1);
}

// The car cell is column 10 (x 100); its probe runs 10 ahead of it.
TEST_F(ObstacleTest, ACarWaitsWhereTheGroundAheadIsSlopedOrGone) {
    struct Case {
        const char* name;
        int aheadId;  // in column 5, x 45 to 55
        bool waits;
    } cases[] = {
        {"rising 26 degree slope", 31, true},
        {"floor only on the far half", 13, true},
        {"level floor", 1, false},
        {"empty cell: it drives off", 0, false},
    };
    for (const Case& c : cases) {
        Load(FloorWith(20, {{5, c.aheadId}, {10, 104}}), 2);
        // Height counts in the distance: the car starts about 52 away and, even at x 10 on the
        // level floor, is about 85 away, so it isn't left waiting for the rider.
        PlaceRider(80, 40);  // near, but clear of the car
        SceneNode* car = Obstacle(0);
        // Unhindered, the car would go 90, from x 100 to 10, which is far beyond column 5.
        Steps(250);  // 5 s at 18 a second
        const float x = car->Position().x;
        if (c.waits) {
            // The probe reaches column 5's right edge, x 55, when the car is at 65. Steps of 0.36
            // from 100 bring it to 65.08 after 97, and the next would cross, so it stops less than
            // one step short.
            EXPECT_GE(x, 65) << c.name;
            EXPECT_LT(x, 65 + 18 * kStep) << c.name;
            EXPECT_NEAR(car->Position().y, -7.7f, 1e-3f) << c.name;
        } else {
            EXPECT_LT(x, 50) << c.name;  // its probe well past column 5
            if (c.aheadId == 0) {
                EXPECT_LT(car->Position().y, -20) << c.name;  // dropped into the gap
            } else {
                EXPECT_NEAR(car->Position().y, -7.7f, 1e-3f) << c.name;
            }
        }
        TearDown();
    }
}

TEST_F(ObstacleTest, ASecondCarClosesUpToEighteenBehindTheFirstAndWaits) {
    Load(FloorWith(20, {{5, 31}, {10, 104}, {14, 104}}), 2);
    PlaceRider(80, 40);
    SceneNode* first = Obstacle(0);
    SceneNode* second = Obstacle(1);
    Car* secondCar = second->GetBehaviour<Car>();
    ASSERT_NE(secondCar, nullptr);
    ASSERT_NE(secondCar->lhsWheel, nullptr);
    Steps(300);
    const float gap = second->Position().x - first->Position().x;
    EXPECT_GE(gap, 18);
    EXPECT_LT(gap, 18 + 18 * kStep);
    // Waiting, the wheels stand still and sit under the car.
    const Vec3 spun = secondCar->lhsWheel->EulerAngles();
    Steps(10);
    EXPECT_EQ(secondCar->lhsWheel->EulerAngles().z, spun.z);
    EXPECT_NEAR(secondCar->lhsWheel->Position().x, second->Position().x - 6.1f, 1e-4f);
    EXPECT_NEAR(secondCar->lhsWheel->Position().y, second->Position().y - 1.6f, 1e-4f);
    EXPECT_NEAR(secondCar->rhsWheel->Position().x, second->Position().x + 5.3f, 1e-4f);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
}

// Asks the check directly without stepping, so both cars stay exactly where the case puts them.
TEST_F(ObstacleTest, CheckHitOtherCarLooksLeftWithinEighteen) {
    Load(FloorWith(20, {{8, 104}, {12, 104}}), 2);
    SceneNode* left = Obstacle(0);
    SceneNode* right = Obstacle(1);
    struct Case {
        float gap;
        bool forRight, forLeft;
    } cases[] = {{17.9f, true, false}, {18.1f, false, false}, {5, true, false}};
    for (const Case& c : cases) {
        Vec3 p = left->Position();
        // The left car stays put and the right one is set `gap` beside it at the same height and
        // depth, so the gap is the whole distance.
        right->SetPosition({p.x + c.gap, p.y, p.z});
        EXPECT_EQ(rider->CheckHitOtherCar(right), c.forRight) << c.gap;
        EXPECT_EQ(rider->CheckHitOtherCar(left), c.forLeft) << c.gap;
    }
    right->tag = "bird";  // only cars hold cars up
    // Five to the left is well within eighteen, so the tag alone can explain the false result.
    right->SetPosition(left->Position() + Vec3{-5, 0, 0});
    EXPECT_FALSE(rider->CheckHitOtherCar(left));
}

TEST_F(ObstacleTest, ScootersBuggiesAndBirds) {
    struct Case {
        const char* name;
        int id, location;
        float dxPerStep;
        bool keepsHeight;
    } cases[] = {
        {"slow scooter", 102, 2, -5 * kStep, false},
        {"scooter", 103, 2, -15 * kStep, false},
        {"buggy", 103, 3, -15 * kStep, false},
        {"bird", 117, 2, -18 * kStep, true},
    };
    for (const Case& c : cases) {
        Load(FloorWith(20, {{8, c.id}}), c.location);
        SceneNode* it = Obstacle(0);
        const Vec3 start = it->Position();
        Steps(10);
        EXPECT_NEAR(it->Position().x - start.x, 10 * c.dxPerStep, 1e-3f) << c.name;
        if (c.keepsHeight) {
            // Compared exactly: a bird gets no fall and no ground correction, so its height must
            // not change at all.
            EXPECT_EQ(it->Position().y, start.y) << c.name;
        } else {  // resting with its probe 3.5 under its centre on the floor
            EXPECT_NEAR(it->Position().y, -10.7f + 3.5f, 1e-3f) << c.name;
        }
        TearDown();
    }
}

TEST_F(ObstacleTest, ABirdAtTheRidersHeadSlamsIt) {
    Load(FloorWith(20, {{8, 117}}), 2);
    SceneNode* bird = Obstacle(0);
    const Vec3 head = rider->headCollisionPoint->Position();
    bird->SetPosition({head.x + 0.2f, head.y, bird->Position().z});  // above the wheels' reach
    Steps(1);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_SLAMMING);
    EXPECT_EQ(rider->obstacles.obstacleHits, 1);
}

TEST_F(ObstacleTest, GhoulsSwingOnceInTheViewAheadAndPitchforksRiseOnApproach) {
    std::vector<std::vector<int>> grid(4, std::vector<int>(30, 1));
    grid[0].assign(30, 0);
    grid[2].assign(30, 0);
    grid[3].assign(30, 0);
    grid[0][20] = 115;  // ghoul, 170 from the rider
    grid[0][22] = 111;  // pitchfork
    Load(LevelText(grid), 4);
    ASSERT_EQ(level->ghoulList.size(), 1u);
    ASSERT_EQ(level->pitchForkList.size(), 1u);
    SceneNode* ghoul = level->ghoulList[0];
    SceneNode* fork = level->pitchForkList[0];
    auto* g = ghoul->GetBehaviour<GhoulScript>();
    auto* f = fork->GetBehaviour<PitchForkScript>();
    EXPECT_EQ(g->startPos.x, 200);
    EXPECT_EQ(g->rotationCenter.x, 190);
    const float reach = rider->LandscapeViewAhead();
    EXPECT_NEAR(reach, 10 + 20 * 16.0f / 9.0f, 1e-4f);  // the camera's lead and half a 16:9 view
    Frames(30);
    EXPECT_EQ(ghoul->Position(), g->startPos);  // far off screen: it waits
    EXPECT_FALSE(f->isMoving);

    const float y0 = f->startPos.y;
    f->Slide(0.1f);
    EXPECT_NEAR(fork->Position().y, y0 + 3.5f, 1e-4f);
    f->Slide(0.1f);  // past the top: held there, turning down
    EXPECT_NEAR(fork->Position().y, y0 + 5.5f, 1e-4f);
    EXPECT_FALSE(f->slidingUp);
    f->Slide(0.5f);
    EXPECT_NEAR(fork->Position().y, y0 - 0.5f, 1e-4f);
    f->Slide(1);
    EXPECT_NEAR(fork->Position().y, y0 - 5.5f, 1e-4f);
    EXPECT_TRUE(f->slidingUp);
    rider->ResetMovingItems();

    const float y = RiderPos().y;
    PlaceRider(200 - reach - 0.5f, y);
    Steps(1);
    EXPECT_FALSE(g->isMoving);
    PlaceRider(200 - reach + 0.5f, y);
    Steps(1);
    ASSERT_TRUE(g->isMoving);
    rider->body.currentMoveType = SC::MOVE_SLAMMING;  // hold the rider and the rules still
    Frames(27);  // 0.45 s of swing: a quarter turn, from the right of the centre to above it
    EXPECT_NEAR(ghoul->Position().x, 190, 1e-3f);
    EXPECT_NEAR(ghoul->Position().y, g->startPos.y + 10, 1e-3f);

    rider->ResetMovingItems();
    EXPECT_EQ(ghoul->Position(), g->startPos);
    EXPECT_FALSE(g->isMoving);
    EXPECT_EQ(fork->Position(), f->startPos);
    EXPECT_FALSE(f->isMoving);
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    PlaceRider(40, y);
    Frames(5);
    EXPECT_EQ(ghoul->Position(), g->startPos);  // waits to come into view again
    PlaceRider(160, y);
    Steps(1);
    EXPECT_TRUE(g->isMoving);
    EXPECT_TRUE(f->isMoving);
}

TEST_F(ObstacleTest, AGhoulOrAPitchforkAtTheRidersWheelsSlamsIt) {
    for (int id : {115, 111}) {
        std::vector<std::vector<int>> grid(4, std::vector<int>(30, 0));
        grid[2].assign(30, 1);
        grid[id == 115 ? 1 : 2][20] = id;
        Load(LevelText(grid), 4);
        SceneNode* hazard = id == 115 ? level->ghoulList.at(0) : level->pitchForkList.at(0);
        const Vec3 p = hazard->Position();
        PlaceRider(p.x, p.y + 4.8f);  // the wheels' probe on the hazard's centre
        Steps(1);
        EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_SLAMMING) << id;
        EXPECT_EQ(rider->obstacles.obstacleHits, 1) << id;
        TearDown();
    }
}

TEST_F(ObstacleTest, ResetPutsEveryObstacleBackAtItsStart) {
    Load(FloorWith(20, {{8, 103}, {10, 104}, {12, 117}}), 2);
    PlaceRider(60, 40);
    // A copy taken before anything moves, to compare with after the reset.
    std::vector<Vec3> starts = level->boulderStartPositions;
    ASSERT_EQ(starts.size(), 3u);
    SceneNode* car = Obstacle(1);
    // Tilted on purpose: on flat ground the car might never turn, and the rotation check below
    // would prove nothing.
    car->SetEulerAngles({0, 0, 30});
    Steps(30);
    // Each one must have left its start, or the equality after the reset would hold without a
    // reset.
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NE(Obstacle(i)->Position().x, starts[i].x) << i;
    rider->ResetMovingItems();
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(Obstacle(i)->Position(), starts[i]) << i;
    EXPECT_NEAR(car->EulerAngles().z, 0, 1e-3f);  // the car's record restores its rotation too
    Car* record = car->GetBehaviour<Car>();
    // The wheels are separate nodes, so the reset has to bring them back along with the car.
    EXPECT_NEAR(record->rhsWheel->Position().x, starts[1].x + 5.3f, 1e-4f);
}

TEST_F(ObstacleTest, DistanceSoundsAndSilence) {
    Load(FloorWith(20, {{8, 103}}), 1);
    SoundSource* s = rider->soundBoulder;
    struct Case {
        float distance;
        bool playing;
        float volume;
    } cases[] = {{65, true, 0.475f}, {0, true, 0.95f}, {129, true, 0.95f / 130}, {130, false, 0}, {400, false, 0}};
    // The volume falls in a straight line from 0.95 at no distance to 0 at the range: 0.95 * (1 -
    // 65 / 130) = 0.475. The case at 130 follows a playing one, so it also shows that the call
    // stops the sound.
    for (const Case& c : cases) {
        rider->PlayDynamicSFX(s, 130, c.distance);
        EXPECT_EQ(s->IsPlaying(), c.playing) << c.distance;
        EXPECT_NEAR(s->volume, c.volume, 1e-5f) << c.distance;
    }
    Globals().soundEnabled = false;
    // A marker value: with sound off the call must leave the volume alone, and 0.3 is none of the
    // results above.
    s->volume = 0.3f;
    rider->PlayDynamicSFX(s, 130, 65);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->volume, 0.3f);
    // Switched back on, or the obstacle step below would stay silent.
    Globals().soundEnabled = true;

    // Through the obstacle step: the boulder 65 from the rider before its roll.
    SceneNode* boulder = Obstacle(0);
    const Vec3 r = rider->theSkater->Position();
    const Vec3 b = boulder->Position();
    const float dy = b.y - r.y, dz = b.z - r.z;
    // Solves 65² = dx² + dy² + dz² for dx, because the distance is measured in all three axes.
    boulder->SetPosition({r.x + std::sqrt(65.0f * 65 - dy * dy - dz * dz), b.y, b.z});
    Steps(1);
    EXPECT_TRUE(s->IsPlaying());
    // The tolerance tells the order apart: measured after the roll of 0.3, the volume would be
    // about 0.477.
    EXPECT_NEAR(s->volume, 0.475f, 1e-3f);
    EXPECT_FALSE(rider->soundEngine->IsPlaying());  // no car: silent
    // Silences the source at once, without another obstacle step and with the boulder still in
    // range.
    rider->StopAllMovingObjectSounds();
    EXPECT_FALSE(s->IsPlaying());
}

// The piece on the loader's obstacles, with probes of its own and no
// ground: it reports the contact and the distances and leaves the rider
// to the caller.
class NoGround final : public TileLookup {
public:
    Vec2 CellAt(float, float) const override { return {-1, -1}; }
    Tile* TileAt(float, float) override { return nullptr; }
};

TEST_F(ObstacleTest, ThePieceReportsTheFirstContactAndStopsTheWalkThere) {
    Load(FloorWith(20, {{8, 117}, {10, 104}}), 2);
    SceneNode* bird = Obstacle(0);
    SceneNode* car = Obstacle(1);
    SceneNode probe("probe");
    NoGround tiles;
    const ObstacleWorld world{*level, nullptr, tiles, 2};
    const RiderProbes probes{&probe, &probe, &probe};
    MovingObstacles& piece = rider->obstacles;

    probe.SetPosition(bird->Position() + Vec3{-150, 0, 0});  // out of reach of both
    const Vec3 birdStart = bird->Position(), carStart = car->Position();
    ObstacleStep step = piece.UpdateMovingObjects(world, probes, kStep, 0);
    EXPECT_FALSE(step.hit);
    EXPECT_FLOAT_EQ(step.near.bird, 150);
    EXPECT_FLOAT_EQ(step.near.engine, Distance(probe.Position(), carStart));
    EXPECT_EQ(step.near.boulder, MovingObjectDistances{}.boulder);  // none in the level
    EXPECT_EQ(bird->Position(), birdStart);
    EXPECT_EQ(car->Position(), carStart);

    probe.SetPosition(bird->Position());
    step = piece.UpdateMovingObjects(world, probes, kStep, 0);
    EXPECT_TRUE(step.hit);
    EXPECT_EQ(piece.obstacleHits, 1);
    EXPECT_EQ(car->Position(), carStart);  // in reach, but after the contact
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);  // slamming is the caller's

    probe.SetPosition(bird->Position() + Vec3{0, 40, 0});  // above it: in reach, no contact
    step = piece.UpdateMovingObjects(world, probes, kStep, 0);
    EXPECT_FALSE(step.hit);
    EXPECT_NEAR(car->Position().x - carStart.x, -18 * kStep, 1e-4f);  // no ground: it drives on
    EXPECT_EQ(piece.obstacleHits, 1);
}

}  // namespace
}  // namespace tl::test
