// Quads cut from a pixel rectangle of an atlas texture: the in-game HUD,
// the popups and the menus all draw their icons this way.
#pragma once

#include <array>
#include <memory>

#include "platform/mesh.h"
#include "art/gui_atlas_layout.h"

namespace tl {

// (x0, y0, x1, y1) in atlas pixels, origin at the top-left, y down.
using AtlasCoords = std::array<float, 4>;

// Every material showing the in-game GUI atlas has this name; the scene
// holds the shared one on a node of the same name.
inline constexpr const char* kGuiAtlasMaterialName = "InGameGuiAtlas";

constexpr AtlasCoords ToAtlasCoords(const GuiAtlasRect& r) { return {r.x0, r.y0, r.x1, r.y1}; }

// A w x h quad centred on its node (vertices top-left, top-right,
// bottom-right, bottom-left) showing the rectangle of a tw x th texture.
// Texture coordinates count from the bottom, atlas rows from the top.
std::shared_ptr<Mesh> AtlasQuadMesh(float w, float h, const AtlasCoords& rect, float tw, float th);

}  // namespace tl
