/*
 * Checks the orthographic camera's mapping between screen, viewport and world space, and the ray
 * tests that picking rests on. The fixture holds one engine and one camera, and the expected
 * points are worked out from the camera's position, half-height and aspect. The picking tests go
 * from a world point to its screen point, then ask the engine which node lies under it. The last
 * test leaves the camera out and sends generated rays straight at a box collider under a two-level
 * transform.
 */
#include "platform/engine.h"
#include "platform/random.h"
#include "test_support.h"

namespace tl {
namespace {

using test::ExpectNear;

// A 1280 x 720 screen seen by a camera at (100, 50, -10), half-height 20:
// the view spans x 64.44..135.56 and y 30..70.
class CameraTest : public ::testing::Test {
protected:
    // Must stay above camNode, whose initialiser uses it: members are built in the order they are
    // declared.
    Engine engine{{1280, 720}};
    SceneNode* camNode = engine.CurrentScene().CreateNode("cam");
    Camera* cam = nullptr;
    void SetUp() override {
        camNode->localPosition = {100, 50, -10};
        cam = &camNode->AddCamera();
        cam->orthographicSize = 20;
        cam->nearClipPlane = 0.3f;
        cam->farClipPlane = 100;
    }
};

TEST_F(CameraTest, MapsScreenViewportAndWorldBothWays) {
    float halfW = 20.0f * 1280 / 720;
    EXPECT_FLOAT_EQ(cam->Aspect(), 1280.0f / 720.0f);
    EXPECT_EQ(cam->PixelWidth(), 1280);
    EXPECT_EQ(cam->PixelHeight(), 720);
    // The third coordinate of a screen point is the distance in front of the camera, not a world
    // z: from z -10, a distance of 10 gives 0 and 0.3 gives -9.7. Pixel (0, 0) is the bottom left
    // corner.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {100 - halfW, 30, 0});
    ExpectNear(cam->ScreenToWorldPoint({1280, 720, 0.3f}), {100 + halfW, 70, -9.7f});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {100, 50, 0});
    ExpectNear(cam->ViewportToWorldPoint({0.25f, 1, 0}), {100 - halfW / 2, 70, -10});
    Vec3 w{117.3f, 41.2f, 3};
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w, 1e-3f);
    ExpectNear(cam->WorldToViewportPoint({100, 50, 0}), {0.5f, 0.5f, 10});
    EXPECT_FLOAT_EQ(cam->WorldUnitsPerPixel(), 40.0f / 720);
}

TEST_F(CameraTest, FollowsScreenSizeAndViewportRect) {
    engine.SetScreenSize({1024, 768});
    EXPECT_FLOAT_EQ(cam->Aspect(), 1024.0f / 768.0f);
    cam->rect = {0.5f, 0, 0.5f, 1};  // right half of the screen
    EXPECT_EQ(cam->PixelWidth(), 512);
    // Screen points still count from the corner of the whole screen, so 512 is the rect's left
    // edge. The width follows the rect's aspect, 512 / 768, which puts that edge 13.33 units left
    // of the centre.
    ExpectNear(cam->ScreenToWorldPoint({512, 384, 10}), {100 - 20.0f * 512 / 768, 50, 0});
}

TEST_F(CameraTest, PickRayStartsAtNearPlaneAndHitsTheNearestCollider) {
    Ray ray = cam->ScreenPointToRay({640, 360});
    ExpectNear(ray.origin, {100, 50, -9.7f});
    ExpectNear(ray.direction, {0, 0, 1});

    Scene& scene = engine.CurrentScene();
    SceneNode* back = scene.CreateNode("back");
    back->localPosition = {100, 50, 5};
    back->AddCollider(Collider::Box({}, {10, 10, 0}));
    SceneNode* front = scene.CreateNode("front");
    front->localPosition = {100, 50, -1};
    front->AddCollider(Collider::Box({}, {4, 4, 0}));
    EXPECT_EQ(engine.PickNode(*cam, {640, 360}), front);

    // Off the small box but on the big one.
    Vec3 aside = cam->WorldToScreenPoint({104, 50, 0});
    // x 104 is outside the front box (98 to 102) but inside the back one (95 to 105).
    EXPECT_EQ(engine.PickNode(*cam, aside.XY()), back);
    auto hit = engine.Raycast(cam->ScreenPointToRay(aside.XY()));
    ASSERT_TRUE(hit);
    // Distance runs from the ray's origin on the near plane, not from the camera: 5 - (-9.7) =
    // 14.7.
    EXPECT_NEAR(hit->distance, 14.7f, 1e-3f);

    front->active = false;  // inactive nodes are not hit
    EXPECT_EQ(engine.PickNode(*cam, {640, 360}), back);
    back->collider->enabled = false;
    EXPECT_EQ(engine.PickNode(*cam, {640, 360}), nullptr);
}

