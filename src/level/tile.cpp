/*
 * Supplies the neutral answers a tile class inherits for whatever it does not override, plus
 * helpers for turning and moving nodes. Construction copies the tile and skater sizes from the
 * global settings, so a later change there does not reach an existing tile. SlerpToPos takes the
 * frame time from the engine and leaves the interpolation to SlerpVector.
 */
#include "level/tile.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene_node.h"
#include "settings/game_session.h"

namespace tl {

Tile::Tile()
    : tileWidth(GlobalSettings::tileWidth),
      tileHeight(GlobalSettings::tileHeight),
      skaterWidth(GlobalSettings::skaterWidth),
      skaterHeight(GlobalSettings::skaterHeight) {}

bool Tile::IsGrind(const SceneNode&) const { return false; }
// The one question the base class answers with yes.
bool Tile::ApplyRotation(const SceneNode&) const { return true; }
bool Tile::IsLedge(const SceneNode&) const { return false; }
bool Tile::IsJumpTile() const { return false; }
bool Tile::CheckSlam(const SceneNode&) { return false; }
bool Tile::CheckBoost(const SceneNode&) const { return false; }
int Tile::GetTileID() const { return -1; }
float Tile::GetSlope() const { return 0; }
float Tile::GetSlopeAtCollisionPoint(const SceneNode&) const { return 0; }
bool Tile::IsCurvedTile() const { return false; }
bool Tile::IsVehicle(const SceneNode&) const { return false; }
bool Tile::CheckCollision(const SceneNode&) const { return false; }
bool Tile::CheckCollision(SceneNode&, const SceneNode&, bool) const { return false; }
bool Tile::IsOnOrUnderSurface(Vec3) const { return false; }

float Tile::GetSkaterRotationXAdjustment(const SceneNode& rider) const {
    return rider.EulerAngles().z / 360.0f;
}

// The step is clamped to 1, so a frame of 1/150 second or longer lands on newPos at once: 1/60
// second gives 2.5. Without an engine the step is 0 and the target stays put.
void Tile::SlerpToPos(SceneNode& target, Vec3 newPos) const {
    const Scene* scene = target.GetScene();
    const Engine* engine = scene && scene->GetEngine() ? scene->GetEngine() : Engine::Current();
    float dt = engine ? engine->time.deltaTime : 0.0f;
    target.SetPosition(SlerpVector(target.Position(), newPos, dt * 150.0f));
}

Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float la = a.Length(), lb = b.Length();
    // A vector of almost no length has no direction to turn, and dividing by its length would
    // fail.
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    float cosAngle = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    float length = Lerp(la, lb, t);
    if (angle < 1e-6f) return Lerp(na, nb, t).Normalized() * length;
    // Turn na towards nb in their common plane; opposite vectors pick any
    // axis perpendicular to na.
    Vec3 axis = Cross(na, nb);
    if (axis.Length() < 1e-6f) {
        // If na lies along x this product vanishes too, hence the second try with y.
        axis = Cross(na, Vec3{1, 0, 0});
        if (axis.Length() < 1e-6f) axis = Cross(na, Vec3{0, 1, 0});
    }
    // perp is a unit vector at right angles to na, on the side of nb. From (10, 0, 0) to (0, 20,
    // 0) at t 0.5, the turn is 45 degrees and the length 15, giving about (10.6, 10.6, 0).
    Vec3 perp = Cross(axis.Normalized(), na);
    float turn = angle * t;
    return (na * std::cos(turn) + perp * std::sin(turn)) * length;
}

}  // namespace tl
