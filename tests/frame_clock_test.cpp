// The game at any display rate: the step clock's arithmetic, the picture
// drawn between two steps, and whole rides in a window against imagined
// displays of 30 to 144 Hz that come out exactly as headless ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "headless_run_support.h"
#include "platform/draw_blend.h"
#include "platform/step_clock.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRates[] = {30, 50, 60, 90, 120, 144};

// Six seconds of frames at each rate: 360 steps, never a burst, and at
// 60 Hz one step a frame drawn as the step left it.
TEST(StepClock, EveryRateTakesSixtyStepsASecondEvenly) {
    for (int hz : kRates) {
        SCOPED_TRACE(hz);
        StepAccumulator clock;
        int steps = 0, most = 0, fewest = 99;
        for (int frame = 0; frame < hz * 6; ++frame) {
            const int n = clock.AddFrame(1.0 / hz);
            steps += n;
            if (frame > 0) {
                most = std::max(most, n);
                fewest = std::min(fewest, n);
            }
            const float blend = clock.Blend();
            EXPECT_GE(blend, 0.0f);
            EXPECT_LE(blend, 1.0f);
            if (hz == 60) {
                EXPECT_EQ(blend, 1.0f);
            }
        }
        EXPECT_NEAR(steps, 360, 1);
        EXPECT_EQ(most, static_cast<int>(std::ceil(60.0 / hz)));
        EXPECT_EQ(fewest, hz > 60 ? 0 : 60 / hz);
    }
}

TEST(StepClock, AStallSlowsTheGameAndTimeAwayIsNotCaughtUp) {
    StepAccumulator clock;
    EXPECT_EQ(clock.AddFrame(5.0), 1);  // the first frame: one step, whatever came before
    EXPECT_EQ(clock.FramesCut(), 0);
    const int stalled = clock.AddFrame(0.5);
    EXPECT_LE(stalled, 3);
    EXPECT_GE(stalled, 2);
    EXPECT_EQ(clock.FramesCut(), 1);
    clock.Reset();
    EXPECT_EQ(clock.AddFrame(2.0), 1);
    EXPECT_EQ(clock.AddFrame(-1.0), 0);  // a clock that went back
}

// At 30 Hz a frame takes two steps: input of the frame's first half goes
// to the first, of its second half to the second. At 144 Hz a step runs
// ahead of the display by less than a step, so nothing waits longer.
TEST(StepClock, EachStepEndsWhereItsInputStops) {
    StepAccumulator slow;
    slow.AddFrame(1.0 / 30);
    ASSERT_EQ(slow.AddFrame(1.0 / 30), 2);
    EXPECT_NEAR(slow.StepEnd(1, 2), -1.0 / 60, 1e-9);
    EXPECT_NEAR(slow.StepEnd(2, 2), 0, 1e-9);
    // A tap 10 ms ago came after the first step's end: the second takes it.
    EXPECT_EQ(slow.StepFor(0.025, 2), 1);
    EXPECT_EQ(slow.StepFor(0.010, 2), 2);
    EXPECT_EQ(slow.StepFor(0.0, 2), 2);
    StepAccumulator fast;
    fast.AddFrame(1.0 / 144);
    for (int frame = 0; frame < 20; ++frame) {
        const int n = fast.AddFrame(1.0 / 144);
        if (n == 0) continue;
        EXPECT_GE(fast.StepEnd(n, n), 0);
        EXPECT_LT(fast.StepEnd(n, n), kStepSeconds);
        EXPECT_EQ(fast.StepFor(0.0, n), n);  // input of this very moment is never left waiting
    }
    // A frame with no step leaves its input for the next step.
    StepAccumulator idle;
    idle.AddFrame(1.0 / 144);
    for (int frame = 0; frame < 4; ++frame) {
        const int n = idle.AddFrame(1.0 / 144);
        if (n == 0) {
            EXPECT_EQ(idle.StepFor(0.001, 0), 1);
        }
    }
}

