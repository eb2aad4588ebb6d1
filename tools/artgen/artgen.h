// The art generator's pictures: each function draws one family of textures
// into a folder (as "<texture name>.png") and returns false on a write error.
#pragma once

#include <filesystem>

namespace artgen {

bool DrawGuiAtlas(const std::filesystem::path& dir);
bool DrawObjectSprites(const std::filesystem::path& dir);
bool DrawBackgrounds(const std::filesystem::path& dir);
bool DrawRiderSheets(const std::filesystem::path& dir);
bool DrawTileAtlases(const std::filesystem::path& dir);

// Review sheets: every tile with its id per location, every rider frame
// with its number.
bool DrawTileContactSheets(const std::filesystem::path& dir);
bool DrawRiderContactSheets(const std::filesystem::path& dir);

}  // namespace artgen
