// The menus' whole pictures: the carousel panels (each location's own
// scenery and name, the race panel, the lock), the title screen with the
// game's name, the menu and level-select backdrops, the location titles,
// our studio logo, the loading panel and the credits backdrop.
#include <cmath>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "menu_art.h"
#include "palette.h"
#include "art/art_layout.h"
#include "art/menu_layout.h"

namespace artgen {
namespace {

// Paints the menus' large pictures with Cairo, in fixed pixel positions that assume the canvas
// size each picture is meant for. The Paint functions lay out a sheet or a full backdrop and lean
// on the helpers for scenery, panels, the lock and striped backgrounds; panel helpers take the
// corner of a 512 px cell and measure from it. Later shapes cover earlier ones, so scenery comes
// first, washes and frames next, and text near the end. Clips and transforms sit between
// cairo_save and cairo_restore so they do not carry over into the next shape.
constexpr Rgb kGold = Hex(0xffc62e);
constexpr Rgb kCream = Hex(0xfff4dc);
constexpr Rgb kPurple = Hex(0x4b2f7a);

// The location's background and midground, scaled into a w x h box.
void Scenery(cairo_t* cr, int location, double x, double y, double w, double h) {
    // The two layers are scaled from different pixel sizes, so the first scale must be undone
    // before the second is set, or they would multiply.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / tl::kBackgroundPixelsWide, h / tl::kBackgroundPixelsHigh);
    PaintBackground(cr, location);
    cairo_restore(cr);
    cairo_save(cr);
    // The midground fills the lower 58% of the box: at h = 512 it starts about 215 px down and is
    // about 297 px high, ending on the bottom edge.
    cairo_translate(cr, x, y + h * 0.42);
    cairo_scale(cr, w / tl::kMidgroundPixelsWide, h * 0.58 / tl::kMidgroundPixelsHigh);
    PaintMidground(cr, location);
    cairo_restore(cr);
}

// One panel in its 512 px cell: scenery, name banner and the label strip.
void LocationPanel(cairo_t* cr, double x, double y, int location) {
    // A margin of 10 px leaves a panel 492 px square in its 512 px cell.
    const double m = 10, s = 512 - 2 * m;
    RoundRectPath(cr, x + m, y + m, s, s, 36);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The scenery is 732 px wide for a 492 px panel and the clip crops 120 px on each side. It
    // ends near y + 433, hidden behind the strip that starts at y + 396.
    Scenery(cr, location, x + m - 120, y + m, s + 240, s * 0.86);
    // The clip kept the rounded outline as the current path. Anything left of it has to go, or the
    // strip's fill could take in the whole panel.
    cairo_new_path(cr);
    // Runs to y + 516, past the cell; the clip trims it to the panel's rounded bottom.
    cairo_rectangle(cr, x, y + 396, 512, 120);
    SetColor(cr, Hex(0x24202e));
    cairo_fill(cr);
    cairo_restore(cr);
    // The frame is stroked after the clip is lifted, since a stroke lies half outside its path and
    // the clip would cut that half away.
    RoundRectPath(cr, x + m, y + m, s, s, 36);
    StrokeOnly(cr, kInk, 10);
    RoundRectPath(cr, x + m + 9, y + m + 9, s - 18, s - 18, 28);
    StrokeOnly(cr, Hex(0xffffff, 0.55), 4);
    OutlinedText(cr, PaletteOf(location).name, x + 256, y + 70, 46, kCream, 5);
    // The flag beside the percentage label.
    StarPath(cr, x + 300, y + 456, 18, 0.45, 5, -M_PI / 2);
    FillOutline(cr, kGold, 2.5);
}

void RacePanel(cairo_t* cr, double x, double y) {
    const double m = 10, s = 512 - 2 * m;
    RoundRectPath(cr, x + m, y + m, s, s, 36);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillVertical(cr, y, Hex(0x6a3fb0), y + 512, Hex(0x24123f));
    // Racing stripes and a chequered finish band.
    for (int i = 0; i < 6; ++i) {
        // A stripe is 50 px wide, leans 140 px to the right on its way up and follows the previous
        // one by 130 px. Ends beyond the panel are clipped.
        cairo_move_to(cr, x - 100 + i * 130, y + 512);
        cairo_line_to(cr, x + 40 + i * 130, y);
        cairo_line_to(cr, x + 90 + i * 130, y);
        cairo_line_to(cr, x - 50 + i * 130, y + 512);
        cairo_close_path(cr);
        FillOnly(cr, Hex(0xffffff, 0.06));
    }
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 2; ++r)
            if ((c + r) % 2 == 0) {
                // Squares with an even c + r are filled, so the two rows alternate; 16 squares of
                // 32 px span the 512 px cell.
                cairo_rectangle(cr, x + c * 32, y + 300 + r * 32, 32, 32);
                FillOnly(cr, Hex(0xffffff, 0.85));
            }
    cairo_rectangle(cr, x, y + 396, 512, 120);
    SetColor(cr, Hex(0x24202e));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundRectPath(cr, x + m, y + m, s, s, 36);
    StrokeOnly(cr, kInk, 10);
    OutlinedText(cr, "RACES", x + 256, y + 92, 84, kGold, 6);
    OutlinedText(cr, "BEAT THE GHOST", x + 256, y + 190, 38, kCream, 4);
    // The ghost rider: a pale translucent wheel pair.
    for (int i = -1; i <= 1; i += 2) {
        // With i at -1 and then 1, the wheels are centred at x + 196 and x + 316.
        CirclePath(cr, x + 256 + i * 60, y + 250, 34);
        StrokeOnly(cr, Hex(0xe6f0ff, 0.7), 9);
    }
}

// Uses the same margin, size and corner radius as the panels, so its dark wash fits exactly over
// one when laid on top.
void LockOverlay(cairo_t* cr, double x, double y) {
    const double m = 10, s = 512 - 2 * m;
    RoundRectPath(cr, x + m, y + m, s, s, 36);
    FillOnly(cr, Hex(0x0c0a14, 0.68));
    const double cx = x + 256, cy = y + 220;
    // cairo_arc draws a line from any current point to its start, hence the fresh path. Angles
    // from pi to 2 pi give the upper half, as y grows downward.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 40, 62, M_PI, 2 * M_PI);
    // The same arc is stroked 34 px wide in ink and then 20 px in grey, which leaves a 7 px ink
    // edge on both sides.
    StrokeOnly(cr, kInk, 34);
    cairo_arc(cr, cx, cy - 40, 62, M_PI, 2 * M_PI);
    StrokeOnly(cr, Hex(0xc7ccd6), 20);
    // The body's top edge is where the shackle's ends stop, so drawing it afterwards covers the
    // joint.
    RoundRectPath(cr, cx - 95, cy - 40, 190, 150, 20);
    FillOutline(cr, kGold, 8);
    CirclePath(cr, cx, cy + 20, 18);
    FillOnly(cr, kInk);
    cairo_rectangle(cr, cx - 7, cy + 20, 14, 50);
    FillOnly(cr, kInk);
    // Under the padlock, clear of the location's name at the top.
    OutlinedText(cr, "LOCKED", cx, y + 363, 50, kCream, 5);
}

// Stripes are 40 px wide and lean 260 px to the right, so they must begin left of the picture to
// fill its upper left: i = -2 starts at -220 at the bottom and reaches 40 to 80 at the top.
void Backdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, double stripeAlpha) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, top, h, bottom);
    for (int i = -4; i < 14; ++i) {
        cairo_move_to(cr, i * 110, h);
        cairo_line_to(cr, i * 110 + 260, 0);
        cairo_line_to(cr, i * 110 + 300, 0);
        cairo_line_to(cr, i * 110 + 40, h);
        cairo_close_path(cr);
        FillOnly(cr, Hex(0xffffff, stripeAlpha));
    }
}

}  // namespace

