// The four tile atlases, drawn from tile surveys (tile_survey.h): ground
// fills below each tile's own surface line, rails at their grind line,
// slam regions as walls or hazards, kicker, vehicles and marker signs.
//   1. Atlas geometry
//   2. Ground, kicker, vehicle and rail runs
//   3. Slam regions
//   4. Marker signs
//   5. Atlases and contact sheets
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "canvas.h"
#include "settings/tile_ids.h"
#include "level/level_setup.h"
#include "palette.h"
#include "settings/global_settings.h"
#include "tile_survey.h"

namespace artgen {
namespace {

// ---- 1. Atlas geometry --------------------------------------------------

constexpr int kAtlasSize = 1024;
constexpr double kPicture = kAtlasSize / static_cast<double>(tl::LevelSetup::kAtlasK);
constexpr int kColumnsPerTexel = 4;
constexpr int kSlamPerTexel = 2;
constexpr int kTexels = 92;  // texels a picture spans
constexpr int kGapWarning1 = 95, kGapWarning2 = 98;

// This is the visible width. Solid runs stroke their outline at twice this inside a clip of the
// same shape, which hides the outer half.
constexpr double kInkW = 0.32;   // outline width, world units
constexpr double kBand = 0.95;   // surface band below the line
constexpr double kRail = 0.7;    // rail bar thickness

TileSurvey Survey(int id, int location) {
    return SurveyTile(id, location, kTexels * kColumnsPerTexel, kTexels * kSlamPerTexel);
}

// From the picture's top-left corner in pixels to cell-local (u, d).
void EnterCell(cairo_t* cr, double x0, double y0, double picture, const TileSurvey& s) {
    // The picture shows slightly more than the cell: u = 0 lies one inset in from its left side
    // and u = s.width one inset in from its right. Shapes drawn past those limits appear in that
    // margin.
    const double inset = tl::LevelSetup::kAtlasInset * picture;
    cairo_translate(cr, x0 + inset, y0 + inset);
    const double span = picture - 2 * inset;
    cairo_scale(cr, span / s.width, span / s.height);
}

// ---- 2. Ground, kicker, vehicle and rail runs -----------------------------

enum class RunKind { Ground, Kicker, Vehicle, Rail };

struct Run {
    int first, last;  // columns
    RunKind kind;
};

// Groups neighbouring columns of one kind, left to right. A NaN column adds nothing, so the next
// column fails the last == k - 1 test and opens a new run: ground in columns 0-9, NaN in 10-12 and
// grind in 13-20 give {0, 9, Ground} and {13, 20, Rail}. The drawing code reads s.line across a
// run without testing for NaN and relies on this.
std::vector<Run> Runs(const TileSurvey& s) {
    std::vector<Run> runs;
    const RunKind solid = s.jump ? RunKind::Kicker : s.vehicle ? RunKind::Vehicle : RunKind::Ground;
    for (int k = 0; k < s.columns; ++k) {
        if (std::isnan(s.line[k])) continue;
        const RunKind kind = s.grind[k] ? RunKind::Rail : solid;
        if (!runs.empty() && runs.back().last == k - 1 && runs.back().kind == kind) {
            runs.back().last = k;
        } else {
            runs.push_back({k, k, kind});
        }
    }
    return runs;
}

// Left and right ends of a run in u; runs touching the picture's sides
// reach past them so neighbouring cells join.
double RunStart(const TileSurvey& s, const Run& r) {
    // An inner end lies halfway between two column centres. A run ending at column 9 and one
    // starting at column 10 compute the same u, so they meet with neither gap nor overlap.
    return r.first == 0 ? -1.0 : (s.ColumnU(r.first - 1) + s.ColumnU(r.first)) / 2;
}
double RunEnd(const TileSurvey& s, const Run& r) {
    return r.last == s.columns - 1 ? s.width + 1.0 : (s.ColumnU(r.last) + s.ColumnU(r.last + 1)) / 2;
}

// Leaves the subpath open for the caller to close or stroke. The first and last heights are
// carried flat out to the run's ends, where there is no column centre to read.
void SurfacePath(cairo_t* cr, const TileSurvey& s, const Run& r, double offset) {
    cairo_move_to(cr, RunStart(s, r), s.line[r.first] + offset);
    for (int k = r.first; k <= r.last; ++k) cairo_line_to(cr, s.ColumnU(k), s.line[k] + offset);
    cairo_line_to(cr, RunEnd(s, r), s.line[r.last] + offset);
}

// The region between the surface (moved down by `top`) and `bottom`.
void BodyPath(cairo_t* cr, const TileSurvey& s, const Run& r, double top, double bottom) {
    cairo_new_path(cr);
    SurfacePath(cr, s, r, top);
    cairo_line_to(cr, RunEnd(s, r), bottom);
    cairo_line_to(cr, RunStart(s, r), bottom);
    cairo_close_path(cr);
}

// The three random values are drawn before a dot can be rejected. Runs of one tile get the same
// seed, so each replays the same seven dots and keeps those in its own columns; together they show
// one scatter.
void Specks(cairo_t* cr, const TileSurvey& s, const Run& r, Rgb c, int seed) {
    Scatter dots(static_cast<uint32_t>(seed));
    for (int i = 0; i < 7; ++i) {
        const double u = dots.Range(1.0, s.width - 1.0), rad = dots.Range(0.25, 0.5);
        const int k = std::min(s.columns - 1, static_cast<int>(u / s.width * s.columns));
        const double d = dots.Range(0, s.height);
        if (k < r.first || k > r.last || d < s.line[k] + kBand + 0.8 || d > s.height - 0.8) continue;
        EllipsePath(cr, u, d, rad * 1.3, rad);
        FillOnly(cr, c);
    }
}

// Paints from back to front: body, details, surface band, ink. After the clip everything is cut to
// the body's shape, so detail lines and wide strokes can't spill over the surface line.
void DrawSolidRun(cairo_t* cr, const TileSurvey& s, const Run& r, const Palette& p) {
    // One unit below the cell, so the outline along the body's foot falls below the cell's bottom
    // edge instead of across it.
    const double bottom = s.height + 1;
    Rgb body = p.ground, band = p.surface, detail = p.groundDark;
    if (r.kind == RunKind::Kicker) body = p.wood, band = Shade(p.wood, 1.15), detail = p.woodDark;
    if (r.kind == RunKind::Vehicle) body = p.vehicle, band = Shade(p.vehicle, 1.3), detail = Hex(0xbfe6f5);
    BodyPath(cr, s, r, 0, bottom);
    FillOnly(cr, body);
    cairo_save(cr);
    BodyPath(cr, s, r, 0, bottom);
    cairo_clip(cr);
    if (r.kind == RunKind::Kicker) {
        // These lines are copies of the surface line moved down in steps of 1.6; a cell 10 high
        // gets six, from 1.6 to 9.6.
        for (double off = 1.6; off < s.height; off += 1.6) {
            SurfacePath(cr, s, r, off);
            StrokeOnly(cr, detail, 0.16);
        }
    } else if (r.kind == RunKind::Vehicle) {
        BodyPath(cr, s, r, kBand + 0.7, s.height * 0.55);
        FillOnly(cr, Shade(detail, 0.9));
    } else {
        // Locations run from 1 to 4, below the factor 7, so no two pairs of id and location share
        // a seed.
        Specks(cr, s, r, detail, s.id * 7 + s.location);
    }
    // Stroked at double width because the line is also the clip's edge: the upper half is cut away
    // and a band kBand deep remains.
    SurfacePath(cr, s, r, 0);
    StrokeOnly(cr, band, 2 * kBand);
    BodyPath(cr, s, r, 0, bottom);
    StrokeOnly(cr, kInk, 2 * kInkW);
    cairo_restore(cr);
}

void DrawRailRun(cairo_t* cr, const TileSurvey& s, const Run& r, const Palette& p) {
    // Posts stand on whatever is below: one under each half of the cell.
    for (double u : {s.width * 0.25, s.width * 0.75}) {
        // Finds the column at the post: a quarter of the width gives column 92 of 368. Just the
        // run covering that column draws the post, so a rail split into several runs doesn't draw
        // it twice.
        const int k = std::min(s.columns - 1, static_cast<int>(u / s.width * s.columns));
        if (k < r.first || k > r.last) continue;
        cairo_rectangle(cr, u - 0.25, s.line[k] + kRail, 0.5, s.height + 1 - s.line[k]);
        FillOutline(cr, p.railDark, kInkW * 0.8);
    }
    cairo_save(cr);
    BodyPath(cr, s, r, 0, 0);
    cairo_new_path(cr);
    SurfacePath(cr, s, r, 0);
    cairo_line_to(cr, RunEnd(s, r), s.line[r.last] + kRail);
    for (int k = r.last; k >= r.first; --k) cairo_line_to(cr, s.ColumnU(k), s.line[k] + kRail);
    cairo_line_to(cr, RunStart(s, r), s.line[r.first] + kRail);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    FillOnly(cr, p.rail);
    SurfacePath(cr, s, r, 0.12);
    StrokeOnly(cr, Hex(0xffffff, 0.7), 0.12);
    // The ribbon is traced again because the highlight was stroked on a path of its own. Half of
    // the doubled ink is clipped away, which leaves 0.256 showing.
    cairo_new_path(cr);
    SurfacePath(cr, s, r, 0);
    cairo_line_to(cr, RunEnd(s, r), s.line[r.last] + kRail);
    for (int k = r.last; k >= r.first; --k) cairo_line_to(cr, s.ColumnU(k), s.line[k] + kRail);
    cairo_line_to(cr, RunStart(s, r), s.line[r.first] + kRail);
    cairo_close_path(cr);
    StrokeOnly(cr, kInk, 2 * kInkW * 0.8);
    cairo_restore(cr);
}

// ---- 3. Slam regions ----------------------------------------------------

// How a slam sample shows: not at all inside a rolling body, as an obstacle
// standing on rolling ground, otherwise as a solid block (walls, ledges).
enum class SlamLook { Hidden, Obstacle, Block };

// deadlyPits is tested before the NaN line because it is set for tiles without ground, whose slams
// would otherwise come out as blocks. Elsewhere the surface decides: with the line at 5, a sample
// at depth 3 is an obstacle and one at depth 6 is hidden in the body.
SlamLook LookOf(const TileSurvey& s, bool deadlyPits, int i, int j) {
    if (!s.SlamAt(i, j)) return SlamLook::Hidden;
    const int k = std::min(s.columns - 1, i * s.columns / s.slamRes);
    const float line = s.line[k];
    if (deadlyPits) return SlamLook::Obstacle;
    if (std::isnan(line) || s.grind[k]) return SlamLook::Block;
    return s.SampleD(j) < line ? SlamLook::Obstacle : SlamLook::Hidden;
}

// The caller owns the returned pattern and must destroy it. Cairo gives the pattern its own
// reference to the surface, which lets it outlive the local canvas.
cairo_pattern_t* HazardPattern(const Palette& p, int location) {
    Canvas tile(16, 16);
    cairo_t* cr = tile.cr();
    SetColor(cr, p.hazard);
    cairo_paint(cr);
    SetColor(cr, p.hazardStripe);
    if (location == 3) {
        // Diagonal hazard stripes.
        for (int k = -16; k < 32; k += 16) {
            // Each stripe is 8 wide and leans 16 to the right over the height of 16. That shift
            // equals the tile's width, so the stripes meet across the seams when the tile repeats.
            cairo_move_to(cr, k, 16);
            cairo_line_to(cr, k + 8, 16);
            cairo_line_to(cr, k + 24, 0);
            cairo_line_to(cr, k + 16, 0);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, 0, 12, 16, 2);
        cairo_fill(cr);
        if (location == 4) {
            CirclePath(cr, 5, 5, 1.6);
            cairo_fill(cr);
        }
    }
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(tile.surface());
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
    return pat;
}

// Slam samples as a mask image: 255 where shown; outline where a shown
// sample meets one that is not (never along the picture's sides).
void SlamMasks(const TileSurvey& s, SlamLook look, Canvas& fill, Canvas& edge) {
    const int n = s.slamRes;
    const bool deadlyPits = !s.HasGround() && PaletteOf(s.location).openSlamsAreHazards;
    std::vector<SlamLook> looks(static_cast<std::size_t>(n * n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) looks[static_cast<std::size_t>(j * n + i)] = LookOf(s, deadlyPits, i, j);
    // Cairo needs a flush before its pixels are touched directly and mark_dirty afterwards, or it
    // may work from stale contents.
    cairo_surface_flush(fill.surface());
    cairo_surface_flush(edge.surface());
    unsigned char* fp = cairo_image_surface_get_data(fill.surface());
    unsigned char* ep = cairo_image_surface_get_data(edge.surface());
    const int fs = cairo_image_surface_get_stride(fill.surface());
    const int es = cairo_image_surface_get_stride(edge.surface());
    auto shown = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < n && j < n && looks[static_cast<std::size_t>(j * n + i)] == look;
    };
    auto inside = [&](int i, int j) { return i >= 0 && j >= 0 && i < n && j < n; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (!shown(i, j)) continue;
            // The mask call reads alpha alone, so the black has no effect on the colour painted.
            reinterpret_cast<uint32_t*>(fp + j * fs)[i] = 0xff000000u;
            bool border = false;
            // Looking two samples each way makes an outline two samples thick inside the shape: if
            // samples up to 10 are shown and 11 is not, 9 and 10 become border. A sample with the
            // other look counts as not shown, so ink also parts a block from an obstacle.
            for (int dj = -2; dj <= 2 && !border; ++dj)
                for (int di = -2; di <= 2 && !border; ++di)
                    border = inside(i + di, j + dj) && !shown(i + di, j + dj);
            if (border) reinterpret_cast<uint32_t*>(ep + j * es)[i] = 0xff000000u;
        }
    cairo_surface_mark_dirty(fill.surface());
    cairo_surface_mark_dirty(edge.surface());
}

// Works in picture pixels and must run before EnterCell, since the slam samples cover the whole
// picture, margin included.
void DrawSlam(cairo_t* cr, const TileSurvey& s, const Palette& p, double x0, double y0, double picture) {
    if (!s.AnySlam() && s.id != tl::kTileEarth) return;
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    if (s.AllSlam() || s.id == tl::kTileEarth) {
        // A solid cell: rock or wall that joins its neighbours seamlessly.
        cairo_rectangle(cr, 0, 0, picture, picture);
        FillOnly(cr, p.wall);
        Scatter dots(static_cast<uint32_t>(s.id * 13 + s.location));
        for (int i = 0; i < 5; ++i) {
            EllipsePath(cr, dots.Range(12, picture - 12), dots.Range(12, picture - 12), dots.Range(3, 6), dots.Range(2, 4));
            FillOnly(cr, Shade(p.wall, 0.8));
        }
        cairo_restore(cr);
        return;
    }
    // One unit is now one slam sample. The hazard pattern is set under this scale, so its 16-pixel
    // tile spans 16 samples.
    cairo_scale(cr, picture / s.slamRes, picture / s.slamRes);
    for (SlamLook look : {SlamLook::Block, SlamLook::Obstacle}) {
        Canvas fill(s.slamRes, s.slamRes), edge(s.slamRes, s.slamRes);
        SlamMasks(s, look, fill, edge);
        cairo_pattern_t* pat = look == SlamLook::Obstacle ? HazardPattern(p, s.location) : nullptr;
        if (pat) {
            cairo_set_source(cr, pat);
        } else {
            SetColor(cr, p.wall);
        }
        cairo_mask_surface(cr, fill.surface(), 0, 0);
        SetColor(cr, kInk);
        cairo_mask_surface(cr, edge.surface(), 0, 0);
        if (pat) cairo_pattern_destroy(pat);
    }
    cairo_restore(cr);
}

// ---- 4. Marker signs ----------------------------------------------------

// A post standing on the surface at the middle of the cell; the sign hangs
// from its top. Returns false when there is no ground to stand on.
bool Post(cairo_t* cr, const TileSurvey& s, double& top) {
    const int k = s.columns / 2;
    if (std::isnan(s.line[k])) return false;
    const double ground = s.line[k];
    // The post is 4.2 high where there is room: ground at 5 gives a top of 0.8, while ground at 3
    // stops at 0.6 and leaves a post of 2.4.
    top = std::max(0.6, ground - 4.2);
    cairo_rectangle(cr, s.width / 2 - 0.2, top, 0.4, ground - top);
    FillOutline(cr, Hex(0xe6e6e6), 0.2);
    return true;
}

// The signs are placed from the top that Post reports, so a tile with no surface in its middle
// column gets none.
void DrawMarker(cairo_t* cr, const TileSurvey& s) {
    double top = 0;
    const double cx = s.width / 2;
    if (s.id == tl::GlobalSettings::checkpointTileID1 || s.id == tl::GlobalSettings::checkpointTileID2) {
        if (!Post(cr, s, top)) return;
        cairo_move_to(cr, cx + 0.2, top);
        cairo_line_to(cr, cx + 3.0, top + 0.9);
        cairo_line_to(cr, cx + 0.2, top + 1.8);
        cairo_close_path(cr);
        FillOutline(cr, Hex(0x2ecc71), 0.2);
    } else if (s.id == tl::GlobalSettings::finishTileID) {
        if (!Post(cr, s, top)) return;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                cairo_rectangle(cr, cx + 0.2 + col * 0.7, top + row * 0.7, 0.7, 0.7);
                FillOnly(cr, (row + col) % 2 ? kInk : Hex(0xfafafa));
            }
        cairo_rectangle(cr, cx + 0.2, top, 2.8, 1.4);
        StrokeOnly(cr, kInk, 0.2);
    } else if (s.id == kGapWarning1 || s.id == kGapWarning2) {
        if (!Post(cr, s, top)) return;
        // The tip rises 0.4 above the post. Post keeps top at 0.6 or more, so the tip stays inside
        // the cell.
        cairo_move_to(cr, cx, top - 0.4);
        cairo_line_to(cr, cx + 1.5, top + 2.2);
        cairo_line_to(cr, cx - 1.5, top + 2.2);
        cairo_close_path(cr);
        FillOutline(cr, Hex(0xffc62e), 0.22);
        cairo_rectangle(cr, cx - 0.12, top + 0.5, 0.24, 0.9);
        CirclePath(cr, cx, top + 1.75, 0.15);
        FillOnly(cr, kInk);
    }
}

// ---- 5. Atlases and contact sheets ---------------------------------------

// Tiles that report contact without holding a probe anywhere have no
// surface to draw from: a vehicle's inside fills its cell, and a sloped
// grind tile shows a rail through the cell's upper corner, the way its
// rail neighbours run.
TileSurvey WithReportedShape(const TileSurvey& s) {
    if (!s.reportsOnly || s.HasGround()) return s;
    TileSurvey t = s;
    // Depth gained per unit of u. The slope's sign is dropped here and picks the starting corner
    // below instead.
    const double rise = std::tan(std::fabs(s.centreSlope) * M_PI / 180);
    for (int k = 0; k < t.columns; ++k) {
        const double u = t.ColumnU(k);
        if (s.vehicle) {
            // This lies above the cell's top edge, so the body covers the whole cell while the
            // surface band, which ends at -0.05, stays out of it.
            t.line[k] = -1;
        } else if (s.centreGrinds && s.centreSlope != 0) {
            // A positive slope starts at the upper left corner, a negative one at the upper right:
            // with width 10 and u = 3, the depth is 3 at 45 degrees and 7 at -45.
            t.line[k] = static_cast<float>((s.centreSlope < 0 ? s.width - u : u) * rise);
            t.grind[k] = 1;
        }
    }
    return t;
}

// Layers go from back to front: slam regions, solid runs, rails, sign. The clip keeps runs that
// reach past the sides out of neighbouring pictures, and the final restore undoes both the clip
// and the cell transform.
void DrawPicture(cairo_t* cr, const TileSurvey& s, const Palette& p, double x0, double y0, double picture) {
    if (!s.exists || s.id == 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, picture, picture);
    cairo_clip(cr);
    DrawSlam(cr, s, p, x0, y0, picture);
    EnterCell(cr, x0, y0, picture, s);
    const TileSurvey shown = WithReportedShape(s);
    const std::vector<Run> runs = Runs(shown);
    for (const Run& r : runs)
        if (r.kind != RunKind::Rail) DrawSolidRun(cr, shown, r, p);
    for (const Run& r : runs)
        if (r.kind == RunKind::Rail) DrawRailRun(cr, shown, r, p);
    // Takes the plain survey, so a tile whose shape was filled in by WithReportedShape gets no
    // sign.
    DrawMarker(cr, s);
    cairo_restore(cr);
}

void DrawAtlas(Canvas& c, int location, double picture, double pitchX, double pitchY, double labelH) {
    const Palette& p = PaletteOf(location);
    for (int id = 0; id <= tl::LevelSetup::kHighestTileId; ++id) {
        const int col = id % tl::LevelSetup::kAtlasColumns, row = id / tl::LevelSetup::kAtlasColumns;
        const TileSurvey s = Survey(id, location);
        const double x = col * pitchX, y = row * pitchY + labelH;
        cairo_save(c.cr());
        // The exact comparison works because PaintTileAtlas passes kPicture itself. Scaling the
        // finished drawing keeps sizes given in pixels, such as the wall speckles, in proportion
        // to the tile.
        if (picture != kPicture) {
            // Contact sheet: the picture drawn at kPicture then scaled.
            cairo_translate(c.cr(), x, y);
            cairo_scale(c.cr(), picture / kPicture, picture / kPicture);
            DrawPicture(c.cr(), s, p, 0, 0, kPicture);
        } else {
            DrawPicture(c.cr(), s, p, x, y, kPicture);
        }
        cairo_restore(c.cr());
        if (labelH > 0) {
            std::string label = std::to_string(id);
            if (s.exists && s.classNumber != id) label += " (" + std::to_string(s.classNumber) + ")";
            PlainText(c.cr(), label, x + pitchX / 2, row * pitchY + labelH / 2 + 1, 15, kInk);
        }
    }
}

}  // namespace

