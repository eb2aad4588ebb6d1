// Texture decoding with SDL2_image. A PNG's pixels are decoded only when
// the renderer uploads it (a level draws a fraction of what it loads, and
// a kept copy would double every texture's memory); other formats are
// decoded at once, into the RGBA8 layout Texture keeps.
#include "platform/sdl/sdl_image.h"

#include <cstring>

#include <SDL_image.h>

#include "platform/sdl/sdl_backend.h"
#include "platform/texture.h"

namespace tl::sdl {

SurfacePtr DecodeRgba(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    int width = 0, height = 0;
    if (ReadPngSize(bytes, width, height) && !WithinTextureLimit(width, height)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

namespace {

bool DecodeNow(const std::vector<uint8_t>& bytes, Texture& out) {
    SurfacePtr rgba = DecodeRgba(bytes);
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

bool DecodeLater(const std::vector<uint8_t>& bytes, Texture& out) {
    if (!ReadPngSize(bytes, out.width, out.height)) return DecodeNow(bytes, out);
    out.encoded = std::make_shared<const std::vector<uint8_t>>(bytes);
    ++out.version;
    return true;
}

}  // namespace

void InstallImageDecoder(ResourceLoader& resources) { resources.SetImageDecoder(DecodeLater); }

}  // namespace tl::sdl
