// The in-game GUI atlas and the grind-tip panel. Every picture stays a
// little inside its rectangle so bilinear sampling never picks up a
// neighbour and the gaps between rectangles stay transparent.
#include <cmath>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "art/gui_atlas_layout.h"

namespace artgen {
namespace {

constexpr double kMargin = 3;  // pixels kept clear inside every rectangle

struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

// Takes the margin off both sides: x from 10 to 74 gives x 13 and w 58. The rectangle must be more
// than 6 pixels wide and high.
Box Inside(const tl::GuiAtlasRect& r) {
    return {r.x0 + kMargin, r.y0 + kMargin, r.x1 - r.x0 - 2 * kMargin, r.y1 - r.y0 - 2 * kMargin};
}

constexpr Rgb kGold = Hex(0xffc62e);
constexpr Rgb kGoldDark = Hex(0xd98a14);
constexpr Rgb kRed = Hex(0xe8412c);
constexpr Rgb kWhite = Hex(0xfaf6ee);

void DrawBailed(cairo_t* cr, Box b) {
    // The outline is 5 wide and centred on the edge, so it reaches 2.5 pixels beyond the box,
    // still within the 3-pixel margin.
    RoundRectPath(cr, b.x, b.y, b.w, b.h, 18);
    SetColor(cr, kRed);
    cairo_fill_preserve(cr);
    FillVertical(cr, b.y, Hex(0xff6a3d), b.y + b.h, Hex(0xb8261c));
    StrokeOnly(cr, kInk, 5);
    RoundRectPath(cr, b.x + 8, b.y + 8, b.w - 16, b.h - 16, 12);
    StrokeOnly(cr, Hex(0xffd2b8, 0.8), 2.5);
    OutlinedText(cr, "BAILED!", b.cx(), b.cy() + 2, 40, kWhite, 3);
}

void DrawPause(cairo_t* cr, Box b, Rgb body, Rgb bars) {
    CirclePath(cr, b.cx(), b.cy(), b.w / 2 - 3);
    SetColor(cr, body);
    cairo_fill_preserve(cr);
    StrokeOnly(cr, bars, 4);
    const double bw = b.w * 0.13, bh = b.h * 0.42;
    // The step of 2 visits just -1 and 1. The bars are centred 0.12 w to either side and are 0.13
    // w wide, which leaves a gap of 0.11 w.
    for (int i = -1; i <= 1; i += 2) {
        RoundRectPath(cr, b.cx() + i * b.w * 0.12 - bw / 2, b.cy() - bh / 2, bw, bh, 3);
        FillOnly(cr, bars);
    }
}

void DrawSkull(cairo_t* cr, Box b) {
    const double cx = b.cx(), r = b.w * 0.46;
    // This is the centre of the cranium, not its upper edge. The arc runs clockwise over the top
    // from 0.85 pi to 2.15 pi, leaving the bottom open for the jaw lines.
    const double top = b.y + r + 2;
    cairo_new_path(cr);
    cairo_arc(cr, cx, top, r, M_PI * 0.85, M_PI * 2.15);
    cairo_line_to(cr, cx + r * 0.62, b.y + b.h - 3);
    cairo_line_to(cr, cx - r * 0.62, b.y + b.h - 3);
    cairo_close_path(cr);
    FillOutline(cr, kWhite, 3.5);
    for (int i = -1; i <= 1; i += 2) {
        EllipsePath(cr, cx + i * r * 0.42, top + r * 0.12, r * 0.25, r * 0.3);
        FillOnly(cr, kInk);
    }
    cairo_move_to(cr, cx, top + r * 0.45);
    cairo_line_to(cr, cx - r * 0.12, top + r * 0.7);
    cairo_line_to(cr, cx + r * 0.12, top + r * 0.7);
    cairo_close_path(cr);
    FillOnly(cr, kInk);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * r * 0.28, b.y + b.h - 4);
        cairo_line_to(cr, cx + i * r * 0.28, b.y + b.h - r * 0.5);
    }
    StrokeOnly(cr, kInk, 2.5);
}

}  // namespace

