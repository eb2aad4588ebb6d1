// The ride camera's look-ahead: more road ahead at speed, eased so the view
// never jerks, and the rider kept on screen at every window shape.
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "rider/camera_look_ahead.h"

namespace tl::test {
namespace {

constexpr float kBmxTopSpeed = 53.5f;  // units/s
constexpr float kRestingOffset = 10;   // the camera's offset right of the rider at rest
constexpr float kRiderHalfWidth = 5;

TEST(CameraLookAhead, ShowsMoreThanASecondAheadAtTopSpeedAndKeepsTheRiderOnScreen) {
    struct Shape {
        int w, h;
    };
    for (const Shape s : {Shape{1280, 720}, Shape{844, 390}, Shape{720, 1280}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const float aspect = static_cast<float>(s.w) / static_cast<float>(s.h);
        const float half = RideViewHalfWidth(aspect);
        const float lead = CameraLookAhead::Target(kBmxTopSpeed);
        EXPECT_GE((kRestingOffset + lead + half) / kBmxTopSpeed, 1.1f);  // 0.85 s with no lead
        // The rider's quad, left of the centre by the whole offset, keeps a margin.
        EXPECT_GE(half - kRestingOffset - lead - kRiderHalfWidth, 5 - 1e-4f);
    }
    EXPECT_EQ(CameraLookAhead::Target(0), 0);
    EXPECT_EQ(CameraLookAhead::Target(-20), 0);  // rolling back does not pull the view behind
    EXPECT_LT(CameraLookAhead::Target(30), CameraLookAhead::Target(40));
}

// Lead and largest change in one 1/60 s frame, after t seconds at speed.
struct Eased {
    float lead = 0, biggestFrameStep = 0, biggestChangeOfStep = 0;
};

Eased Ease(CameraLookAhead& a, float speed, float seconds, float dt) {
    Eased e;
    float lastStep = 0;
    const int steps = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < steps; ++i) {
        const float before = a.lead;
        a.Step(speed, dt);
        const float step = (a.lead - before) * (1.0f / 60) / dt;
        e.biggestFrameStep = std::max(e.biggestFrameStep, std::fabs(step));
        if (i > 0) e.biggestChangeOfStep = std::max(e.biggestChangeOfStep, std::fabs(step - lastStep));
        lastStep = step;
    }
    e.lead = a.lead;
    return e;
}

TEST(CameraLookAhead, EasesToItsTargetWithoutAJoltAndAlikeAtAnyStepLength) {
    for (const float dt : {1.0f / 60, 1.0f / 120, 1.0f / 30}) {
        SCOPED_TRACE(dt);
        CameraLookAhead a;
        // Pushed off to top speed: the lead settles within two seconds.
        const Eased up = Ease(a, kBmxTopSpeed, 2, dt);
        EXPECT_NEAR(up.lead, CameraLookAhead::Target(kBmxTopSpeed), 0.2f);
        EXPECT_LT(up.biggestFrameStep, 0.5f);  // units a frame: a pan, not a cut
        // A landing that halves the speed: the view comes back without a jolt.
        const Eased down = Ease(a, kBmxTopSpeed / 2, 3, dt);
        EXPECT_NEAR(down.lead, CameraLookAhead::Target(kBmxTopSpeed / 2), 0.05f);
        EXPECT_LT(down.biggestFrameStep, 0.3f);
        EXPECT_LT(down.biggestChangeOfStep, 0.06f);  // a plain exponential ease starts at 0.26
        EXPECT_GE(a.lead, CameraLookAhead::Target(kBmxTopSpeed / 2) - 0.05f);  // no swing past it
    }
    CameraLookAhead a;
    Ease(a, kBmxTopSpeed, 2, 1.0f / 60);
    const float before = a.lead;
    a.Step(0, 0);  // a zero-length step leaves the view still
    EXPECT_EQ(a.lead, before);
}

TEST_F(InGameFixture, TheCameraLeadsFurtherAsTheRiderSpeedsUp) {
    Start(FlatLevel(200));
    RunUntilRolling();
    Frames(10);
    const float slowSpeed = rider->body.moveVector.x;
    const float slowLead = rider->mainCamera->Position().x - RiderPos().x;
    EXPECT_GE(slowLead, kRestingOffset);
    rider->body.moveVector.x = kBmxTopSpeed;
    ASSERT_TRUE(RunUntil([&] { return rider->mainCamera->Position().x - RiderPos().x > slowLead + 3; }, 240))
        << "speed " << slowSpeed << " lead " << slowLead;
    const Vec3 cam = rider->mainCamera->Position(), hud = rider->inGameGuiParent->Position();
    EXPECT_FLOAT_EQ(hud.x, cam.x);  // the HUD rides with the camera, lead and all
}

}  // namespace
}  // namespace tl::test
