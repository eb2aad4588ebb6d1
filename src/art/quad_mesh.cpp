/*
 * Builds a quad centred on the origin and maps a pixel rectangle, measured from the top left, onto
 * it.
 */
#include "art/quad_mesh.h"

namespace tl {

std::shared_ptr<Mesh> AtlasQuadMesh(float w, float h, const AtlasCoords& rect, float tw, float th) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, -h / 2, 0}};
    // Rows 128 to 256 of a 1024-high texture give v 0.875 to 0.75.
    const float u0 = rect[0] / tw, u1 = rect[2] / tw;
    const float vTop = 1 - rect[1] / th, vBottom = 1 - rect[3] / th;
    mesh->uv = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace tl
