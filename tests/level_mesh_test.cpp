// The level mesh: quad corners, atlas addressing and the index pattern.
#include <gtest/gtest.h>

#include "level/level_setup.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "test_support.h"

namespace tl {
namespace {

// Atlas cells per unit of texture coordinate: one cell is 1/K, about 0.0898, so eleven columns end
// at 11/K, about 0.988, just short of the texture's edge.
constexpr float K = 11.130435f;

TEST(LevelMesh, AtlasPicturesOfIds1_48And120) {
    struct {
        int id;
        // Eleven cells to a row: col is id % 11 and row is id / 11, so 48 gives 4 and 4, 120 gives
        // 10 and 10, and 11 wraps to column 0 of row 1.
        float col, row;
    } cases[] = {{1, 1, 0}, {48, 4, 4}, {120, 10, 10}, {0, 0, 0}, {11, 0, 1}};
    for (auto c : cases) {
        LevelSetup ls;
        ls.AddTile({0, 0, 0}, 10, 10, c.id);
        ASSERT_EQ(ls.uvs.size(), 4u);
        // Each edge is pulled 0.003 of a cell inward, so a quad samples inside its own picture and
        // not on the border with its neighbour.
        const float u0 = (c.col + 0.003f) / K, u1 = (c.col + 0.997f) / K;
        // Rows count down from the top while v grows upward, hence the subtraction from 1.
        const float v0 = 1 - (c.row + 0.003f) / K, v1 = 1 - (c.row + 0.997f) / K;
        const Vec2 expected[] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(ls.uvs[i].x, expected[i].x, 1e-6f) << c.id << " corner " << i;
            EXPECT_NEAR(ls.uvs[i].y, expected[i].y, 1e-6f) << c.id << " corner " << i;
        }
    }
    LevelSetup one;
    one.AddTile({0, 0, 0}, 10, 10, 1);
    // Corners 0 and 2 are opposite, so these four values fix all the edges of the picture.
    EXPECT_NEAR(one.uvs[0].x, 1.003f / K, 1e-7f);
    EXPECT_NEAR(one.uvs[2].x, 1.997f / K, 1e-7f);
    EXPECT_NEAR(one.uvs[0].y, 1 - 0.003f / K, 1e-7f);
    EXPECT_NEAR(one.uvs[2].y, 1 - 0.997f / K, 1e-7f);
}

TEST(LevelMesh, VertexOrderAndTheSecondQuadsIndices) {
    LevelSetup ls;
    // The position is the tile's top-left corner; the quad extends right and down from it.
    ls.AddTile({-5, 5, 0}, 10, 10, 1);
    ls.AddTile({5, 5, 0}, 10, 10, 2);
    ASSERT_EQ(ls.vertCount, 8);
    ASSERT_EQ(ls.verts.size(), 8u);
    test::ExpectNear(ls.verts[4], {5, 5, 0});    // top-left
    test::ExpectNear(ls.verts[5], {15, 5, 0});   // top-right
    test::ExpectNear(ls.verts[6], {15, -5, 0});  // bottom-right
    test::ExpectNear(ls.verts[7], {5, -5, 0});   // bottom-left
    // Two triangles per quad share the diagonal 0-2; the second quad repeats the pattern with 4
    // added, the number of vertices before it.
    const std::vector<int> expected = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    EXPECT_EQ(ls.tris, expected);
}

TEST(LevelMesh, BuildMeshMakesOneDrawableNodeAndReportsWhatIsMissing) {
    Scene scene;
    LevelSetup& ls = scene.CreateNode("LevelSetup")->AddBehaviour<LevelSetup>();
    ls.fastShader = "fast";
    ls.AddTile({-5, 5, 0}, 10, 10, 1);
    {
        LogCapture log;
        ls.BuildMesh();
        EXPECT_TRUE(log.Contains("Tile material is null"));
    }
    ls.tileMaterial = std::make_shared<Material>();
    {
        LogCapture log;
        ls.BuildMesh();
        EXPECT_TRUE(log.Contains("Tile material has no main texture"));
    }
    auto texture = std::make_shared<Texture>();
    // Starts as Point so that the Bilinear check below proves BuildMesh changed the filter.
    texture->filterMode = FilterMode::Point;
    ls.tileMaterial->mainTexture = texture;
    LogCapture log;
    ls.BuildMesh();
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_NE(ls.obj, nullptr);
    EXPECT_TRUE(ls.obj->name.empty());
    ASSERT_TRUE(ls.obj->renderer && ls.obj->renderer->mesh);
    EXPECT_EQ(ls.obj->renderer->sharedMaterial, ls.tileMaterial);
    const Mesh& mesh = *ls.obj->renderer->mesh;
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.uv.size(), 4u);
    EXPECT_EQ(mesh.triangles.size(), 6u);
    EXPECT_EQ(mesh.normals.size(), 4u);
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(texture->anisoLevel, 0);
    EXPECT_EQ(ls.tileMaterial->shader, "fast");
}

}  // namespace
}  // namespace tl