TEST(StepClock, FrameTimesSnapToWholeRefreshesOnlyWhenClose) {
    struct Case {
        double seconds;
        int hz;
        double want;
    } const cases[] = {
        {0.0172, 60, 1.0 / 60}, {0.0161, 60, 1.0 / 60}, {0.0335, 60, 2.0 / 60}, {0.0133, 60, 0.0133},
        {0.0083, 60, 0.0083},   {0.0071, 144, 1.0 / 144}, {0.02, 0, 0.02},      {0.0, 60, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(SnapToRefresh(c.seconds, c.hz), c.want, 1e-12) << c.seconds;
}

// Two steps' lists of one pass: a node that moved, one that just came on
// screen, one that jumped (a restart) and a label.
struct TwoSteps {
    DrawList from, to;
    int mover = 0, newcomer = 0, jumper = 0, label = 0;  // stand-ins for nodes

    static void Quad(DrawList& list, const void* source, Vec2 at) {
        DrawCommand c;
        c.source = source;
        c.firstVertex = static_cast<uint32_t>(list.vertices.size());
        c.vertexCount = 4;
        c.firstIndex = static_cast<uint32_t>(list.indices.size());
        c.indexCount = 6;
        for (Vec2 d : {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}})
            list.vertices.push_back({{at.x + d.x, at.y + d.y}, {}, Color::White()});
        for (int k : {0, 1, 2, 2, 3, 0}) list.indices.push_back(static_cast<int>(c.firstVertex) + k);
        list.passes.back().commands.push_back(c);
    }
    static void Label(DrawList& list, const void* source, Vec2 at, float degrees) {
        DrawCommand c;
        c.kind = DrawKind::Text;
        c.source = source;
        c.text = "1";
        c.anchorPosition = at;
        c.rotationDegrees = degrees;
        list.passes.back().commands.push_back(c);
    }
    TwoSteps() {
        for (DrawList* l : {&from, &to}) {
            l->passes.emplace_back();
            l->passes.back().camera = &mover;
            l->passes.back().viewport = {0, 0, 400, 200};
        }
        from.passes[0].worldOrigin = {100, 50};
        to.passes[0].worldOrigin = {92, 50};  // the camera moved 8 px right
        Quad(from, &mover, {20, 20});
        Quad(to, &mover, {40, 30});
        Quad(to, &newcomer, {392, 20});
        Quad(from, &jumper, {300, 20});
        Quad(to, &jumper, {10, 20});
        Label(from, &label, {50, 50}, 350);
        Label(to, &label, {60, 50}, 10);
    }
};

TEST(DrawBlend, BetweenTwoStepsEachNodeMovesPartOfTheWay) {
    TwoSteps s;
    DrawBlender blender;
    DrawList out;
    blender.Blend(s.from, s.to, 0.5f, out);
    ASSERT_EQ(out.passes[0].commands.size(), 4u);
    EXPECT_EQ(out.vertices[0].position, (Vec2{30, 25}));   // half way
    EXPECT_EQ(out.vertices[4].position, (Vec2{396, 20}));  // with the camera: half its 8 px back
    EXPECT_EQ(out.vertices[8].position, (Vec2{10, 20}));   // a jump shows at once
    EXPECT_EQ(out.passes[0].commands[3].anchorPosition, (Vec2{55, 50}));
    EXPECT_NEAR(out.passes[0].commands[3].rotationDegrees, 0, 1e-4);  // the short way round
    EXPECT_EQ(out.indices, s.to.indices);
    blender.Blend(s.from, s.to, 1.0f, out);
    for (size_t i = 0; i < out.vertices.size(); ++i) EXPECT_EQ(out.vertices[i].position, s.to.vertices[i].position);
    // Another camera (a new scene) is not blended.
    s.from.passes[0].camera = &s.newcomer;
    blender.Blend(s.from, s.to, 0.5f, out);
    EXPECT_EQ(out.vertices[0].position, s.to.vertices[0].position);
}

// A camera panning 6 px a step, shown at 144 Hz: each frame moves it
// 2.5 px, give or take a little, never 0 then 6 (judder).
TEST(DrawBlend, APanIsSmoothAtAFasterDisplay) {
    StepAccumulator clock;
    DrawBlender blender;
    DrawList before, after, shown;
    for (DrawList* l : {&before, &after}) {
        l->passes.emplace_back();
        l->passes.back().viewport = {0, 0, 400, 200};
    }
    float cameraX = 0, lastShown = 0;
    for (int frame = 0; frame < 144; ++frame) {
        for (int n = clock.AddFrame(1.0 / 144); n > 0; --n) {
            std::swap(before, after);
            cameraX -= 6;
            after.passes[0].worldOrigin = {cameraX, 0};
        }
        blender.Blend(before, after, clock.Blend(), shown);
        const float x = shown.passes[0].worldOrigin.x;
        if (frame > 1) {
            EXPECT_NEAR(lastShown - x, 2.5f, 0.5f) << frame;
        }
        lastShown = x;
    }
}

// A hop rises exactly as high, and a race is won in exactly the same time,
// whatever rate the display draws at.
TEST(FrameClockRun, AHopAndARaceTimeDoNotDependOnTheDisplayRate) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = FreshTempDir("frame_clock_hop");
    std::ofstream(dir / "hop.txt") << "200 key space\n";
    auto hopHeight = [&](const std::string& how, const std::string& name) {
        fs::create_directories(dir / name);
        HeadlessRun run = RunFixtureLevel(dir / name, "flat", "--manual --frames 320 --script " +
                                          (dir / "hop.txt").string(), "1-1", how);
        EXPECT_EQ(run.exitCode, 0) << how;
        EXPECT_EQ(run.trace.size(), 320u) << how;
        float ground = run.trace.empty() ? 0 : run.trace[199].y, top = ground;
        for (const TraceRow& r : run.trace) top = std::max(top, r.y);
        return top - ground;
    };
    const float headless = hopHeight("--headless", "headless");
    EXPECT_GT(headless, 5);
    for (int hz : {30, 144}) EXPECT_EQ(hopHeight(FrameClock(hz), "hz" + std::to_string(hz)), headless) << hz;

    const std::string race = "--race 1 --script " + std::string(TRICKLINE_SOLUTIONS) + "/Races/Race1.txt";
    auto raceTime = [&](const std::string& how, const std::string& name) {
        fs::create_directories(dir / name);
        HeadlessRun run = RunGameBinary(dir / name, race + " --save-dir " + (dir / name / "save").string(), false, how);
        EXPECT_TRUE(run.outcome.value("raceWon", false)) << how;
        return run.outcome.value("raceTime", -1.0);
    };
    const double time = raceTime("--headless", "race_headless");
    EXPECT_GT(time, 1);
    for (int hz : {50, 120}) EXPECT_EQ(raceTime(FrameClock(hz), "race" + std::to_string(hz)), time) << hz;
}

}  // namespace
}  // namespace tl::test
