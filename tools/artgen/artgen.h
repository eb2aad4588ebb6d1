// The art generator's pictures: each function draws one family of textures
// into a folder (as "<texture name>.png") and returns false on a write error.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace artgen {

bool DrawGuiAtlas(const std::filesystem::path& dir);
bool DrawObjectSprites(const std::filesystem::path& dir);
bool DrawBackgrounds(const std::filesystem::path& dir);
bool DrawRiderSheets(const std::filesystem::path& dir);
bool DrawTileAtlases(const std::filesystem::path& dir);
// The menus' textures into dir/menu/ and their review sheet.
bool DrawMenuArt(const std::filesystem::path& dir);
bool DrawMenuContactSheet(const std::filesystem::path& dir);
// The desktop icon in the sizes of the hicolor theme, as
// dir/NxN/apps/trickline.png.
bool DrawAppIcons(const std::filesystem::path& dir);

// Review sheets: every tile with its id per location, every rider frame
// with its number.
bool DrawTileContactSheets(const std::filesystem::path& dir);
bool DrawRiderContactSheets(const std::filesystem::path& dir);
// A mock scene per location (tiles, layers, rider, pickup, HUD) for review.
bool DrawLocationPreviews(const std::filesystem::path& dir);
// A wide preview of every level text under levels (LocationL/LevelN.txt)
// and catalogue.md beside them, with the solver's figures from solutions.
bool DrawLevelCatalogue(const std::filesystem::path& levels, const std::filesystem::path& solutions,
                        const std::filesystem::path& dir);

// Painters shared by the pictures above and the previews.
class Canvas;
void PaintTileAtlas(Canvas& atlas, int location);                  // 1024 x 1024
void PaintGuiAtlas(Canvas& atlas);                                 // 512 x 512
void PaintBackground(cairo_t* cr, int location);                   // background pixels
void PaintMidground(cairo_t* cr, int location);                    // midground pixels
void DrawCoin(cairo_t* cr, double cx, double cy, double r);

}  // namespace artgen
