#include "platform/sdl/sdl_texture_cache.h"

#include <algorithm>
#include <string>
#include <thread>

#include "platform/log.h"
#include "platform/sdl/sdl_blend.h"
#include "platform/sdl/sdl_image.h"
#include "platform/texture.h"

namespace tl::sdl {

namespace {

// The buffer must match exactly: 2 x 2 needs 16 bytes. Any other length counts as no pixels, and
// the texture then depends on its file.
bool HasPixels(const Texture& t) {
    return t.width > 0 && t.height > 0 &&
           t.pixels.size() == static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

bool Drawable(const Texture& t) { return HasPixels(t) || (t.encoded && t.width > 0 && t.height > 0); }

SDL_ScaleMode ScaleModeFor(FilterMode mode) {
    return mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// RGBA32 to ARGB8888 (or RGB888, whose fourth byte is unused) on a
// little-endian machine: red and blue trade places.
void SwapRedAndBlue(uint8_t* rows, int width, int height, size_t pitch) {
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(rows + pitch * static_cast<size_t>(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            row[x] = (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
        }
    }
}

// Rows are stepped by pitch, which may exceed width * 4, so padding is not mistaken for alpha.
// With width 3 and pitch 16, row 1 starts at byte 16 and its first alpha is byte 19.
bool AllOpaque(const uint8_t* rgba, int width, int height, size_t pitch) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + pitch * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace

// Must stay the same test as in Get, or DecodeAhead would decode files that Get does not upload. A
// failed entry whose texture is unchanged also answers false. Unlike Get, this creates no entry.
bool TextureCache::NeedsUpload(const Texture& t) const {
    auto it = entries_.find(&t);
    if (it == entries_.end()) return true;
    const Entry& e = it->second;
    return !(e.version == t.version && e.width == t.width && e.height == t.height &&
             e.data == t.pixels.data() && e.encoded == t.encoded);
}

void TextureCache::DecodeAhead(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> todo;
    for (const Texture* t : textures)
        if (t && !HasPixels(*t) && Drawable(*t) && NeedsUpload(*t) && !decoded_.count(t) &&
            std::find(todo.begin(), todo.end(), t) == todo.end())
            todo.push_back(t);
    // Sized before any thread starts: each worker writes only its own slot, so no lock is needed
    // and nothing reallocates.
    std::vector<SurfacePtr> out(todo.size());
#ifdef __EMSCRIPTEN__
    for (size_t i = 0; i < todo.size(); ++i) out[i] = DecodeRgba(*todo[i]->encoded);  // no threads
#else
    if (todo.size() > 1) {
        std::vector<std::thread> workers;
        // Slot 0 is left to the calling thread, so three files start two workers.
        for (size_t i = 1; i < todo.size(); ++i)
            workers.emplace_back([&out, &todo, i] { out[i] = DecodeRgba(*todo[i]->encoded); });
        out[0] = DecodeRgba(*todo[0]->encoded);
        for (std::thread& w : workers) w.join();
    } else if (!todo.empty()) {
        out[0] = DecodeRgba(*todo[0]->encoded);
    }
#endif
    // A failed decode is not stored; Fill then tries the file once more and reports the failure.
    for (size_t i = 0; i < todo.size(); ++i)
        if (out[i]) decoded_[todo[i]] = std::move(out[i]);
}

void TextureCache::UploadDecoded(uint64_t frame) {
    std::vector<const Texture*> todo;
    for (const auto& kv : decoded_) todo.push_back(kv.first);
    for (const Texture* t : todo) Get(*t, frame);  // Fill takes each out of decoded_
}

SDL_Texture* TextureCache::Get(const Texture& texture, uint64_t frame, bool* opaque) {
    if (!Drawable(texture)) return nullptr;
    // A new entry has width 0, which no drawable texture matches, so the first call uploads.
    Entry& e = entries_[&texture];
    e.lastFrame = frame;
    bool current = e.version == texture.version && e.width == texture.width &&
                   e.height == texture.height && e.data == texture.pixels.data() && e.encoded == texture.encoded;
    // Upload records what it was given before it can fail, so a failed texture is not tried again
    // every frame, only after it changes.
    if (!current) e.failed = !Upload(texture, e);
    if (e.failed) return nullptr;
    if (opaque) *opaque = e.opaque;
    // The filter mode is not part of the match above: changing it costs no upload.
    SDL_ScaleMode mode = ScaleModeFor(texture.filterMode);
    if (mode != e.scaleMode) {
        SDL_SetTextureScaleMode(e.texture.get(), mode);
        e.scaleMode = mode;
    }
    return e.texture.get();
}

bool TextureCache::Upload(const Texture& texture, Entry& e) {
    e.version = texture.version;
    e.data = texture.pixels.data();
    e.encoded = texture.encoded;
    // Refused before the texture is made: its pixels alone would be gigabytes.
    if (!HasPixels(texture) && !WithinTextureLimit(texture.width, texture.height)) {
        e.texture.reset();
        e.width = texture.width;  // the entry is current: refused once, not every frame
        e.height = texture.height;
        Log("Texture " + texture.name + " could not be decoded: its header says " + std::to_string(texture.width) +
            " x " + std::to_string(texture.height) + ", larger than the largest picture the game draws (" +
            std::to_string(kMaxTextureSide) + " a side)");
        return false;
    }
    return Fill(texture, e);
}

// The format pictures are kept in: the window's own where the renderer
// takes it, so that drawing them swaps no channels, and without alpha for
// opaque ones.
Uint32 TextureCache::PictureFormat(bool opaque) const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return SDL_PIXELFORMAT_RGBA32;
    const Uint32* formats = info.texture_formats;
    const auto takes = [&](Uint32 f) { return std::find(formats, formats + info.num_texture_formats, f) != formats + info.num_texture_formats; };
    const Uint32 want = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    return takes(want) ? want : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

// Copies the pixels in: the texture's own, or its file's decoded for the
// copy and freed after it.
bool TextureCache::Fill(const Texture& texture, Entry& e) {
    SurfacePtr decoded;
    const uint8_t* rgba = texture.pixels.data();
    size_t pitch = static_cast<size_t>(texture.width) * 4;
    if (!HasPixels(texture)) {
        auto ahead = decoded_.find(&texture);
        if (ahead != decoded_.end()) {
            decoded = std::move(ahead->second);
            decoded_.erase(ahead);
        } else {
            decoded = DecodeRgba(*texture.encoded);
        }
        if (!decoded || decoded->w != texture.width || decoded->h != texture.height) {
            e.width = texture.width;  // current: refused once, not every frame
            e.height = texture.height;
            Log("Texture " + texture.name + " could not be decoded");
            return false;
        }
        rgba = static_cast<const uint8_t*>(decoded->pixels);
        pitch = static_cast<size_t>(decoded->pitch);
    }
    e.opaque = AllOpaque(rgba, texture.width, texture.height, pitch);
    const Uint32 format = PictureFormat(e.opaque);
    if (!e.texture || e.width != texture.width || e.height != texture.height || e.format != format) {
        e.width = texture.width;
        e.height = texture.height;
        e.format = format;
        e.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height));
        if (!e.texture) {
            Log("Texture " + texture.name + " could not be uploaded: " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        e.scaleMode = ScaleModeFor(texture.filterMode);
        SDL_SetTextureScaleMode(e.texture.get(), e.scaleMode);
    }
    std::vector<uint8_t> converted;
    const bool inPlace = decoded && SDL_BYTEORDER == SDL_LIL_ENDIAN && pitch % 4 == 0 &&
                         (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
    if (inPlace) {  // the decoded copy is ours: no second one
        SwapRedAndBlue(static_cast<uint8_t*>(decoded->pixels), texture.width, texture.height, pitch);
    } else if (format != SDL_PIXELFORMAT_RGBA32) {
        const size_t rowBytes = static_cast<size_t>(texture.width) * 4;
        converted.resize(rowBytes * static_cast<size_t>(texture.height));
        if (SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32, rgba, static_cast<int>(pitch),
                              format, converted.data(), static_cast<int>(rowBytes)) != 0) {
            Log("Texture " + texture.name + " could not be converted: " + SDL_GetError());
            return false;
        }
        decoded.reset();  // the decoded copy is done with before the upload
        rgba = converted.data();
        pitch = rowBytes;
    }
    if (SDL_UpdateTexture(e.texture.get(), nullptr, rgba, static_cast<int>(pitch)) != 0) {
        Log("Texture " + texture.name + " could not be updated: " + SDL_GetError());
        return false;
    }
    return true;
}

// Resampled by the renderer itself, into a target of the window's own
// pixel format, which blits fastest.
// Only once the size has held this long: not on the first frame, whose
// time the player waits for, nor while the texture is zoomed.
bool TextureCache::SizeHeld(const Texture& texture, int w, int h, uint64_t frame) {
    constexpr uint64_t kSettleFrames = 30;
    auto it = entries_.find(&texture);
    if (it == entries_.end()) return false;
    Entry& e = it->second;
    if (e.wantW != w || e.wantH != h || e.wantVersion != e.version) {
        e.wantW = w, e.wantH = h, e.wantVersion = e.version, e.wantSince = frame;
        return false;
    }
    return frame >= e.wantSince + kSettleFrames;
}

SDL_Texture* TextureCache::Scaled(const Texture& texture, int w, int h, uint64_t frame, bool& made) {
    made = false;
    auto it = entries_.find(&texture);
    if (it == entries_.end() || !it->second.texture || it->second.failed) return nullptr;
    Entry& e = it->second;
    if (e.scaled && e.scaledW == w && e.scaledH == h && e.scaledVersion == e.version && e.scaledData == e.data)
        return e.scaled.get();
    if (!SizeHeld(texture, w, h, frame)) return nullptr;
    e.scaled.reset(SDL_CreateTexture(renderer_, TargetFormat(), SDL_TEXTUREACCESS_TARGET, w, h));
    e.wantSince = frame;  // a failure is tried again only after as long
    if (!e.scaled) return nullptr;
    made = true;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_Texture* source = e.texture.get();
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
    const bool ok = SDL_SetRenderTarget(renderer_, e.scaled.get()) == 0 &&
                    SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetTextureScaleMode(source, e.scaleMode);
    if (!ok) {
        e.scaled.reset();
        return nullptr;
    }
    SDL_SetTextureScaleMode(e.scaled.get(), SDL_ScaleModeNearest);  // drawn one to one
    e.scaledW = w;
    e.scaledH = h;
    e.scaledVersion = e.version;
    e.scaledData = e.data;
    return e.scaled.get();
}

void TextureCache::Evict(uint64_t frame, uint64_t keepFrames) {
    decoded_.clear();  // decoded for a frame that did not draw them
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastFrame + keepFrames < frame; });
    std::erase_if(cells_, [&](const auto& kv) {
        const bool gone = kv.second.lastFrame + keepFrames < frame || !entries_.count(kv.first.texture);
        if (gone) cellBytes_ -= static_cast<size_t>(kv.first.w) * static_cast<size_t>(kv.first.h) * 4;
        return gone;
    });
}

Uint32 TextureCache::TargetFormat() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0
               ? info.texture_formats[0]
               : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

size_t TextureCache::CellHash::operator()(const CellKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (float f : {k.u0, k.v0, k.u1, k.v1}) h = h * 31 + std::hash<float>()(f);
    return (h * 31 + static_cast<size_t>(k.w)) * 31 + static_cast<size_t>(k.h);
}

// Copies not drawn this frame go first, the longest undrawn first: while a
// camera zooms every frame asks for new sizes, and the old ones are done.
bool TextureCache::RoomForCell(size_t bytes, uint64_t frame) {
    if (bytes > cellBudget_) return false;
    while (cellBytes_ + bytes > cellBudget_) {
        auto oldest = cells_.end();
        for (auto it = cells_.begin(); it != cells_.end(); ++it)
            if (it->second.lastFrame < frame && (oldest == cells_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == cells_.end()) return false;
        cellBytes_ -= static_cast<size_t>(oldest->first.w) * static_cast<size_t>(oldest->first.h) * 4;
        cells_.erase(oldest);
    }
    return true;
}

// Drawn by the renderer itself as the quad would be on screen, so the copy
// holds the very pixels a direct draw would have filtered.
TextureCache::CellCopy TextureCache::Cell(const Texture& texture, SDL_FPoint uv0, SDL_FPoint uv1, int w, int h,
                                          uint64_t frame, bool& made) {
    made = false;
    auto source = entries_.find(&texture);
    if (w < 1 || h < 1 || source == entries_.end() || !source->second.texture || source->second.failed)
        return {};
    const Entry& e = source->second;
    const CellKey key{&texture, uv0.x, uv0.y, uv1.x, uv1.y, w, h};
    auto found = cells_.find(key);
    if (found != cells_.end() && found->second.version == e.version && found->second.data == e.data) {
        found->second.lastFrame = frame;
        return {found->second.texture.get(), found->second.pixels.empty() ? nullptr : found->second.pixels.data()};
    }
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (found != cells_.end()) {
        cellBytes_ -= bytes;
        cells_.erase(found);
    }
    if (!RoomForCell(bytes, frame)) return {};
    TexturePtr copy(SDL_CreateTexture(renderer_, TargetFormat(), SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) return {};
    made = true;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {{{0, 0}, white, uv0},
                                {{fw, 0}, white, {uv1.x, uv0.y}},
                                {{fw, fh}, white, uv1},
                                {{0, fh}, white, {uv0.x, uv1.y}}};
    const int triangles[6] = {0, 1, 2, 2, 3, 0};
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_Texture* picture = e.texture.get();
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    std::vector<uint32_t> pixels(cellPixels_ ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0);
    bool ok = SDL_SetRenderTarget(renderer_, copy.get()) == 0 &&
              SDL_RenderGeometry(renderer_, picture, quad, 4, triangles, 6) == 0;
    if (ok && cellPixels_) {
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
        Premultiply(pixels.data(), pixels.size());
    }
    SDL_SetRenderTarget(renderer_, before);
    if (!ok) return {};
    if (cellPixels_) copy.reset();  // the pixels are the copy now
    if (copy) SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeNearest);  // drawn one to one
    CellEntry& cell = cells_[key];
    cell = {std::move(copy), std::move(pixels), e.version, e.data, frame};
    cellBytes_ += bytes;
    return {cell.texture.get(), cell.pixels.empty() ? nullptr : cell.pixels.data()};
}

// Measured on level 1-1: the background and midground strips on screen,
// an atlas's cells at the camera's zoom and the HUD's pictures take up to
// three screens of pixels; fewer, and some are filtered every frame again.
void TextureCache::SetScreenSize(int w, int h) {
    const size_t screen = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4;
    cellBudget_ = std::max(kCellBytes, screen * 3);
}

void TextureCache::SetCellPixels(bool on) {
    if (on == cellPixels_) return;
    cellPixels_ = on;
    cells_.clear();
    cellBytes_ = 0;
}

}  // namespace tl::sdl
