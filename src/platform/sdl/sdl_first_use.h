// SDL 2 and SDL2_image make some of their state on first use, without a
// lock: the CPU's features (which pick the SIMD blitters and the pixel
// alignment of every surface), the PNG loader and the blitters' own copy
// of the features. The texture decoders reach all of it from several
// threads at once, and a thread that loses that race leaves SDL believing
// the CPU has no MMX or SSE for the rest of the run: every blit then takes
// its slow path. So it is all made once, on the main thread, first.
#pragma once

#include <string>

namespace tl::sdl {

// Makes that state on the calling thread and logs the CPU features SDL
// found. Call before any thread that touches SDL starts.
void MakeLazyStateBeforeThreads();

// What SDL reports now, as "CPU features: MMX SSE SSE2 ... AVX2; SIMD
// alignment 64 bytes" ("none" when it reports no feature).
std::string CpuFeatureReport();

}  // namespace tl::sdl
