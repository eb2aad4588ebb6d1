// LevelSetup: the level mesh, one textured quad per drawn cell.
#include "level/level_setup.h"

#include "settings/tile_ids.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace tl {

// Adds a quad whose top left corner is pos, reaching right and down. Corners, texture points and
// indices are appended together and must stay in step.
void LevelSetup::AddTile(Vec3 pos, float width, float height, int tileIndex, float inset) {
    verts.push_back(pos);
    verts.push_back(pos + Vec3{width, 0, 0});
    verts.push_back(pos + Vec3{width, -height, 0});
    verts.push_back(pos + Vec3{0, -height, 0});

    // The id picks a picture by column and row of the atlas. Rows count from the top while v grows
    // upwards, hence the 1 minus; inset trims the picture on all four sides.
    const float c = static_cast<float>(tileIndex % kAtlasColumns);
    const float r = static_cast<float>(tileIndex / kAtlasColumns);
    const float u0 = (c + inset) / kAtlasK, u1 = (c + 1 - inset) / kAtlasK;
    const float v0 = 1 - (r + inset) / kAtlasK, v1 = 1 - (r + 1 - inset) / kAtlasK;
    uvs.push_back(Vec2{u0, v0});
    uvs.push_back(Vec2{u1, v0});
    uvs.push_back(Vec2{u1, v1});
    uvs.push_back(Vec2{u0, v1});

    // Indices start at the vertices made so far: the second quad has n = 4 and gets 4, 5, 6, 6, 7,
    // 4.
    const int n = vertCount;
    for (int i : {n, n + 1, n + 2, n + 2, n + 3, n}) tris.push_back(i);
    vertCount += 4;
}

// One quad a run of filled bottom cells, textured with the middle of the
// fill's picture stretched: plain earth, whatever the depth.
void LevelSetup::AddEarthBelow(int row, int tileXStart, int tileXEnd) {
    constexpr float kDepthInRows = 60;   // more than any window shows below the level
    // Leaves the span from 0.4 to 0.6 of the picture in both directions.
    constexpr float kMiddleOnly = 0.4f;  // of a tile, trimmed from each side of its picture
    auto filled = [&](int col) {
        const int id = levelMap(row, col);
        return id == kTileRock || id == kTileEarth;
    };
    for (int col = tileXStart; col < tileXEnd;) {
        if (!filled(col)) {
            ++col;
            continue;
        }
        const int id = levelMap(row, col);
        // A run ends where the id changes, since a quad shows one picture: rock, rock, earth makes
        // a quad two tiles wide and another of one.
        int end = col + 1;
        while (end < tileXEnd && levelMap(row, end) == id) ++end;
        // The top edge is the bottom edge of this row's cells, so the fill joins on without a gap.
        const Vec3 corner{tileWidth * col - tileWidth / 2, -tileHeight * row - tileHeight / 2, 0};
        AddTile(corner, tileWidth * static_cast<float>(end - col), tileHeight * kDepthInRows, id, kMiddleOnly);
        col = end;
    }
}

// Turns the gathered arrays into one scene node. They are copied, which lets the next segment
// empty and refill them.
void LevelSetup::BuildMesh() {
    Scene* scene = TheScene();
    obj = scene ? scene->CreateNode("") : nullptr;
    if (obj) obj->AddRenderer(nullptr, tileMaterial);

    // Names the first missing piece only, and the load goes on; each later step checks what it
    // needs.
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
    mesh->vertices = CopyVerts(verts);
    mesh->uv = CopyUvs(uvs);
    mesh->triangles = CopyTris(tris);
    // Must follow the vertices and triangles, from which the normals are worked out.
    mesh->RecalculateNormals();
    if (obj && obj->renderer) obj->renderer->mesh = std::move(mesh);
    ++lastLoad.meshNodes;
}

}  // namespace tl