void PaintLocationPanels1(cairo_t* cr) {
    // Column and row come from n - 1: location 3 gives 2 % 2 = 0 and 2 / 2 = 1, the lower left
    // cell.
    for (int n = 1; n <= 4; ++n) LocationPanel(cr, 512.0 * ((n - 1) % 2), 512.0 * ((n - 1) / 2), n);
}

// Paints the upper left and lower right cells; the other two are left untouched.
void PaintLocationPanels2(cairo_t* cr) {
    RacePanel(cr, 0, 0);
    LockOverlay(cr, 512, 512);
}

void PaintTitleBackground(cairo_t* cr) {
    Scenery(cr, 1, 0, 0, 1024, 512);
    cairo_rectangle(cr, 0, 0, 1024, 512);
    SetColor(cr, Hex(0x1c1826, 0.15));
    cairo_fill(cr);
    // The game's name, tilted like a jump.
    cairo_save(cr);
    // Moving the origin to the title's middle first makes the text turn about its own centre; the
    // negative angle lifts its right end.
    cairo_translate(cr, 512, 140);
    cairo_rotate(cr, -0.06);
    // The half-transparent copy, 5 px right and 7 px down, is the shadow and has to come before
    // the gold text.
    OutlinedText(cr, "TRICKLINE", 5, 7, 92, Hex(0x1c1826, 0.5), 0);
    OutlinedText(cr, "TRICKLINE", 0, 0, 92, kGold, 7);
    cairo_restore(cr);
    OutlinedText(cr, "BMX  &  SKATE", 512, 204, 28, kCream, 3.5);
}

