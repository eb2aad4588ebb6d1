// LevelSetup: the level mesh, one textured quad per drawn cell.
#include "level/level_setup.h"

#include "platform/log.h"
#include "platform/scene.h"

namespace tl {

// Vertices and texture coordinates are pushed in the same clockwise order from the top left, so
// entry n of one belongs to entry n of the other.
void LevelSetup::AddTile(Vec3 pos, float width, float height, int tileIndex) {
    verts.push_back(pos);
    verts.push_back(pos + Vec3{width, 0, 0});
    verts.push_back(pos + Vec3{width, -height, 0});
    verts.push_back(pos + Vec3{0, -height, 0});

    // Id 15 sits in column 4, row 1, so u runs from 4.003 / K to 4.997 / K. The inset pulls the
    // edges inward, away from the neighbouring pictures that bilinear filtering could blend in.
    const float c = static_cast<float>(tileIndex % kAtlasColumns);
    const float r = static_cast<float>(tileIndex / kAtlasColumns);
    const float u0 = (c + kAtlasInset) / kAtlasK, u1 = (c + 1 - kAtlasInset) / kAtlasK;
    const float v0 = 1 - (r + kAtlasInset) / kAtlasK, v1 = 1 - (r + 1 - kAtlasInset) / kAtlasK;
    uvs.push_back(Vec2{u0, v0});
    uvs.push_back(Vec2{u1, v0});
    uvs.push_back(Vec2{u1, v1});
    uvs.push_back(Vec2{u0, v1});

    // Indices are relative to this segment's first vertex, so vertCount must grow by exactly the
    // four vertices pushed above.
    const int n = vertCount;
    for (int i : {n, n + 1, n + 2, n + 2, n + 3, n}) tris.push_back(i);
    vertCount += 4;
}

void LevelSetup::BuildMesh() {
    Scene* scene = TheScene();
    obj = scene ? scene->CreateNode("") : nullptr;
    if (obj) obj->AddRenderer(nullptr, tileMaterial);

    if (!tileMaterial) Log("Tile material is null");
    else if (!obj) Log("Obj is null");
    else if (!obj->renderer) Log("Map mesh has no renderer");
    else if (!obj->renderer->sharedMaterial) Log("Map mesh renderer has no material");
    else if (!obj->renderer->sharedMaterial->mainTexture) Log("Tile material has no main texture");

    if (tileMaterial) {
        if (tileMaterial->mainTexture) {
            tileMaterial->mainTexture->filterMode = FilterMode::Bilinear;
            tileMaterial->mainTexture->anisoLevel = 0;
        }
        tileMaterial->shader = fastShader;
    }
    auto mesh = std::make_shared<Mesh>();
    // Copies leave the buffers with their reserved room for the next segment; moving them out
    // would give it up.
    mesh->vertices = CopyVerts(verts);
    mesh->uv = CopyUvs(uvs);
    mesh->triangles = CopyTris(tris);
    mesh->RecalculateNormals();
    if (obj && obj->renderer) obj->renderer->mesh = std::move(mesh);
    ++lastLoad.meshNodes;
}

}  // namespace tl