void PaintTileAtlas(Canvas& atlas, int location) { DrawAtlas(atlas, location, kPicture, kPicture, kPicture, 0); }

bool DrawTileAtlases(const std::filesystem::path& dir) {
    bool ok = true;
    for (int location = 1; location <= 4; ++location) {
        Canvas c(kAtlasSize, kAtlasSize);
        PaintTileAtlas(c, location);
        // Save stands before ok, so one failed file doesn't keep the others from being written,
        // yet the result stays false.
        ok = c.Save(dir / ("location" + std::to_string(location) + "_tiles_HD.png")) && ok;
    }
    return ok;
}

bool DrawTileContactSheets(const std::filesystem::path& dir) {
    constexpr double kBig = 184, kLabel = 22, kGap = 8;
    bool ok = true;
    for (int location = 1; location <= 4; ++location) {
        const int n = tl::LevelSetup::kAtlasColumns;
        Canvas c(static_cast<int>(n * (kBig + kGap)), static_cast<int>(n * (kBig + kGap + kLabel)));
        cairo_t* cr = c.cr();
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
        cairo_paint(cr);
        for (int id = 0; id < n * n; ++id) {
            // Must agree with the x and y that DrawAtlas works out from the pitches passed below,
            // or the checkerboard slips out from under the pictures.
            const double x = (id % n) * (kBig + kGap), y = (id / n) * (kBig + kGap + kLabel) + kLabel;
            for (int q = 0; q < 16; ++q) {
                cairo_rectangle(cr, x + (q % 4) * kBig / 4, y + (q / 4) * kBig / 4, kBig / 4, kBig / 4);
                SetColor(cr, (q % 4 + q / 4) % 2 ? Hex(0xc9d0d8) : Hex(0xe4e8ec));
                cairo_fill(cr);
            }
        }
        DrawAtlas(c, location, kBig, kBig + kGap, kBig + kGap + kLabel, kLabel);
        PlainText(cr, PaletteOf(location).name, c.width() - 120, c.height() - 12, 14, kInk);
        ok = c.Save(dir / ("location" + std::to_string(location) + "_tiles_contact.png")) && ok;
    }
    return ok;
}

}  // namespace artgen
