// Backgrounds (the sky behind everything) and midgrounds (the parallax
// silhouettes) of the four locations, in pixels of their textures. The
// midground is transparent above its skyline and opaque below it, and its
// left and right edges match so it can be repeated.
#include <cmath>
#include <functional>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "palette.h"
#include "art/art_layout.h"

namespace artgen {
namespace {

// The background is drawn at its texture size; the midground in a design
// space twice its texture size (so its silhouettes keep the background's
// scale of detail), then halved.
constexpr double kW = tl::kBackgroundPixelsWide, kH = tl::kBackgroundPixelsHigh;
// Everything drawn under this scale shrinks with it, pen widths included: the 5-unit skyline
// stroke comes out 2.5 pixels wide.
constexpr double kMidScale = 0.5;
constexpr double kMW = tl::kMidgroundPixelsWide / kMidScale, kMH = tl::kMidgroundPixelsHigh / kMidScale;

// A closed band whose top is a sum of sines (periodic across the width).
void HillsPath(cairo_t* cr, double w, double h, double base, double amp, int seed) {
    // HillTop repeats these draws in the same order, so the two must change together. k1 and k2
    // are whole numbers (seed 21 gives 3 and 5), so each sine makes full turns over w and the
    // height at x = w equals that at x = 0. The weights 0.6 and 0.4 sum to 1, which keeps the top
    // within amp of base.
    Scatter s(seed);
    const double p1 = s.Range(0, 6.28), p2 = s.Range(0, 6.28);
    const int k1 = 2 + seed % 2, k2 = 5 + seed % 3;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 8) {
        const double t = 2 * M_PI * x / w;
        cairo_line_to(cr, x, base - amp * (0.6 * std::sin(k1 * t + p1) + 0.4 * std::sin(k2 * t + p2)));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
}

// Gives the height of the HillsPath curve at one x, so that objects can stand on it. A fresh
// Scatter in each call yields the same phases every time; w, base, amp and seed must be those
// given to HillsPath, or the objects leave the ground.
double HillTop(double w, double x, double base, double amp, int seed) {
    Scatter s(seed);
    const double p1 = s.Range(0, 6.28), p2 = s.Range(0, 6.28);
    const int k1 = 2 + seed % 2, k2 = 5 + seed % 3;
    const double t = 2 * M_PI * x / w;
    return base - amp * (0.6 * std::sin(k1 * t + p1) + 0.4 * std::sin(k2 * t + p2));
}

void Sky(cairo_t* cr, const Palette& p) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    FillVertical(cr, 0, p.skyTop, kH, p.skyBottom);
    // FillVertical keeps the path and a following CirclePath only adds to it, so without this the
    // next fill would cover the whole sky again.
    cairo_new_path(cr);
}

// The glow fades from 0.45 at 0.8 r to nothing at 3 r and ignores the alpha of c. The disc painted
// over it does use that alpha.
void Sun(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.8, x, y, r * 3);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    CirclePath(cr, x, y, r * 3);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    CirclePath(cr, x, y, r);
    FillOnly(cr, c);
}

void Clouds(cairo_t* cr, int seed, Rgb c, int count) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        const double x = s.Range(0, kW), y = s.Range(60, 360), r = s.Range(30, 60);
        // All four puffs go into one path and one fill, so a translucent colour does not darken
        // where they overlap. Puffs 1 and 3 sit 0.4 r higher, and puff 1 alone gets the larger
        // radius.
        for (int j = 0; j < 4; ++j) CirclePath(cr, x + j * r * 0.8, y - (j % 2) * r * 0.4, r * (j % 3 == 1 ? 1.2 : 0.9));
        FillOnly(cr, c);
    }
}

