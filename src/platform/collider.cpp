#include "platform/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tl {

Collider Collider::Box(Vec3 center, Vec3 size) {
    Collider c;
    c.kind = Kind::Box;
    c.center = center;
    c.size = size;
    return c;
}

Collider Collider::FromMesh(std::shared_ptr<Mesh> mesh) {
    Collider c;
    c.kind = Kind::Mesh;
    c.mesh = std::move(mesh);
    return c;
}

namespace {

// Slab test in the box's local space; returns the local ray parameter.
std::optional<float> LocalBoxHit(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi) {
    // Starting at 0 drops whatever lies behind the origin; a ray that starts inside the box hits
    // at 0.
    float tmin = 0, tmax = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless its origin
        // already lies between them, and the division below is avoided.
        if (std::fabs(ds[a]) < 1e-12f) {
            if (os[a] < los[a] || os[a] > his[a]) return std::nullopt;
            continue;
        }
        // The ray is inside the box where the spans of all three axes overlap: from -3 with
        // direction 1, faces at -1 and 1 give the span 2 to 4.
        float t1 = (los[a] - os[a]) / ds[a], t2 = (his[a] - os[a]) / ds[a];
        // A negative direction meets the high face first, so the pair is put in order.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

// Moeller-Trumbore, both faces count.
std::optional<float> TriangleHit(Vec3 o, Vec3 d, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 e1 = b - a, e2 = c - a;
    Vec3 p = Cross(d, e2);
    float det = Dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area; dividing by it would give a meaningless hit.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float inv = 1.0f / det;
    Vec3 s = o - a;
    float u = Dot(s, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    Vec3 q = Cross(s, e1);
    float v = Dot(d, q) * inv;
    // u and v are the weights of b and c; a sum above 1 lies beyond the edge between them.
    if (v < 0 || u + v > 1) return std::nullopt;
    float t = Dot(e2, q) * inv;
    if (t < 0) return std::nullopt;
    return t;
}

// True only when the ray's line passes wide of a sphere holding the whole
// box, so the box cannot be hit: a tap is tested against every collider
// (hundreds of pickups on a dense level), and most are far from it. The
// sphere's radius bounds the stretch by the linear part's root-sum-square,
// never smaller than the largest stretch; the slack covers rounding.
bool PassesWideOfBox(const Ray& ray, const Mat4& m, Vec3 center, Vec3 half) {
    float stretch = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) stretch += m.m[c][r] * m.m[c][r];
    const float radius2 = Dot(half, half) * stretch;
    const Vec3 toCentre = m.MultiplyPoint(center) - ray.origin;
    const float dd = Dot(ray.direction, ray.direction);
    if (!(dd > 0)) return false;
    const Vec3 off = toCentre - ray.direction * (Dot(toCentre, ray.direction) / dd);
    return Dot(off, off) > radius2 * 1.01f + 1e-3f;
}

}  // namespace

std::optional<float> Collider::RayTest(const Ray& ray, const Mat4& localToWorld,
                                       float maxDistance) const {
    if (!enabled) return std::nullopt;
    std::optional<float> hitDistance;
    if (kind == Kind::Box) {
        Vec3 half = size * 0.5f;
        if (PassesWideOfBox(ray, localToWorld, center, half)) return std::nullopt;
        // Test in local space, where the box is axis-aligned, then measure
        // the hit point in world space (scale changes distances).
        Mat4 toLocal = localToWorld.InverseAffine();
        Vec3 o = toLocal.MultiplyPoint(ray.origin);
        Vec3 d = toLocal.MultiplyVector(ray.direction);
        Vec3 absHalf{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
        auto t = LocalBoxHit(o, d, center - absHalf, center + absHalf);
        if (t) hitDistance = Distance(localToWorld.MultiplyPoint(o + d * *t), ray.origin);
    } else if (mesh) {
        const auto& v = mesh->vertices;
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            if (!mesh->IsValidTriangle(i)) continue;
            auto t = TriangleHit(ray.origin, ray.direction,
                                 localToWorld.MultiplyPoint(v[mesh->triangles[i]]),
                                 localToWorld.MultiplyPoint(v[mesh->triangles[i + 1]]),
                                 localToWorld.MultiplyPoint(v[mesh->triangles[i + 2]]));
            if (t && (!hitDistance || *t < *hitDistance)) hitDistance = t;
        }
    }
    if (hitDistance && *hitDistance <= maxDistance) return hitDistance;
    return std::nullopt;
}

}  // namespace tl