// A gold coin with a stamped "T" (also the token sprite).
void DrawCoin(cairo_t* cr, double cx, double cy, double r) {
    // Every length scales with r, so the coin looks the same at any size. The face is shifted up
    // and left by 0.04 r, which leaves the dark rim thicker at the lower right. The caller must
    // leave no path pending, since CirclePath adds to the current one.
    CirclePath(cr, cx, cy, r);
    SetColor(cr, kGoldDark);
    cairo_fill_preserve(cr);
    StrokeOnly(cr, kInk, r * 0.1);
    CirclePath(cr, cx - r * 0.04, cy - r * 0.04, r * 0.76);
    SetColor(cr, kGold);
    cairo_fill(cr);
    OutlinedText(cr, "T", cx - r * 0.04, cy - r * 0.02, r * 1.0, Hex(0xfff2b0), r * 0.05);
    EllipsePath(cr, cx - r * 0.38, cy - r * 0.42, r * 0.18, r * 0.1);
    FillOnly(cr, Hex(0xffffff, 0.7));
}

namespace {

void DrawButton(cairo_t* cr, Box b, const std::string& label, Rgb top, Rgb bottom, bool pressed) {
    // The face sits depth pixels above the base plate: at b.y when raised, at b.y + 6 when
    // pressed, with the label 3 pixels lower. The plate itself does not move, so the two pictures
    // line up when swapped.
    const double depth = pressed ? 2 : 8;
    RoundRectPath(cr, b.x, b.y + 8, b.w, b.h - 8, 20);
    FillOutline(cr, Shade(bottom, 0.6), 4);
    RoundRectPath(cr, b.x, b.y + 8 - depth, b.w, b.h - 8, 20);
    if (pressed) {
        top = Shade(top, 0.82);
        bottom = Shade(bottom, 0.82);
    }
    FillVertical(cr, b.y, top, b.y + b.h, bottom);
    StrokeOnly(cr, kInk, 4);
    OutlinedText(cr, label, b.cx(), b.cy() + 4 - depth / 2, 30, kWhite, 2.5);
}

void DrawJoystickRing(cairo_t* cr, Box b) {
    EllipsePath(cr, b.cx(), b.cy(), b.w / 2 - 3, b.h / 2 - 3);
    SetColor(cr, Hex(0x20283a, 0.35));
    cairo_fill_preserve(cr);
    StrokeOnly(cr, Hex(0xffffff, 0.85), 5);
    EllipsePath(cr, b.cx(), b.cy(), b.w / 2 - 16, b.h / 2 - 16);
    StrokeOnly(cr, Hex(0xffffff, 0.35), 3);
    // Direction notches.
    for (int i = 0; i < 4; ++i) {
        // The order is right, bottom, left, top, as y grows downwards. An inset of 10 puts the
        // dots between the outer line at 3 and the inner one at 16.
        const double a = i * M_PI / 2;
        const double rx = b.w / 2 - 10, ry = b.h / 2 - 10;
        CirclePath(cr, b.cx() + std::cos(a) * rx, b.cy() + std::sin(a) * ry, 4);
        FillOnly(cr, Hex(0xffffff, 0.9));
    }
}

void DrawJoystickKnob(cairo_t* cr, Box b) {
    // The shadow is painted first and 3 pixels lower, the body 1 pixel higher, so a dark edge
    // shows below. The reduced radii keep the shadow inside the box.
    EllipsePath(cr, b.cx(), b.cy() + 3, b.w / 2 - 2, b.h / 2 - 4);
    FillOnly(cr, Hex(0x000000, 0.3));
    EllipsePath(cr, b.cx(), b.cy() - 1, b.w / 2 - 4, b.h / 2 - 5);
    FillVertical(cr, b.y, Hex(0xfdfdfd), b.y + b.h, Hex(0x9aa4b4));
    StrokeOnly(cr, kInk, 3.5);
    EllipsePath(cr, b.cx(), b.cy() - 1, b.w / 4, b.h / 4);
    StrokeOnly(cr, Hex(0x5a6476, 0.6), 2);
}

// Fill state k of 9: 1 is an empty outline, 9 a full gold star; the gold
// rises from the bottom in between.
void DrawProgressStar(cairo_t* cr, Box b, int k) {
    const double r = b.w / 2 - 2;
    StarPath(cr, b.cx(), b.cy() + 2, r, 0.48, 5);
    FillOnly(cr, Hex(0x2a2f40, 0.55));
    // k = 1 gives 0 and skips the gold; k = 9 gives 1.
    const double fraction = (k - 1) / 8.0;
    if (fraction > 0) {
        cairo_save(cr);
        // The gold is measured from the two lower points to the top point, not over the box, so
        // that each step shows. With r 20 and the star's centre at y 30 these lie at about 46.2
        // and 10, and k = 5 puts the gold's edge at about 28.1.
        const double bottom = b.cy() + 2 + r * std::cos(M_PI / 5);  // the lower points
        const double top = bottom - fraction * (bottom - (b.cy() + 2 - r));
        cairo_rectangle(cr, b.x, top, b.w, b.y + b.h - top);
        cairo_clip(cr);
        StarPath(cr, b.cx(), b.cy() + 2, r, 0.48, 5);
        FillVertical(cr, b.y, Hex(0xfff08a), b.y + b.h, kGoldDark);
        // cairo_save does not cover the path, so the star kept by FillVertical must be dropped by
        // hand before the outline is built.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // Inked last and outside the clip, so the whole outline shows at every k.
    StarPath(cr, b.cx(), b.cy() + 2, r, 0.48, 5);
    StrokeOnly(cr, kInk, 3.5);
}

void DrawHourglass(cairo_t* cr, Box b) {
    const double x0 = b.x + 2, x1 = b.x + b.w - 2, y0 = b.y + 6, y1 = b.y + b.h - 6, cx = b.cx();
    cairo_move_to(cr, x0 + 3, y0);
    cairo_line_to(cr, x1 - 3, y0);
    // Each side narrows to a neck 6 pixels wide at the middle; the two curves on the left mirror
    // those on the right.
    cairo_curve_to(cr, x1 - 3, b.cy() - 6, cx + 3, b.cy() - 3, cx + 3, b.cy());
    cairo_curve_to(cr, cx + 3, b.cy() + 3, x1 - 3, b.cy() + 6, x1 - 3, y1);
    cairo_line_to(cr, x0 + 3, y1);
    cairo_curve_to(cr, x0 + 3, b.cy() + 6, cx - 3, b.cy() + 3, cx - 3, b.cy());
    cairo_curve_to(cr, cx - 3, b.cy() - 3, x0 + 3, b.cy() - 6, x0 + 3, y0);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xd8eefa, 0.9), 3);
    // Sand: a little left on top, a heap below.
    cairo_move_to(cr, cx - 8, y0 + 14);
    cairo_line_to(cr, cx + 8, y0 + 14);
    cairo_line_to(cr, cx, b.cy() - 1);
    cairo_close_path(cr);
    FillOnly(cr, kGold);
    cairo_move_to(cr, x0 + 5, y1 - 1);
    cairo_curve_to(cr, x0 + 8, y1 - 12, cx - 3, y1 - 14, cx, y1 - 15);
    cairo_curve_to(cr, cx + 3, y1 - 14, x1 - 8, y1 - 12, x1 - 5, y1 - 1);
    cairo_close_path(cr);
    FillOnly(cr, kGold);
    // The caps come last because they cover the flat ends of the glass.
    for (double y : {y0, y1}) {
        RoundRectPath(cr, x0 - 1, y - 5, x1 - x0 + 2, 7, 3);
        FillOutline(cr, Hex(0x9b5b2a), 2.5);
    }
}