void Pine(cairo_t* cr, double x, double ground, double h, Rgb c) {
    cairo_rectangle(cr, x - h * 0.04, ground - h * 0.2, h * 0.08, h * 0.22);
    FillOnly(cr, Shade(c, 0.6));
    // The tiers narrow from bottom to top. The last has its apex at 0.95 h + 0.12 h, so the tree
    // stands 1.07 h tall, a little over h.
    for (int i = 0; i < 3; ++i) {
        const double top = ground - h * (0.45 + 0.25 * i), wide = h * (0.32 - 0.07 * i);
        cairo_move_to(cr, x - wide, top + h * 0.32);
        cairo_line_to(cr, x, top - h * 0.12);
        cairo_line_to(cr, x + wide, top + h * 0.32);
        cairo_close_path(cr);
    }
    FillOutline(cr, c, 3);
}

void Palm(cairo_t* cr, double x, double ground, double h, Rgb trunk, Rgb leaf) {
    cairo_move_to(cr, x, ground);
    cairo_curve_to(cr, x + h * 0.05, ground - h * 0.5, x + h * 0.2, ground - h * 0.8, x + h * 0.15, ground - h);
    // A stroke uses up its path, so the trunk curve is built twice: a wide ink pass, then a
    // narrower coloured one that leaves an ink rim of 0.0125 h on each side.
    StrokeOnly(cr, kInk, h * 0.07);
    cairo_move_to(cr, x, ground);
    cairo_curve_to(cr, x + h * 0.05, ground - h * 0.5, x + h * 0.2, ground - h * 0.8, x + h * 0.15, ground - h);
    StrokeOnly(cr, trunk, h * 0.045);
    const double tx = x + h * 0.15, ty = ground - h;
    for (int i = 0; i < 6; ++i) {
        // The angles run from 1.05 pi to 1.95 pi, the upper half since y grows downwards. The
        // added 0.18 h makes the leaves droop: the first tip ends about 0.14 h below the crown,
        // the middle ones slightly above it.
        const double a = M_PI * (0.05 + i * 0.18) + M_PI;
        const double ex = tx + std::cos(a) * h * 0.45, ey = ty + std::sin(a) * h * 0.25 + h * 0.18;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + std::cos(a) * h * 0.2, ty - h * 0.12, ex, ey - h * 0.1, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * h * 0.1, ey - h * 0.02, tx, ty + h * 0.05, tx, ty);
        cairo_close_path(cr);
    }
    FillOutline(cr, leaf, 3);
}

void Building(cairo_t* cr, double x, double ground, double w, double h, Rgb c, Rgb window) {
    cairo_rectangle(cr, x, ground - h, w, h + 4);
    FillOutline(cr, c, 4);
    for (double wy = ground - h + 18; wy < ground - 24; wy += 30)
        for (double wx = x + 12; wx < x + w - 20; wx += 26) {
            cairo_rectangle(cr, wx, wy, 12, 16);
            FillOnly(cr, window);
        }
}

void Refinery(cairo_t* cr, double x, double ground, double scale, Rgb c, Rgb light) {
    cairo_rectangle(cr, x, ground - 260 * scale, 26 * scale, 260 * scale);
    cairo_rectangle(cr, x + 40 * scale, ground - 180 * scale, 18 * scale, 180 * scale);
    FillOutline(cr, c, 3);
    // The lower half of the ellipse merges with the rectangle in one fill, giving a domed tank
    // without a seam. Its top, 120 * scale up, meets the pipe drawn next.
    EllipsePath(cr, x + 120 * scale, ground - 60 * scale, 60 * scale, 60 * scale);
    cairo_rectangle(cr, x + 60 * scale, ground - 60 * scale, 120 * scale, 60 * scale);
    FillOnly(cr, c);
    cairo_move_to(cr, x - 10 * scale, ground - 120 * scale);
    cairo_line_to(cr, x + 200 * scale, ground - 120 * scale);
    StrokeOnly(cr, c, 10 * scale);
    CirclePath(cr, x + 13 * scale, ground - 270 * scale, 9 * scale);
    FillOnly(cr, light);
}

