// The menus' pictures, each painted at its texture's size (see
// art/menu_layout.h); shared by the texture writer and the contact sheet.
#pragma once

#include <cairo.h>

namespace artgen {

void PaintLocationPanels1(cairo_t* cr);    // 1024 x 1024
void PaintLocationPanels2(cairo_t* cr);    // 1024 x 1024
void PaintTitleBackground(cairo_t* cr);    // 1024 x 512
void PaintMenuBackground(cairo_t* cr);     // 1024 x 512
void PaintLevelSelectBackground(cairo_t* cr);
void PaintCreditsBackground(cairo_t* cr);
void PaintLocationTitles(cairo_t* cr);     // 512 x 512
void PaintStudioLogo(cairo_t* cr);         // 512 x 512
void PaintLoadingPanel(cairo_t* cr);       // 512 x 128
void PaintMenuAtlas(cairo_t* cr);          // 1024 x 1024

}  // namespace artgen
