// Object sprites (pickups, obstacles, the fire flip-book) and particle
// textures. Each picture is drawn in world units on its own canvas: the
// canvas maps the sprite's world size onto its pixels, origin at the centre,
// y up, so shapes read like the game's coordinates.
#include <cmath>
#include <functional>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "ui/art_layout.h"

namespace artgen {

void DrawCoin(cairo_t* cr, double cx, double cy, double r);

namespace {

using Painter = std::function<void(cairo_t*, double px)>;  // px: pixels per world unit

// Runs the painter in world units, centre origin, y up.
bool Paint(const std::filesystem::path& dir, const tl::SpriteArt& art, const Painter& painter) {
    Canvas c(art.pixelsWide, art.pixelsHigh);
    cairo_t* cr = c.cr();
    const double px = art.pixelsWide / art.worldWidth;
    cairo_translate(cr, art.pixelsWide / 2.0, art.pixelsHigh / 2.0);
    cairo_scale(cr, px, -px);
    painter(cr, px);
    return c.Save(dir / (std::string(art.texture) + ".png"));
}

// Vehicles are drawn facing right and shown facing left: they drive
// towards the rider.
Painter FacingLeft(Painter p) {
    return [p](cairo_t* cr, double px) {
        cairo_scale(cr, -1, 1);
        p(cr, px);
    };
}

// Line widths are given in pixels.
double Lw(double px, double pixels) { return pixels / px; }

void Star(cairo_t* cr, double px) {
    StarPath(cr, 0, -0.1, 2.4, 0.47, 5, M_PI);
    SetColor(cr, Hex(0xffd23a));
    cairo_fill_preserve(cr);
    FillVertical(cr, 2.4, Hex(0xffd84a), -2.4, Hex(0xf08c1c));
    StrokeOnly(cr, kInk, Lw(px, 6));
    StarPath(cr, -0.45, 0.35, 0.7, 0.45, 4);
    FillOnly(cr, Hex(0xffffff, 0.75));
}

void ArrowSign(cairo_t* cr, double px) {
    cairo_rectangle(cr, -0.3, -4, 0.6, 4.5);
    FillOutline(cr, Hex(0x8d99ab), Lw(px, 5));
    RoundRectPath(cr, -1.9, 0.2, 3.8, 3.6, 0.5);
    FillOutline(cr, Hex(0x29c46a), Lw(px, 6));
    // A bold arrow pointing up and forward: the boost throws the rider up.
    cairo_move_to(cr, -1.1, 0.8);
    cairo_line_to(cr, 0.5, 2.4);
    cairo_line_to(cr, -0.1, 2.4);
    cairo_line_to(cr, 1.3, 3.3);
    cairo_line_to(cr, 1.3, 1.7);
    cairo_line_to(cr, 0.9, 2.1);
    cairo_line_to(cr, -0.6, 0.4);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xfaf6ee), Lw(px, 4));
}

void Boulder(cairo_t* cr, double px, Rgb body) {
    cairo_new_path(cr);
    const double r[] = {3.9, 3.7, 3.95, 3.75, 3.85, 3.6, 3.9, 3.8, 3.7};
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9;
        cairo_line_to(cr, r[i] * std::cos(a), r[i] * std::sin(a));
    }
    cairo_close_path(cr);
    SetColor(cr, body);
    cairo_fill_preserve(cr);
    FillVertical(cr, 4, Shade(body, 1.25), -4, Shade(body, 0.7));
    StrokeOnly(cr, kInk, Lw(px, 8));
    // Facets and a crack, so the roll shows.
    cairo_move_to(cr, -2.2, 1.6);
    cairo_line_to(cr, -0.6, 0.4);
    cairo_line_to(cr, 0.9, 1.9);
    cairo_move_to(cr, -0.6, 0.4);
    cairo_line_to(cr, -0.2, -1.8);
    cairo_line_to(cr, 1.6, -2.4);
    StrokeOnly(cr, Shade(body, 0.55), Lw(px, 5));
    EllipsePath(cr, -1.6, 2.2, 0.9, 0.45);
    FillOnly(cr, Hex(0xffffff, 0.25));
}