// The curve is level where it reaches the tip, which rounds it off. With down set, ground is the
// ceiling line and the spire hangs below it.
void Spire(cairo_t* cr, double x, double ground, double w, double h, Rgb c, bool down) {
    const double tip = down ? ground + h : ground - h;
    cairo_move_to(cr, x - w / 2, ground);
    cairo_curve_to(cr, x - w * 0.3, (ground + tip) / 2, x - w * 0.1, tip, x, tip);
    cairo_curve_to(cr, x + w * 0.1, tip, x + w * 0.3, (ground + tip) / 2, x + w / 2, ground);
    cairo_close_path(cr);
    FillOutline(cr, c, 4);
}

void Embers(cairo_t* cr, int seed, int count, double w, double y0, double y1) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        CirclePath(cr, s.Range(0, w), s.Range(y0, y1), s.Range(1.5, 4.5));
        FillOnly(cr, Hex(s.Next() < 0.5 ? 0xff8a2a : 0xffd04a, s.Range(0.5, 1)));
    }
}

void Background(cairo_t* cr, int location, const Palette& p) {
    Sky(cr, p);
    switch (location) {
        case 1:
            Sun(cr, 1500, 190, 80, p.sun);
            Clouds(cr, 11, Hex(0xffffff, 0.85), 7);
            HillsPath(cr, kW, kH, 560, 80, 3);
            FillOnly(cr, p.farHills);
            HillsPath(cr, kW, kH, 650, 45, 7);
            FillOnly(cr, Shade(p.farHills, 0.85));
            break;
        case 2:
            Sun(cr, 1024, 420, 150, p.sun);
            // Bands 8, 11, 14 and 17 high cross the lower sun. The last ends at y 539, just above
            // the sea, which starts at 540 and hides the bottom of the sun.
            for (int i = 0; i < 4; ++i) {
                cairo_rectangle(cr, 820, 450 + i * 24, 410, 8 + i * 3);
                FillOnly(cr, Mix(p.skyBottom, p.sun, 0.3));
            }
            cairo_rectangle(cr, 0, 540, kW, kH - 540);
            FillVertical(cr, 540, Hex(0x38b3d9), kH, Hex(0x1f7fb3));
            cairo_new_path(cr);
            for (int i = 0; i < 12; ++i) {
                // The remainders vary the sizes without a random source: i = 1 gives 107 by 143.
                // Widths stay under 130, less than the step of 170, so the towers never touch.
                const double w = 70 + (i * 37) % 60, h = 90 + (i * 53) % 140;
                cairo_rectangle(cr, 40 + i * 170, 542 - h, w, h);
                FillOnly(cr, Mix(p.farHills, p.skyBottom, 0.35));
            }
            break;
        case 3:
            Sun(cr, 700, 520, 110, p.sun);
            Clouds(cr, 31, Hex(0x8a5a7a, 0.45), 6);
            HillsPath(cr, kW, kH, 600, 30, 5);
            FillOnly(cr, p.farHills);
            for (int i = 0; i < 6; ++i) Refinery(cr, 80 + i * 340, 610, 0.75 + 0.1 * (i % 3), p.farHills, Hex(0xff5a3a));
            break;
        default:
            Sun(cr, 1024, 860, 340, Hex(0xff4a14, 0.5));
            // The hanging spires start at y -10, which puts their flat inked base outside the
            // picture.
            for (int i = 0; i < 9; ++i)
                Spire(cr, 120 + i * 230, -10, 140 + (i * 31) % 60, 150 + (i * 47) % 130, p.farHills, true);
            HillsPath(cr, kW, kH, 630, 60, 9);
            FillOnly(cr, p.farHills);
            Embers(cr, 41, 90, kW, 150, kH);
            break;
    }
}

double SkylineBase(int location) { return location == 4 ? 470 : 520; }

