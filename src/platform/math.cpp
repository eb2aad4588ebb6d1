/*
 * Rotation and affine matrix arithmetic on plain values, with no shared state. Public angles are
 * in degrees and become radians inside. Products act right to left, for quaternions and matrices
 * alike. TRS builds a matrix from position, rotation and scale, operator* chains such matrices and
 * InverseAffine undoes them. The rotation formulas expect unit quaternions.
 */
#include "platform/math.h"

#include <algorithm>

namespace tl {

// The axis may have any length but zero. A quaternion holds half the angle: 90 degrees about z
// gives (0, 0, 0.707, 0.707).
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    // EulerAngles inverts exactly this order, so the two must change together.
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself; this brings it back to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ex = std::asin(sinX);
        // With x at 90 degrees, y and z turn about the same axis and only y - z can be recovered:
        // Euler(90, 50, 20) reads back as (90, 30, 0), the same rotation.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        // Both atan2 arguments carry the factor cos x, which is positive here and cancels out.
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

// Equals q * v * inverse(q) for a unit q, with two cross products instead of two quaternion
// products.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat Slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation; flipping one takes the shorter arc.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near-equal rotations would divide by a sine close to zero below, so they blend linearly.
    if (cosTheta > 0.9995f) {
        Quat r{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                a.w * wa + b.w * wb}
        .Normalized();
}

float Angle(Quat a, Quat b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

// Each column is a rotated axis times its scale, so scale acts first, then rotation, then
// translation.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    // The rotation matrix straight from the quaternion, columns scaled.
    const float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    const float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    const float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    Mat4 out;
    out.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    out.m[0][1] = 2 * (xy + wz) * s.x;
    out.m[0][2] = 2 * (xz - wy) * s.x;
    out.m[1][0] = 2 * (xy - wz) * s.y;
    out.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    out.m[1][2] = 2 * (yz + wx) * s.y;
    out.m[2][0] = 2 * (xz + wy) * s.z;
    out.m[2][1] = 2 * (yz - wx) * s.z;
    out.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    out.m[0][3] = out.m[1][3] = out.m[2][3] = 0;
    out.m[3][3] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k][r] * o.m[c][k];
            out.m[c][r] = sum;
        }
    return out;
}

Mat4 Mat4::InverseAffine() const {
    // Invert the 3x3 linear part by cofactors, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 out;
    // A uniform scale s has determinant s cubed, so this catches scales below about 2e-7.
    if (std::fabs(det) < 1e-20f) return out;  // degenerate (zero scale): identity
    float inv = 1.0f / det;
    out.m[0][0] = (e * i - f * h) * inv;
    out.m[1][0] = (c * h - b * i) * inv;
    out.m[2][0] = (b * f - c * e) * inv;
    out.m[0][1] = (f * g - d * i) * inv;
    out.m[1][1] = (a * i - c * g) * inv;
    out.m[2][1] = (c * d - a * f) * inv;
    out.m[0][2] = (d * h - e * g) * inv;
    out.m[1][2] = (b * g - a * h) * inv;
    out.m[2][2] = (a * e - b * d) * inv;
    Vec3 t{m[3][0], m[3][1], m[3][2]};
    // Needs the inverted 3x3 part above. Scale 2 with a move of 6 inverts to scale 0.5 with a move
    // of -3.
    Vec3 it = out.MultiplyVector(t);
    out.m[3][0] = -it.x;
    out.m[3][1] = -it.y;
    out.m[3][2] = -it.z;
    return out;
}

}  // namespace tl
