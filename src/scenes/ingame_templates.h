// The in-game scene's object templates: the nodes the level loader copies
// for tokens, stars, arrows, obstacles and fire objects, with their
// sprites, box colliders and behaviour records. They hang under one
// inactive "Templates" node, so they neither draw nor step; copies are
// made as active root nodes.
#pragma once

#include <memory>

#include "platform/mesh.h"

namespace tl {

class Scene;
class SceneNode;
class LevelSetup;

struct IngameTemplates {
    SceneNode* root = nullptr;  // "Templates", inactive
    SceneNode* token = nullptr;
    SceneNode* star = nullptr;
    SceneNode* arrow = nullptr;
    SceneNode* boulder = nullptr;
    SceneNode* skullBoulder = nullptr;
    SceneNode* scooter = nullptr;
    SceneNode* buggy = nullptr;
    SceneNode* car = nullptr;
    SceneNode* wheel = nullptr;
    SceneNode* bird = nullptr;
    SceneNode* flamingBarrel = nullptr;
    SceneNode* pitchFork = nullptr;
    SceneNode* ghoul = nullptr;
    SceneNode* checkpoint = nullptr;
    SceneNode* finish = nullptr;
    std::shared_ptr<Material> carRed, carBlue, carBlack;
};

// Builds the templates in scene (textures are taken from its engine's
// resources when they exist).
IngameTemplates BuildIngameTemplates(Scene& scene);
// Points the loader's template and car-material fields at them.
void WireLevelSetupTemplates(LevelSetup& levelSetup, const IngameTemplates& templates);

}  // namespace tl
