// Box and mesh colliders for ray tests (touch picking, obstacle contact).
#pragma once

#include <memory>
#include <optional>

#include "platform/math.h"
#include "platform/mesh.h"

namespace tl {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Collider {
    enum class Kind { Box, Mesh };
    Kind kind = Kind::Box;
    Vec3 center{0, 0, 0};  // box centre in the node's local space
    Vec3 size{1, 1, 1};    // box size in the node's local space
    std::shared_ptr<Mesh> mesh;  // mesh colliders
    bool enabled = true;

    static Collider Box(Vec3 center, Vec3 size);
    static Collider FromMesh(std::shared_ptr<Mesh> mesh);

    // World distance along the ray to the first hit, given the node's
    // local-to-world matrix; none when the ray misses or starts past it.
    std::optional<float> RayTest(const Ray& ray, const Mat4& localToWorld, float maxDistance) const;
};

}  // namespace tl