void SkullBoulder(cairo_t* cr, double px) {
    Boulder(cr, px, Hex(0xd8cfb8));
    for (int i = -1; i <= 1; i += 2) {
        EllipsePath(cr, i * 1.35, 0.6, 0.95, 1.1);
        FillOnly(cr, kInk);
        CirclePath(cr, i * 1.35, 0.5, 0.25);
        FillOnly(cr, Hex(0xff5a1f));
    }
    cairo_move_to(cr, 0, -0.3);
    cairo_line_to(cr, -0.45, -1.2);
    cairo_line_to(cr, 0.45, -1.2);
    cairo_close_path(cr);
    FillOnly(cr, kInk);
    for (int i = -2; i <= 2; ++i) {
        cairo_rectangle(cr, i * 0.55 - 0.22, -2.6, 0.44, 0.8);
        FillOutline(cr, Hex(0xf4eedd), Lw(px, 3));
    }
}

void CarBody(cairo_t* cr, double px, Rgb paint) {
    const double wx = tl::kCarWheelOffsetX, wy = tl::kCarWheelOffsetY, wr = tl::kCarWheelArt.worldWidth / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, -7.7, -1.6);
    cairo_line_to(cr, -7.8, 0.6);
    cairo_curve_to(cr, -7.6, 1.3, -6.5, 1.5, -4.8, 1.6);
    cairo_line_to(cr, -3.2, 3.6);
    cairo_line_to(cr, 2.6, 3.6);
    cairo_line_to(cr, 4.6, 1.6);
    cairo_curve_to(cr, 6.8, 1.5, 7.8, 1.1, 7.8, 0.2);
    cairo_line_to(cr, 7.7, -1.6);
    cairo_line_to(cr, wx + wr + 0.3, -1.6);
    cairo_arc_negative(cr, wx, wy, wr + 0.3, 0, M_PI);
    cairo_line_to(cr, -wx + wr + 0.3, -1.6);
    cairo_arc_negative(cr, -wx, wy, wr + 0.3, 0, M_PI);
    cairo_close_path(cr);
    SetColor(cr, paint);
    cairo_fill_preserve(cr);
    FillVertical(cr, 3.6, Shade(paint, 1.3), -1.6, Shade(paint, 0.75));
    StrokeOnly(cr, kInk, Lw(px, 7));
    // Windows, door line, lights.
    cairo_move_to(cr, -4.2, 1.7);
    cairo_line_to(cr, -2.8, 3.2);
    cairo_line_to(cr, -0.5, 3.2);
    cairo_line_to(cr, -0.5, 1.7);
    cairo_close_path(cr);
    cairo_move_to(cr, 0.1, 1.7);
    cairo_line_to(cr, 0.1, 3.2);
    cairo_line_to(cr, 2.3, 3.2);
    cairo_line_to(cr, 3.8, 1.7);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xbfe6f5), Lw(px, 5));
    cairo_move_to(cr, -0.2, 1.6);
    cairo_line_to(cr, -0.2, -1.2);
    StrokeOnly(cr, Shade(paint, 0.5), Lw(px, 4));
    RoundRectPath(cr, -7.9, -0.2, 0.8, 0.7, 0.2);
    FillOutline(cr, Hex(0xff4a3a), Lw(px, 3));
    RoundRectPath(cr, 7.0, -0.1, 0.8, 0.6, 0.2);
    FillOutline(cr, Hex(0xfff4b0), Lw(px, 3));
}

void Wheel(cairo_t* cr, double px) {
    CirclePath(cr, 0, 0, 1.72);
    FillOutline(cr, Hex(0x2a2a30), Lw(px, 6));
    CirclePath(cr, 0, 0, 0.95);
    FillOutline(cr, Hex(0xc8ced8), Lw(px, 4));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        cairo_move_to(cr, 0.2 * std::cos(a), 0.2 * std::sin(a));
        cairo_line_to(cr, 0.85 * std::cos(a), 0.85 * std::sin(a));
    }
    StrokeOnly(cr, Hex(0x6a7282), Lw(px, 5));
    CirclePath(cr, 0, 0, 0.22);
    FillOnly(cr, kInk);
}

void SmallWheel(cairo_t* cr, double px, double x, double y, double r) {
    CirclePath(cr, x, y, r);
    FillOutline(cr, Hex(0x2a2a30), Lw(px, 5));
    CirclePath(cr, x, y, r * 0.45);
    FillOutline(cr, Hex(0xc8ced8), Lw(px, 3));
}

