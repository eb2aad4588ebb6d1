// The menu atlas: buttons, switches, dots, arrows, level and race buttons,
// the flag icons and the highlight, each inside its rectangle of
// art/menu_layout.h with a clear margin.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "menu_art.h"
#include "art/menu_layout.h"

namespace artgen {
namespace {

// Two tables drive the drawing. kItems pairs rectangles of the menu atlas with painters, and
// PaintMenuAtlas runs them one by one, each clipped to its rectangle and given a Box that is
// smaller by this margin on every side. kTextures pairs texture names and sizes with the functions
// that paint them, the atlas among them. DrawMenuArt saves those textures as separate PNG files,
// and DrawMenuContactSheet paints the same table onto one sheet, so a new entry reaches both.
constexpr double kMargin = 4;
constexpr Rgb kGold = Hex(0xffc62e);
constexpr Rgb kCream = Hex(0xfff4dc);
constexpr Rgb kGreen = Hex(0x4cc45a);
constexpr Rgb kRed = Hex(0xe8412c);
constexpr Rgb kBlue = Hex(0x3a8de0);
constexpr Rgb kPurple = Hex(0x6a3fb0);
constexpr Rgb kGrey = Hex(0x8a8796);

// The area a painter may fill, in atlas pixels with y growing downwards. PaintMenuAtlas has
// already taken the margin off, so painters need not allow for it.
struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

// A raised pill with a label; the base colour shades towards the bottom.
void Pill(cairo_t* cr, Box b, Rgb color, const std::string& text, double size) {
    // Corners stop growing at 34 px: a pill 100 px high gets 34, one 60 px high gets 30.
    const double r = std::min(b.h / 2, 34.0);
    // The dark base starts 6 px below the face and ends 8 px below it, which leaves a rim under
    // the face that makes the pill look raised.
    RoundRectPath(cr, b.x, b.y + 6, b.w, b.h - 6, r);
    FillOutline(cr, Shade(color, 0.55), 4);
    RoundRectPath(cr, b.x, b.y, b.w, b.h - 8, r);
    cairo_save(cr);
    FillVertical(cr, b.y, Shade(color, 1.25), b.y + b.h, color);
    cairo_restore(cr);
    // The outline needs its path built again, because cairo's save and restore do not bring back a
    // path that a fill has used up.
    RoundRectPath(cr, b.x, b.y, b.w, b.h - 8, r);
    StrokeOnly(cr, kInk, 5);
    // The face is 8 px shorter than the box, so its middle is 4 px above the box's; lifting the
    // label by 3 px keeps it close to that. An empty text leaves the pill blank.
    if (!text.empty()) OutlinedText(cr, text, b.cx(), b.cy() - 3, size, kCream, 3.5);
}

// The shared base of the round buttons, drawn before their symbols. The radius comes from the
// width alone, so the box should be at least as high as it is wide. The dark disc is 1 px larger
// and 3 px lower than the face, so it shows as a thin crescent underneath.
void RoundIcon(cairo_t* cr, Box b, Rgb color) {
    CirclePath(cr, b.cx(), b.cy() + 3, b.w / 2 - 4);
    FillOnly(cr, Shade(color, 0.55));
    CirclePath(cr, b.cx(), b.cy(), b.w / 2 - 5);
    FillVertical(cr, b.y, Shade(color, 1.3), b.y + b.h, color);
    CirclePath(cr, b.cx(), b.cy(), b.w / 2 - 5);
    StrokeOnly(cr, kInk, 5);
}

// The sizes are fixed in pixels and do not follow the box. The teeth's corners reach about 39 px
// from the centre, so the button must be about 88 px wide for them to stay on its face.
void Cog(cairo_t* cr, Box b) {
    RoundIcon(cr, b, kBlue);
    const double cx = b.cx(), cy = b.cy();
    for (int i = 0; i < 8; ++i) {
        // Saving and restoring around each tooth makes every turn start from the upright position;
        // otherwise the angles would add up.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI / 4);
        cairo_rectangle(cr, -8, -38, 16, 18);
        FillOnly(cr, kCream);
        cairo_restore(cr);
    }
    // The teeth start 20 px from the centre and this disc reaches 26, so it covers their inner
    // ends and joins them into one shape.
    CirclePath(cr, cx, cy, 26);
    FillOnly(cr, kCream);
    CirclePath(cr, cx, cy, 11);
    FillOnly(cr, kBlue);
}

void Trophy(cairo_t* cr, Box b) {
    RoundIcon(cr, b, kPurple);
    const double cx = b.cx(), cy = b.cy();
    // The second curve mirrors the first about cx, so a change to one side of the cup has to be
    // made to the other. The stem starts 2 px above the cup's lowest point and leaves no gap.
    cairo_move_to(cr, cx - 28, cy - 30);
    cairo_line_to(cr, cx + 28, cy - 30);
    cairo_curve_to(cr, cx + 28, cy + 4, cx + 10, cy + 10, cx, cy + 12);
    cairo_curve_to(cr, cx - 10, cy + 10, cx - 28, cy + 4, cx - 28, cy - 30);
    FillOutline(cr, kGold, 3);
    cairo_rectangle(cr, cx - 6, cy + 10, 12, 14);
    FillOutline(cr, kGold, 3);
    cairo_rectangle(cr, cx - 20, cy + 24, 40, 9);
    FillOutline(cr, kGold, 3);
}

void Podium(cairo_t* cr, Box b) {
    RoundIcon(cr, b, kGreen);
    const double cx = b.cx(), base = b.cy() + 28;
    // The bars share one floor and differ in height, with the winner's in the middle, tallest and
    // gold. They are 24 px wide at steps of 26 px, which leaves 2 px between them.
    const double heights[3] = {34, 52, 24}, xs[3] = {-26, 0, 26};
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, cx + xs[i] - 12, base - heights[i], 24, heights[i]);
        FillOutline(cr, i == 1 ? kGold : kCream, 3);
    }
}

