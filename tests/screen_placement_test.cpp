/*
 * Checks how screen size decides the device class and how a node is pinned to a corner of a
 * camera's view. Both go through the GlobalSettings that belongs to a given engine, so each screen
 * size gets an Engine of its own.
 */
#include "platform/engine.h"
#include "platform/log.h"
#include "settings/game_session.h"
#include "test_support.h"

namespace tl {
namespace {

using test::ExpectNear;

// The ratio is longer side over shorter, so portrait and landscape agree. The limit itself is not
// a tablet: 700 by 500 is exactly 1.4, while 699 by 500 is 1.398 and falls below it.
TEST(DeviceClass, SquarerThanOnePointFourIsATablet) {
    struct Row {
        int w, h, expected;
    };
    const Row rows[] = {
        {1024, 768, GlobalSettings::DEVICE_IPAD},   {768, 1024, GlobalSettings::DEVICE_IPAD},
        {1280, 720, GlobalSettings::DEVICE_RETINA}, {720, 1280, GlobalSettings::DEVICE_RETINA},
        {960, 640, GlobalSettings::DEVICE_RETINA},  {700, 500, GlobalSettings::DEVICE_RETINA},
        {699, 500, GlobalSettings::DEVICE_IPAD},
    };
    for (const Row& r : rows) {
        Engine engine({r.w, r.h});
        EXPECT_EQ(Globals(engine).GetDeviceScreenWidth(), r.expected) << r.w << "x" << r.h;
        EXPECT_EQ(Globals(engine).IsRetinaAspect(), r.expected == GlobalSettings::DEVICE_RETINA);
        // This answers false even for the rows classed as DEVICE_IPAD, so the class has to be read
        // from GetDeviceScreenWidth.
        EXPECT_FALSE(Globals(engine).IsIpadAspect());
        EXPECT_FLOAT_EQ(Globals(engine).GetMaxScreenDimension(), static_cast<float>(std::max(r.w, r.h)));
    }
}

// 1280 by 720 has nearly the same shape, 1.778 against 1.775, and is still refused: the pixel size
// decides, not the ratio.
TEST(DeviceClass, Iphone5IsExactly1136By640AndLogsTheSize) {
    Engine wide({1136, 640});
    LogCapture logs;
    EXPECT_TRUE(Globals(wide).IsIphone5Aspect());
    EXPECT_TRUE(logs.Contains("CHECKING FOR I5: Dims:1136,640"));
    Engine other({1280, 720});
    EXPECT_FALSE(Globals(other).IsIphone5Aspect());
}

// A camera whose view spans x -100..100 and y -50..50.
class CornerTest : public ::testing::Test {
protected:
    // An aspect of 2 turns the orthographic half height of 50 into a half width of 100. The engine
    // is declared before node, whose initialiser already uses its scene.
    Engine engine{{800, 400}};
    Camera* cam = nullptr;
    SceneNode* node = engine.CurrentScene().CreateNode("button");
    void SetUp() override {
        SceneNode* camNode = engine.CurrentScene().CreateNode("cam");
        camNode->localPosition = {0, 0, -10};
        cam = &camNode->AddCamera();
        cam->orthographicSize = 50;
        node->localPosition = {3, 3, 7.5f};
    }
};

TEST_F(CornerTest, EachCornerInsetInWorldUnitsKeepingZ) {
    struct Row {
        int corner;
        Vec3 expected;
    };
    const Row rows[] = {
        {CORNER_TOP_LEFT, {-56, 26, 7.5f}},
        {CORNER_TOP_RIGHT, {56, 26, 7.5f}},
        {CORNER_BOTTOM_LEFT, {-56, -26, 7.5f}},
        {CORNER_BOTTOM_RIGHT, {56, -26, 7.5f}},
        {7, {0, 0, 7.5f}},  // an unknown corner goes to the origin
    };
    for (const Row& r : rows) {
        // Insets are measured inwards from the view's edges: 100 - 44 gives 56 across and 50 - 24
        // gives 26 up.
        Globals(engine).SetTransformRelativeToCorner(r.corner, 44, 24, node, cam);
        ExpectNear(node->Position(), r.expected);
    }
}

TEST_F(CornerTest, PlacesInWorldSpaceUnderAParentAndIgnoresMissingNodes) {
    SceneNode* parent = engine.CurrentScene().CreateNode("hud");
    parent->localPosition = {5, 5, 0};
    parent->localScale = {2, 2, 1};
    node->SetParent(parent);
    Globals(engine).SetTransformRelativeToCorner(CORNER_BOTTOM_RIGHT, 44, 24, node, cam);
    // The parent's offset and doubling are cancelled out, which takes a local position of (25.5,
    // -15.5).
    ExpectNear(node->Position(), {56, -26, 7.5f});
    Globals(engine).SetTransformRelativeToCorner(CORNER_TOP_LEFT, 1, 1, nullptr, cam);
    // Without a camera there is no view to measure, so the node stays where the earlier call put
    // it.
    Globals(engine).SetTransformRelativeToCorner(CORNER_TOP_LEFT, 1, 1, node, nullptr);
    ExpectNear(node->Position(), {56, -26, 7.5f});
}

}  // namespace
}  // namespace tl
