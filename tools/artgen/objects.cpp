// Object sprites (pickups, obstacles, the fire flip-book) and particle
// textures. Each picture is drawn in world units on its own canvas: the
// canvas maps the sprite's world size onto its pixels, origin at the centre,
// y up, so shapes read like the game's coordinates.
#include <cmath>
#include <functional>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "art/art_layout.h"

namespace artgen {

namespace {

using Painter = std::function<void(cairo_t*, double px)>;  // px: pixels per drawing unit

// How a painter's drawing sits in its sprite: scaled by (sx, sy) and raised
// by dy world units, so one drawing serves the quad size the game uses.
struct Fit {
    // The defaults leave a drawing unscaled and unraised. A negative sy turns the drawing over,
    // which cancels the flip in PaintInto and lets a helper that works with y down come out
    // upright.
    double sx = 1, sy = 1, dy = 0;
};

// Runs the painter in world units, centre origin, y up.
void PaintInto(cairo_t* cr, double px, const Fit& fit, const Painter& painter) {
    // Cairo applies the latest transform to a point first, so (x, y) becomes (x * sx, y * sy + dy)
    // before the flip to pixels. If the translate came after the second scale, dy would be
    // multiplied by sy and vehicles would leave their ground line.
    cairo_scale(cr, px, -px);
    cairo_translate(cr, 0, fit.dy);
    cairo_scale(cr, fit.sx, fit.sy);
    // One drawing unit covers px * sx pixels, and Lw relies on that. Only x is accounted for:
    // under the ghoul's 1.15 by 1.6 fit, a 7 pixel line is about 9.7 pixels thick where it runs
    // level.
    painter(cr, px * fit.sx);
}

// The scale comes from the width alone and serves both axes, so an art's pixel height must keep
// the same pixels per unit. The result is that of Canvas::Save.
bool Paint(const std::filesystem::path& dir, const tl::SpriteArt& art, const Fit& fit, const Painter& painter) {
    Canvas c(art.pixelsWide, art.pixelsHigh);
    cairo_t* cr = c.cr();
    cairo_translate(cr, art.pixelsWide / 2.0, art.pixelsHigh / 2.0);
    PaintInto(cr, art.pixelsWide / art.worldWidth, fit, painter);
    return c.Save(dir / (std::string(art.texture) + ".png"));
}

// Vehicles are drawn facing right and shown facing left: they drive
// towards the rider.
Painter FacingLeft(Painter p) {
    // The painter is captured by copy because the returned function is called after this one has
    // ended. Mirroring leaves the size of a unit alone, so px passes through unchanged.
    return [p](cairo_t* cr, double px) {
        cairo_scale(cr, -1, 1);
        p(cr, px);
    };
}

// Line widths are given in pixels.
double Lw(double px, double pixels) { return pixels / px; }

// One path serves the flat fill, the gradient and the outline, so nothing may start a new path
// between them. The stroke comes last because it straddles the path, and a later fill would cover
// its inner half.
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
    // The post goes first: its top at y 0.5 reaches past the board's lower edge at 0.2, and the
    // board then hides the overlap.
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
        // With no current point, the first cairo_line_to acts as a move. That is why the path is
        // cleared above: a leftover point would add a stray edge. The loop count must match the
        // length of r.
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
    // This second subpath starts again at the facets' low corner, so the crack branches from it
    // and one stroke draws both.
    cairo_move_to(cr, -0.6, 0.4);
    cairo_line_to(cr, -0.2, -1.8);
    cairo_line_to(cr, 1.6, -2.4);
    StrokeOnly(cr, Shade(body, 0.55), Lw(px, 5));
    EllipsePath(cr, -1.6, 2.2, 0.9, 0.45);
    FillOnly(cr, Hex(0xffffff, 0.25));
}

void SkullBoulder(cairo_t* cr, double px) {
    Boulder(cr, px, Hex(0xd8cfb8));
    // The loop runs for -1 and 1 only, mirroring each eye socket and its pupil about x = 0.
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
    // Five teeth, 0.44 wide at a spacing of 0.55, leave gaps of 0.11 and run from x -1.32 to 1.32.
    for (int i = -2; i <= 2; ++i) {
        cairo_rectangle(cr, i * 0.55 - 0.22, -2.6, 0.44, 0.8);
        FillOutline(cr, Hex(0xf4eedd), Lw(px, 3));
    }
}

// Draws the car without wheels, which have a sprite of their own. The front is at +x, where the
// pale lamp sits, so the caller has to wrap this in FacingLeft.
void CarBody(cairo_t* cr, double px, Rgb paint) {
    // Wheel wells round the wheels; drawn at 1.3 x, these are the wheel
    // offsets of the car's layout.
    const double wx = 5.0, wy = -1.2, wr = 1.8;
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
    // The rear window is already a closed subpath, so this adds the front one to it and a single
    // call paints both.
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

// Centred on the origin, so the sprite can turn about its own middle.
void Wheel(cairo_t* cr, double px) {
    CirclePath(cr, 0, 0, 1.72);
    FillOutline(cr, Hex(0x2a2a30), Lw(px, 6));
    CirclePath(cr, 0, 0, 0.95);
    FillOutline(cr, Hex(0xc8ced8), Lw(px, 4));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        // Each spoke is a separate subpath from radius 0.2 to 0.85, all stroked together after the
        // loop. The hub of radius 0.22 is drawn last and covers their inner ends.
        cairo_move_to(cr, 0.2 * std::cos(a), 0.2 * std::sin(a));
        cairo_line_to(cr, 0.85 * std::cos(a), 0.85 * std::sin(a));
    }
    StrokeOnly(cr, Hex(0x6a7282), Lw(px, 5));
    CirclePath(cr, 0, 0, 0.22);
    FillOnly(cr, kInk);
}

// For vehicles whose wheels are part of the body picture. The hub scales with the tyre: a radius
// of 1.6 gives a hub of 0.72.
void SmallWheel(cairo_t* cr, double px, double x, double y, double r) {
    CirclePath(cr, x, y, r);
    FillOutline(cr, Hex(0x2a2a30), Lw(px, 5));
    CirclePath(cr, x, y, r * 0.45);
    FillOutline(cr, Hex(0xc8ced8), Lw(px, 3));
}

// A rider seen from the side, sitting: helmet, torso, arm to the bars.
void SittingRider(cairo_t* cr, double px, double hipX, double hipY, double handX, double handY, Rgb shirt) {
    // The torso is a thick line drawn twice, 30 pixels of ink and then 22 of shirt, which leaves a
    // 4 pixel outline on each side. These widths are in pixels and do not grow with the fit, while
    // the offsets from the hip do.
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
    // Each wheel's centre is one radius above g, so it just touches the ground line. The wheels
    // come before the body, which covers their tops.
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
    // The handlebar is drawn after the rider so that it crosses over the end of the arm.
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
    // Unlike the scooter's, these wheels are drawn last and stand in front of the body.
    SmallWheel(cr, px, -4.4, g + 1.6, 1.6);
    SmallWheel(cr, px, 4.6, g + 1.6, 1.6);
}

void Bird(cairo_t* cr, double px) {
    EllipsePath(cr, 0, -0.1, 1.7, 0.7);
    FillOutline(cr, Hex(0xf4f4f0), Lw(px, 5));
    // Wings up in a glide, facing left (it flies towards the rider).
    for (int side = 0; side < 2; ++side) {
        // The second wing is 0.75 of the first, with its tip at (2.1, 0.79) instead of (2.8,
        // 1.05). Both share the same root, so the smaller one lies over the larger.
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
    // The shaft ends at y 2.3, just above the bottom of the prongs' curve, which is painted over
    // it.
    cairo_rectangle(cr, -0.22, -6.9, 0.44, 9.2);
    FillOutline(cr, Hex(0x6b3a1f), Lw(px, 5));
    cairo_new_path(cr);
    cairo_move_to(cr, -1.3, 5.8);
    cairo_line_to(cr, -1.3, 2.6);
    cairo_curve_to(cr, -1.3, 1.9, 1.3, 1.9, 1.3, 2.6);
    cairo_line_to(cr, 1.3, 5.8);
    StrokeOnly(cr, kInk, Lw(px, 14));
    // The curve's lowest point is at about y 2.08, so a middle prong starting at 2.1 meets it. All
    // the ink is laid before any metal; otherwise the outline of one prong would cut across
    // another.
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
    // Builds the ragged hem from right to left in four steps of 1.3, which span the full 5.2
    // units. The last point is (-2.6, -3.2), where the path began, so changing the step or count
    // would leave a slanted closing edge.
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
        // The arms start inside the body's edge at 2.6, so no gap shows at the shoulder.
        cairo_move_to(cr, i * 2.4, 0.2);
        cairo_line_to(cr, i * 3.3, 1.3);
        StrokeOnly(cr, kInk, Lw(px, 14));
        cairo_move_to(cr, i * 2.4, 0.2);
        cairo_line_to(cr, i * 3.3, 1.3);
        StrokeOnly(cr, Hex(0x7dbb5a), Lw(px, 8));
    }
}

// Frame k of the fire loop: tongues sway with a phase that closes the loop;
// the inner layers are smaller copies standing on the same base.
void Flame(cairo_t* cr, double px, int k) {
    // Only whole multiples of t go into the sines below, so k = kFlameFrames would give frame 0
    // again and the loop has no jump.
    const double t = 2 * M_PI * k / tl::kFlameFrames;
    const struct {
        double scale, phase;
        Rgb color;
    } layers[] = {{1.0, 0, Hex(0xe8411c)}, {0.72, 1.3, Hex(0xff9a1f)}, {0.45, 2.6, Hex(0xffe45a)}};
    for (const auto& layer : layers) {
        const double sway = 0.45 * std::sin(t + layer.phase), lift = 0.5 * std::sin(2 * t + layer.phase);
        cairo_save(cr);
        cairo_translate(cr, 0, -3.9);
        // The power of 0.8 shrinks height less than width: the innermost layer is 0.45 wide but
        // about 0.53 high, which keeps it slender.
        cairo_scale(cr, layer.scale, std::pow(layer.scale, 0.8));
        cairo_new_path(cr);
        cairo_move_to(cr, -1.8, 0);
        cairo_curve_to(cr, -2.0, 2.5, -1.4 + sway, 4.2, -1.0 + sway, 5.4 + lift * 0.5);
        cairo_curve_to(cr, -0.6, 4.6, -0.4, 4.8, sway * 1.6, 7.0 + lift * 0.8);
        cairo_curve_to(cr, 0.5, 5.6, 0.9, 4.8, 1.1 - sway, 5.0 - lift * 0.5);
        cairo_curve_to(cr, 1.7, 4.0, 2.0, 2.5, 1.8, 0);
        cairo_close_path(cr);
        // Cairo does not restore the path along with the transform, so the shape stays in place
        // while the outline's width is measured without the layer's scale.
        cairo_restore(cr);
        if (layer.scale == 1.0) {
            FillOutline(cr, layer.color, Lw(px, 6));
        } else {
            FillOnly(cr, layer.color);
        }
    }
}

// A marker pole standing on its sprite's bottom edge.
void Pole(cairo_t* cr, double px) {
    // The right edge is at x -1.1, where both flags begin.
    cairo_rectangle(cr, -1.6, -5.9, 0.5, 11.4);
    FillOutline(cr, Hex(0xeeeeee), Lw(px, 4));
    CirclePath(cr, -1.35, 5.6, 0.4);
    FillOutline(cr, Hex(0xffc62e), Lw(px, 3));
}

void CheckpointFlag(cairo_t* cr, double px) {
    Pole(cr, px);
    cairo_move_to(cr, -1.1, 5.2);
    cairo_curve_to(cr, 0.2, 5.6, 0.8, 4.6, 1.9, 4.9);
    cairo_line_to(cr, 1.9, 2.3);
    cairo_curve_to(cr, 0.8, 2.0, 0.2, 3.0, -1.1, 2.6);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0x2ecc71), Lw(px, 5));
}