void Arrow(cairo_t* cr, Box b, bool right, Rgb color) {
    RoundIcon(cr, b, color);
    // s mirrors the x offsets, so one path serves both directions. For a box 100 px wide r is 22:
    // the tip lies 19.8 px from the centre, and the back corners 22 px above and below it.
    const double s = right ? 1 : -1, cx = b.cx(), cy = b.cy(), r = b.w * 0.22;
    cairo_move_to(cr, cx - s * r * 0.9, cy - r);
    cairo_line_to(cr, cx + s * r * 0.9, cy);
    cairo_line_to(cr, cx - s * r * 0.9, cy + r);
    cairo_close_path(cr);
    FillOutline(cr, kCream, 3);
}

void Switch(cairo_t* cr, Box b, bool on) {
    RoundRectPath(cr, b.x, b.y, b.w, b.h, b.h / 2);
    FillOutline(cr, on ? kGreen : Hex(0x5a5566), 5);
    const double knob = b.h / 2 - 6;
    // The knob sits at the centre of the rounded end, and the label goes into the free part on the
    // other side. In a box 160 by 64, "on" puts the knob at x + 128 and the label at x + 57.6;
    // "off" puts them at x + 32 and x + 102.4.
    const double kx = on ? b.x + b.w - b.h / 2 : b.x + b.h / 2;
    CirclePath(cr, kx, b.cy(), knob);
    FillOutline(cr, kCream, 4);
    OutlinedText(cr, on ? "ON" : "OFF", on ? b.x + b.w * 0.36 : b.x + b.w * 0.64, b.cy(), 30, kCream, 3);
}

void Dot(cairo_t* cr, Box b, Rgb color) {
    CirclePath(cr, b.cx(), b.cy(), b.w / 2 - 4);
    FillOutline(cr, color, 4);
}

void Hourglass(cairo_t* cr, Box b) {
    const double x0 = b.x + 8, x1 = b.x + b.w - 8, y0 = b.y + 8, y1 = b.y + b.h - 8, cy = b.cy();
    // The points go once round the glass, passing the right side of the 8 px neck on the way down
    // and the left on the way up. Swapping the two neck points would make the outline cross
    // itself.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y0);
    cairo_line_to(cr, b.cx() + 4, cy);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x0, y1);
    cairo_line_to(cr, b.cx() - 4, cy);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0xd8ecff, 0.9), 4);
    cairo_move_to(cr, x0 + 10, y1 - 2);
    cairo_line_to(cr, x1 - 10, y1 - 2);
    cairo_line_to(cr, b.cx(), cy + 18);
    cairo_close_path(cr);
    FillOnly(cr, kGold);
    // Both bars go into one path and come last, so they cover the ends of the glass and the foot
    // of the sand.
    cairo_rectangle(cr, x0 - 4, y0 - 4, x1 - x0 + 8, 8);
    cairo_rectangle(cr, x0 - 4, y1 - 4, x1 - x0 + 8, 8);
    FillOutline(cr, Hex(0x8a5a34), 2);
}

