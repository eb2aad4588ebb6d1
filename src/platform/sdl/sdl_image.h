// Picture decoding with SDL2_image, for the back end's own use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace tl::sdl {

// The picture in any format SDL2_image reads, as an RGBA32 surface (row 0
// at the top); null when the bytes are not a picture or a PNG's header
// promises one larger than the game draws (kMaxTextureSide).
SurfacePtr DecodeRgba(const std::vector<uint8_t>& bytes);

}  // namespace tl::sdl
