// The pieces every menu scene is built from, as a level editor would have
// placed them: cameras, pictures from the menu textures, buttons with hit
// shapes, text labels, the loading panel and the sound nodes.
#pragma once

#include <memory>
#include <string>

#include "platform/scene.h"
#include "art/menu_layout.h"

namespace tl {

// A material showing a texture of the data folder (none when it is not
// there, so a bare checkout still runs); transparent and lit.
std::shared_ptr<Material> MenuMaterial(Scene& scene, const std::string& name, const std::string& texture);
// The menu atlas material shared by every atlas picture of the scene.
std::shared_ptr<Material> MenuAtlasMaterial(Scene& scene);
// A node holding a material by name for the controllers' wiring.
void MaterialHolder(Scene& scene, const std::string& name, std::shared_ptr<Material> material);

SceneNode* MenuCamera(Scene& scene, const std::string& name, Vec3 at, Color background);
// A quad of the given size showing the whole material.
SceneNode* Picture(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, float w, float h,
                   std::shared_ptr<Material> material);
// A quad cut from the menu atlas at its table size; with a hit shape when
// it is a button.
SceneNode* AtlasPicture(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, const MenuArtRect& art,
                        bool button, std::shared_ptr<Material> material = nullptr);
SceneNode* MenuLabel(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, float size,
                     const std::string& text, Color color = Color::White(), TextAnchor anchor = TextAnchor::MiddleCenter);
// "loadingPanelParent" with its picture and "loadingPanel3DText".
struct LoadingPanelNodes {
    SceneNode* parent;
    SceneNode* text;
};
LoadingPanelNodes LoadingPanel(Scene& scene, Vec3 at, float scale);
// A sound node playing the data folder's clip (the node's own name when
// none is given; a short stand-in when it is not there, so one-shots
// still end).
SceneNode* MenuSound(Scene& scene, SceneNode* parent, const std::string& name, bool loop,
                     const std::string& clipName = "");
// The synthesised pieces the menu music nodes play.
inline constexpr const char* kMenuMusicClip = "musicMenu";
inline constexpr const char* kCreditsMusicClip = "musicCredits";

inline const Color kMenuInk{0.11f, 0.09f, 0.15f, 1};
inline const Color kMenuCream{1, 0.96f, 0.86f, 1};
inline const Color kMenuGold{1, 0.8f, 0.25f, 1};

}  // namespace tl