void Tile(cairo_t* cr, Box b, Rgb color, bool locked) {
    // The same raised look as Pill, but inside the box: the base ends 6 px below the face.
    RoundRectPath(cr, b.x + 2, b.y + 6, b.w - 4, b.h - 8, 22);
    FillOnly(cr, Shade(color, 0.5));
    RoundRectPath(cr, b.x + 2, b.y + 2, b.w - 4, b.h - 10, 22);
    FillVertical(cr, b.y, Shade(color, 1.25), b.y + b.h, color);
    RoundRectPath(cr, b.x + 2, b.y + 2, b.w - 4, b.h - 10, 22);
    StrokeOnly(cr, kInk, 5);
    if (!locked) return;
    const double cx = b.cx(), cy = b.cy();
    // cairo_arc draws a line from the current point if there is one, so the shackle has to start
    // from an empty path.
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to 2 pi give the upper half of the circle. The
    // lock's body begins at the arc's centre height and is drawn next, hiding the open ends.
    cairo_arc(cr, cx, cy - 10, 17, M_PI, 2 * M_PI);
    StrokeOnly(cr, kInk, 9);
    RoundRectPath(cr, cx - 25, cy - 10, 50, 38, 7);
    FillOutline(cr, Hex(0xb9b4aa), 4);
}

void Flag(cairo_t* cr, Box b, Rgb color) {
    cairo_move_to(cr, b.x + 14, b.y + b.h - 6);
    cairo_line_to(cr, b.x + 14, b.y + 6);
    StrokeOnly(cr, kInk, 6);
    cairo_move_to(cr, b.x + 16, b.y + 8);
    // The lower edge is this curve run backwards 24 px further down, so the cloth keeps the same
    // height along its wave. Move the two curves together.
    cairo_curve_to(cr, b.x + 30, b.y + 2, b.x + 40, b.y + 18, b.x + b.w - 6, b.y + 10);
    cairo_line_to(cr, b.x + b.w - 6, b.y + 34);
    cairo_curve_to(cr, b.x + 40, b.y + 42, b.x + 30, b.y + 26, b.x + 16, b.y + 32);
    cairo_close_path(cr);
    FillOutline(cr, color, 3);
}

// A frame with an open middle, so that what lies beneath stays visible. The gold line runs along
// the centre of the wider dark one and leaves 3 px of dark on either side.
void Highlight(cairo_t* cr, Box b) {
    RoundRectPath(cr, b.x + 6, b.y + 6, b.w - 12, b.h - 12, 30);
    StrokeOnly(cr, kInk, 14);
    RoundRectPath(cr, b.x + 6, b.y + 6, b.w - 12, b.h - 12, 30);
    StrokeOnly(cr, kGold, 8);
}

using Painter = std::function<void(cairo_t*, Box)>;

// The rectangle is held by reference, not copied, so it must outlive the table.
struct AtlasItem {
    const tl::MenuArtRect& rect;
    Painter paint;
};

