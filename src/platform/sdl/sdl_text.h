// Text labels drawn with SDL2_ttf. Each line is rendered once in white at a
// whole point size and cached as a texture; colour comes from modulation,
// so a label that changes colour reuses its lines. Fonts are opened per
// point size on first use. Both caches drop what has not been drawn for a
// while, so labels that change every frame (timers, scores) stay bounded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_handles.h"

namespace tl::sdl {

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, const ResourceLoader& resources);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    void Draw(const DrawCommand& command, uint64_t frame);
    void Evict(uint64_t frame, uint64_t keepFrames);
    size_t CachedLines() const { return lines_.size(); }
    size_t OpenFonts() const { return fonts_.size(); }

private:
    struct Line {
        TexturePtr texture;  // none for an empty line or a failed render
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    struct SizedFont {
        FontPtr font;
        uint64_t lastFrame = 0;
    };
    bool Ready();
    int PointSizeFor(float pixelHeight) const;
    TTF_Font* FontOfSize(int points, uint64_t frame);
    const Line& LineTexture(TTF_Font* font, const std::string& text, int points, uint64_t frame);
    void DrawLines(const DrawCommand& command, const std::vector<const Line*>& lines, int lineHeight);

    enum class FontState { Unknown, Ready, Missing };
    SDL_Renderer* renderer_;
    const ResourceLoader& resources_;
    bool ttfStarted_ = false;
    FontState state_ = FontState::Unknown;
    std::string fontPath_;
    float heightPerPoint_ = 0;  // line height in pixels of one point
    std::map<int, SizedFont> fonts_;
    std::unordered_map<std::string, Line> lines_;
};

}  // namespace tl::sdl