void PaintMenuBackground(cairo_t* cr) { Backdrop(cr, 1024, 512, Hex(0x3a2a63), Hex(0x140d24), 0.045); }

void PaintLevelSelectBackground(cairo_t* cr) {
    // Light, so the location's tint gives it its colour.
    Backdrop(cr, 1024, 512, Hex(0xf4f1ea), Hex(0xb9b4aa), 0.18);
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 16; ++r) {
            // Starting half a step in, at 16, lets 32 x 16 dots at 32 px spacing fill 1024 x 512
            // evenly up to the edges.
            CirclePath(cr, 16 + c * 32, 16 + r * 32, 2.5);
            FillOnly(cr, Hex(0x1c1826, 0.08));
        }
}

// Built like the title screen, but with a wash of 0.55 against 0.15, so the scenery stays far
// darker.
void PaintCreditsBackground(cairo_t* cr) {
    Scenery(cr, 3, 0, 0, 1024, 512);
    cairo_rectangle(cr, 0, 0, 1024, 512);
    SetColor(cr, Hex(0x0c0818, 0.55));
    cairo_fill(cr);
}

void PaintLocationTitles(cairo_t* cr) {
    for (int n = 1; n <= 4; ++n) {
        // Four strips of 128 px fill the 512 px picture: location 3 starts at 256 and its plate
        // runs from 266 to 374.
        const double y = 128.0 * (n - 1);
        const Palette& p = PaletteOf(n);
        RoundRectPath(cr, 8, y + 10, 496, 108, 30);
        FillOutline(cr, Shade(p.nearHills, 0.9), 6);
        OutlinedText(cr, p.name, 256, y + 64, 58, kCream, 5);
    }
}

void PaintStudioLogo(cairo_t* cr) {
    // A wheel whose spokes draw a "T", over the team's name.
    const double cx = 256, cy = 210;
    CirclePath(cr, cx, cy, 150);
    FillOutline(cr, kPurple, 10);
    CirclePath(cr, cx, cy, 118);
    StrokeOnly(cr, kGold, 16);
    // The bar's upper corners lie about 106 px from the centre, just inside the gold ring's inner
    // edge at 118 - 8 = 110. A longer bar would run into the ring.
    cairo_rectangle(cr, cx - 80, cy - 70, 160, 34);
    FillOutline(cr, kCream, 5);
    cairo_rectangle(cr, cx - 17, cy - 70, 34, 160);
    FillOutline(cr, kCream, 5);
    CirclePath(cr, cx, cy, 14);
    FillOnly(cr, kGold);
    OutlinedText(cr, "TRICKLINE TEAM", 256, 430, 50, kCream, 4);
}

void PaintLoadingPanel(cairo_t* cr) {
    RoundRectPath(cr, 6, 6, 500, 116, 30);
    FillOutline(cr, Hex(0x2a1d47, 0.94), 6);
    RoundRectPath(cr, 16, 16, 480, 96, 22);
    StrokeOnly(cr, kGold, 4);
    CirclePath(cr, 62, 64, 28);
    StrokeOnly(cr, kCream, 8);
    for (int i = 0; i < 4; ++i) {
        // Four diameters 45 degrees apart make eight spokes. They reach 26 px, into the rim whose
        // inner edge is at 24, so no gap shows.
        const double a = i * M_PI / 4;
        cairo_move_to(cr, 62 - 26 * std::cos(a), 64 - 26 * std::sin(a));
        cairo_line_to(cr, 62 + 26 * std::cos(a), 64 + 26 * std::sin(a));
    }
    StrokeOnly(cr, kCream, 3);
}

}  // namespace artgen
