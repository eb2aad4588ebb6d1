/*
 * Checks rotations, matrices and the scene tree by comparing results in world space with
 * hand-worked numbers or with the value that went in. The quaternion and matrix tests stand alone,
 * while the node tests share a child under a parent that is moved, turned and unevenly scaled.
 * That parent makes a mistake in the order of scale, rotation and translation show up as a wrong
 * position.
 */
#include "platform/scene.h"
#include "test_support.h"

namespace tl {
namespace {

using test::ExpectNear;
using test::ExpectSameRotation;

TEST(Quat, EulerRoundTripsAndRotatesVectors) {
    for (Vec3 e : {Vec3{0, 0, 30}, Vec3{0, 0, 270}, Vec3{10, 20, 30}, Vec3{350, 45, 5}}) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        // Different angle triples can describe one rotation, so the rotations are compared and not
        // the angles.
        ExpectSameRotation(Quat::Euler(back), Quat::Euler(e));
    }
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quat::Euler(0, 0, 30).EulerAngles(), {0, 0, 30}, 1e-3f);
}

TEST(Quat, SlerpTakesTheShortArcAndClampsT) {
    // The short way from 10 to 350 degrees is 20 degrees through 0, so halfway is no rotation; the
    // long way would pass through 180. A t of 2 or -1 stops at the nearer end.
    Quat a = Quat::Euler(0, 0, 10), b = Quat::Euler(0, 0, 350);
    ExpectSameRotation(Slerp(a, b, 0.5f), Quat::Identity());
    ExpectSameRotation(Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Slerp(a, b, -1.0f), a);
    EXPECT_NEAR(Angle(a, b), 20, 1e-3f);
}

TEST(Mat4, InverseUndoesTrs) {
    // With uneven scale, transposing the rotation part would not invert the matrix.
    Mat4 m = Mat4::TRS({3, -4, 5}, Quat::Euler(10, 20, 30), {2, 0.5f, 3});
    Vec3 p{1.5f, -2, 7};
    ExpectNear(m.InverseAffine().MultiplyPoint(m.MultiplyPoint(p)), p);
}

class TransformTest : public ::testing::Test {
protected:
    Scene scene;
    SceneNode* parent = scene.CreateNode("parent");
    SceneNode* child = scene.CreateNode("child", parent);
    void SetUp() override {
        parent->localPosition = {10, 5, 1};
        parent->localRotation = Quat::Euler(0, 0, 90);
        parent->localScale = {2, 3, 1};
        child->localPosition = {1, 1, 0};
    }
};

TEST_F(TransformTest, WorldComposesThroughRotatedScaledParent) {
    // Local (1,1) scaled to (2,3), turned 90 degrees to (-3,2), then moved.
    ExpectNear(child->Position(), {7, 7, 1});
    ExpectNear(child->TransformPoint({0, 0, 0}), child->Position());
    ExpectSameRotation(child->Rotation(), Quat::Euler(0, 0, 90));
    ExpectNear(child->LossyScale(), {2, 3, 1});
}

TEST_F(TransformTest, SettingWorldValuesRoundTrips) {
    for (Vec3 target : {Vec3{0, 0, 0}, Vec3{-12.5f, 3.25f, -1}, Vec3{1000, -999, 4}}) {
        child->SetPosition(target);
        ExpectNear(child->Position(), target, 1e-3f);
        ExpectNear(parent->InverseTransformPoint(target), child->localPosition, 1e-3f);
    }
    child->SetRotation(Quat::Euler(0, 0, 15));
    ExpectSameRotation(child->Rotation(), Quat::Euler(0, 0, 15));
    // The parent already turns by 90, so a world angle of 15 needs 15 - 90 = -75 locally.
    ExpectSameRotation(child->localRotation, Quat::Euler(0, 0, -75));
}

TEST_F(TransformTest, ReparentingKeepsWorldPlaceOrLocalValues) {
    Vec3 world = child->Position();
    // Detaching rewrites the local values to hold the world place, and the child becomes a second
    // root.
    child->SetParent(nullptr);
    ExpectNear(child->Position(), world);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);

    child->SetParent(parent, false);
    ExpectNear(child->localPosition, world);  // local kept, so the world place moves
    EXPECT_EQ(parent->Find("child"), child);

    // A node never becomes its own descendant.
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(TransformTest, FindsChildrenByNameAndPath) {
    SceneNode* grand = child->CreateChild("grand");
    EXPECT_EQ(parent->Find("child/grand"), grand);
    EXPECT_EQ(parent->Find("grand"), nullptr);  // not a direct child
    EXPECT_EQ(parent->FindInDescendants("grand"), grand);
    // The scene finds a bare name at any depth, unlike a node's own Find.
    EXPECT_EQ(scene.Find("grand"), grand);
    EXPECT_EQ(scene.Find("parent/child/grand"), grand);
    EXPECT_EQ(scene.Find("nobody"), nullptr);
}

}  // namespace
}  // namespace tl