void FinishFlag(cairo_t* cr, double px) {
    Pole(cr, px);
    cairo_save(cr);
    cairo_rectangle(cr, -1.1, 2.4, 3.0, 2.8);
    // The clip keeps its path, so the next call fills the same rectangle in white. Squares with an
    // odd row plus column are then inked over it.
    cairo_clip_preserve(cr);
    FillOnly(cr, Hex(0xfafafa));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2) {
                cairo_rectangle(cr, -1.1 + col * 0.75, 2.4 + row * 0.7, 0.75, 0.7);
                FillOnly(cr, kInk);
            }
    // Lifts the clip before the border is drawn; otherwise the outer half of that line would be
    // cut off.
    cairo_restore(cr);
    cairo_rectangle(cr, -1.1, 2.4, 3.0, 2.8);
    StrokeOnly(cr, kInk, Lw(px, 5));
}

// Shared by the single fire sprite and the flip-book, so the flame fits its frame the same way in
// both.
constexpr Fit kFireFit{1.25, 1.25, 0};

bool FlameSheet(const std::filesystem::path& dir) {
    const tl::SpriteArt& art = tl::kFlameSheetArt;
    Canvas c(art.pixelsWide, art.pixelsHigh);
    cairo_t* cr = c.cr();
    // Kept as a fraction, so frame centres stay right even if the width does not divide evenly.
    const double frameW = static_cast<double>(art.pixelsWide) / tl::kFlameFrames;
    for (int k = 0; k < tl::kFlameFrames; ++k) {
        // PaintInto leaves its transforms in place, so each frame needs its own save and restore.
        // Nothing clips a frame: a flame wider than frameW would spill into its neighbours.
        cairo_save(cr);
        cairo_translate(cr, frameW * (k + 0.5), art.pixelsHigh / 2.0);
        PaintInto(cr, art.pixelsWide / art.worldWidth, kFireFit, [k](cairo_t* cr2, double px) { Flame(cr2, px, k); });
        cairo_restore(cr);
    }
    return c.Save(dir / (std::string(art.texture) + ".png"));
}