const AtlasItem kItems[] = {
    {tl::kArtPlay, [](cairo_t* cr, Box b) { Pill(cr, b, kGreen, "PLAY", 66); }},
    {tl::kArtSettings, Cog},
    {tl::kArtAchievements, Trophy},
    {tl::kArtLeaderboard, Podium},
    {tl::kArtBack, [](cairo_t* cr, Box b) { Arrow(cr, b, false, kRed); }},
    {tl::kArtInfo,
     [](cairo_t* cr, Box b) {
         RoundIcon(cr, b, kBlue);
         OutlinedText(cr, "i", b.cx(), b.cy(), 70, kCream, 3);
     }},
    {tl::kArtSwitchOn, [](cairo_t* cr, Box b) { Switch(cr, b, true); }},
    {tl::kArtSwitchOff, [](cairo_t* cr, Box b) { Switch(cr, b, false); }},
    {tl::kArtMusic,
     [](cairo_t* cr, Box b) {
         RoundIcon(cr, b, kPurple);
         // This character is the pair of beamed notes, so the text font, or a fallback for it, has
         // to contain it.
         OutlinedText(cr, "\u266B", b.cx(), b.cy(), 64, kCream, 2.5);
     }},
    {tl::kArtDot, [](cairo_t* cr, Box b) { Dot(cr, b, Hex(0x8a8796)); }},
    {tl::kArtSelectedDot, [](cairo_t* cr, Box b) { Dot(cr, b, kGold); }},
    {tl::kArtHourglass, Hourglass},
    {tl::kArtPrev, [](cairo_t* cr, Box b) { Arrow(cr, b, false, kPurple); }},
    {tl::kArtNext, [](cairo_t* cr, Box b) { Arrow(cr, b, true, kPurple); }},
    {tl::kArtAuto, [](cairo_t* cr, Box b) { Pill(cr, b, kBlue, "AUTO", 50); }},
    {tl::kArtManual, [](cairo_t* cr, Box b) { Pill(cr, b, Hex(0xe08a2a), "MANUAL", 46); }},
    {tl::kArtSkater, [](cairo_t* cr, Box b) { Pill(cr, b, Hex(0xc9478a), "SKATEBOARD", 34); }},
    {tl::kArtBmx, [](cairo_t* cr, Box b) { Pill(cr, b, kGreen, "BMX", 54); }},
    {tl::kArtChooseBack,
     [](cairo_t* cr, Box b) {
         RoundRectPath(cr, b.x, b.y, b.w, b.h, 40);
         FillOutline(cr, Hex(0x1c1826, 0.6), 4);
     }},
    {tl::kArtLevelButton, [](cairo_t* cr, Box b) { Tile(cr, b, Hex(0xf6e7c1), false); }},
    {tl::kArtLevelLocked, [](cairo_t* cr, Box b) { Tile(cr, b, kGrey, true); }},
    {tl::kArtRaceButton, [](cairo_t* cr, Box b) { Tile(cr, b, Hex(0xd9c8f5), false); }},
    {tl::kArtRaceLocked, [](cairo_t* cr, Box b) { Tile(cr, b, Hex(0x6d6780), true); }},
    {tl::kArtHighlight, Highlight},
    {tl::kArtFlagScore,
     [](cairo_t* cr, Box b) {
         StarPath(cr, b.cx(), b.cy(), b.w / 2 - 3, 0.45, 5, -M_PI / 2);
         FillOutline(cr, kGold, 3);
     }},
    {tl::kArtFlagLives, [](cairo_t* cr, Box b) { Flag(cr, b, kGreen); }},
    {tl::kArtFlagToken, [](cairo_t* cr, Box b) { DrawCoin(cr, b.cx(), b.cy(), b.w / 2 - 3); }},
    {tl::kArtRaceFlag, [](cairo_t* cr, Box b) { Flag(cr, b, kRed); }},
    {tl::kArtRowPanel,
     [](cairo_t* cr, Box b) {
         RoundRectPath(cr, b.x, b.y, b.w, b.h, 20);
         FillOnly(cr, Hex(0x1c1826, 0.6));
     }},
};
// A rectangle added to the layout without a painter here stops the build. The check compares
// counts, so it does not notice one rectangle listed twice in place of another.
static_assert(std::size(kItems) == tl::kMenuArtRects.size());

// The painter receives no size, so w and h must match the coordinates written into it. The name is
// a path below the output folder, without ".png".
struct Texture {
    const char* name;
    int w, h;
    void (*paint)(cairo_t*);
};

