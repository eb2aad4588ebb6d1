/*
 * Draws text labels by rendering each line in white into a cached texture, then copying it to the
 * target tinted, aligned and turned. A label is checked, the font is started on first use, a point
 * size is chosen from the wanted pixel height, and the lines' textures are fetched and laid out as
 * one block. Fonts and lines carry the frame that last used them, and eviction drops those left
 * unused for too long.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log.h"

namespace tl::sdl {

namespace {

const char* const kFontName = "DejaVuSans-Bold";
constexpr int kReferencePoints = 100;  // measured once to map pixels to points
constexpr int kMaxPoints = 512;        // larger text is drawn at this size

// Where the anchor sits in the text block, as fractions of its width and height.
struct AnchorFraction {
    // The block's upper left corner is the anchor point less these fractions of its size:
    // MiddleRight at (300, 100) with a 200 x 40 block puts the corner at (100, 80).
    TextAnchor anchor;
    float x, y;
};
constexpr std::array kAnchorFractions = {
    AnchorFraction{TextAnchor::UpperLeft, 0, 0},     AnchorFraction{TextAnchor::UpperCenter, 0.5f, 0},
    AnchorFraction{TextAnchor::UpperRight, 1, 0},    AnchorFraction{TextAnchor::MiddleLeft, 0, 0.5f},
    AnchorFraction{TextAnchor::MiddleCenter, 0.5f, 0.5f}, AnchorFraction{TextAnchor::MiddleRight, 1, 0.5f},
    AnchorFraction{TextAnchor::LowerLeft, 0, 1},     AnchorFraction{TextAnchor::LowerCenter, 0.5f, 1},
    AnchorFraction{TextAnchor::LowerRight, 1, 1},
};

AnchorFraction FractionOf(TextAnchor anchor) {
    for (const auto& row : kAnchorFractions)
        if (row.anchor == anchor) return row;
    // Row 4 is MiddleCenter, the fallback for an unlisted value; keep it there when changing the
    // table.
    return kAnchorFractions[4];
}

float AlignmentFraction(TextAlignment a) {
    switch (a) {
        case TextAlignment::Center: return 0.5f;
        case TextAlignment::Right: return 1;
        case TextAlignment::Left: break;
    }
    return 0;
}

// The result has at least one line, which DrawLines relies on when it subtracts 1 from the count.
// Empty text gives one empty line, and a closing newline adds one more.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back() += c;
    }
    return lines;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, const ResourceLoader& resources)
    : renderer_(renderer), resources_(resources) {}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit, and the members' own destructors would run only after
    // this body.
    lines_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

// Finds the font and starts SDL2_ttf on the first label; a missing font is
// logged once and text is skipped from then on.
bool TextRenderer::Ready() {
    if (state_ != FontState::Unknown) return state_ == FontState::Ready;
    // Set before the attempts, so each early return below leaves the answer settled and later
    // labels neither retry nor log again.
    state_ = FontState::Missing;
    auto path = resources_.Resolve(kFontName, {".ttf"});
    if (!path) {
        Log(std::string("Font not found: ") + kFontName + ".ttf; text is not drawn");
        return false;
    }
    if (TTF_Init() != 0) {
        Log(std::string("SDL2_ttf could not start: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    fontPath_ = path->string();
    FontPtr reference(TTF_OpenFont(fontPath_.c_str(), kReferencePoints));
    if (!reference) {
        Log("Font could not be opened: " + fontPath_ + ": " + TTF_GetError());
        return false;
    }
    // If 100 points measure 117 pixels, this is 1.17 pixels a point. Only the ratio is kept; the
    // reference font closes on return.
    heightPerPoint_ = static_cast<float>(TTF_FontHeight(reference.get())) / kReferencePoints;
    state_ = heightPerPoint_ > 0 ? FontState::Ready : FontState::Missing;
    return state_ == FontState::Ready;
}

// The whole point size whose line height comes closest to pixelHeight; 0
// when the text is too small to see.
int TextRenderer::PointSizeFor(float pixelHeight) const {
    // Written as a negation so that NaN gives 0 too.
    if (!(pixelHeight >= 1)) return 0;
    // At 1.17 pixels a point, 30 pixels give 25.6, so 26 points; 1000 pixels would give 855 and
    // are held to 512.
    float points = std::min(pixelHeight / heightPerPoint_, static_cast<float>(kMaxPoints));
    return std::max(1, static_cast<int>(std::lround(points)));
}

TTF_Font* TextRenderer::FontOfSize(int points, uint64_t frame) {
    auto [it, added] = fonts_.try_emplace(points);
    SizedFont& f = it->second;
    f.lastFrame = frame;
    // A size that fails to open stays in the map with a null font, so it is not tried or logged
    // again until its entry is evicted.
    if (added) {
        f.font.reset(TTF_OpenFont(fontPath_.c_str(), points));
        if (!f.font) Log("Font could not be opened at " + std::to_string(points) + " points: " + TTF_GetError());
    }
    return f.font.get();
}

// Draw holds pointers to the returned entries while it adds further lines, so lines_ must be a
// container whose entries stay put on insertion.
const TextRenderer::Line& TextRenderer::LineTexture(TTF_Font* font, const std::string& text, int points,
                                                    uint64_t frame) {
    // The separator keeps size and text apart: without it, size 1 with "2a" and size 12 with "a"
    // would share a key.
    std::string key = std::to_string(points) + '\x1f' + text;
    auto [it, added] = lines_.try_emplace(key);
    Line& line = it->second;
    line.lastFrame = frame;
    // An earlier failure is returned as it stands, without a texture. An empty line gets none
    // either, but still takes up its row in the block.
    if (!added || text.empty()) return line;
    // White, so that the colour set at drawing time comes out unchanged and one texture serves
    // labels of every colour.
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (surface) line.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!line.texture) {
        Log("Text could not be drawn: \"" + text + "\": " + SDL_GetError());
        return line;
    }
    SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture.get(), SDL_ScaleModeLinear);
    line.width = surface->w;
    line.height = surface->h;
    return line;
}

void TextRenderer::Draw(const DrawCommand& command, uint64_t frame) {
    if (!Finite(command.anchorPosition) || !std::isfinite(command.rotationDegrees)) return;
    if (!Ready()) return;
    int points = PointSizeFor(command.pixelHeight);
    TTF_Font* font = points > 0 ? FontOfSize(points, frame) : nullptr;
    if (!font) return;
    std::vector<const Line*> lines;
    for (const auto& text : SplitLines(command.text)) lines.push_back(&LineTexture(font, text, points, frame));
    DrawLines(command, lines, TTF_FontHeight(font));
}

// Lays the lines out as a block placed by its anchor, each line aligned in
// the block, and turns the whole block about the anchor point.
void TextRenderer::DrawLines(const DrawCommand& command, const std::vector<const Line*>& lines,
                             int lineHeight) {
    float pitch = command.pixelHeight * command.lineSpacing;
    float blockWidth = 0;
    for (const Line* l : lines) blockWidth = std::max(blockWidth, static_cast<float>(l->width));
    // One pitch between neighbouring lines plus the last line's own height: 3 lines at pitch 30
    // and line height 31 make 91.
    float blockHeight = pitch * static_cast<float>(lines.size() - 1) + static_cast<float>(lineHeight);
    AnchorFraction f = FractionOf(command.anchor);
    Vec2 anchor = command.anchorPosition;
    Vec2 origin{anchor.x - f.x * blockWidth, anchor.y - f.y * blockHeight};
    float align = AlignmentFraction(command.alignment);
    const Color& c = command.color;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = *lines[i];
        if (!line.texture) continue;
        float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        SDL_FRect dst{origin.x + align * (blockWidth - w), origin.y + pitch * static_cast<float>(i), w, h};
        // SDL measures the turning centre from the rectangle's own corner, so each line gets a
        // different offset to the same point on screen.
        SDL_FPoint centre{anchor.x - dst.x, anchor.y - dst.y};
        // The tint stays on the texture, which other labels may share, so it is set before each
        // copy.
        SDL_SetTextureColorMod(line.texture.get(), ToByte(c.r), ToByte(c.g), ToByte(c.b));
        SDL_SetTextureAlphaMod(line.texture.get(), ToByte(c.a));
        // SDL turns clockwise on screen; labels turn counter-clockwise.
        SDL_RenderCopyExF(renderer_, line.texture.get(), nullptr, &dst, -command.rotationDegrees, &centre,
                          SDL_FLIP_NONE);
    }
}

void TextRenderer::Evict(uint64_t frame, uint64_t keepFrames) {
    // Adding on the left avoids the unsigned wrap that frame - keepFrames would have in the first
    // frames. Last used in frame 10 with 180 to keep, an entry survives frame 190 and goes in 191.
    auto stale = [&](const auto& kv) { return kv.second.lastFrame + keepFrames < frame; };
    std::erase_if(lines_, stale);
    std::erase_if(fonts_, stale);
}

}  // namespace tl::sdl