// Repeated silhouettes along the skyline, evenly spread over the width so
// the layer's ends meet.
void Silhouettes(cairo_t* cr, int location, const Palette& p, const std::function<double(double)>& groundAt) {
    switch (location) {
        case 1:
            for (int i = 0; i < 44; ++i) {
                const double x = 50 + i * kMW / 44;
                Pine(cr, x, groundAt(x) + 10, 170 + (i * 29) % 70, Shade(p.nearHills, 0.85 + 0.05 * (i % 3)));
            }
            break;
        case 2:
            for (int i = 0; i < 14; ++i) {
                const double x = 60 + i * kMW / 14;
                Building(cr, x, groundAt(x + 60) + 20, 150, 170 + (i * 41) % 110,
                         Mix(i % 2 ? p.farHills : p.hazard, Hex(0xffffff), 0.25), Hex(0x7fd6c9));
                Palm(cr, x + 210, groundAt(x + 210) + 14, 210, Hex(0xb58a5a), p.nearHills);
            }
            break;
        case 3:
            for (int i = 0; i < 12; ++i) {
                const double x = 40 + i * kMW / 12;
                Refinery(cr, x, groundAt(x + 80) + 20, 1.1, p.nearHills, Hex(0xffb36b));
            }
            break;
        default:
            for (int i = 0; i < 24; ++i) {
                const double x = 80 + i * kMW / 24;
                Spire(cr, x, groundAt(x) + 30, 90 + (i * 23) % 50, 140 + (i * 61) % 140, p.nearHills, false);
            }
            break;
    }
}

// Silhouettes are painted before the hills so that the hill band hides their feet, which are sunk
// below the skyline. groundAt and the first HillsPath call share base, amp and seed; that is what
// makes things stand on the drawn skyline.
void Midground(cairo_t* cr, int location, const Palette& p) {
    cairo_save(cr);
    cairo_scale(cr, kMidScale, kMidScale);
    const double base = SkylineBase(location), amp = 40;
    const int seed = 20 + location;
    auto groundAt = [&](double x) { return HillTop(kMW, x, base, amp, seed); };
    Silhouettes(cr, location, p, groundAt);
    HillsPath(cr, kMW, kMH, base, amp, seed);
    SetColor(cr, p.nearHills);
    cairo_fill_preserve(cr);
    FillVertical(cr, base - amp, p.nearHills, kMH, Shade(p.nearHills, 0.7));
    StrokeOnly(cr, kInk, 5);
    if (location == 4) {
        // The hill tops here reach no lower than y 510 (470 + 40), and the top of this band lies
        // between 510 and 550, so the glow stays on the rock.
        HillsPath(cr, kMW, kMH, base + 60, 20, seed + 1);
        FillOnly(cr, Hex(0xff5a14, 0.25));
        Embers(cr, 43, 120, kMW, base + 40, kMH);
    }
    if (location == 3) {
        for (double x = 0; x < kMW; x += 120) {
            // Each dash is level, 60 units below the skyline at its left end. One stroke for all
            // of them keeps the alpha even.
            cairo_move_to(cr, x, groundAt(x) + 60);
            cairo_line_to(cr, x + 60, groundAt(x) + 60);
        }
        StrokeOnly(cr, Hex(0xf2c81e, 0.35), 14);
    }
    cairo_restore(cr);
}

}  // namespace

void PaintBackground(cairo_t* cr, int location) { Background(cr, location, PaletteOf(location)); }
void PaintMidground(cairo_t* cr, int location) { Midground(cr, location, PaletteOf(location)); }

bool DrawBackgrounds(const std::filesystem::path& dir) {
    bool ok = true;
    for (int location = 1; location <= 4; ++location) {
        const Palette& p = PaletteOf(location);
        const std::string prefix = "location" + std::to_string(location);
        Canvas back(tl::kBackgroundPixelsWide, tl::kBackgroundPixelsHigh);
        Background(back.cr(), location, p);
        // Save stands to the left of && ok, so a failed file does not stop the others from being
        // written, and the failure still reaches the caller.
        ok = back.Save(dir / (prefix + "_background.png")) && ok;
        Canvas mid(tl::kMidgroundPixelsWide, tl::kMidgroundPixelsHigh);
        Midground(mid.cr(), location, p);
        ok = mid.Save(dir / (prefix + "_midground.png")) && ok;
    }
    return ok;
}

}  // namespace artgen
