/*
 * Checks how ResourceLoader turns a path without extension into a file under one of its roots, and
 * how DataRoots and SaveDir choose folders. The fixture gives the loader two fresh temporary roots
 * in a fixed order, and each test writes the small files it needs there before loading. The path
 * tests at the end use no files, only overrides and environment variables.
 */
#include <fstream>

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "test_support.h"

namespace tl {
namespace {

// The stream is a temporary, so the file is written and closed before the loader looks for it.
void WriteFile(const std::filesystem::path& p, const std::string& content) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// The first 24 bytes of a PNG: signature, IHDR length and type, size.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes with the high byte first: 1024 becomes 0, 0, 4, 0.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s;
}

class ResourcesTest : public ::testing::Test {
protected:
    std::filesystem::path first = test::FreshTempDir("res_first");
    std::filesystem::path second = test::FreshTempDir("res_second");
    ResourceLoader loader;
    void SetUp() override { loader.SetRoots({first, second}); }
};

TEST_F(ResourcesTest, FindsByPathWithoutExtensionInRootOrder) {
    WriteFile(first / "Levels/Location1/Level3.txt", "1,2,3\n");
    // The same path exists in both roots, and the first root must win.
    WriteFile(second / "Levels/Location1/Level3.txt", "shadowed");
    WriteFile(second / "RecordingsBIN/Record4.bytes", std::string("\x01\x00\x02", 3));
    EXPECT_EQ(loader.LoadText("Levels/Location1/Level3"), "1,2,3\n");
    auto bytes = loader.LoadBytes("RecordingsBIN/Record4");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 0, 2}));
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNoneAndALogLine) {
    // This file really exists just outside the root, so the refusals below come from the path
    // rule, for "../" and for an absolute path alike.
    WriteFile(first.parent_path() / "secret.txt", "no");
    LogCapture logs;
    EXPECT_FALSE(loader.LoadText("Levels/Location9/Level1"));
    EXPECT_TRUE(logs.Contains("Resource not found: Levels/Location9/Level1"));
    EXPECT_FALSE(loader.LoadText("../secret"));
    EXPECT_FALSE(loader.LoadText((first.parent_path() / "secret").string()));
    EXPECT_FALSE(loader.LoadTexture("nothing_HD"));
    EXPECT_TRUE(logs.Contains("Texture not found: nothing_HD"));
}

TEST_F(ResourcesTest, TexturesAreSizedSharedAndLookedUpInTextureFolders) {
    WriteFile(second / "textures/location1_tiles_HD.png", PngHeader(1024, 512));
    WriteFile(first / "broken.png", "not a png at all, just text");
    auto tex = loader.LoadTexture("location1_tiles_HD");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 1024);
    EXPECT_EQ(tex->height, 512);
    EXPECT_EQ(loader.LoadTexture("location1_tiles_HD"), tex);  // one shared object
    LogCapture logs;
    // The file is found but is no PNG, so the message differs from that for an absent texture.
    EXPECT_FALSE(loader.LoadTexture("broken"));
    EXPECT_TRUE(logs.Contains("Texture could not be read"));
}

TEST(Paths, OverridesWinAndSavesFollowXdg) {
    EXPECT_EQ(DataRoots(std::string("/opt/x")), std::vector<std::filesystem::path>{"/opt/x"});
    EXPECT_EQ(SaveDir(std::string("/tmp/saves")), std::filesystem::path("/tmp/saves"));
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(SaveDir(std::nullopt), std::filesystem::path("/srv/data/trickline"));
    // A relative XDG_DATA_HOME counts as unset, so the folder under HOME is used.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/rider", 1);
    EXPECT_EQ(SaveDir(std::nullopt), std::filesystem::path("/home/rider/.local/share/trickline"));
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tl
