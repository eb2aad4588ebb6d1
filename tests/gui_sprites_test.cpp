// The generated GUI quads: their cut from the atlas, their corners on the
// main camera, hiding by depth, the location 4 pause icon and the race-only
// hourglass.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "art/quad_mesh.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

TEST(AtlasQuad, TextureCoordinatesCountFromTheBottom) {
    // The rectangle gives left, top, right and bottom edges in pixels from the atlas's top.
    // Texture v runs upwards, so the top edge is 1 - 2/512 = 0.99609375 and the bottom 1 - 68/512
    // = 0.8671875.
    auto mesh = AtlasQuadMesh(2.5f, 2.5f, {2, 2, 68, 68}, 512, 512);
    ASSERT_EQ(mesh->uv.size(), 4u);
    // Top-left, top-right, bottom-right, bottom-left.
    EXPECT_FLOAT_EQ(mesh->uv[0].x, 0.00390625f);
    EXPECT_FLOAT_EQ(mesh->uv[0].y, 0.99609375f);
    EXPECT_FLOAT_EQ(mesh->uv[2].x, 0.1328125f);
    EXPECT_FLOAT_EQ(mesh->uv[2].y, 0.8671875f);
    EXPECT_FLOAT_EQ(mesh->uv[1].x, 0.1328125f);
    EXPECT_FLOAT_EQ(mesh->uv[1].y, 0.99609375f);
    EXPECT_FLOAT_EQ(mesh->uv[3].x, 0.00390625f);
    EXPECT_FLOAT_EQ(mesh->uv[3].y, 0.8671875f);
    // The quad is centred on its node, so a size of 2.5 reaches 1.25 each way.
    ExpectNear(mesh->vertices[0], {-1.25f, 1.25f, 0});
    ExpectNear(mesh->vertices[2], {1.25f, -1.25f, 0});
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    ASSERT_EQ(mesh->normals.size(), 4u);
    // The sign is left open: the normal must lie along z, whichever way it points.
    EXPECT_NEAR(std::abs(mesh->normals[0].z), 1, 1e-6f);
}

TEST(GuiPart, HidingOrShowingTwiceChangesNothing) {
    SceneNode node("part");
    node.localPosition = {3, 4, -51};
    SC::HideGUIPart(&node);
    const Vec3 hidden = node.Position();
    // Hiding shifts the part along z by 9999999 and keeps x and y. Floats near ten million are 1
    // apart, hence the tolerance.
    EXPECT_NEAR(hidden.z, -51 - 9999999, 1);
    // A second shift would put the part near z = -20 million, and one show could not bring it
    // back.
    SC::HideGUIPart(&node);
    ExpectNear(node.Position(), hidden);
    SC::ShowGUIPart(&node);
    ExpectNear(node.Position(), {3, 4, -51}, 0.5f);  // float steps at ten million
    // Likewise a second show must not add the shift again, which would leave z at 9999948.
    SC::ShowGUIPart(&node);
    ExpectNear(node.Position(), {3, 4, -51}, 0.5f);
    SC::ShowGUIPart(nullptr);  // ignored
    SC::HideGUIPart(nullptr);
}

class GuiSpritesTest : public InGameFixture {};

TEST_F(GuiSpritesTest, QuadsSitAtTheirCornersAndRideWithTheCamera) {
    StartWith({.autoMode = false});  // the joystick shows
    // 1280 x 720 with an orthographic size of 20: half-width 35.556.
    const float hw = 20.0f * 1280 / 720, hh = 20;
    // The nodes are taken from the rider here, so this table has to be built after StartWith has
    // made the scene. As an example, the pause icon is expected 5 in from the left and 4 down from
    // the top, at about (-30.556, 16).
    struct Case {
        SceneNode* node;
        Vec2 expected;  // from the camera's centre
    } cases[] = {
        {rider->controls.GUI_pauseTransform, {-hw + 5, hh - 4}},
        {rider->hud.GUI_skullTransform, {-hw + 9, hh - 2.4f}},
        {rider->hud.GUI_tokenTransform, {hw - 3, hh - 5.2f}},
        {rider->controls.GUI_buttonPushUpTransform, {-hw + 8, -hh + 5}},
        {rider->controls.GUI_buttonTrickUpTransform, {hw - 8, -hh + 5}},
        {rider->controls.GUI_joystickRingTransform, {hw - 8, -hh + 7}},
        {rider->controls.GUI_joystickKnobTransform, {hw - 8, -hh + 7.4f}},
        {rider->hud.GUI_star1, {hw - 3, hh - 2}},
        {rider->hud.GUI_star9, {hw - 3, hh - 2}},
        {rider->hud.GUI_bailedTransform, {0, 0}},
    };
    // Positions are measured from the camera, so the same table serves before and after the ride.
    // A failed ASSERT leaves only this lambda, and the test goes on.
    auto check = [&](const char* when) {
        for (const Case& c : cases) {
            ASSERT_NE(c.node, nullptr);
            Vec3 d = FromCamera(c.node);
            EXPECT_NEAR(d.x, c.expected.x, 1e-3f) << c.node->name << " " << when;
            EXPECT_NEAR(d.y, c.expected.y, 1e-3f) << c.node->name << " " << when;
            EXPECT_EQ(c.node->Parent(), rider->inGameGuiParent) << c.node->name;
        }
    };
    check("at the start");
    RunUntilRolling();
    Frames(120);
    // Without this the second check would prove nothing, since quads fixed in the world would also
    // pass if the camera had stayed put.
    ASSERT_GT(rider->mainCamera->Position().x, 60);  // the camera has travelled
    check("after riding");
    // The knob rests where it was built, in front of its ring.
    ExpectNear(rider->controls.joystickKnobCenter, rider->controls.GUI_joystickKnobTransform->localPosition);
    // The centres of knob and ring are only 0.4 apart in y, so the small step in z settles which
    // is in front.
    EXPECT_NEAR(rider->controls.GUI_joystickKnobTransform->Position().z - rider->controls.GUI_joystickRingTransform->Position().z,
                -0.1f, 1e-4f);
    // Only the bailed sign starts hidden, and only it and the pause icon take touches.
    EXPECT_FALSE(Visible(rider->hud.GUI_bailedTransform));
    EXPECT_TRUE(Visible(rider->controls.GUI_pauseTransform));
    EXPECT_TRUE(rider->hud.GUI_bailedTransform->collider);
    EXPECT_TRUE(rider->controls.GUI_pauseTransform->collider);
    EXPECT_FALSE(rider->hud.GUI_tokenTransform->collider);
}