// The panel is a texture of its own, not part of the atlas. It is drawn even when the atlas could
// not be saved, and ok keeps that earlier failure.
void DrawGrindTipPanel(const std::filesystem::path& dir, bool& ok) {
    Canvas c(tl::kGrindTipPanelWidth, tl::kGrindTipPanelHeight);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    RoundRectPath(cr, 6, 6, w - 12, h - 12, 28);
    FillVertical(cr, 0, Hex(0x2c3552, 0.95), h, Hex(0x151a2b, 0.95));
    StrokeOnly(cr, kInk, 6);
    RoundRectPath(cr, 16, 16, w - 32, h - 32, 20);
    StrokeOnly(cr, Hex(0xffc62e), 3);
    OutlinedText(cr, "GRIND TIP", w / 2, 52, 36, kGold, 3);
    PlainText(cr, "Jump near a rail or ledge,", w / 2, 104, 24, kWhite);
    PlainText(cr, "then press TRICK to lock on.", w / 2, 136, 24, kWhite);
    // A rail with a grind spark.
    cairo_move_to(cr, 90, 200);
    cairo_line_to(cr, w - 90, 176);
    StrokeOnly(cr, kInk, 12);
    cairo_move_to(cr, 90, 200);
    cairo_line_to(cr, w - 90, 176);
    StrokeOnly(cr, Hex(0xc9d3e0), 6);
    for (double x : {130.0, w / 2, w - 130.0}) {
        // The post's top follows the slope of the rail, from 200 at x = 90 to 176 at x = w - 90.
        // The middle post starts at 188 + 4 = 192, just under the rail's centre line.
        cairo_move_to(cr, x, 200 - (x - 90) * 24 / (w - 180) + 4);
        cairo_line_to(cr, x, h - 22);
        StrokeOnly(cr, Hex(0x8793a6), 6);
    }
    StarPath(cr, w / 2 + 40, 184, 18, 0.35, 6);
    FillOnly(cr, Hex(0xffe066));
    ok = c.Save(dir / (std::string(tl::kGrindTipPanelTexture) + ".png")) && ok;
}

}  // namespace

