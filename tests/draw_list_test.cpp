/*
 * Builds small scenes in a 200 by 100 pixel engine and checks the draw list made from them: where
 * vertices land, which texture cell they pick, what is left out and how passes and commands are
 * ordered. The fixture supplies an orthographic camera and quads with one shared material. A test
 * sets up its nodes before calling BuildDrawList, and calls it again after a change. The last test
 * instead drives the headless runner with a scripted tap.
 */
#include <algorithm>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_runner.h"
#include "test_support.h"

namespace tl {
namespace {

// Corners go clockwise from the top-left, with v = 1 along the top edge. The tests rely on the
// index order: a quad's first index is its top-left corner, its third the bottom-right.
std::shared_ptr<Mesh> Quad(float size) {
    auto m = std::make_shared<Mesh>();
    float h = size / 2;
    m->vertices = {{-h, h, 0}, {h, h, 0}, {h, -h, 0}, {-h, -h, 0}};
    m->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    m->triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

class DrawListTest : public ::testing::Test {
protected:
    // engine must be declared before scene, which is bound to it during construction. The view is
    // 10 world units high over 100 pixels, so one unit is 10 pixels.
    Engine engine{{200, 100}};
    Scene& scene = engine.CurrentScene();
    Camera* cam = nullptr;
    std::shared_ptr<Material> mat = std::make_shared<Material>();
    void SetUp() override {
        SceneNode* c = scene.CreateNode("cam");
        // Depth is measured from here: a node at z has depth z + 10, so the far plane at 100 cuts
        // off what lies past z = 90.
        c->localPosition = {0, 0, -10};
        cam = &c->AddCamera();
        cam->orthographicSize = 5;  // view x -10..10, y -5..5
        cam->farClipPlane = 100;
    }
    SceneNode* AddQuad(const char* name, Vec3 pos) {
        SceneNode* n = scene.CreateNode(name);
        n->localPosition = pos;
        n->AddRenderer(Quad(2), mat);
        return n;
    }
};

TEST_F(DrawListTest, ProjectsToTopLeftPixelsAndSortsFarToNear) {
    AddQuad("near", {0, 0, -1});
    AddQuad("far", {5, 2.5f, 3});
    DrawList list;
    BuildDrawList(engine, list);
    ASSERT_EQ(list.passes.size(), 1u);
    const auto& cmds = list.passes[0].commands;
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_FLOAT_EQ(cmds[0].depth, 13);  // the far quad first
    EXPECT_FLOAT_EQ(cmds[1].depth, 9);
    // The far quad's top-left corner (4, 3.5) is pixel (140, 15) from the top-left.
    const DrawVertex& v = list.vertices[list.indices[cmds[0].firstIndex]];
    EXPECT_NEAR(v.position.x, 140, 1e-3f);
    EXPECT_NEAR(v.position.y, 15, 1e-3f);
    EXPECT_NEAR(v.uv.y, 0, 1e-6f);  // the texture's top row
    EXPECT_EQ(list.Triangles(), 4u);
}

TEST_F(DrawListTest, PartsMovedFarAlongDepthAreNotDrawn) {
    SceneNode* hud = AddQuad("hud", {0, 0, -1});
    // This gives -10000000, far behind the camera. Whole numbers below 2^24 are exact in a float,
    // so adding the same amount back later returns the quad to exactly -1.
    hud->localPosition.z -= 9999999;  // hidden the game's way
    AddQuad("beyondFar", {0, 0, 200});
    SceneNode* off = AddQuad("inactive", {0, 0, 0});
    off->active = false;
    DrawList list;
    BuildDrawList(engine, list);
    EXPECT_EQ(list.DrawCalls(), 0u);
    hud->localPosition.z += 9999999;
    BuildDrawList(engine, list);
    EXPECT_EQ(list.DrawCalls(), 1u);
}

TEST_F(DrawListTest, TextureOffsetAndScalePickASheetCell) {
    SceneNode* rider = AddQuad("rider", {0, 0, 0});
    Material& m = rider->renderer->UniqueMaterial();
    // Drawn u is offset + scale * u, and drawn v is 1 - (offset + scale * v) because the list
    // counts from the top. Corner (0, 1) gives 0.5 and 1 - 1 = 0; corner (1, 0) gives 0.75 and 1 -
    // 0.75 = 0.25.
    m.mainTextureScale = {0.25f, 0.25f};
    m.mainTextureOffset = {0.5f, 0.75f};  // column 2 of the top row
    DrawList list;
    BuildDrawList(engine, list);
    const auto& cmd = list.passes[0].commands[0];
    const DrawVertex& topLeft = list.vertices[list.indices[cmd.firstIndex]];
    EXPECT_FLOAT_EQ(topLeft.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(topLeft.uv.y, 0.0f);
    const DrawVertex& bottomRight = list.vertices[list.indices[cmd.firstIndex + 2]];
    EXPECT_FLOAT_EQ(bottomRight.uv.x, 0.75f);
    EXPECT_FLOAT_EQ(bottomRight.uv.y, 0.25f);
}

TEST_F(DrawListTest, TextAndParticlesAndCameraOrder) {
    SceneNode* label = scene.CreateNode("label");
    label->localScale = {2, 2, 1};
    label->AddTextLabel("SCORE").characterSize = 1.5f;  // 3 world units = 30 px
    SceneNode* burst = scene.CreateNode("burst");
    burst->AddParticleEmitter().Emit({0, 0, 0}, 12);
    SceneNode* second = scene.CreateNode("gui");
    second->localPosition = {0, 0, -10};
    Camera& gui = second->AddCamera();
    // The higher depth puts this pass after cam's, which has depth 1; with no colour clear it
    // draws over the first picture.
    gui.depth = 5;
    gui.clearColor = false;
    cam->depth = 1;
    DrawList list;
    BuildDrawList(engine, list);
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_TRUE(list.passes[0].clearColor);
    EXPECT_FALSE(list.passes[1].clearColor);
    // Both cameras see the origin, so the label and the burst count once per pass; the 12
    // particles share one command.
    EXPECT_EQ(list.CountCommands(DrawKind::Text), 2u);
    EXPECT_EQ(list.CountCommands(DrawKind::Particles), 2u);
    const DrawCommand* text = nullptr;
    for (const auto& c : list.passes[0].commands)
        if (c.kind == DrawKind::Text) text = &c;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "SCORE");
    EXPECT_NEAR(text->pixelHeight, 30, 1e-3f);
    EXPECT_NEAR(text->anchorPosition.x, 100, 1e-3f);
}

// Small meshes far off screen are passed over before their vertices are
// projected; one whose nearest corner reaches just into the cull margin
// (64 px, 6.4 units here) must still be drawn, however it is turned,
// stretched or parented, and one just past it not.
TEST_F(DrawListTest, SmallMeshesAreDrawnUpToTheCullMarginWhateverTheirTransform) {
    struct Case {
        float parentDegrees, childDegrees;
        Vec3 parentScale, childScale;
    };
    const Case cases[] = {
        {0, 0, {1, 1, 1}, {1, 1, 1}},
        {0, 45, {1, 1, 1}, {1, 1, 1}},
        {90, 30, {2, 1, 1}, {3, 0.5f, 1}},
        {200, 10, {0.5f, 4, 1}, {0.25f, 6, 1}},
    };
    const float band = 10 + 6.4f;  // the view's right edge plus the margin, world x
    for (const Case& c : cases)
        for (float past : {-0.05f, 0.05f}) {
            SceneNode* parent = scene.CreateNode("parent");
            parent->SetLocalEulerAngles({0, 0, c.parentDegrees});
            parent->localScale = c.parentScale;
            SceneNode* quad = parent->CreateChild("quad");
            quad->SetLocalEulerAngles({0, 0, c.childDegrees});
            quad->localScale = c.childScale;
            quad->AddRenderer(Quad(2), mat);
            // The parent is still at the origin, so left is the quad's leftmost corner relative to
            // it. Moving the parent by band + past - left puts that corner at x = 16.35 or 16.45,
            // half a pixel either side of the margin. For the unturned quad left is -1, so the
            // parent goes to 17.35 or 17.45.
            float left = 1e9f;
            for (const Vec3& v : quad->renderer->mesh->vertices) left = std::min(left, quad->TransformPoint(v).x);
            parent->localPosition = {band + past - left, 0, 0};
            DrawList list;
            BuildDrawList(engine, list);
            EXPECT_EQ(list.DrawCalls(), past < 0 ? 1u : 0u)
                << "turned " << c.parentDegrees << " and " << c.childDegrees << ", " << past << " past the margin";
            // If it stayed, the quad drawn at -0.05 would still be counted when the next one
            // expects no draw calls.
            scene.Destroy(parent);
            scene.FlushDestroyed();
        }
}

TEST(HeadlessRunner, StepsFixedFramesReplaysScriptAndStopsOnQuit) {
    Engine engine;
    struct QuitOnTap : BehaviourOf<QuitOnTap> {
        void StepFrame() override {
            if (GetEngine().input.PointerDownThisFrame()) GetEngine().RequestQuit();
        }
    };
    engine.CurrentScene().CreateNode("q")->AddBehaviour<QuitOnTap>();
    std::string error;
    auto script = ParseInputScript("screen 640 480\n30 tap 5 5\n", "s.txt", error);
    ASSERT_TRUE(script);
    HeadlessOptions o;
    o.frames = 100;
    o.frameSeconds = 0.02f;
    o.script = &*script;
    HeadlessResult r = RunHeadless(engine, o);
    EXPECT_TRUE(r.finished);
    // Frames count from 0, so the tap on frame 30 falls in the 31st step, and that step still
    // counts. The quit ends the run well before the limit of 100, with the clock at 31 * 0.02 =
    // 0.62 s.
    EXPECT_EQ(r.frames, 31);
    EXPECT_EQ(engine.screen.width, 640);
    EXPECT_NEAR(engine.time.time, 31 * 0.02, 1e-6);
    auto json = HeadlessReport(engine, r);
    EXPECT_EQ(json["frames"], 31);
    EXPECT_EQ(json["finished"], true);
}

}  // namespace
}  // namespace tl
