// Textures loaded by the SDL back end keep their file, not their pixels:
// the renderer decodes them when it uploads and can decode them again
// after dropping its copy.
#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_image.h"
#include "sdl_test_support.h"
#include "test_support.h"

namespace tl {
namespace {

// Distinct colours, one with partial alpha, so a swapped channel or a
// flipped row shows.
constexpr int kW = 3, kH = 2;
const uint8_t kPixels[kH][kW][4] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{10, 200, 30, 128}, {200, 100, 50, 255}, {255, 255, 255, 0}},
};
constexpr int kScreenW = 160, kScreenH = 120;
constexpr int kCell = 40;  // screen pixels per texture pixel

void WritePng(const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    for (int y = 0; y < kH; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, kPixels[y], sizeof kPixels[y]);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// One world unit is one pixel; a quad of kW x kH cells at the centre.
class SdlImageTest : public ::testing::Test {
protected:
    std::filesystem::path dir = test::FreshTempDir("sdl_image");
    Engine engine{{kScreenW, kScreenH}};
    Scene& scene = engine.CurrentScene();
    std::shared_ptr<Material> material = std::make_shared<Material>();
    SceneNode* quad = nullptr;

    void SetUp() override {
        engine.resources.SetRoots({dir});
        sdl::InstallImageDecoder(engine.resources);
        SceneNode* c = scene.CreateNode("camera");
        c->localPosition = {0, 0, -10};
        Camera& camera = c->AddCamera();
        camera.orthographicSize = kScreenH / 2.0f;
        camera.backgroundColor = Color::Black();
        auto m = std::make_shared<Mesh>();
        float hw = kW * kCell / 2.0f, hh = kH * kCell / 2.0f;
        m->vertices = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
        m->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        m->triangles = {0, 1, 2, 2, 3, 0};
        material->color = Color::White();
        quad = scene.CreateNode("quad");
        quad->AddRenderer(m, material);
    }
    // A picture that cannot be shown: the quad draws its material colour
    // and the log says why, once, in a line holding `said`.
    void ExpectMaterialColourAndOneLine(const std::string& name, const std::string& said) {
        material->mainTexture = engine.resources.LoadTexture(name);
        ASSERT_NE(material->mainTexture, nullptr);
        material->color = {0, 1, 0, 1};
        test::OffscreenTarget target(engine);
        LogCapture log;
        test::Pixels px = target.Frame();
        target.Frame();
        EXPECT_TRUE(test::Near(px.At(kScreenW / 2, kScreenH / 2), {0, 255, 0, 255}, 2));
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [&](const std::string& l) { return l.find(said) != l.npos; }),
                  1);
    }
    // The centre of texture pixel (x, y) on screen, blended over black.
    void ExpectPicture(const test::Pixels& px) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* p = kPixels[y][x];
                test::Rgba want{p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255, 255};
                test::Rgba got = px.At(kScreenW / 2 + (x - 1) * kCell, kScreenH / 2 + (2 * y - 1) * kCell / 2);
                EXPECT_TRUE(test::Near(got, want, 3))
                    << x << "," << y << " drew " << test::Describe(got) << " not " << test::Describe(want);
            }
    }
};

TEST_F(SdlImageTest, KeepsTheSizeAndDecodesOnlyWhenDrawn) {
    WritePng(dir / "swatch.png");
    std::shared_ptr<Texture> t = engine.resources.LoadTexture("swatch");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, kW);
    EXPECT_EQ(t->height, kH);
    EXPECT_TRUE(t->pixels.empty());  // no copy beside the renderer's
    EXPECT_GT(t->version, 0u);
    t->filterMode = FilterMode::Point;
    material->mainTexture = t;
    test::OffscreenTarget target(engine);
    ExpectPicture(target.Frame());
    EXPECT_TRUE(t->pixels.empty());
    // Dropped while not drawn, then decoded again from the file.
    quad->active = false;
    for (uint64_t i = 0; i <= sdl::SdlRenderer::kKeepFrames; ++i) target.Frame();
    EXPECT_EQ(target.Renderer().CachedTextures(), 0u);
    quad->active = true;
    ExpectPicture(target.Frame());
}

// A frame's new textures are decoded together: each must still get its own.
TEST_F(SdlImageTest, TexturesFirstDrawnTogetherKeepTheirOwnPictures) {
    WritePng(dir / "swatch.png");
    Texture blue = Texture::Solid("blue", 4, 4, Color{0, 0, 1, 1});
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(blue.pixels.data(), 4, 4, 32, 16, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (dir / "blue.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    material->mainTexture = engine.resources.LoadTexture("swatch");
    material->mainTexture->filterMode = FilterMode::Point;
    auto second = std::make_shared<Material>(*material);
    second->mainTexture = engine.resources.LoadTexture("blue");
    auto corner = std::make_shared<Mesh>();
    corner->vertices = {{-80, 60, 0}, {-70, 60, 0}, {-70, 50, 0}, {-80, 50, 0}};  // the top-left 10 x 10
    corner->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    corner->triangles = {0, 1, 2, 2, 3, 0};
    scene.CreateNode("corner")->AddRenderer(corner, second);
    test::OffscreenTarget target(engine);
    test::Pixels px = target.Frame();
    ExpectPicture(px);
    EXPECT_TRUE(test::Near(px.At(5, 5), {0, 0, 255, 255}, 2)) << test::Describe(px.At(5, 5));
}

TEST_F(SdlImageTest, UnreadableFilesGiveNoTexture) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"empty", ""}, {"text", "this is not an image at all"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / (std::string(c.name) + ".png"), std::ios::binary) << c.bytes;
        LogCapture log;
        EXPECT_EQ(engine.resources.LoadTexture(c.name), nullptr);
        EXPECT_TRUE(log.Contains("could not be read")) << c.name;
    }
}

// A picture header over a broken body is found out only at upload: the quad
// then shows its material colour and the log says why, once.
TEST_F(SdlImageTest, ATruncatedPictureDrawsTheMaterialColour) {
    WritePng(dir / "good.png");
    auto good = ReadFileBytes(dir / "good.png");
    ASSERT_TRUE(good);
    std::ofstream(dir / "truncated.png", std::ios::binary) << std::string(good->begin(), good->begin() + 40);
    ExpectMaterialColourAndOneLine("truncated", "could not be decoded");
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header (its checksum mended) claims 30000 x 30000: it is
// refused before a byte of it is decoded, as a broken picture is.
TEST_F(SdlImageTest, APictureClaimingAHugeSizeIsRefusedBeforeDecoding) {
    WritePng(dir / "good.png");
    std::vector<uint8_t> bytes = *ReadFileBytes(dir / "good.png");
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) bytes[at + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (24 - 8 * k));
    };
    put32(16, 30000);
    put32(20, 30000);
    put32(29, Crc32(bytes.data() + 12, 17));  // over "IHDR" and its 13 bytes
    std::ofstream(dir / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(sdl::DecodeRgba(bytes), nullptr);
    ExpectMaterialColourAndOneLine("huge",
                                   "huge could not be decoded: its header says 30000 x 30000, larger than "
                                   "the largest picture the game draws (8192 a side)");
}

}  // namespace
}  // namespace tl