// Draws in atlas pixels without scaling, so the canvas must be as large as the atlas for every
// picture to fit.
void PaintGuiAtlas(Canvas& c) {
    cairo_t* cr = c.cr();
    DrawBailed(cr, Inside(tl::guiBailedCoords));
    DrawPause(cr, Inside(tl::guiPauseCoordsDark), Hex(0x1c1826, 0.75), Hex(0xfaf6ee));
    DrawPause(cr, Inside(tl::guiPauseCoordsLight), Hex(0xfaf6ee, 0.85), Hex(0x1c1826));
    DrawSkull(cr, Inside(tl::guiSkullCoords));
    const Box token = Inside(tl::guiTokenCoords);
    DrawCoin(cr, token.cx(), token.cy(), token.w / 2 - 2);
    DrawButton(cr, Inside(tl::guiButtonPushUpCoords), "PUSH", Hex(0x58d26b), Hex(0x23934a), false);
    DrawButton(cr, Inside(tl::guiButtonPushDownCoords), "PUSH", Hex(0x58d26b), Hex(0x23934a), true);
    DrawButton(cr, Inside(tl::guiButtonTrickUpCoords), "TRICK", Hex(0x4fa8ff), Hex(0x2456c8), false);
    DrawButton(cr, Inside(tl::guiButtonTrickDownCoords), "TRICK", Hex(0x4fa8ff), Hex(0x2456c8), true);
    DrawJoystickRing(cr, Inside(tl::guiJoystickRingCoords));
    DrawJoystickKnob(cr, Inside(tl::guiJoystickKnobCoords));
    for (int k = 1; k <= 9; ++k) DrawProgressStar(cr, Inside(tl::GuiScoreStarCoords(k)), k);
    DrawHourglass(cr, Inside(tl::guiRaceHourglass));
}

bool DrawGuiAtlas(const std::filesystem::path& dir) {
    Canvas c(tl::kGuiAtlasSize, tl::kGuiAtlasSize);
    PaintGuiAtlas(c);
    bool ok = c.Save(dir / (std::string(tl::kGuiAtlasTexture) + ".png"));
    DrawGrindTipPanel(dir, ok);
    return ok;
}

}  // namespace artgen