TEST_F(CameraTest, RayTestsHonourRotationScaleAndMeshes) {
    Scene& scene = engine.CurrentScene();
    SceneNode* box = scene.CreateNode("box");
    box->localPosition = {100, 50, 0};
    box->localScale = {4, 1, 1};
    box->SetLocalEulerAngles({0, 0, 90});  // 1 wide, 4 tall once turned
    box->AddCollider(Collider::Box({}, {1, 1, 1}));
    // The turned box spans x 99.5 to 100.5 and y 48 to 52. If the rotation were ignored, this pick
    // would miss and the next would hit.
    EXPECT_EQ(engine.PickNode(*cam, cam->WorldToScreenPoint({100, 51.8f, 0}).XY()), box);
    EXPECT_EQ(engine.PickNode(*cam, cam->WorldToScreenPoint({101.8f, 50, 0}).XY()), nullptr);

    auto tri = std::make_shared<Mesh>();
    tri->vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    tri->triangles = {0, 1, 2};
    SceneNode* meshNode = scene.CreateNode("mesh");
    meshNode->localPosition = {80, 35, 2};
    meshNode->AddCollider(Collider::FromMesh(tri));
    // In the mesh's own space this is (2, 2), inside the slanted edge x + y = 10. The next point,
    // (9, 9), is within the mesh's bounds but beyond that edge.
    EXPECT_EQ(engine.PickNode(*cam, cam->WorldToScreenPoint({82, 37, 0}).XY()), meshNode);
    EXPECT_EQ(engine.PickNode(*cam, cam->WorldToScreenPoint({89, 44, 0}).XY()), nullptr);

    tri->triangles = {0, 1, 7};  // a bad index is skipped, never read
    EXPECT_EQ(engine.PickNode(*cam, cam->WorldToScreenPoint({82, 37, 0}).XY()), nullptr);
}

// Far-off boxes are passed over before their inverse is worked out; that
// must never drop a hit. Rays through points just inside the corners of
// turned, stretched and sheared boxes (a scaled child of a turned parent)
// hit, from any direction and from near or far.
TEST(RayTest, RaysThroughPointsInsideTurnedAndStretchedBoxesHit) {
    Random random(7);
    const Collider box = Collider::Box({0.5f, -0.25f, 0}, {1, 2, 0.5f});
    for (int trial = 0; trial < 300; ++trial) {
        SceneNode parent("parent");
        parent.localPosition = {random.Range(-2000.0f, 2000.0f), random.Range(-500.0f, 500.0f), 0};
        parent.SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
        parent.localScale = {random.Range(0.2f, 5.0f), random.Range(0.2f, 5.0f), 1};
        SceneNode* child = parent.CreateChild("box");
        child->SetLocalEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        child->localScale = {random.Range(0.05f, 20.0f), random.Range(0.05f, 20.0f), random.Range(0.05f, 20.0f)};
        // Taken only after the parent's and child's transforms are set, since it combines both.
        const Mat4 toWorld = child->LocalToWorld();
        // A corner's direction, 99.9 % of the way out from the centre.
        const Vec3 corner{random.Value() < 0.5f ? -1.0f : 1.0f, random.Value() < 0.5f ? -1.0f : 1.0f,
                          random.Value() < 0.5f ? -1.0f : 1.0f};
        const Vec3 inside = box.center + Scale(corner, box.size * (0.5f * 0.999f));
        const Vec3 target = toWorld.MultiplyPoint(inside);
        // With z at least 0.1 the vector cannot be zero, so it has a direction to normalise.
        const Vec3 dir = Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(0.1f, 1.0f)}.Normalized();
        const float back = random.Value() < 0.5f ? 50.0f : 3000.0f;
        const Ray ray{target - dir * back, dir};
        EXPECT_TRUE(box.RayTest(ray, toWorld, 1e9f).has_value()) << "trial " << trial;
    }
}

}  // namespace
}  // namespace tl
