// The desktop icon: a rider's wheel flying off a kicker against a sunset
// sky, drawn in one 256-unit space and scaled to each installed size.
#include <string>

#include "artgen.h"
#include "canvas.h"

namespace artgen {

namespace {

void PaintAppIcon(cairo_t* cr) {
    RoundRectPath(cr, 8, 8, 240, 240, 44);
    FillVertical(cr, 8, Hex(0xffb347), 248, Hex(0xe2507a));
    RoundRectPath(cr, 8, 8, 240, 240, 44);
    cairo_save(cr);
    cairo_clip(cr);
    // The kicker: a curved ramp rising to the right.
    cairo_move_to(cr, 0, 256);
    cairo_line_to(cr, 0, 200);
    cairo_curve_to(cr, 90, 200, 150, 190, 196, 120);
    cairo_line_to(cr, 196, 256);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0x6b4a8b), 6);
    // The wheel in the air, its spokes and the trail behind it.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 120 - i * 24.0, 112 + i * 16.0);
        cairo_line_to(cr, 150 - i * 24.0, 100 + i * 16.0);
    }
    StrokeOnly(cr, Hex(0xfff3d6), 7);
    CirclePath(cr, 190, 70, 40);
    FillOutline(cr, kInk, 4);
    CirclePath(cr, 190, 70, 28);
    FillOnly(cr, Hex(0xffe27a));
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 190, 70);
        cairo_rotate(cr, i * 3.14159265 / 3);
        cairo_move_to(cr, -28, 0);
        cairo_line_to(cr, 28, 0);
        cairo_restore(cr);
    }
    StrokeOnly(cr, kInk, 4);
    CirclePath(cr, 190, 70, 7);
    FillOnly(cr, kInk);
    cairo_restore(cr);
    RoundRectPath(cr, 8, 8, 240, 240, 44);
    StrokeOnly(cr, kInk, 6);
}

}  // namespace

bool DrawAppIcons(const std::filesystem::path& dir) {
    bool ok = true;
    for (int size : {32, 48, 64, 128, 192, 256, 512}) {
        Canvas icon(size, size);
        cairo_scale(icon.cr(), size / 256.0, size / 256.0);
        PaintAppIcon(icon.cr());
        const std::string px = std::to_string(size);
        const std::filesystem::path out = dir / (px + "x" + px) / "apps" / "trickline.png";
        std::error_code ec;
        std::filesystem::create_directories(out.parent_path(), ec);
        ok = icon.Save(out) && ok;
    }
    // A launcher may cut a maskable icon to any shape within the middle
    // 80%: the sky fills the whole square and the icon sits inside that.
    constexpr int kMaskable = 512;
    Canvas maskable(kMaskable, kMaskable);
    cairo_t* cr = maskable.cr();
    cairo_scale(cr, kMaskable / 256.0, kMaskable / 256.0);
    cairo_rectangle(cr, 0, 0, 256, 256);
    FillVertical(cr, 0, Hex(0xffb347), 256, Hex(0xe2507a));
    cairo_new_path(cr);
    cairo_translate(cr, 128, 128);
    cairo_scale(cr, 0.72, 0.72);
    cairo_translate(cr, -128, -128);
    PaintAppIcon(cr);
    const std::filesystem::path out = dir / "maskable" / "trickline-512.png";
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    ok = maskable.Save(out) && ok;
    return ok;
}

}  // namespace artgen
