// The rider sheets "BMXFrames_HD" and "SkaterFrames_HD", their translucent
// ghost versions, and the rider contact sheets.
#include <string>

#include "artgen.h"
#include "canvas.h"
#include "rider_model.h"
#include "art/art_layout.h"

namespace artgen {
namespace {

constexpr double kCell = tl::kRiderCellPixels;
// A cell is ten world units wide, so a pose drawn at unit scale fills its cell whatever the cell's
// pixel size.
constexpr double kPixelsPerUnit = kCell / 10.0;

struct Sheet {
    RiderKind kind;
    const char* texture;
    const char* ghost;
};

constexpr Sheet kSheets[] = {
    {RiderKind::Bmx, "BMXFrames_HD", tl::kBmxGhostSheet},
    {RiderKind::Skater, "SkaterFrames_HD", tl::kSkaterGhostSheet},
};

// Draws frame n into the cell whose top-left corner is (x, y), scaled.
void DrawFrame(cairo_t* cr, RiderKind kind, int frame, double x, double y, double scale) {
    cairo_save(cr);
    // The clip is set while coordinates are still pixels, before the transform below. Without it a
    // limb or wheel reaching past the cell would show up in the neighbouring frame.
    cairo_rectangle(cr, x, y, kCell * scale, kCell * scale);
    cairo_clip(cr);
    cairo_translate(cr, x + kCell * scale / 2, y + kCell * scale * tl::kRiderGroundLine);
    // The negative y scale turns cairo's downward axis into the upward one DrawRider expects, with
    // the origin on the ground line in the middle of the cell.
    cairo_scale(cr, kPixelsPerUnit * scale, -kPixelsPerUnit * scale);
    DrawRider(cr, kind, PoseOfFrame(kind, frame));
    cairo_restore(cr);
}

void DrawSheet(Canvas& c, RiderKind kind) {
    for (int n = 0; n < tl::kRiderFrameCount; ++n)
        DrawFrame(c.cr(), kind, n, (n % tl::kRiderFramesAcross) * kCell, (n / tl::kRiderFramesAcross) * kCell, 1);
}

// The ghost: the same sheet, cooled to a pale blue and made see-through.
void DrawGhost(Canvas& ghost, const Canvas& sheet) {
    cairo_t* cr = ghost.cr();
    cairo_set_source_surface(cr, sheet.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.5);
    // ATOP keeps the alpha already laid down, so the tint colours the rider but not the empty
    // space around him. A pixel opaque in the sheet ends at alpha 0.5, with a colour of 55% tint
    // and 45% original.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.62, 0.85, 1.0, 0.55);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

bool DrawRiderSheets(const std::filesystem::path& dir) {
    bool ok = true;
    for (const Sheet& s : kSheets) {
        Canvas sheet(tl::kRiderSheetSize, tl::kRiderSheetSize);
        DrawSheet(sheet, s.kind);
        // Save stands before `&& ok`, so an earlier failure doesn't stop the later images from
        // being written.
        ok = sheet.Save(dir / (std::string(s.texture) + ".png")) && ok;
        Canvas ghost(tl::kRiderSheetSize, tl::kRiderSheetSize);
        DrawGhost(ghost, sheet);
        ok = ghost.Save(dir / (std::string(s.ghost) + ".png")) && ok;
    }
    return ok;
}

bool DrawRiderContactSheets(const std::filesystem::path& dir) {
    constexpr double kScale = 2, kBig = kCell * kScale, kLabel = 22;
    bool ok = true;
    for (const Sheet& s : kSheets) {
        const int across = tl::kRiderFramesAcross;
        // The grid has as many rows as columns, so the frame count must not exceed `across`
        // squared.
        Canvas c(static_cast<int>(across * kBig), static_cast<int>(across * (kBig + kLabel)));
        cairo_t* cr = c.cr();
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
        cairo_paint(cr);
        for (int n = 0; n < tl::kRiderFrameCount; ++n) {
            const double x = (n % across) * kBig, y = (n / across) * (kBig + kLabel);
            cairo_rectangle(cr, x + 1, y + kLabel, kBig - 2, kBig - 2);
            SetColor(cr, ((n / across + n % across) % 2) ? Hex(0xc9d6e3) : Hex(0xdce6ef));
            cairo_fill(cr);
            // This line uses the same ground fraction as DrawFrame, so a frame whose wheels float
            // or sink is easy to spot.
            cairo_move_to(cr, x + 4, y + kLabel + kBig * tl::kRiderGroundLine);
            cairo_line_to(cr, x + kBig - 4, y + kLabel + kBig * tl::kRiderGroundLine);
            StrokeOnly(cr, Hex(0x8a9bb0), 1);
            DrawFrame(cr, s.kind, n, x, y + kLabel, kScale);
            PlainText(cr, std::to_string(n), x + kBig / 2, y + kLabel / 2 + 1, 16, kInk);
        }
        ok = c.Save(dir / (std::string(s.texture) + "_contact.png")) && ok;
    }
    return ok;
}

}  // namespace artgen
