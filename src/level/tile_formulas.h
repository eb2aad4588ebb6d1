// The shape formulas of the tile catalogue, each written once: rest
// depths S(u), slopes and slam or grind regions over a measured Probe.
// Symbols: W, H the tile size; u, d the probe's distance from the left
// edge and depth below the top edge; x, y its world position; cx, cy the
// cell centre; cb collisionBuffer, sb slamBuffer, gd the rider's grind depth
// of the moment. Formulas keep the field they name (some use W for a height).
#pragma once

#include <algorithm>
#include <cmath>

#include "level/tile_shape.h"

namespace tl::shapes {

inline constexpr float cb = Tile::collisionBuffer;
inline constexpr float sb = Tile::slamBuffer;
inline constexpr float FLAT = Tile::flatTileAngle;

// A square root that never yields NaN for probes far outside the cell.
inline float Root(float r, float a) { return std::sqrt(std::max(0.0f, r * r - a * a)); }

// --- Rest depths -------------------------------------------------------------

inline float HalfFloor(const Probe& p) { return p.W / 2 + cb; }
inline float TopFloor(const Probe&) { return cb; }
inline float GrindTop(const Probe& p) { return cb + p.gd; }
inline float GrindHalf(const Probe& p) { return p.W / 2 + cb + p.gd; }

inline float Curve2(const Probe& p) { return Root(1.5f * p.W - 0.05f * p.u, p.u) - p.W + cb; }
inline float Curve4(const Probe& p) { return 2 * p.W - Root(1.39f * p.W + 0.11f * p.u, p.W - p.u) + cb; }
inline float Curve5(const Probe& p) { return 2 * p.W - Root(1.5f * p.W - 0.08f * p.u, p.u) + cb; }
inline float Curve7(const Probe& p) { return Root(1.41f * p.W + 0.09f * p.u, p.W - p.u) - p.W + cb; }
// Tile 24 rests on its arc but tests against the arc lifted by 2 cb.
inline float Curve24(const Probe& p) { return 2 * p.W - Root(1.5f * p.W - 0.05f * p.u, p.u) + cb; }
inline float Curve24Test(const Probe& p) { return 2 * p.W - Root(1.5f * p.W - 0.05f * p.u, p.u) - cb; }

// Chamfered blocks: the top edge with a short bevel at one side.
inline float Bevel3(const Probe& p) { return p.u > cb + 0.3f ? 0 : cb + 0.3f - p.u; }
inline float Bevel6(const Probe& p) { return p.x < p.left + p.W - 0.7f ? 0 : p.u - (p.W - 0.7f); }
inline float Bevel39(const Probe& p) { return p.x > p.left + 2 * cb ? 0 : cb - p.u / 2; }
inline float Bevel40(const Probe& p) {
    return p.x < p.left + p.W - 2 * cb ? 0 : (p.x - (p.left + p.W - 2 * cb)) / 2;
}

// 45-degree slopes.
inline float Steep8(const Probe& p) { return p.W - p.u + cb + 0.3f; }
inline float Steep9(const Probe& p) { return p.u + 0.7f; }
inline float Steep63(const Probe& p) { return p.u + 3 * cb / 7; }

// Half-grade slopes, upper and lower half, rising and falling to the right.
inline float HalfRise(const Probe& p) { return (p.W - p.u) / 2 + cb; }
inline float HalfFall(const Probe& p) { return p.u / 2 + cb; }
inline float LowHalfRise(const Probe& p) { return (p.W - p.u) / 2 + p.H / 2 + cb; }
inline float LowHalfFall(const Probe& p) { return p.u / 2 + p.H / 2 + cb; }

// Half-grade rails.
inline float RailFall(const Probe& p) { return p.u / 2 + cb + p.gd; }
inline float LowRailFall(const Probe& p) { return p.u / 2 + p.H / 2 + cb + p.gd; }
inline float RailRise(const Probe& p) { return (p.W - p.u) / 2 + cb + p.gd; }
inline float LowRailRise(const Probe& p) { return (p.W - p.u) / 2 + p.H / 2 + cb + p.gd; }

// --- Slopes (degrees) --------------------------------------------------------

inline float Flat(const Probe&) { return FLAT; }
inline float Zero(const Probe&) { return 0; }
template <int Degrees>
float Slope(const Probe&) { return static_cast<float>(Degrees); }
inline float Slope2(const Probe& p) { return -45.0f * p.u / p.W; }
inline float Slope4(const Probe& p) { return 45.0f * p.u / p.W - 45.0f; }
inline float Slope5(const Probe& p) { return 45.0f * p.u / p.W; }
inline float Slope7(const Probe& p) { return 45.0f - 45.0f * p.u / p.W; }
inline float Slope11(const Probe& p) { return p.u < p.W / 4 ? -45.0f : FLAT; }

// --- Regions -----------------------------------------------------------------

inline bool Everywhere(const Probe&) { return true; }
inline bool LeftHalf(const Probe& p) { return p.u < p.W / 2; }
inline bool RightHalf(const Probe& p) { return p.u > p.W / 2; }
inline bool LeftQuarter(const Probe& p) { return p.u < p.W / 4; }
inline bool LeftOfW16(const Probe& p) { return p.u < p.W / 1.6f; }
inline bool LeftThreeQuarters(const Probe& p) { return p.u < 0.75f * p.W; }
inline bool LeftTwoFifths(const Probe& p) { return p.u < 0.4f * p.W; }
inline bool LeftThird(const Probe& p) { return p.u < p.W / 3; }
inline bool LeftTwoThirds(const Probe& p) { return p.u < 2 * p.W / 3; }
inline bool RightThird(const Probe& p) { return p.u > 2 * p.W / 3; }
inline bool RightOfThird(const Probe& p) { return p.u > p.W / 3; }
inline bool RightOfW25(const Probe& p) { return p.u > p.W / 2.5f; }
inline bool RightOfSeventh(const Probe& p) { return p.u > p.W / 7; }
inline bool RightSixth(const Probe& p) { return p.u > p.W - p.W / 6; }
inline bool MiddleThird(const Probe& p) { return p.W / 3 < p.u && p.u < 2 * p.W / 3; }
inline bool LeftOfCentre(const Probe& p) { return p.x < p.cx; }

// Slam regions against a face: the probe is this far below a surface.
inline bool BelowHalfFloorFace(const Probe& p) { return p.d > p.W / 2 + cb + sb; }
inline bool BelowTopFace(const Probe& p) { return p.d > sb + cb; }
inline bool BelowHalfFloorFaceRight(const Probe& p) { return BelowHalfFloorFace(p) && p.u > p.W / 2; }
inline bool Slam12(const Probe& p) { return RightSixth(p) && p.d > p.W / 6 + cb + sb; }
inline bool Slam36(const Probe& p) { return p.d > p.W / 5 + cb && p.W / 5 < p.u && p.u < 4 * p.W / 5; }
inline bool Slam41(const Probe& p) { return p.u < p.W / 2 && p.d > p.H / 2 + cb + sb; }
inline bool Slam61(const Probe& p) { return p.d >= sb + (p.W - p.u + cb + 0.3f) && p.u > p.W / 2; }
inline bool Slam63(const Probe& p) { return p.d >= sb + p.u + 3 * cb / 7 && p.u > p.W / 2; }
inline bool Slam70(const Probe& p) { return p.d >= p.u / 2 + cb + p.gd + sb && p.u < p.W / 4; }
inline bool Slam75(const Probe& p) { return p.u > p.W / 2 && p.d > sb + cb; }
inline bool Slam85(const Probe& p) {
    return (p.d >= p.u / 2 + p.H / 2 + cb && p.u > p.W / 6) || (p.u <= p.W / 6 && p.d >= cb + 2 * p.W / 3);
}
inline bool Slam87(const Probe& p) {
    return (p.d >= p.u / 2 + cb && p.u > p.W / 6) || (p.u <= p.W / 6 && p.d >= cb + p.W / 3);
}
inline bool Slam364(const Probe& p) { return MiddleThird(p) && p.d > p.H / 2 + cb + sb; }
inline bool Slam366(const Probe& p) { return p.d > p.W / 2 + cb + sb && MiddleThird(p); }
inline bool Slam377(const Probe& p) { return p.d < 2 * p.W / 3 && MiddleThird(p); }
inline bool Slam3119(const Probe& p) { return p.d > p.W / 3 + cb && p.W / 5 < p.u && p.u < 4 * p.W / 5; }
inline bool Slam3120(const Probe& p) {
    return MiddleThird(p) || (p.u < 2 * p.W / 3 && p.W / 3 < p.d && p.d < 2 * p.W / 3);
}
inline bool Slam436(const Probe& p) { return p.d > p.W / 2 + cb && MiddleThird(p); }
inline bool Slam4114(const Probe& p) { return p.d > p.H / 6 && p.W / 5 < p.u && p.u < 4 * p.W / 5; }

// Slam regions in world coordinates against the cell centre and edges.
inline bool Obstacle10(const Probe& p) {
    return p.cx - p.W / 4 < p.x && p.x < p.cx + p.W / 4 && p.y < p.cy + p.H / 4;
}
inline bool Obstacle111(const Probe& p) { return p.x > p.left + p.W / 6 && p.y < p.cy + p.H / 3; }
inline bool Obstacle112(const Probe& p) { return p.x < p.left + 3 * p.W / 4 && p.y < p.cy + p.H / 3; }
inline bool Obstacle113(const Probe& p) {
    return p.left + p.W / 3 < p.x && p.x < p.left + 3 * p.W / 4 && p.y < p.cy + p.H / 4;
}
inline bool Obstacle115(const Probe& p) {
    return p.left + p.W / 3 < p.x && p.x < p.left + 2 * p.W / 3 && p.y < p.cy + p.H / 2.5f;
}
inline bool Obstacle117(const Probe& p) { return p.x < p.left + p.W / 4 && p.y < p.cy + p.H / 5; }
inline bool Obstacle118(const Probe& p) { return p.x > p.left + p.W / 4 && p.y < p.cy + p.H / 4; }
inline bool Obstacle119(const Probe& p) { return p.y < p.cy + p.H / 4; }
inline bool Obstacle120(const Probe& p) { return p.x < p.left + 3 * p.W / 4 && p.y < p.cy + p.H / 6; }
// These cells rest a rolling probe on the very line their slam test draws
// (cy - cb); below it by more than float rounding is a slam, on it never.
inline constexpr float kRestLineSlack = 0.01f;
inline bool BelowRestLine(const Probe& p) { return p.y < p.cy - cb - kRestLineSlack; }
inline bool Obstacle2114(const Probe& p) { return p.x > p.cx + p.W / 2 && BelowRestLine(p); }
inline bool Obstacle2115(const Probe& p) { return BelowRestLine(p); }
inline bool Obstacle2116(const Probe& p) { return p.x < p.cx + p.W / 2 && BelowRestLine(p); }
inline bool Obstacle368(const Probe& p) {
    return p.cx - p.W / 4 < p.x && p.x < p.cx + p.W / 4 && p.y < p.cy + p.H / 4 - 3 * cb;
}
inline bool Obstacle4042(const Probe& p) { return p.x > p.cx && p.y < p.cy + p.H / 4; }
inline bool Obstacle4043(const Probe& p) { return (p.x < p.cx && p.y < p.cy + p.H / 4) || p.x > p.cx; }
inline bool Obstacle4088(const Probe& p) { return p.x > p.left + p.W / 4 && p.y < p.cy + p.H / 2.5f; }
inline bool Obstacle4089(const Probe& p) { return p.y < p.cy + p.H / 2.5f; }
inline bool Obstacle4090(const Probe& p) { return p.x < p.left + 3 * p.W / 4 && p.y < p.cy + p.H / 2.5f; }
inline bool Obstacle4091(const Probe& p) { return p.x > p.cx && p.y < p.cy; }
inline bool Obstacle4092(const Probe& p) { return p.y < p.cy; }
inline bool Obstacle4093(const Probe& p) { return p.x < p.cx && p.y < p.cy; }
inline bool Obstacle4113(const Probe& p) {
    return p.cx + p.W / 4 < p.x && p.x < p.cx + 3 * p.W / 4 && p.y < p.cy - p.H / 4;
}

}  // namespace tl::shapes