// A rider seen from the side, sitting: helmet, torso, arm to the bars.
void SittingRider(cairo_t* cr, double px, double hipX, double hipY, double handX, double handY, Rgb shirt) {
    cairo_move_to(cr, hipX, hipY);
    cairo_line_to(cr, hipX + 0.5, hipY + 2.3);
    StrokeOnly(cr, kInk, Lw(px, 30));
    cairo_move_to(cr, hipX, hipY);
    cairo_line_to(cr, hipX + 0.5, hipY + 2.3);
    StrokeOnly(cr, shirt, Lw(px, 22));
    cairo_move_to(cr, hipX + 0.5, hipY + 2.0);
    cairo_line_to(cr, handX, handY);
    StrokeOnly(cr, kInk, Lw(px, 12));
    CirclePath(cr, hipX + 0.7, hipY + 3.1, 0.8);
    FillOutline(cr, Hex(0xf2f2f2), Lw(px, 5));
    cairo_rectangle(cr, hipX + 0.9, hipY + 2.9, 0.65, 0.35);
    FillOnly(cr, Hex(0x2a3040));
}

void Scooter(cairo_t* cr, double px) {
    const double g = -3.5;  // ground line below the centre
    SmallWheel(cr, px, -2.6, g + 1.0, 1.0);
    SmallWheel(cr, px, 2.7, g + 1.0, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, -3.8, g + 1.4);
    cairo_curve_to(cr, -3.9, g + 3.4, -2.4, g + 3.6, -0.8, g + 3.4);
    cairo_line_to(cr, 1.0, g + 2.0);
    cairo_line_to(cr, 2.4, g + 2.1);
    cairo_line_to(cr, 2.9, g + 5.3);
    cairo_line_to(cr, 3.5, g + 5.3);
    cairo_line_to(cr, 3.5, g + 1.6);
    cairo_line_to(cr, 1.6, g + 1.3);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0x7fd6c9), Lw(px, 6));
    SittingRider(cr, px, -1.4, g + 3.9, 3.0, g + 5.1, Hex(0xff8fa3));
    cairo_move_to(cr, 2.6, g + 5.3);
    cairo_line_to(cr, 3.8, g + 5.3);
    StrokeOnly(cr, kInk, Lw(px, 8));
}

void Buggy(cairo_t* cr, double px) {
    const double g = -3.5;
    cairo_new_path(cr);
    cairo_move_to(cr, -6.6, g + 2.2);
    cairo_line_to(cr, -5.8, g + 3.6);
    cairo_line_to(cr, 4.8, g + 3.6);
    cairo_line_to(cr, 6.6, g + 2.4);
    cairo_line_to(cr, 5.6, g + 1.6);
    cairo_line_to(cr, -5.6, g + 1.6);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xf2a71b), Lw(px, 6));
    // Roll cage.
    cairo_move_to(cr, -3.8, g + 3.6);
    cairo_line_to(cr, -2.6, g + 6.4);
    cairo_line_to(cr, 1.6, g + 6.4);
    cairo_line_to(cr, 3.2, g + 3.6);
    StrokeOnly(cr, kInk, Lw(px, 9));
    cairo_move_to(cr, -3.8, g + 3.6);
    cairo_line_to(cr, -2.6, g + 6.4);
    cairo_line_to(cr, 1.6, g + 6.4);
    cairo_line_to(cr, 3.2, g + 3.6);
    StrokeOnly(cr, Hex(0x4a5262), Lw(px, 5));
    SittingRider(cr, px, -1.2, g + 2.8, 1.8, g + 4.2, Hex(0x5a8cff));
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, -4.8 + i * 1.4, g + 2.3, 0.9, 0.5);
        FillOnly(cr, kInk);
    }
    SmallWheel(cr, px, -4.4, g + 1.6, 1.6);
    SmallWheel(cr, px, 4.6, g + 1.6, 1.6);
}

void Bird(cairo_t* cr, double px) {
    EllipsePath(cr, 0, -0.1, 1.7, 0.7);
    FillOutline(cr, Hex(0xf4f4f0), Lw(px, 5));
    // Wings up in a glide, facing left (it flies towards the rider).
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? 1 : 0.75;
        cairo_move_to(cr, -0.2, 0.2);
        cairo_curve_to(cr, 0.6 * s, 1.1 * s, 1.6 * s, 1.1 * s, 2.8 * s, 1.05 * s);
        cairo_curve_to(cr, 1.8 * s, 0.6, 1.0, 0.1, 0.6, -0.1);
        cairo_close_path(cr);
        FillOutline(cr, side == 0 ? Hex(0xd8dde4) : Hex(0xbfc6d0), Lw(px, 5));
    }
    CirclePath(cr, -1.7, 0.25, 0.55);
    FillOutline(cr, Hex(0xf4f4f0), Lw(px, 5));
    CirclePath(cr, -1.85, 0.35, 0.12);
    FillOnly(cr, kInk);
    cairo_move_to(cr, -2.2, 0.3);
    cairo_line_to(cr, -2.9, 0.1);
    cairo_line_to(cr, -2.2, 0.0);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xffa41b), Lw(px, 3));
}