const Texture kTextures[] = {
    {tl::kMenuAtlasTexture, tl::kMenuAtlasSize, tl::kMenuAtlasSize, PaintMenuAtlas},
    {tl::kLocationPanel1Texture, tl::kPanelAtlasSize, tl::kPanelAtlasSize, PaintLocationPanels1},
    {tl::kLocationPanel2Texture, tl::kPanelAtlasSize, tl::kPanelAtlasSize, PaintLocationPanels2},
    {tl::kTitleBackgroundTexture, tl::kBackgroundTextureWidth, tl::kBackgroundTextureHeight, PaintTitleBackground},
    {tl::kMenuBackgroundTexture, tl::kBackgroundTextureWidth, tl::kBackgroundTextureHeight, PaintMenuBackground},
    {tl::kLevelSelectBackgroundTexture, tl::kBackgroundTextureWidth, tl::kBackgroundTextureHeight,
     PaintLevelSelectBackground},
    {tl::kCreditsBackgroundTexture, tl::kBackgroundTextureWidth, tl::kBackgroundTextureHeight, PaintCreditsBackground},
    {tl::kLocationTitlesTexture, tl::kLocationTitlesWidth, 4 * tl::kLocationTitleRowHeight, PaintLocationTitles},
    {tl::kStudioLogoTexture, 512, 512, PaintStudioLogo},
    {tl::kLoadingPanelTexture, 512, 128, PaintLoadingPanel},
};

}  // namespace

void PaintMenuAtlas(cairo_t* cr) {
    for (const AtlasItem& item : kItems) {
        const tl::MenuArtRect& r = item.rect;
        // A rectangle from (0, 0) to (200, 100) gives a box at (4, 4) of 192 by 92.
        const Box b{r.x0 + kMargin, r.y0 + kMargin, r.x1 - r.x0 - 2 * kMargin, r.y1 - r.y0 - 2 * kMargin};
        // A clip can only shrink until it is restored, so without this pair the second picture
        // would be cut by the first one's rectangle. The clip is the full rectangle, which lets an
        // outline run into the margin but not into a neighbour.
        cairo_save(cr);
        cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        cairo_clip(cr);
        cairo_new_path(cr);
        item.paint(cr, b);
        cairo_restore(cr);
    }
}

bool DrawMenuArt(const std::filesystem::path& dir) {
    bool ok = true;
    for (const Texture& t : kTextures) {
        Canvas canvas(t.w, t.h);
        t.paint(canvas.cr());
        const std::filesystem::path file = dir / (std::string(t.name) + ".png");
        std::error_code ec;
        // The name may contain a folder, so the file's own parent is created, not just dir. With
        // the error code this call does not throw, and the run goes on to Save.
        std::filesystem::create_directories(file.parent_path(), ec);
        ok = canvas.Save(file) && ok;
    }
    return ok;
}

// Every menu texture on one sheet, each scaled into a 512 px cell with its
// name under it, over a chequer that shows the transparent parts.
bool DrawMenuContactSheet(const std::filesystem::path& dir) {
    constexpr int kCell = 512, kColumns = 4, kCaption = 40;
    const int count = static_cast<int>(std::size(kTextures));
    // Rounds up, so a partly filled last row still gets space: ten textures in four columns need
    // (10 + 3) / 4 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCell, rows * (kCell + kCaption));
    cairo_t* cr = sheet.cr();
    for (int y = 0; y < sheet.height(); y += 16)
        for (int x = 0; x < sheet.width(); x += 16) {
            cairo_rectangle(cr, x, y, 16, 16);
            FillOnly(cr, ((x + y) / 16) % 2 ? Hex(0x9a9a9a) : Hex(0x6a6a6a));
        }
    for (int i = 0; i < count; ++i) {
        const Texture& t = kTextures[i];
        // The longer side decides, which keeps the proportions: a 1024 by 512 texture is halved to
        // 512 by 256, and one of 512 by 128 keeps its size.
        const double scale = static_cast<double>(kCell) / std::max(t.w, t.h);
        cairo_save(cr);
        cairo_translate(cr, (i % kColumns) * kCell, (i / kColumns) * (kCell + kCaption));
        cairo_scale(cr, scale, scale);
        t.paint(cr);
        cairo_restore(cr);
        // Written after the restore so that the caption has the same size under every texture, in
        // the middle of the 40 px band below the cell.
        PlainText(cr, t.name, (i % kColumns) * kCell + kCell / 2.0, (i / kColumns) * (kCell + kCaption) + kCell + 20,
                  22, Hex(0xffffff));
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return sheet.Save(dir / "menu_art.png");
}

}  // namespace artgen
