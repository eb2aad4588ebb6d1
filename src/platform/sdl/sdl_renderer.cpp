#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/sdl_blend.h"

namespace tl::sdl {

namespace {

// Keeps wild coordinates (NaN, huge) from reaching the rasteriser's integer maths.
constexpr float kMaxCoordinate = 1 << 22;

float SafeCoordinate(float v) {
    return std::isfinite(v) ? std::clamp(v, -kMaxCoordinate, kMaxCoordinate) : 0.0f;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Rect ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(SafeCoordinate(r.x)));
    int y0 = static_cast<int>(std::lround(SafeCoordinate(r.y)));
    int x1 = static_cast<int>(std::lround(SafeCoordinate(r.x + r.width)));
    int y1 = static_cast<int>(std::lround(SafeCoordinate(r.y + r.height)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The four corners of two triangles that make an upright rectangle whose
// texture is mapped straight onto it; false for anything else.
bool UprightQuad(const std::vector<SDL_Vertex>& v, const int* six, std::array<int, 4>& corners) {
    size_t n = 0;
    for (int k = 0; k < 6; ++k)
        if (std::find(corners.begin(), corners.begin() + n, six[k]) == corners.begin() + n) {
            if (n == 4) return false;
            corners[n++] = six[k];
        }
    if (n != 4) return false;
    const SDL_Vertex& a = v[static_cast<size_t>(corners[0])];
    for (int c : corners) {
        const SDL_Vertex& b = v[static_cast<size_t>(c)];
        const bool sameX = b.position.x == a.position.x, sameY = b.position.y == a.position.y;
        if (sameX != (b.tex_coord.x == a.tex_coord.x) || sameY != (b.tex_coord.y == a.tex_coord.y)) return false;
    }
    float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
    for (int c : corners) {
        const SDL_FPoint& p = v[static_cast<size_t>(c)].position;
        if ((p.x != x0 && p.x != x1 && x0 != x1) || (p.y != y0 && p.y != y1 && y0 != y1)) return false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return x0 < x1 && y0 < y1;
}

// Where t lies from a to b, as a fraction: a quad wholly past the viewport
// is cut to an edge of none, not to texels outside its texture, which SDL
// refuses for the whole draw call.
float Along(float a, float b, float t) { return std::clamp((t - a) / (b - a), 0.0f, 1.0f); }

// The corners of an upright quad with the least and the greatest x and y.
void QuadBounds(const std::vector<SDL_Vertex>& v, const std::array<int, 4>& corners, SDL_Vertex& lo,
                SDL_Vertex& hi) {
    lo = hi = v[static_cast<size_t>(corners[0])];
    for (int c : corners) {
        const SDL_Vertex& p = v[static_cast<size_t>(c)];
        if (p.position.x <= lo.position.x && p.position.y <= lo.position.y) lo = p;
        if (p.position.x >= hi.position.x && p.position.y >= hi.position.y) hi = p;
    }
}

// Largest resampled copy made, in pixels (a 2880 x 720 midground is 2 M).
constexpr long kMaxScaledPixels = 6L << 20;
constexpr float kScaleTolerance = 0.012f;  // snapped sizes differ by a pixel

// A GPU filters a scaled quad for nothing, and every copy made there is a
// render-target switch the page waits on (WebGL checks each framebuffer
// with the GPU process): only a software renderer draws from copies.
bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const ResourceLoader& resources)
    : renderer_(renderer), textures_(renderer), text_(renderer, resources), prescale_(DrawsInSoftware(renderer)) {}

// A first pass over the whole target clears it with its own colour: a
// clear costs far less than filling the viewport after a black clear.
void SdlRenderer::Render(const DrawList& list) {
    ++frame_;
    geometryCalls_ = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    textures_.SetScreenSize(w, h);
    const CameraPass* first = list.passes.empty() ? nullptr : &list.passes.front();
    SDL_Rect v = first ? ToPixels(first->viewport) : SDL_Rect{};
    const bool whole = first && first->clearColor && v.x <= 0 && v.y <= 0 && v.x + v.w >= w && v.y + v.h >= h;
    SDL_Color c = whole ? ToSdl(first->backgroundColor) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    queued_ = true;
    surface_ = prescale_ ? DirectSurface() : nullptr;
    textures_.SetCellPixels(surface_ != nullptr);
    ConvertVertices(list);
    DecodeNewTextures(list);
    for (size_t p = 0; p < list.passes.size(); ++p) DrawPass(list, list.passes[p], p == 0 && whole);
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.Evict(frame_, kKeepFrames);
    text_.Evict(frame_, kKeepFrames);
}

void SdlRenderer::DecodeNewTextures(const DrawList& list) {
    textureList_.clear();
    for (const CameraPass& pass : list.passes)
        for (const DrawCommand& cmd : pass.commands)
            if (cmd.texture) textureList_.push_back(cmd.texture);
    textures_.DecodeAhead(textureList_);
    textures_.UploadDecoded(frame_);
}

// Whole pixels: two meshes that share an edge then cover it exactly once.
void SdlRenderer::ConvertVertices(const DrawList& list) {
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        vertices_[i] = {{std::round(SafeCoordinate(v.position.x)), std::round(SafeCoordinate(v.position.y))},
                        ToSdl(v.color),
                        {SafeCoordinate(v.uv.x), SafeCoordinate(v.uv.y)}};
    }
}

void SdlRenderer::DrawPass(const DrawList& list, const CameraPass& pass, bool cleared) {
    SDL_Rect viewport = ToPixels(pass.viewport);
    if (viewport.w == 0 || viewport.h == 0) return;
    viewport_ = pass.viewport;
    // Draw-list positions are screen pixels, so the pass clips rather than
    // moving the origin with SDL_RenderSetViewport.
    SDL_RenderSetClipRect(renderer_, &viewport);
    if (pass.clearColor && !cleared) {
        SDL_Color c = ToSdl(pass.backgroundColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &viewport);  // RenderClear would ignore the clip
        queued_ = true;
    }
    for (size_t i = 0; i < pass.commands.size();) {
        const DrawCommand& cmd = pass.commands[i];
        if (cmd.kind == DrawKind::Text) {
            text_.Draw(cmd, frame_);
            queued_ = true;
            ++i;
        } else {
            i = DrawBatch(list, pass.commands, i);
        }
    }
}

bool SdlRenderer::OpaqueVertices(const DrawList& list, const DrawCommand& cmd) const {
    for (uint32_t k = cmd.firstIndex; k < cmd.firstIndex + cmd.indexCount; ++k)
        if (vertices_[static_cast<size_t>(list.indices[k])].color.a != 255) return false;
    return true;
}

// SDL's software renderer copies an upright quad as a scaled blit, but one
// that reaches past the target is first scaled whole into a temporary
// surface: cut such quads to the viewport, their texture with them. One
// wholly outside (the cull keeps a margin) is dropped: cut to the edge it
// would need texture coordinates past its texture, and SDL refuses a whole
// draw for one such vertex.
void SdlRenderer::ClipUprightQuads(const SDL_Rect& view, std::vector<int>& indices) {
    const float vx0 = static_cast<float>(view.x), vx1 = static_cast<float>(view.x + view.w);
    const float vy0 = static_cast<float>(view.y), vy1 = static_cast<float>(view.y + view.h);
    std::array<int, 4> corners{};
    for (size_t q = 0; q + 6 <= indices.size();) {
        if (!UprightQuad(vertices_, &indices[q], corners)) {
            q += 6;
            continue;
        }
        float x0 = vx1, x1 = vx0, y0 = vy1, y1 = vy0;
        for (int c : corners) {
            const SDL_FPoint& p = vertices_[static_cast<size_t>(c)].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x1 <= vx0 || x0 >= vx1 || y1 <= vy0 || y0 >= vy1) {
            indices.erase(indices.begin() + static_cast<long>(q), indices.begin() + static_cast<long>(q) + 6);
            continue;
        }
        if (x0 >= vx0 && x1 <= vx1 && y0 >= vy0 && y1 <= vy1) {
            q += 6;
            continue;
        }
        const SDL_Vertex lo = vertices_[static_cast<size_t>(corners[0])];
        SDL_Vertex hi = lo;  // the corner opposite lo
        for (int c : corners) {
            const SDL_Vertex& v = vertices_[static_cast<size_t>(c)];
            if (v.position.x != lo.position.x && v.position.y != lo.position.y) hi = v;
        }
        // One new vertex a corner, so the triangles still share theirs.
        for (int c : corners) {
            SDL_Vertex v = vertices_[static_cast<size_t>(c)];
            const float cx = std::clamp(v.position.x, vx0, vx1), cy = std::clamp(v.position.y, vy0, vy1);
            v.tex_coord.x = lo.tex_coord.x + (hi.tex_coord.x - lo.tex_coord.x) * Along(lo.position.x, hi.position.x, cx);
            v.tex_coord.y = lo.tex_coord.y + (hi.tex_coord.y - lo.tex_coord.y) * Along(lo.position.y, hi.position.y, cy);
            v.position = {cx, cy};
            const int added = static_cast<int>(vertices_.size());
            vertices_.push_back(v);
            for (int k = 0; k < 6; ++k)
                if (indices[q + k] == c) indices[q + k] = added;
        }
        q += 6;
    }
}

size_t SdlRenderer::DrawBatch(const DrawList& list, const std::vector<DrawCommand>& commands, size_t first) {
    auto valid = [&](const DrawCommand& c) {
        return c.kind != DrawKind::Text && c.indexCount > 0 &&
               static_cast<size_t>(c.firstIndex) + c.indexCount <= list.indices.size();
    };
    const DrawCommand& head = commands[first];
    if (!valid(head)) return first + 1;
    bool opaqueTexture = true;
    SDL_Texture* texture = head.texture ? textures_.Get(*head.texture, frame_, &opaqueTexture) : nullptr;
    const bool opaque = opaqueTexture && OpaqueVertices(list, head);
    batch_.clear();
    size_t next = first;
    for (; next < commands.size(); ++next) {
        const DrawCommand& c = commands[next];
        if (!valid(c) || c.texture != head.texture || (next > first && OpaqueVertices(list, c) != opaque)) break;
        batch_.insert(batch_.end(), list.indices.begin() + c.firstIndex,
                      list.indices.begin() + c.firstIndex + c.indexCount);
    }
    const bool wholePicture = WholePictureQuad(list);
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const bool filtered = head.texture && head.texture->filterMode != FilterMode::Point;
    if (texture && prescale_ && (!wholePicture || (filtered && CutIntoStrips(*head.texture, texture)))) {
        DrawCells(*head.texture, texture, mode);
        return std::max(next, first + 1);
    }
    if (prescale_) ClipUprightQuads(ToPixels(viewport_), batch_);
    if (texture && wholePicture && prescale_ && head.texture->filterMode != FilterMode::Point)
        texture = OneToOne(*head.texture, texture);
    DrawTriangles(texture, mode, batch_);
    return std::max(next, first + 1);
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::vector<int>& indices) {
    if (indices.empty()) return;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    queued_ = true;
    ++geometryCalls_;
}

// SDL filters a scaled quad's every pixel every frame, and blends it after:
// the tile atlas at the camera's zoom and the HUD's pictures were most of a
// frame. Their copies at the size they are drawn are blended one to one.
void SdlRenderer::DrawCells(const Texture& source, SDL_Texture* texture, SDL_BlendMode mode) {
    pending_.clear();
    for (size_t q = 0; q + 6 <= batch_.size(); q += 6) {
        SDL_Rect where{};
        SDL_Color color{};
        const TextureCache::CellCopy cell = CellFor(source, &batch_[q], where, color);
        if (!cell.texture && !cell.pixels) {
            pending_.insert(pending_.end(), batch_.begin() + static_cast<long>(q), batch_.begin() + static_cast<long>(q) + 6);
            continue;
        }
        ClipUprightQuads(ToPixels(viewport_), pending_);
        DrawTriangles(texture, mode, pending_);
        pending_.clear();
        if (cell.pixels) {
            BlendCopy(cell.pixels, where, color, mode);
            continue;
        }
        SDL_SetTextureBlendMode(cell.texture, mode);
        SDL_SetTextureColorMod(cell.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(cell.texture, color.a);
        SDL_RenderCopy(renderer_, cell.texture, nullptr, &where);
        queued_ = true;
        ++geometryCalls_;
    }
    for (size_t k = batch_.size() - batch_.size() % 6; k < batch_.size(); ++k) pending_.push_back(batch_[k]);
    ClipUprightQuads(ToPixels(viewport_), pending_);
    DrawTriangles(texture, mode, pending_);
}

TextureCache::CellCopy SdlRenderer::CellFor(const Texture& source, const int* six, SDL_Rect& where,
                                            SDL_Color& color) {
    std::array<int, 4> corners{};
    if (!UprightQuad(vertices_, six, corners)) return {};
    const SDL_Vertex& a = vertices_[static_cast<size_t>(corners[0])];
    for (int c : corners) {
        const SDL_Vertex& v = vertices_[static_cast<size_t>(c)];
        const SDL_Color& k = v.color;
        if (k.r != a.color.r || k.g != a.color.g || k.b != a.color.b || k.a != a.color.a) return {};
        if (v.tex_coord.x < 0 || v.tex_coord.x > 1 || v.tex_coord.y < 0 || v.tex_coord.y > 1) return {};
    }
    SDL_Vertex lo, hi;
    QuadBounds(vertices_, corners, lo, hi);
    where = {static_cast<int>(lo.position.x), static_cast<int>(lo.position.y),
             static_cast<int>(hi.position.x - lo.position.x), static_cast<int>(hi.position.y - lo.position.y)};
    const long pixels = static_cast<long>(where.w) * where.h;
    const SDL_Rect view = ToPixels(viewport_);
    // One wholly outside is cut to nothing with the triangles: no copy for it.
    if (pixels < 1 || pixels > kMaxScaledPixels || !SDL_HasIntersection(&where, &view)) return {};
    color = a.color;
    bool made = false;
    const TextureCache::CellCopy cell = textures_.Cell(source, lo.tex_coord, hi.tex_coord, where.w, where.h, frame_, made);
    if (made) {  // the copy was drawn into: the pass's clip goes back
        const SDL_Rect clip = ToPixels(viewport_);
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    return cell;
}

// Only a software renderer's own surface, in the channel order of the
// copies, at one pixel a pixel.
SDL_Surface* SdlRenderer::DirectSurface() const {
    if (!ownBlend_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* s = target_;
    if (!s) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        s = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!s || !s->pixels || s->format->BytesPerPixel != 4 || s->pitch % 4 != 0 ||
        (s->format->format != SDL_PIXELFORMAT_RGB888 && s->format->format != SDL_PIXELFORMAT_ARGB8888))
        return nullptr;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return sx == 1 && sy == 1 && w == s->w && h == s->h ? s : nullptr;
}

// What SDL has queued is drawn first, then the copy straight into the
// surface, cut to the pass.
void SdlRenderer::BlendCopy(const uint32_t* pixels, const SDL_Rect& where, SDL_Color color, SDL_BlendMode mode) {
    if (queued_) SDL_RenderFlush(renderer_);
    queued_ = false;
    const SDL_Rect view = ToPixels(viewport_), bounds{0, 0, surface_->w, surface_->h};
    SDL_Rect clip{}, r{};
    if (!SDL_IntersectRect(&view, &bounds, &clip) || !SDL_IntersectRect(&where, &clip, &r)) return;
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return;
    const size_t srcPitch = static_cast<size_t>(where.w), dstPitch = static_cast<size_t>(surface_->pitch) / 4;
    const uint32_t* src = pixels + static_cast<size_t>(r.y - where.y) * srcPitch + static_cast<size_t>(r.x - where.x);
    uint32_t* dst = static_cast<uint32_t*>(surface_->pixels) + static_cast<size_t>(r.y) * dstPitch + static_cast<size_t>(r.x);
    const Tint tint{color.r, color.g, color.b, color.a};
    if (mode == SDL_BLENDMODE_NONE) CopyOver(src, srcPitch, dst, dstPitch, r.w, r.h, tint);
    else BlendOver(src, srcPitch, dst, dstPitch, r.w, r.h, tint);
    if (lock) SDL_UnlockSurface(surface_);
}

// One quad showing its whole texture (a background): resampled whole, its
// edges borrow from nothing else, as an atlas's cells would from their
// neighbours.
bool SdlRenderer::WholePictureQuad(const DrawList& list) const {
    if (batch_.size() != 6) return false;
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (int i : batch_) {
        const Vec2 uv = list.vertices[static_cast<size_t>(i)].uv;
        u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x), v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
    }
    constexpr float kEdge = 1e-4f;
    return u0 < kEdge && v0 < kEdge && u1 > 1 - kEdge && v1 > 1 - kEdge;
}

// A background is wider than the screen: a copy of it whole at its scale
// on screen was most of the memory (2880 x 720, 8 MB, at 1280 x 720).
// Strips of it are copied as cells, so only those on screen are kept.
// They are cut at fixed texels, so a strip keeps its copy as the picture
// scrolls. Like a whole copy, they wait for the size to hold.
bool SdlRenderer::CutIntoStrips(const Texture& source, SDL_Texture* texture) {
    std::array<int, 4> corners{};
    int tw = 0, th = 0;
    if (batch_.size() != 6 || !UprightQuad(vertices_, batch_.data(), corners) ||
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0)
        return false;
    SDL_Vertex lo, hi;
    QuadBounds(vertices_, corners, lo, hi);
    for (int c : corners) {
        const SDL_Color& k = vertices_[static_cast<size_t>(c)].color;
        if (k.r != lo.color.r || k.g != lo.color.g || k.b != lo.color.b || k.a != lo.color.a) return false;
    }
    if (hi.tex_coord.x <= lo.tex_coord.x || hi.tex_coord.y <= lo.tex_coord.y) return false;  // mirrored
    const float x0 = lo.position.x, width = hi.position.x - lo.position.x;
    // Until then it is filtered whole (cut to the viewport) as any picture.
    if (!textures_.SizeHeld(source, static_cast<int>(width), static_cast<int>(hi.position.y - lo.position.y), frame_))
        return false;
    const float du = hi.tex_coord.x - lo.tex_coord.x;
    batch_.clear();
    for (int t0 = 0; t0 < tw; t0 += kStripTexels) {
        const float f0 = static_cast<float>(t0) / static_cast<float>(tw);
        const float f1 = static_cast<float>(std::min(tw, t0 + kStripTexels)) / static_cast<float>(tw);
        const float sx0 = x0 + std::round(width * f0), sx1 = x0 + std::round(width * f1);
        if (sx1 <= sx0) continue;
        const float u0 = lo.tex_coord.x + du * f0, u1 = lo.tex_coord.x + du * f1;
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({{sx0, lo.position.y}, lo.color, {u0, lo.tex_coord.y}});
        vertices_.push_back({{sx1, lo.position.y}, lo.color, {u1, lo.tex_coord.y}});
        vertices_.push_back({{sx1, hi.position.y}, lo.color, {u1, hi.tex_coord.y}});
        vertices_.push_back({{sx0, hi.position.y}, lo.color, {u0, hi.tex_coord.y}});
        for (int k : {0, 1, 2, 2, 3, 0}) batch_.push_back(first + k);
    }
    return true;
}

// SDL's software renderer filters every pixel of a scaled copy, every
// frame: that was most of a frame. When the batch shows the texture at one
// scale, a copy resampled once to that scale is drawn instead, and each
// quad's texture rectangle is made exactly its size on screen, so SDL
// copies it pixel for pixel.
SDL_Texture* SdlRenderer::OneToOne(const Texture& source, SDL_Texture* texture) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return texture;
    std::array<int, 4> corners{};
    float sx = 0, sy = 0;
    for (size_t q = 0; q + 6 <= batch_.size(); q += 6) {
        if (!UprightQuad(vertices_, &batch_[q], corners)) continue;
        SDL_Vertex lo, hi;
        QuadBounds(vertices_, corners, lo, hi);
        const float du = std::fabs(hi.tex_coord.x - lo.tex_coord.x) * static_cast<float>(tw);
        const float dv = std::fabs(hi.tex_coord.y - lo.tex_coord.y) * static_cast<float>(th);
        if (du < 1 || dv < 1) return texture;
        const float qx = (hi.position.x - lo.position.x) / du, qy = (hi.position.y - lo.position.y) / dv;
        if (sx == 0) sx = qx, sy = qy;
        if (std::fabs(qx / sx - 1) > kScaleTolerance || std::fabs(qy / sy - 1) > kScaleTolerance) return texture;
    }
    if (sx == 0) return texture;
    const long w = std::lround(static_cast<float>(tw) * sx), h = std::lround(static_cast<float>(th) * sy);
    if (w < 1 || h < 1 || w * h > kMaxScaledPixels) return texture;
    SDL_Texture* drawn = texture;
    if (w != tw || h != th) {
        bool made = false;
        drawn = textures_.Scaled(source, static_cast<int>(w), static_cast<int>(h), frame_, made);
        if (made) {  // the copy was drawn into: the pass's clip goes back
            const SDL_Rect clip = ToPixels(viewport_);
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        if (!drawn) return texture;
    }
    SnapTexelsToPixels(static_cast<int>(w), static_cast<int>(h));
    return drawn;
}

// Texture rectangles of exactly the quads' pixel sizes on a w x h texture.
// A quad gets vertices of its own, since a shared one may serve another.
void SdlRenderer::SnapTexelsToPixels(int w, int h) {
    constexpr float kInside = 0.01f;  // SDL truncates texel positions
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    std::array<int, 4> corners{};
    for (size_t q = 0; q + 6 <= batch_.size(); q += 6) {
        if (!UprightQuad(vertices_, &batch_[q], corners)) continue;
        SDL_Vertex lo, hi;
        QuadBounds(vertices_, corners, lo, hi);
        const float u0 = lo.tex_coord.x * fw, u1 = hi.tex_coord.x * fw;
        const float v0 = lo.tex_coord.y * fh, v1 = hi.tex_coord.y * fh;
        const float dw = hi.position.x - lo.position.x, dh = hi.position.y - lo.position.y;
        if (u1 <= u0 || v1 <= v0 || std::fabs(u1 - u0 - dw) > 1.5f || std::fabs(v1 - v0 - dh) > 1.5f)
            continue;  // mirrored, or not one to one
        const float ku = std::round(u0), kv = std::round(v0);
        for (int c : corners) {
            SDL_Vertex v = vertices_[static_cast<size_t>(c)];
            // At the texture's far edge 1 itself: SDL refuses more, and W x 1 is exact.
            v.tex_coord.x = std::min(1.0f, (ku + (v.position.x == lo.position.x ? 0 : dw) + kInside) / fw);
            v.tex_coord.y = std::min(1.0f, (kv + (v.position.y == lo.position.y ? 0 : dh) + kInside) / fh);
            const int added = static_cast<int>(vertices_.size());
            vertices_.push_back(v);
            for (int k = 0; k < 6; ++k)
                if (batch_[q + k] == c) batch_[q + k] = added;
        }
    }
}

}  // namespace tl::sdl
