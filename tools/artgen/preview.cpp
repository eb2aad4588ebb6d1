// Location previews: a short stretch of level drawn the way the game
// composes it (background, parallax midground, tile quads cut from the
// atlas with the mesh's inset, a token, the rider, the HUD buttons), so the
// art can be judged together before the in-game scene exists.
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "level/level_setup.h"
#include "rider_model.h"
#include "art/art_layout.h"
#include "art/gui_atlas_layout.h"

namespace artgen {
namespace {

constexpr int kWide = 1440, kHigh = 720;
constexpr double kPx = kHigh / 40.0;  // the camera shows 40 units of height
constexpr double kCellPx = 10 * kPx;
constexpr int kCols = 8, kRows = 4;

// A kicker, a gap with a rail over it, a checkpoint; solid fill below.
constexpr int kMap[kRows][kCols] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 76, 76, 0, 0},
    {1, 1, 116, 0, 0, 0, 94, 1},
    {15, 15, 15, 0, 0, 0, 15, 15},
};

void PaintScaled(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Layers(cairo_t* cr, int location) {
    Canvas back(tl::kBackgroundPixelsWide, tl::kBackgroundPixelsHigh);
    PaintBackground(back.cr(), location);
    const double backScale = tl::kBackgroundWorldHeight * kPx / tl::kBackgroundPixelsHigh;
    PaintScaled(cr, back.surface(), (kWide - tl::kBackgroundPixelsWide * backScale) / 2, 0, backScale);
    Canvas mid(tl::kMidgroundPixelsWide, tl::kMidgroundPixelsHigh);
    PaintMidground(mid.cr(), location);
    // The layer's centre sits (24, -8.5) units from the camera at a level's start.
    const double scale = tl::kMidgroundWorldHeight * kPx / tl::kMidgroundPixelsHigh;
    const double cx = kWide / 2.0 + 24 * kPx, cy = kHigh / 2.0 + 8.5 * kPx;
    PaintScaled(cr, mid.surface(), cx - tl::kMidgroundPixelsWide * scale / 2, cy - tl::kMidgroundPixelsHigh * scale / 2,
                scale);
}

void Tiles(cairo_t* cr, int location) {
    Canvas atlas(1024, 1024);
    PaintTileAtlas(atlas, location);
    const double picture = 1024 / static_cast<double>(tl::LevelSetup::kAtlasK);
    const double inset = tl::LevelSetup::kAtlasInset * picture, span = picture - 2 * inset;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int id = kMap[r][c];
            if (id <= 0) continue;
            cairo_save(cr);
            cairo_rectangle(cr, c * kCellPx, r * kCellPx, kCellPx, kCellPx);
            cairo_clip(cr);
            cairo_translate(cr, c * kCellPx, r * kCellPx);
            cairo_scale(cr, kCellPx / span, kCellPx / span);
            cairo_translate(cr, -((id % 11) * picture + inset), -((id / 11) * picture + inset));
            cairo_set_source_surface(cr, atlas.surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
}

void Hud(cairo_t* cr, int location) {
    Canvas gui(tl::kGuiAtlasSize, tl::kGuiAtlasSize);
    PaintGuiAtlas(gui);
    auto quad = [&](const tl::GuiAtlasRect& r, double x, double y, double w, double h) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w * kPx, h * kPx);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w * kPx / (r.x1 - r.x0), h * kPx / (r.y1 - r.y0));
        cairo_set_source_surface(cr, gui.surface(), -r.x0, -r.y0);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    quad(location == 4 ? tl::guiPauseCoordsLight : tl::guiPauseCoordsDark, 16, 16, 7, 7);
    quad(tl::guiTokenCoords, kWide - 140, 20, 2.5, 2.5);
    quad(tl::guiSkullCoords, 160, 20, 2.5, 2.5);
    quad(tl::GuiScoreStarCoords(6), kWide - 70, 20, 2.5, 2.5);
    quad(tl::guiButtonPushUpCoords, 30, kHigh - 150, 11.2, 6.8);
    quad(tl::guiButtonTrickUpCoords, kWide - 240, kHigh - 150, 11.2, 6.8);
}

}  // namespace

bool DrawLocationPreviews(const std::filesystem::path& dir) {
    bool ok = true;
    for (int location = 1; location <= 4; ++location) {
        Canvas c(kWide, kHigh);
        cairo_t* cr = c.cr();
        Layers(cr, location);
        Tiles(cr, location);
        // A token over the gap, the rider rolling on the half floor of cell (1, 2).
        DrawCoin(cr, 3.5 * kCellPx, 1.5 * kCellPx, tl::kTokenArt.worldWidth / 2 * kPx * 0.94);
        cairo_save(cr);
        cairo_translate(cr, 1.5 * kCellPx, 2 * kCellPx + 5 * kPx);
        cairo_scale(cr, kPx, -kPx);
        DrawRider(cr, RiderKind::Bmx, PoseOfFrame(RiderKind::Bmx, 0));
        cairo_restore(cr);
        Hud(cr, location);
        ok = c.Save(dir / ("location" + std::to_string(location) + "_preview.png")) && ok;
    }
    return ok;
}

}  // namespace artgen
