// The rider's body on its own, with no game around it: the speed model's
// numbers, how a step leaves the ground, what a contact finds, the boost's
// kick and the flip.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/scene.h"
#include "rider/rider_body.h"

namespace tl::test {
namespace {

using B = RiderBody;
// A level slope that is still not zero. A slope of exactly 0 reads as no ground at all and leaves
// the vertical speed alone (NoGroundKeepsY keeps its 3), while a tiny one counts as level ground
// and sets it to 0.
constexpr float kFlat = 0.0001f;

struct MovementCase {
    const char* name;
    bool skater;
    int moveType;
    Vec2 speed;   // moveVector before
    // Positive slopes drop away ahead of the rider: 45 turns a forward speed of 40.64 into a
    // vertical speed of -40.64, and -45 makes it climb.
    float slope;  // of the tile under the wheels (held on it unless falling)
    float dt;
    // Velocity after the step. The translation is checked as this times dt, so the step has to
    // move the rider with the new speed, not the old one.
    Vec2 expected;
};

// gtest finds this by argument lookup and prints the case's name when a case fails, instead of the
// struct's raw bytes.
void PrintTo(const MovementCase& c, std::ostream* os) { *os << c.name; }

class BodyMovement : public ::testing::TestWithParam<MovementCase> {};

TEST_P(BodyMovement, ChangesTheVelocityAsTuned) {
    const MovementCase& c = GetParam();
    Scene scene;
    const SceneNode* wheels = scene.CreateNode("wheels");
    SlopeTile tile(c.slope);
    RiderBody body;
    body.UseKind(c.skater);
    // A fresh body stands still, and a standing body takes no step, so without this the
    // expectation on moved would fail.
    body.standingStill = false;
    body.currentMoveType = c.moveType;
    body.moveVector = {c.speed.x, c.speed.y, 0};
    // A falling body must start without contact; the other move types start as held by the tile.
    body.collisionLock = c.moveType != B::MOVE_FALLING;
    const RiderBody::Movement m = body.UpdateMovement(c.dt, &tile, *wheels);
    EXPECT_TRUE(m.moved);
    EXPECT_NEAR(body.moveVector.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(body.moveVector.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(m.translation.x, c.expected.x * c.dt, 1e-4f);
    EXPECT_NEAR(m.translation.y, c.expected.y * c.dt, 1e-4f);
}

// The numbers follow from rates per second. Flat friction is 8 for the BMX: 30 - 8 * 0.02 = 29.84.
// A descent adds 40 * slope / 45, so 45 degrees nets +32 and gives 40.64, while 5.01 degrees still
// loses a little. Vertical speed on a slope is -x * slope / 45. In the air gravity takes 190, so
// -50 becomes -57.6 in 0.04 s, and a fall then slows x by 57.6 * 0.6 * 0.04. In FallSpeedFloor
// that drag uses -106.6, the speed before it is cut to -100. Test names may hold only letters,
// digits and underscores, hence 53_5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMovement,
    ::testing::Values(
        MovementCase{"BmxFlatFriction", false, B::MOVE_ROLLING, {30, 0}, kFlat, 0.02f, {29.84f, 0}},
        MovementCase{"BmxNeverBelow18", false, B::MOVE_ROLLING, {18.05f, 0}, kFlat, 0.02f, {18, 0}},
        MovementCase{"BmxNeverAbove53_5", false, B::MOVE_ROLLING, {60, 0}, kFlat, 0.02f, {53.5f, 0}},
        MovementCase{"SkaterFlatFriction", true, B::MOVE_ROLLING, {30, 0}, kFlat, 0.02f, {29.8f, 0}},
        MovementCase{"SkaterNeverBelow12", true, B::MOVE_ROLLING, {12.1f, 0}, kFlat, 0.02f, {12, 0}},
        MovementCase{"Downhill45", false, B::MOVE_ROLLING, {40, 0}, 45, 0.02f, {40.64f, -40.64f}},
        MovementCase{"Uphill45", false, B::MOVE_ROLLING, {40, 0}, -45, 0.02f, {39.14f, 39.14f}},
        MovementCase{"FiveDegreesIsLevel", false, B::MOVE_ROLLING, {30, 7}, 5, 0.02f, {29.84f, 0}},
        MovementCase{"MinusFiveDegreesIsLevel", false, B::MOVE_ROLLING, {30, 7}, -5, 0.02f, {29.84f, 0}},
        MovementCase{"JustOverFiveGains", false, B::MOVE_ROLLING, {30, 0}, 5.01f, 0.02f,
                     {29.929067f, -29.929067f * 5.01f / 45}},
        MovementCase{"NoGroundKeepsY", false, B::MOVE_ROLLING, {30, 3}, 0, 0.02f, {29.84f, 3}},
        MovementCase{"GrindFriction", false, B::MOVE_GRINDING, {50, 0}, kFlat, 0.04f, {49.8f, 0}},
        MovementCase{"FallSlowsForward", false, B::MOVE_FALLING, {5, -50}, kFlat, 0.04f, {3.6176f, -57.6f}},
        MovementCase{"FallNeverBackwards", false, B::MOVE_FALLING, {0.5f, -90}, kFlat, 0.04f, {0, -97.6f}},
        MovementCase{"FallSpeedFloor", false, B::MOVE_FALLING, {30, -99}, kFlat, 0.04f, {30 - 106.6f * 0.6f * 0.04f, -100}},
        MovementCase{"JumpKeepsForward", false, B::MOVE_JUMPING, {30, 50}, 45, 0.04f, {30, 42.4f}},
        MovementCase{"SlamSlides", false, B::MOVE_SLAMMING, {5, 40}, 45, 0.04f, {30, -25}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether a step leaves the ground hangs on the last contact and the sign
// of the vertical speed after the step, never on a tile: none is given.
TEST(RiderBody, LeavesTheGroundByTheSignOfTheVerticalSpeed) {
    using L = RiderBody::Leave;
    // Zero is the value to watch: rolling at exactly 0 without contact falls, yet rolling at -1
    // stays, and grinding at 0 stays too. Contact outweighs the sign, as the row held by the
    // ground shows.
    struct {
        const char* name;
        int moveType;
        float y;  // after the step (gravity is off)
        bool contact;
        L leave;
    } cases[] = {
        {"rolling upwards off a lip", B::MOVE_ROLLING, 10, false, L::InertiaJump},
        {"grinding upwards off a rail", B::MOVE_GRINDING, 10, false, L::InertiaJump},
        {"already jumping", B::MOVE_JUMPING, 10, false, L::Stays},
        {"a jump past its top", B::MOVE_JUMPING, -1, false, L::Fall},
        {"standing start over a hole", B::MOVE_NONE, -1, false, L::Fall},
        {"level ground lost", B::MOVE_ROLLING, 0, false, L::Fall},
        {"grinding level with no rail", B::MOVE_GRINDING, 0, false, L::Stays},
        {"rolling downwards, no contact", B::MOVE_ROLLING, -1, false, L::Stays},
        {"held by the ground", B::MOVE_ROLLING, 10, true, L::Stays},
        {"slamming", B::MOVE_SLAMMING, 10, false, L::Stays},
    };
    Scene scene;
    const SceneNode* wheels = scene.CreateNode("wheels");
    for (const auto& c : cases) {
        RiderBody body;
        // With gravity off, the y of the case is still the vertical speed when the step decides,
        // so a row can pin exactly 0.
        body.tuning.gravityForce = 0;
        body.standingStill = false;
        body.currentMoveType = c.moveType;
        body.collisionLock = c.contact;
        body.moveVector = {30, c.y, 0};
        EXPECT_EQ(body.UpdateMovement(0.02f, nullptr, *wheels).leave, c.leave) << c.name;
        EXPECT_EQ(body.currentMoveType, c.moveType) << c.name << ": the controller changes the move type";
    }
}

// A tile that answers each contact question as told.
class ContactTile : public Tile {
public:
    // The defaults describe plain ground that holds the rider, so each case sets only the flags
    // that make its tile different.
    bool slam = false, boost = false, grind = false, holds = true, jump = false;
    int id = 1;
    bool CheckSlam(const SceneNode&) override { return slam; }
    bool CheckBoost(const SceneNode&) const override { return boost; }
    bool IsGrind(const SceneNode&) const override { return grind; }
    bool IsJumpTile() const override { return jump; }
    int GetTileID() const override { return id; }
    // Answers without touching the rider's node, so no lift onto the surface takes place here;
    // only the body's own state is under test.
    bool CheckCollision(SceneNode&, const SceneNode&, bool) const override { return holds; }
};

// What the contact step finds, in the order it asks: a slam before a
// boost before leaving a rail or the kicker before the surface itself.
TEST(RiderBody, ContactFindsOneThingInOrder) {
    using C = RiderBody::Contact;
    struct Case {
        const char* name;
        int moveType;
        ContactTile tile;
        // boosting is the body's state before the contact; leavingKicker makes the previous tile
        // the kicker instead of null.
        bool boosting, leavingKicker;
        C found;
        bool lock;  // collisionLock after
    };
    // Builds a tile in one expression: the lambda passed in changes the defaults, and the result
    // is returned by value, so each row owns its tile.
    auto tile = [](auto set) {
        ContactTile t;
        set(t);
        return t;
    };
    // Rows that set several things at once pin the order: the first offers a slam, a boost and a
    // kicker exit together and must report only the slam. The lock ends up true only where the
    // surface itself takes hold, so slams, boosts and falls off an edge leave it false.
    const Case cases[] = {
        {"a slam stops everything", B::MOVE_FALLING, tile([](auto& t) { t.slam = t.boost = true; }), false, true,
         C::Slam, false},
        {"a boost", B::MOVE_ROLLING, tile([](auto& t) { t.boost = true; }), false, false, C::Boost, false},
        {"no second boost in flight", B::MOVE_JUMPING, tile([](auto& t) { t.boost = true; }), true, false, C::None,
         false},
        {"the rail ends under a grind", B::MOVE_GRINDING, tile([](auto&) {}), false, false, C::FallOff, false},
        {"off the kicker onto ground", B::MOVE_ROLLING, tile([](auto&) {}), false, true, C::FallOff, false},
        {"a fall lands", B::MOVE_FALLING, tile([](auto&) {}), false, false, C::Land, true},
        {"a fall onto a rail grinds", B::MOVE_FALLING, tile([](auto& t) { t.grind = true; }), false, false,
         C::GrindStart, true},
        {"rolling onto a rail grinds", B::MOVE_ROLLING, tile([](auto& t) { t.grind = true; }), false, false,
         C::GrindStart, true},
        {"rail to rail keeps the grind", B::MOVE_GRINDING, tile([](auto& t) { t.grind = true; }), false, false,
         C::None, true},
        {"rolling on ground", B::MOVE_ROLLING, tile([](auto&) {}), false, false, C::None, true},
        {"a fall that does not reach", B::MOVE_FALLING, tile([](auto& t) { t.holds = false; }), false, false,
         C::None, false},
        {"a jump never touches down", B::MOVE_JUMPING, tile([](auto&) {}), false, false, C::None, false},
        {"slamming finds nothing", B::MOVE_SLAMMING, tile([](auto& t) { t.slam = true; }), false, false, C::None,
         false},
    };
    Scene scene;
    SceneNode* rider = scene.CreateNode("rider");
    // Differs from the tiles under test in both its jump flag and its id, 116 against their 1.
    ContactTile kicker;
    kicker.jump = true;
    kicker.id = 116;
    // Copied because the cases are const while the contact step takes a tile it may change. The
    // copy lives for the whole pass, so currTile can be compared with its address.
    for (Case c : cases) {
        RiderBody body;
        body.currentMoveType = c.moveType;
        body.boosting = c.boosting;
        // Cleared first, so a lock found afterwards must come from this contact.
        body.collisionLock = false;
        // Starts false for the same reason: only a fall off an edge may turn it on.
        body.trickBufferAllowed = false;
        body.prevTile = c.leavingKicker ? &kicker : nullptr;
        body.moveVector = {30, -40, 0};
        // One node stands in for all three node arguments, which is enough because ContactTile
        // ignores the nodes it is given.
        EXPECT_EQ(body.TestCollision(&c.tile, *rider, *rider, *rider), c.found) << c.name;
        EXPECT_EQ(body.currTile, &c.tile) << c.name;
        EXPECT_EQ(body.collisionLock, c.lock) << c.name;
        EXPECT_EQ(body.currentMoveType, c.moveType) << c.name << ": the controller changes the move type";
        EXPECT_EQ(body.trickBufferAllowed, c.found == C::FallOff) << c.name << ": a late pop off an edge";
        // A slam replaces the velocity outright: the forward 30 is dropped and -40 becomes -15.
        if (c.found == C::Slam) ExpectNear(body.moveVector, {0, -15, 0});
    }
}

// Relies on the body's default of standing still. The step must return before gravity or friction
// apply, and must cope with a null tile.
TEST(RiderBody, StandingStillIsNoStepAtAll) {
    Scene scene;
    RiderBody body;
    body.moveVector = {30, 5, 0};
    const RiderBody::Movement m = body.UpdateMovement(0.04f, nullptr, *scene.CreateNode("wheels"));
    EXPECT_FALSE(m.moved);
    EXPECT_EQ(m.translation.x, 0);
    EXPECT_EQ(body.moveVector.x, 30);
    EXPECT_EQ(body.moveVector.y, 5);
}

// The forward speed is raised to 45 only if it is lower, but the vertical speed is set, not added
// to: -3 becomes 175, not 172.
TEST(RiderBody, BoostKicksUnlessSlamming) {
    RiderBody body;
    body.currentMoveType = B::MOVE_ROLLING;
    body.moveVector = {50, -3, 0};
    ASSERT_TRUE(body.StartBoost());
    EXPECT_EQ(body.moveVector.x, 50);  // already past the boost's forward floor of 45
    EXPECT_EQ(body.moveVector.y, 175);
    EXPECT_TRUE(body.boosting && body.boostingCombo);

    // A refused boost must leave the body as it was, both the velocity and the boosting flag.
    RiderBody slamming;
    slamming.currentMoveType = B::MOVE_SLAMMING;
    slamming.moveVector = {30, -25, 0};
    EXPECT_FALSE(slamming.StartBoost());
    EXPECT_EQ(slamming.moveVector.y, -25);
    EXPECT_FALSE(slamming.boosting);
}

// The amount is a target speed, not an increment: 30 + 25 = 55 for the BMX and 30 + 19 = 49 for
// the skater.
TEST(RiderBody, PushImpulseAimsAtTheKindsPushAboveTheSpeedNow) {
    for (bool skater : {false, true}) {
        RiderBody body;
        body.UseKind(skater);
        body.moveVector.x = 30;
        body.StartPushImpulse();
        EXPECT_TRUE(body.forwardBoost);
        EXPECT_EQ(body.forwardBoostAmount, skater ? 49 : 55);
    }
}

TEST(RiderBody, FlipsTurnTheirWayAndCompleteAfterTheirTurn) {
    struct {
        const char* name;
        bool forward;
        int rotations;
        float startSlope;
        // The turn has to go past this mark; reaching it exactly is not enough.
        float completesAfter;  // degrees of turn that must be exceeded
    } cases[] = {{"backflip off a rising 30", false, 1, -30, 270},
                 {"double backflip", false, 2, kFlat, 660},
                 {"front flip", true, 1, kFlat, 360}};
    for (const auto& c : cases) {
        RiderBody body;
        body.numberOfBackflipRotations = c.rotations;
        body.StartFlip(c.forward, c.startSlope);
        EXPECT_FLOAT_EQ(body.startRotation, c.startSlope) << c.name;
        float turned = 0;
        // The limit of 2000 degrees ends the loop if a flip never completes, so the test fails
        // instead of hanging.
        while (body.isFlipping && turned < 2000) {
            const float turn = body.UpdateFlip(0.01f);  // 6 degrees a step
            EXPECT_FLOAT_EQ(turn, c.forward ? -6 : 6) << c.name;
            // Counts the size of the turn, since a front flip returns -6.
            turned += 6;
        }
        // Completion is seen on the step after the turn passed the mark,
        // and that step still turns.
        EXPECT_GT(turned - 12, c.completesAfter - 6.001f) << c.name;
        // For the mark of 270: 276 is the first total past it, the next step notices and turns to
        // 282, and 282 - 12 = 270. The lower bound leaves room for one step less, in case rounding
        // puts the total just past the mark at 270 already.
        EXPECT_LE(turned - 12, c.completesAfter + 0.001f) << c.name;
        EXPECT_EQ(body.numberOfBackflipRotations, 1) << c.name;
        EXPECT_EQ(body.UpdateFlip(0.01f), 0) << c.name << ": no flip, no turn";
    }
}

// Upright is 90 minus the slope. On -30 that is 120, so 120 lands well; on 30 it is 60, so 125 is
// 65 degrees off and overturned.
TEST(RiderBody, ADoubleFlipLandsWithinTwentyDegreesOfUprightForTheSlope) {
    struct {
        float z, slope;
        bool overturned;
    } cases[] = {{90, kFlat, false}, {70.01f, kFlat, false}, {109.99f, kFlat, false}, {69.9f, kFlat, true},
                 {110.1f, kFlat, true}, {180, kFlat, true},  {120, -30, false},     {125, 30, true}};
    // Overturned depends only on the two angles passed in, so no body is needed.
    for (const auto& c : cases)
        EXPECT_EQ(RiderBody::Overturned(c.z, c.slope), c.overturned) << c.z << " on " << c.slope;
    RiderBody body;
    body.numberOfBackflipRotations = 2;
    body.StartFlip(false, 0);
    // True tells the caller that the flip just ended was a double. Ending it also sets the count
    // back to one.
    EXPECT_TRUE(body.EndFlip());
    EXPECT_FALSE(body.isFlipping);
    // Started again without setting the count, so this flip is a single and EndFlip has to answer
    // false.
    body.StartFlip(false, 0);
    EXPECT_FALSE(body.EndFlip()) << "the count went back to one";
}

}  // namespace
}  // namespace tl::test
