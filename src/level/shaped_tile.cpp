// ShapedTile: the virtual operations answered from a shape row.
#include "level/tile_shape.h"

#include "platform/scene_node.h"

namespace tl {

// Measures the point against the cell in tilePos, so the tile must already have been moved to the
// right cell. With 10 by 10 tiles, a cell centred at (50, 20) and a point at (47, 23), left is 45,
// u is 2 and d is 2. A point above the top edge has a negative d.
Probe ShapedTile::Measure(Vec3 point) const {
    Probe p;
    p.W = tileWidth;
    p.H = tileHeight;
    p.gd = GrindDepth();
    p.x = point.x;
    p.y = point.y;
    p.z = point.z;
    p.cx = tilePos.x;
    p.cy = tilePos.y;
    p.left = tilePos.x - tileWidth / 2;
    p.u = point.x - (tilePos.x - tileWidth / 2);
    p.d = (tilePos.y + tileHeight / 2) - point.y;
    return p;
}

// Shifts the rider by the probe's error: a probe at depth 3 with a rest depth of 1 lifts the rider
// by 2. When d is less than s the rider is pulled down, which is how a forced snap works.
void RestProbeAt(SceneNode& rider, float d, float s) {
    Vec3 pos = rider.Position();
    pos.y += d - s;
    rider.SetPosition(pos);
}

namespace {

bool TouchPart(const TilePart& part, const Probe& p, SceneNode& rider, bool force) {
    if (part.contact == Contact::None) return false;
    // Reports counts as contact without moving the rider, and like None it returns before rest is
    // called. Every other kind needs a rest function.
    if (part.contact == Contact::Reports) return true;
    float s = part.rest(p);
    // The depth that triggers contact may differ from the depth the rider is put at. With t at 2
    // and s at 1, a probe at 1.5 misses, while one at 2.5 hits and lifts the rider by 1.5.
    float t = part.test ? part.test(p) : s;
    bool hit = false;
    switch (part.contact) {
        case Contact::Strict: hit = p.d > t || force; break;
        case Contact::Inclusive: hit = p.d >= t || force; break;
        case Contact::Always: hit = true; break;
        case Contact::Unforced: hit = p.d > t; break;
        default: break;
    }
    if (hit) RestProbeAt(rider, p.d, s);
    return hit;
}

}  // namespace

bool ShapedTile::Touch(const Probe& p, SceneNode& rider, const SceneNode& probe,
                       bool forceSnapTo) const {
    const TileShape& s = *shape_;
    // A custom handler replaces the range, split and contact rules entirely.
    if (s.custom) return s.custom(*this, p, rider, probe, forceSnapTo);
    // Outside the range even a forced snap finds no contact.
    if (s.range && !s.range(p)) return false;
    const TilePart& part = !s.split || s.split(p) ? s.part : s.otherPart;
    return TouchPart(part, p, rider, forceSnapTo);
}

bool ShapedTile::CheckCollision(SceneNode& rider, const SceneNode& probe, bool forceSnapTo) const {
    return Touch(Measure(probe.Position()), rider, probe, forceSnapTo);
}

// The unforced contact rule of Touch, asked without moving anything.
bool ShapedTile::IsOnOrUnderSurface(Vec3 point) const {
    const TileShape& s = *shape_;
    if (s.custom) return false;
    const Probe p = Measure(point);
    if (s.range && !s.range(p)) return false;
    const TilePart& part = !s.split || s.split(p) ? s.part : s.otherPart;
    if (part.contact == Contact::Always || part.contact == Contact::Reports) return true;
    // A None part may have no rest function, so this is tested before the threshold is worked out.
    if (!part.rest) return false;
    const float t = part.test ? part.test(p) : part.rest(p);
    switch (part.contact) {
        case Contact::Strict:
        case Contact::Unforced: return p.d > t;
        case Contact::Inclusive: return p.d >= t;
        default: return false;
    }
}

bool ShapedTile::IsGrind(const SceneNode& rider) const {
    return shape_->grind && shape_->grind(Measure(rider.Position()));
}

// Not const, because it stores the cell centre in tileX and tileY before the slam rule runs. A
// shape without a slam rule leaves both fields as they were.
bool ShapedTile::CheckSlam(const SceneNode& probe) {
    if (!shape_->slam) return false;
    tileX = tilePos.x;
    tileY = tilePos.y;
    return shape_->slam(Measure(probe.Position()));
}

float ShapedTile::GetSlopeAtCollisionPoint(const SceneNode& probe) const {
    return shape_->slope ? shape_->slope(Measure(probe.Position())) : 0.0f;
}

}  // namespace tl
