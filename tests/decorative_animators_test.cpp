// The decorative animators: the flip-book's cells, spinning only on
// screen, the slider's ends, the jitter's bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "settings/game_session.h"
#include "test_support.h"
#include "ui/decorative_animators.h"

namespace tl::test {
namespace {

class Animators : public ::testing::Test {
protected:
    // Each frame drawn too, as a window does: spins turn when drawn.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            engine.input.BeginFrame();
            engine.Step(dt);
            BuildDrawList(engine, drawn);
        }
    }
    SceneNode* Quad(const char* name, Vec3 at) {
        SceneNode* n = engine.CurrentScene().CreateNode(name);
        n->localPosition = at;
        n->AddRenderer(QuadMesh(1, 1), std::make_shared<Material>());
        return n;
    }
    Engine engine{{1280, 720}};
    DrawList drawn;
};

// Cells count row by row from the top-left: cell 1 is the top row's
// second, cell 2 starts the second row.
TEST_F(Animators, TheFlipBookShowsEachCellAtItsOffsetAndWraps) {
    SceneNode* n = Quad("sheet", {0, 0, 0});
    auto& flip = n->AddBehaviour<AnimatingObject>();
    flip.animationFrames = {0, 1, 2};
    Frames(1);
    EXPECT_EQ(flip.numberOfFrames, 3);
    flip.ShowCell(1);
    // The checks after ShowCell(2) read through this same reference, so the flip-book has to
    // change this material in place, not swap it for another.
    const Material& m = *n->renderer->sharedMaterial;
    EXPECT_FLOAT_EQ(m.mainTextureOffset.x, 83.0f / 256);
    // Texture offsets count from the sheet's bottom: a 110-pixel cell in the top row of a
    // 256-pixel sheet starts at 146, one in the second row at 36.
    EXPECT_FLOAT_EQ(m.mainTextureOffset.y, (256.0f - 110) / 256);
    EXPECT_FLOAT_EQ(m.mainTextureScale.x, 83.0f / 256);
    EXPECT_FLOAT_EQ(m.mainTextureScale.y, 110.0f / 256);
    flip.ShowCell(2);
    EXPECT_FLOAT_EQ(m.mainTextureOffset.x, 0);
    EXPECT_FLOAT_EQ(m.mainTextureOffset.y, (256.0f - 220) / 256);
    // The last of three cells with 0.06 s already on the timer: one 1/60 s frame is enough to move
    // on, and index 2 wraps to 0.
    flip.currentFrameIndex = 2;
    flip.animationTimer = 0.06f;
    Frames(1);
    EXPECT_EQ(flip.currentFrameIndex, 0);
}

// The angle is read from the drawn quad: its top edge's direction on screen.
TEST_F(Animators, ATokenTurnsOnlyWhileOnScreenAndResumesFromItsAngle) {
    SceneNode* cameraNode = engine.CurrentScene().CreateNode("camera");
    cameraNode->localPosition = {0, 0, -10};
    cameraNode->AddCamera().orthographicSize = 5;
    SceneNode* token = Quad("token", {0, 0, 0});
    token->AddSpin(StarRotationScript());  // about z: turns in the picture's plane
    auto drawnDegrees = [&] {
        EXPECT_EQ(drawn.CountCommands(DrawKind::Mesh), 1u);
        if (drawn.vertices.size() < 2) return 0.0f;
        const Vec2 edge = drawn.vertices[1].position - drawn.vertices[0].position;
        return std::fmod(std::atan2(-edge.y, edge.x) * kRadToDeg + 360.0f, 360.0f);
    };
    Frames(25);  // 24 frames turning after the first sight: 150 degrees
    const float turned = drawnDegrees();
    EXPECT_NEAR(turned, 150, 0.5);
    token->localPosition = {100, 0, 0};  // off screen
    Frames(60);
    token->localPosition = {0, 0, 0};
    Frames(1);
    EXPECT_NEAR(drawnDegrees(), turned, 0.01);  // back at the angle it left with
    Frames(24);
    EXPECT_NEAR(drawnDegrees(), 300, 0.5);
    EXPECT_FLOAT_EQ(Angle(token->localRotation, Quat()), 0);  // the node itself never turns
}

// Undrawn (the headless game), a spin costs nothing and turns nothing.
TEST_F(Animators, AnUndrawnTokenNeverTurns) {
    SceneNode* cameraNode = engine.CurrentScene().CreateNode("camera");
    cameraNode->localPosition = {0, 0, -10};
    cameraNode->AddCamera().orthographicSize = 5;
    SceneNode* token = Quad("token", {0, 0, 0});
    token->AddSpin(TokenRotationScript());
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(token->spin->shownSeconds, 0);
}

TEST_F(Animators, TheSliderStopsAtItsEndsAndSetsTheVolume) {
    SceneNode* n = engine.CurrentScene().CreateNode("slider");
    auto& slider = n->AddBehaviour<MoveSlider>();
    slider.sliderBar = {100, 100, 200, 20};
    slider.sliderWidget = {140, 95, 20, 30};
    slider.currentValue = 20;
    Frames(1);
    engine.input.BeginFrame();
    // The finger lands inside the widget, which spans x 140 to 160 and y 95 to 125, so the move
    // that follows is a drag.
    engine.input.FingerDown(0, {150, 110});
    engine.Step(1.0f / 60);
    engine.input.BeginFrame();
    engine.input.FingerMove(0, {900, 110});  // far past the bar's right end
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider.currentValue, 100);
    // The widget's centre, not its left edge, stops at the bar's end: 100 + 200 = 300.
    EXPECT_FLOAT_EQ(slider.sliderWidget.x + slider.sliderWidget.width / 2, 300);
    EXPECT_FLOAT_EQ(engine.masterVolume, 100);
}

TEST_F(Animators, TheJitterStaysWithinItsSmallBounds) {
    SceneNode* n = Quad("back", {0, 0, 0});
    auto& jitter = n->AddBehaviour<BackImageJitter>();
    for (int i = 0; i < 30; ++i) {
        Frames(7);
        ASSERT_NE(jitter.mainMaterial, nullptr);
        EXPECT_LE(jitter.mainMaterial->mainTextureOffset.x, 0.005f);
        EXPECT_LE(jitter.mainMaterial->mainTextureOffset.y, 0.005f);
        // The angle has no sign, so this bounds turns both ways; the extra 1e-4 allows for float
        // rounding.
        EXPECT_LE(Angle(n->localRotation, Quat()), 0.25f + 1e-4f);
    }
}

}  // namespace
}  // namespace tl::test
