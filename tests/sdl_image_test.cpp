// Textures decoded by the SDL back end carry their size and RGBA pixels.
#include <cstring>
#include <fstream>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"
#include "test_support.h"

namespace tl {
namespace {

// Distinct colours, one with partial alpha, so a swapped channel or a
// flipped row shows.
constexpr int kW = 3, kH = 2;
const uint8_t kPixels[kH][kW][4] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{10, 20, 30, 128}, {200, 100, 50, 255}, {255, 255, 255, 0}},
};

void WritePng(const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    for (int y = 0; y < kH; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, kPixels[y], sizeof kPixels[y]);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

class SdlImageTest : public ::testing::Test {
protected:
    std::filesystem::path dir = test::FreshTempDir("sdl_image");
    ResourceLoader resources;
    void SetUp() override {
        resources.SetRoots({dir});
        sdl::InstallImageDecoder(resources);
    }
};

TEST_F(SdlImageTest, DecodesSizeAndPixelsTopRowFirst) {
    WritePng(dir / "swatch.png");
    std::shared_ptr<Texture> t = resources.LoadTexture("swatch");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, kW);
    EXPECT_EQ(t->height, kH);
    ASSERT_EQ(t->pixels.size(), size_t{kW * kH * 4});
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(t->pixels[(y * kW + x) * 4 + c], kPixels[y][x][c]) << x << "," << y << " channel " << c;
    EXPECT_GT(t->version, 0u);  // so a renderer uploads it
}

TEST_F(SdlImageTest, UnreadableFilesGiveNoTexture) {
    WritePng(dir / "good.png");
    auto good = ReadFileBytes(dir / "good.png");
    ASSERT_TRUE(good);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "this is not an image at all"},
        {"truncated", std::string(good->begin(), good->begin() + 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / (std::string(c.name) + ".png"), std::ios::binary) << c.bytes;
        LogCapture log;
        EXPECT_EQ(resources.LoadTexture(c.name), nullptr);
        EXPECT_TRUE(log.Contains("could not be read")) << c.name;
    }
}

}  // namespace
}  // namespace tl
