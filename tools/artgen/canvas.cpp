/*
 * Turns paths and flat colours into PNG pictures through Cairo. A Canvas owns the surface and its
 * context; the path functions add shapes to the context's current path, and FillOutline, FillOnly
 * and StrokeOnly use that path up. FillVertical is different: it keeps the path, so a caller
 * follows it with a stroke or a new path. Pictures reach the disk through Save.
 */
#include "canvas.h"

#include <cmath>
#include <cstdio>

namespace artgen {

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Above 1 the excess is the share of white: 1.2 mixes in 20 percent and 2 is pure white. Alpha is
// unchanged.
Rgb Shade(Rgb c, double f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    const double t = f - 1;
    return Mix(c, Rgb{1, 1, 1, c.a}, t);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The picture is written under a temporary name and then renamed, so a failed write leaves an
// existing file untouched. An error from creating the folder is not checked, because the write
// that follows would fail and report it.
bool Canvas::Save(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::string tmp = file.string() + ".tmp";
    if (cairo_surface_write_to_png(surface_, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), ec.message().c_str());
    return !ec;
}

void SetColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void FillOutline(cairo_t* cr, Rgb fill, double lineWidth) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void FillOnly(cairo_t* cr, Rgb fill) {
    SetColor(cr, fill);
    cairo_fill(cr);
}

void StrokeOnly(cairo_t* cr, Rgb c, double lineWidth) {
    SetColor(cr, c);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// Only the path is built under the scale; restoring before any stroke keeps the pen round. Neither
// radius may be zero, as Cairo rejects such a scale.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
}

// Corners alternate between r and r * inner, pi / points apart: 36 degrees for five points,
// starting straight up when turn is 0.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + turn + M_PI * i / points;
        const double rr = (i % 2 == 0) ? r : r * inner;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

static void TextPathCentred(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The bearings lead from the text origin to its ink, so the ink itself is centred: width 40
    // and x_bearing 2 about cx 100 put the origin at 78 and the ink from 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  double outline) {
    cairo_new_path(cr);
    TextPathCentred(cr, text, cx, cy, size);
    SetColor(cr, kInk);
    // Half of the stroke lies inside the glyphs, where the fill covers it, so the doubled width
    // leaves the requested outline visible.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

void PlainText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill) {
    cairo_new_path(cr);
    TextPathCentred(cr, text, cx, cy, size);
    SetColor(cr, fill);
    cairo_fill(cr);
}

double Scatter::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeping the upper 24 bits and dividing by 2 to the 24th stays below 1.
    return (state_ >> 8) / 16777216.0;
}

}  // namespace artgen
