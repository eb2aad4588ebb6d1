// Texture decoding with SDL2_image: any format it reads, converted to RGBA8
// with row 0 at the top, the layout Texture keeps.
#include <cstring>

#include <SDL_image.h>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_handles.h"

namespace tl::sdl {

namespace {

bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& out) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) return false;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return false;
    size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.pixels.resize(rowBytes * static_cast<size_t>(rgba->h));
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    size_t pitch = static_cast<size_t>(rgba->pitch);
    for (size_t y = 0; y < static_cast<size_t>(rgba->h); ++y)
        std::memcpy(out.pixels.data() + rowBytes * y, src + pitch * y, rowBytes);
    SDL_UnlockSurface(rgba.get());
    out.width = rgba->w;
    out.height = rgba->h;
    ++out.version;
    return true;
}

}  // namespace

void InstallImageDecoder(ResourceLoader& resources) { resources.SetImageDecoder(DecodeImage); }

}  // namespace tl::sdl