void Pitchfork(cairo_t* cr, double px) {
    cairo_rectangle(cr, -0.22, -5.9, 0.44, 8.2);
    FillOutline(cr, Hex(0x6b3a1f), Lw(px, 5));
    cairo_new_path(cr);
    cairo_move_to(cr, -1.3, 5.8);
    cairo_line_to(cr, -1.3, 2.6);
    cairo_curve_to(cr, -1.3, 1.9, 1.3, 1.9, 1.3, 2.6);
    cairo_line_to(cr, 1.3, 5.8);
    StrokeOnly(cr, kInk, Lw(px, 14));
    cairo_move_to(cr, 0, 2.1);
    cairo_line_to(cr, 0, 5.8);
    StrokeOnly(cr, kInk, Lw(px, 14));
    cairo_move_to(cr, -1.3, 5.8);
    cairo_line_to(cr, -1.3, 2.6);
    cairo_curve_to(cr, -1.3, 1.9, 1.3, 1.9, 1.3, 2.6);
    cairo_line_to(cr, 1.3, 5.8);
    cairo_move_to(cr, 0, 2.1);
    cairo_line_to(cr, 0, 5.8);
    StrokeOnly(cr, Hex(0xb9c0cc), Lw(px, 8));
}

void Ghoul(cairo_t* cr, double px) {
    cairo_new_path(cr);
    cairo_move_to(cr, -2.6, -3.2);
    cairo_curve_to(cr, -3.2, 0.5, -2.4, 3.4, 0, 3.4);
    cairo_curve_to(cr, 2.4, 3.4, 3.2, 0.5, 2.6, -3.2);
    for (int i = 0; i < 4; ++i) {
        const double x = 2.6 - i * 1.3;
        cairo_line_to(cr, x - 0.65, -2.3);
        cairo_line_to(cr, x - 1.3, -3.2);
    }
    cairo_close_path(cr);
    SetColor(cr, Hex(0x7dbb5a));
    cairo_fill_preserve(cr);
    FillVertical(cr, 3.4, Hex(0xa6e07a), -3.2, Hex(0x3f6e3a));
    StrokeOnly(cr, kInk, Lw(px, 7));
    for (int i = -1; i <= 1; i += 2) {
        EllipsePath(cr, i * 0.95, 1.1, 0.6, 0.75);
        FillOnly(cr, kInk);
        CirclePath(cr, i * 0.95, 1.1, 0.25);
        FillOnly(cr, Hex(0xfff03a));
    }
    cairo_move_to(cr, -1.1, -0.4);
    cairo_curve_to(cr, -0.4, -1.3, 0.4, -1.3, 1.1, -0.4);
    cairo_close_path(cr);
    FillOnly(cr, kInk);
    // Clawed arms reaching out.
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, i * 2.4, 0.2);
        cairo_line_to(cr, i * 3.3, 1.3);
        StrokeOnly(cr, kInk, Lw(px, 14));
        cairo_move_to(cr, i * 2.4, 0.2);
        cairo_line_to(cr, i * 3.3, 1.3);
        StrokeOnly(cr, Hex(0x7dbb5a), Lw(px, 8));
    }
}