void Glow(cairo_t* cr, double r, Rgb inner, Rgb outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 0.35, outer.r, outer.g, outer.b, outer.a * 0.8);
    // The rim keeps the outer colour and loses only its alpha, so the glow fades out by radius r
    // without a visible edge.
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, p);
    CirclePath(cr, 0, 0, r);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

}  // namespace

// Writes one picture per job, then the fire flip-book. Returns true only if all of them were
// saved; one failure does not stop the rest.
bool DrawObjectSprites(const std::filesystem::path& dir) {
    // Vehicles: wheels on the ground line the movement rules rest them on.
    const Fit car{1.3, 1.3, 3.0 * 1.3 - tl::kCarGroundBelow};
    // The drawing's ground line is at -3.5, or -4.2 after scaling by 1.2. Adding this dy puts it
    // at exactly -kScooterGroundBelow. A change of scale must be made in all three places.
    const Fit scooter{1.2, 1.2, 3.5 * 1.2 - tl::kScooterGroundBelow};
    const Fit buggy{1.1, 1.1, 3.5 * 1.1 - tl::kBuggyGroundBelow};
    // Makes a painter for one paint colour. The colour is captured by value because the painter
    // runs after this call has returned.
    auto body = [](uint32_t paint) {
        return FacingLeft([paint](cairo_t* cr, double px) { CarBody(cr, px, Hex(paint)); });
    };
    // Each job pairs an art with its fit and painter, and an empty {} means the default Fit. The
    // token's sy of -1 is there because DrawCoin works with y down.
    const struct {
        const tl::SpriteArt& art;
        Fit fit;
        Painter painter;
    } jobs[] = {
        {tl::kTokenArt, {1, -1, 0}, [](cairo_t* cr, double) { DrawCoin(cr, 0, 0, 2.35); }},
        {tl::kStarArt, {1.2, 1.2, 0}, Star},
        {tl::kArrowSignArt, {0.72, 0.72, 0}, ArrowSign},
        // Rolling boulders are as big as the distance at which they hit.
        {tl::kBoulderArt, {0.77, 0.77, 0}, [](cairo_t* cr, double px) { Boulder(cr, px, Hex(0x9a8a78)); }},
        {tl::kSkullBoulderArt, {0.77, 0.77, 0}, SkullBoulder},
        {tl::kCarArt, car, body(0x34343c)},
        {tl::kCarRedArt, car, body(0xe0352b)},
        {tl::kCarBlueArt, car, body(0x2f6fe0)},
        {tl::kCarBlackArt, car, body(0x34343c)},
        {tl::kCarWheelArt, {1.28, 1.28, 0}, Wheel},
        {tl::kScooterArt, scooter, FacingLeft(Scooter)},
        {tl::kBuggyArt, buggy, FacingLeft(Buggy)},
        {tl::kBirdArt, {1.3, 1.3, 0}, Bird},
        {tl::kFireArt, kFireFit, [](cairo_t* cr, double px) { Flame(cr, px, 0); }},
        {tl::kPitchforkArt, {}, Pitchfork},
        {tl::kGhoulArt, {1.15, 1.6, 0}, Ghoul},
        {tl::kCheckpointArt, {}, CheckpointFlag},
        {tl::kFinishArt, {}, FinishFlag},
        {tl::kTokenParticleArt, {}, [](cairo_t* cr, double) { Glow(cr, 0.6, Hex(0xffffff), Hex(0xffc62e)); }},
        {tl::kStarParticleArt, {},
         [](cairo_t* cr, double) {
             Glow(cr, 0.6, Hex(0xffffff), Hex(0xfff08a));
             StarPath(cr, 0, 0, 0.58, 0.3, 4);
             FillOnly(cr, Hex(0xffffff, 0.9));
         }},
        {tl::kBoostParticleArt, {}, [](cairo_t* cr, double) { Glow(cr, 0.75, Hex(0xffffff), Hex(0x3ce0ff)); }},
    };
    bool ok = true;
    // Paint stands to the left of && so that it runs even after an earlier failure; the other way
    // round, the first failure would skip all later sprites. The return below follows the same
    // order.
    for (const auto& job : jobs) ok = Paint(dir, job.art, job.fit, job.painter) && ok;
    return FlameSheet(dir) && ok;
}

}  // namespace artgen