TEST_F(GuiSpritesTest, QuadsAreCutFromTheirAtlasRectangles) {
    StartWith({});
    // Corner 0 is the quad's top-left, and its v is 1 minus the pixel row over 512.
    auto topLeftUv = [](SceneNode* n) { return n->renderer->mesh->uv[0]; };
    Vec2 token = topLeftUv(rider->hud.GUI_tokenTransform);
    EXPECT_FLOAT_EQ(token.x, 2.0f / 512);
    EXPECT_FLOAT_EQ(token.y, 1 - 2.0f / 512);
    // Star k is cell k of the 3 x 3 block at (5, 253), 85 pixels a cell.
    Vec2 star5 = topLeftUv(rider->hud.GUI_star5);
    // Cells run row by row from 1, so star 5 is the middle one: x = 5 + 85 = 90 and y = 253 + 85 =
    // 338.
    EXPECT_FLOAT_EQ(star5.x, 90.0f / 512);
    EXPECT_FLOAT_EQ(star5.y, 1 - 338.0f / 512);
    // Corner 2 is the bottom-right. For the last cell that is the end of the block, 5 + 3 x 85 =
    // 260 and 253 + 3 x 85 = 508, which checks the cell size as well as the origin.
    Vec2 star9 = rider->hud.GUI_star9->renderer->mesh->uv[2];
    EXPECT_FLOAT_EQ(star9.x, 260.0f / 512);
    EXPECT_FLOAT_EQ(star9.y, 1 - 508.0f / 512);
    // Every quad draws the one shared atlas material with the fast shader.
    ASSERT_TRUE(rider->inGameGuiAtlasMaterial);
    EXPECT_EQ(rider->hud.GUI_star5->renderer->sharedMaterial, rider->inGameGuiAtlasMaterial);
    EXPECT_EQ(rider->inGameGuiAtlasMaterial->shader, rider->fastShader);
}

TEST_F(GuiSpritesTest, LocationFourTakesTheLightPauseIcon) {
    for (int location : {1, 2, 3, 4}) {
        StartWith({.location = location});
        // The expected cut comes from the rider's own two sets of coordinates, so this checks
        // which one is chosen, not where either lies in the atlas.
        const AtlasCoords want = location == 4 ? rider->guiPauseCoordsLight : rider->guiPauseCoordsDark;
        Vec2 uv = rider->controls.GUI_pauseTransform->renderer->mesh->uv[0];
        EXPECT_FLOAT_EQ(uv.x, want[0] / 512) << location;
        EXPECT_FLOAT_EQ(uv.y, 1 - want[1] / 512) << location;
    }
}

TEST_F(GuiSpritesTest, TheHourglassExistsOnlyInRaces) {
    StartWith({});
    // The pointer, the scene and the GUI parent are each asked, so a node that was built but not
    // stored in the pointer would be found too.
    EXPECT_EQ(rider->hud.GUI_hourglassTransform, nullptr);
    EXPECT_EQ(engine->CurrentScene().Find("GEN_HOURGLASS"), nullptr);
    EXPECT_EQ(rider->inGameGuiParent->FindInDescendants("GEN_HOURGLASS"), nullptr);
    StartWith({.level = 3, .race = true});
    ASSERT_NE(rider->hud.GUI_hourglassTransform, nullptr);
    EXPECT_TRUE(Visible(rider->hud.GUI_hourglassTransform));
    const float hw = 20.0f * 1280 / 720;
    Vec3 d = FromCamera(rider->hud.GUI_hourglassTransform);
    // The hourglass sits 2 in from the right and top edges, at about (33.556, 18) from the
    // camera's centre.
    EXPECT_NEAR(d.x, hw - 2, 1e-3f);
    EXPECT_NEAR(d.y, 20 - 2, 1e-3f);
}

TEST_F(GuiSpritesTest, TouchingThePauseIconOpensThePausePopup) {
    StartWith({});
    RunUntilRolling();
    // The tap goes through the icon's place on screen, so its position and its collider both
    // matter here.
    TapOn(rider->controls.GUI_pauseTransform);
    EXPECT_TRUE(rider->showEndgameMenu);
    // The menu flag alone does not tell which popup opened.
    EXPECT_EQ(rider->popupShown, SC::MENU_PAUSE);
}

}  // namespace
}  // namespace tl::test