// Frame k of the fire loop: tongues sway with a phase that closes the loop.
void Flame(cairo_t* cr, double px, int k) {
    const double t = 2 * M_PI * k / tl::kFlameFrames;
    const struct {
        double scale;
        Rgb color;
    } layers[] = {{1.0, Hex(0xe8411c)}, {0.72, Hex(0xff9a1f)}, {0.42, Hex(0xffe45a)}};
    for (const auto& layer : layers) {
        const double s = layer.scale;
        const double sway = 0.35 * std::sin(t) * s, lift = 0.4 * std::sin(2 * t + 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -1.8 * s, -4);
        cairo_curve_to(cr, -2.0 * s, -1.5, -1.2 * s + sway, 0.5 * s, -0.9 * s + sway, 1.5 * s);
        cairo_curve_to(cr, -0.4 * s, 0.4, -0.2 * s, 0.6, sway * 2, (3.6 + lift) * s - 0.4);
        cairo_curve_to(cr, 0.5 * s, 1.2 * s, 0.9 * s, 0.2, 1.0 * s - sway, 1.8 * s - 0.6);
        cairo_curve_to(cr, 1.6 * s, 0.2, 2.0 * s, -1.5, 1.8 * s, -4);
        cairo_close_path(cr);
        if (s == 1.0) {
            FillOutline(cr, layer.color, Lw(px, 6));
        } else {
            FillOnly(cr, layer.color);
        }
    }
}

bool FlameSheet(const std::filesystem::path& dir) {
    const tl::SpriteArt& art = tl::kFlameSheetArt;
    Canvas c(art.pixelsWide, art.pixelsHigh);
    cairo_t* cr = c.cr();
    const double frameW = static_cast<double>(art.pixelsWide) / tl::kFlameFrames;
    const double px = frameW / art.worldWidth;
    for (int k = 0; k < tl::kFlameFrames; ++k) {
        cairo_save(cr);
        cairo_translate(cr, frameW * (k + 0.5), art.pixelsHigh / 2.0);
        cairo_scale(cr, px, -px);
        Flame(cr, px, k);
        cairo_restore(cr);
    }
    return c.Save(dir / (std::string(art.texture) + ".png"));
}

void Glow(cairo_t* cr, double r, Rgb inner, Rgb outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 0.35, outer.r, outer.g, outer.b, outer.a * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, p);
    CirclePath(cr, 0, 0, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

bool DrawObjectSprites(const std::filesystem::path& dir) {
    bool ok = true;
    ok = Paint(dir, tl::kTokenArt, [](cairo_t* cr, double) {
             cairo_scale(cr, 1, -1);  // text reads upright
             DrawCoin(cr, 0, 0, 2.35);
         }) && ok;
    ok = Paint(dir, tl::kStarArt, Star) && ok;
    ok = Paint(dir, tl::kArrowSignArt, ArrowSign) && ok;
    ok = Paint(dir, tl::kBoulderArt, [](cairo_t* cr, double px) { Boulder(cr, px, Hex(0x9a8a78)); }) && ok;
    ok = Paint(dir, tl::kSkullBoulderArt, SkullBoulder) && ok;
    ok = Paint(dir, tl::kCarRedArt, FacingLeft([](cairo_t* cr, double px) { CarBody(cr, px, Hex(0xe0352b)); })) && ok;
    ok = Paint(dir, tl::kCarBlueArt, FacingLeft([](cairo_t* cr, double px) { CarBody(cr, px, Hex(0x2f6fe0)); })) && ok;
    ok = Paint(dir, tl::kCarBlackArt, FacingLeft([](cairo_t* cr, double px) { CarBody(cr, px, Hex(0x34343c)); })) && ok;
    ok = Paint(dir, tl::kCarWheelArt, Wheel) && ok;
    ok = Paint(dir, tl::kScooterArt, FacingLeft(Scooter)) && ok;
    ok = Paint(dir, tl::kBuggyArt, FacingLeft(Buggy)) && ok;
    ok = Paint(dir, tl::kBirdArt, Bird) && ok;
    ok = Paint(dir, tl::kPitchforkArt, Pitchfork) && ok;
    ok = Paint(dir, tl::kGhoulArt, Ghoul) && ok;
    ok = FlameSheet(dir) && ok;
    ok = Paint(dir, tl::kTokenParticleArt, [](cairo_t* cr, double) {
             Glow(cr, 0.6, Hex(0xffffff), Hex(0xffc62e));
         }) && ok;
    ok = Paint(dir, tl::kStarParticleArt, [](cairo_t* cr, double) {
             Glow(cr, 0.6, Hex(0xffffff), Hex(0xfff08a));
             StarPath(cr, 0, 0, 0.58, 0.3, 4);
             FillOnly(cr, Hex(0xffffff, 0.9));
         }) && ok;
    ok = Paint(dir, tl::kBoostParticleArt, [](cairo_t* cr, double) {
             Glow(cr, 0.75, Hex(0xffffff), Hex(0x3ce0ff));
         }) && ok;
    return ok;
}

}  // namespace artgen
