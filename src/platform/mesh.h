// Meshes built from vertex, texture-coordinate and index arrays, and the
// materials that draw them. Both are shared between nodes by pointer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/texture.h"

namespace tl {

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;  // one per vertex, origin at the texture's bottom-left
    std::vector<int> triangles;  // three indices per triangle
    std::vector<Vec3> normals;

    void Clear();
    // Face normals averaged per vertex.
    void RecalculateNormals();
    // Triangles whose indices all name a vertex; a renderer draws only these.
    bool IsValidTriangle(size_t firstIndex) const;
};

// A w x h quad centred on its node, showing the whole texture.
std::shared_ptr<Mesh> QuadMesh(float w, float h);

struct Material {
    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    // Applied to every texture coordinate: uv * scale + offset.
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    std::string shader;
};

struct MeshRenderer {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    bool enabled = true;

    MeshRenderer() = default;
    // A copy shares the material until it asks for its own.
    MeshRenderer(const MeshRenderer& o) : mesh(o.mesh), sharedMaterial(o.sharedMaterial), enabled(o.enabled) {}
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    // This renderer's own material: copied from the shared one on first use,
    // so changing it leaves the other users of the shared material alone.
    Material& UniqueMaterial();
    // Shows another shared material; a later UniqueMaterial copies it anew.
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        sharedMaterial = std::move(material);
        ownsMaterial_ = false;
    }

private:
    bool ownsMaterial_ = false;
};

}  // namespace tl
