// SDL's CPU features after the game's start-up and a frame's worth of
// textures decoded side by side are those of a process that asked first,
// on one thread. A decoder thread that raced SDL's detection left MMX, SSE
// and SSE2 missing for the whole run in about one start in a hundred:
// many starts are run, each a fresh process (SDL detects once a process).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

constexpr int kStarts = 160;
constexpr int kSideBySide = 8;
constexpr int kTextures = 16;

// Small pictures decode in next to no time, so the threads start their
// surfaces close together; half RGB, which SDL converts, as some of the
// game's are.
void WritePictures(const std::filesystem::path& dir) {
    for (int i = 0; i < kTextures; ++i) {
        const bool rgb = i % 2 == 1;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, rgb ? 24 : 32,
                                                        rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 120, static_cast<Uint8>(i * 15), 200));
        const std::string file = (dir / ("picture" + std::to_string(i) + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
}

// Each command's output; kSideBySide children run at once.
std::vector<std::string> RunProbes(const std::vector<std::string>& args) {
    std::vector<std::string> outputs;
    for (size_t from = 0; from < args.size(); from += kSideBySide) {
        std::vector<FILE*> pipes;
        for (size_t i = from; i < std::min(args.size(), from + kSideBySide); ++i)
            pipes.push_back(popen((std::string(SDL_FEATURES_PROBE) + " " + args[i]).c_str(), "r"));
        for (FILE* p : pipes) {
            std::string out;
            if (p) {
                char buffer[512];
                while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
                if (pclose(p) != 0) out += "(exit status not 0)\n";
            }
            outputs.push_back(out);
        }
    }
    return outputs;
}

TEST(SdlFirstUse, DecoderThreadsLeaveTheFeaturesOfAProcessThatAskedFirst) {
    const std::filesystem::path dir = tl::test::FreshTempDir("sdl_first_use");
    WritePictures(dir);
    std::vector<std::string> args{"first"};
    for (int i = 0; i < kStarts; ++i) args.push_back("decode " + dir.string());
    const std::vector<std::string> out = RunProbes(args);
    const std::string prefix = "first: ";
    ASSERT_EQ(out[0].rfind(prefix, 0), 0u) << out[0];
    const std::string features = out[0].substr(prefix.size());
    ASSERT_EQ(features.rfind("CPU features: ", 0), 0u) << features;
    // What the start-up logs and what SDL reports once the threads are done.
    const std::string want = "start: " + features + "after: " + features +
                             "decoded " + std::to_string(kTextures) + " of " + std::to_string(kTextures) + "\n";
    int differ = 0;
    for (int i = 1; i <= kStarts; ++i)
        if (out[static_cast<size_t>(i)] != want && ++differ <= 3)
            ADD_FAILURE() << "start " << i << ":\n" << out[static_cast<size_t>(i)] << "want:\n" << want;
    EXPECT_EQ(differ, 0) << "of " << kStarts << " starts";
}

}  // namespace
