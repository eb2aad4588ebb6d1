#include "platform/sdl/sdl_first_use.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"
#include "platform/sdl/sdl_handles.h"

namespace tl::sdl {

namespace {

struct CpuFeature {
    const char* name;
    SDL_bool (*has)();
};

// Every query SDL 2 has; any one of them runs the detection.
constexpr CpuFeature kCpuFeatures[] = {
    {"RDTSC", SDL_HasRDTSC}, {"AltiVec", SDL_HasAltiVec}, {"MMX", SDL_HasMMX},
    {"3DNow!", SDL_Has3DNow}, {"SSE", SDL_HasSSE},         {"SSE2", SDL_HasSSE2},
    {"SSE3", SDL_HasSSE3},   {"SSE4.1", SDL_HasSSE41},    {"SSE4.2", SDL_HasSSE42},
    {"AVX", SDL_HasAVX},     {"AVX2", SDL_HasAVX2},       {"AVX-512F", SDL_HasAVX512F},
    {"ARM SIMD", SDL_HasARMSIMD}, {"NEON", SDL_HasNEON},
};

// An RGB picture is decoded to RGB24 and converted: the first conversion
// picks the blitters, which keep their own copy of the features.
void MakeBlitterState() {
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24));
    if (rgb) SurfacePtr(SDL_ConvertSurfaceFormat(rgb.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

std::string CpuFeatureReport() {
    std::string report = "CPU features:";
    const size_t none = report.size();
    for (const CpuFeature& f : kCpuFeatures)
        if (f.has()) report.append(" ").append(f.name);
    if (report.size() == none) report += " none";
    return report.append("; SIMD alignment ").append(std::to_string(SDL_SIMDGetAlignment())).append(" bytes");
}

void MakeLazyStateBeforeThreads() {
    Log(CpuFeatureReport());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log(std::string("SDL2_image has no PNG loader: ") + IMG_GetError());
    MakeBlitterState();
}

}  // namespace tl::sdl
