/*
 * Checks triangles, derives normals, builds quads and gives a renderer its own material on demand.
 * Normals are computed from vertices and triangles as they stand, so RecalculateNormals has to run
 * again after either changes.
 */
#include "platform/mesh.h"

namespace tl {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    normals.clear();
}

bool Mesh::IsValidTriangle(size_t first) const {
    if (first + 2 >= triangles.size()) return false;
    for (size_t k = first; k < first + 3; ++k)
        if (triangles[k] < 0 || static_cast<size_t>(triangles[k]) >= vertices.size()) return false;
    return true;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (!IsValidTriangle(t)) continue;
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The cross product keeps its length, twice the triangle's area, so larger faces weigh
        // more in a shared vertex's normal.
        Vec3 n = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex that no valid triangle uses has a zero sum, which Normalized leaves at zero.
    for (auto& n : normals) n = n.Normalized();
}

Material& MeshRenderer::UniqueMaterial() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                        : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

std::shared_ptr<Mesh> QuadMesh(float w, float h) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, -h / 2, 0}};
    mesh->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // With positive sizes both triangles run clockwise seen from +z, so the normals come out as
    // (0, 0, -1).
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace tl
