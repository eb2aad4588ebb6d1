// Cairo drawing helpers shared by every picture of the art generator: an
// ARGB canvas written as PNG, colours, and the outlined flat-vector fills
// that give all the art one style.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB.
constexpr Rgb Hex(uint32_t v, double a = 1) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, a};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double factor);  // < 1 darker, > 1 lighter

// The one outline colour of the art.
inline constexpr Rgb kInk = Hex(0x1c1826);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Writes the PNG; false with a message on stderr when it cannot.
    bool Save(const std::filesystem::path& file) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void SetColor(cairo_t* cr, Rgb c);
// Fills the current path, then outlines it with the ink colour.
void FillOutline(cairo_t* cr, Rgb fill, double lineWidth);
void FillOnly(cairo_t* cr, Rgb fill);
void StrokeOnly(cairo_t* cr, Rgb c, double lineWidth);

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void CirclePath(cairo_t* cr, double cx, double cy, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of n points; inner radius as a fraction of the outer one.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points, double turn = 0);

// Vertical linear gradient fill of the current path.
void FillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);

// Centred bold text with an ink outline; size in pixels.
void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  double outline);
// Plain centred text.
void PlainText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill);

// A tiny deterministic generator for scattered details (never the game's).
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double Next();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state_;
};

}  // namespace artgen
