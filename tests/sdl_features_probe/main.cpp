// A fresh process for the CPU-feature tests: SDL detects the features
// once a process, so each way of reaching them needs its own.
//   sdl_features_probe first           asks on this one thread first
//   sdl_features_probe decode DIR      the game's start-up, then the
//                                      decoder threads on DIR's PNGs
// Prints what SDL reports, one line each time it is asked.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/sdl_first_use.h"
#include "platform/sdl/sdl_texture_cache.h"
#include "platform/texture.h"

namespace {

std::vector<std::unique_ptr<tl::Texture>> EncodedPngs(const std::filesystem::path& dir) {
    std::vector<std::unique_ptr<tl::Texture>> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto t = std::make_unique<tl::Texture>();
        t->name = entry.path().filename().string();
        if (!tl::ReadPngSize(bytes, t->width, t->height)) continue;
        t->encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        out.push_back(std::move(t));
    }
    return out;
}

// Nothing makes a surface on this thread before the decoders start: a
// window's first frame of a level is the same.
int Decode(const std::filesystem::path& dir) {
    tl::SetLogSink([](std::string_view line) { std::printf("start: %.*s\n", int(line.size()), line.data()); });
    tl::sdl::MakeLazyStateBeforeThreads();
    const auto textures = EncodedPngs(dir);
    std::vector<const tl::Texture*> all;
    for (const auto& t : textures) all.push_back(t.get());
    tl::sdl::TextureCache cache(nullptr);  // decoding needs no renderer
    cache.DecodeAhead(all);
    std::printf("after: %s\n", tl::sdl::CpuFeatureReport().c_str());
    std::printf("decoded %zu of %zu\n", cache.DecodedAhead(), all.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "first" && argc == 2) {
        std::printf("first: %s\n", tl::sdl::CpuFeatureReport().c_str());
        return 0;
    }
    if (mode == "decode" && argc == 3) return Decode(argv[2]);
    std::fprintf(stderr, "usage: sdl_features_probe first | decode DIR\n");
    return 2;
}
