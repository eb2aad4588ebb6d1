#include "scenes/ingame_scene.h"

#include <string>
#include <utility>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "scenes/ingame_popups.h"
#include "scenes/ingame_templates.h"
#include "settings/game_services_account.h"
#include "scenes/level_music.h"
#include "scenes/sound_manifest.h"
#include "scenes/view_cover.h"
#include "ui/scene_scripts.h"

namespace tl {

namespace {

SceneNode* AddQuad(SceneNode* node, float w, float h, const std::string& materialName) {
    auto material = std::make_shared<Material>();
    material->name = materialName;
    node->AddRenderer(QuadMesh(w, h), material);
    return node;
}

// The HUD's labels under the GUI parent, which rides with the camera. The
// four number labels are pinned to their screen corners at set-up; the
// caption sits at the centre (the camera's half-height is 20).
HudLabelNodes BuildHudLabels(SceneNode* hud) {
    using L = InGameLayout;
    hud->localPosition = {0, 0, L::kHudZ};
    struct LabelRow {
        const char* name;
        SceneNode* HudLabelNodes::*node;
        Vec3 position;
        float size;
        TextAnchor anchor;
    };
    const LabelRow rows[] = {
        {"GUI_lives3DText", &HudLabelNodes::lives, {0, 0, 0}, 2.2f, TextAnchor::UpperLeft},
        {"GUI_tricks3DText", &HudLabelNodes::tricks, {0, 0, 0}, 1.6f, TextAnchor::UpperLeft},
        {"GUI_score3DText", &HudLabelNodes::score, {0, 0, 0}, 2.2f, TextAnchor::UpperRight},
        {"GUI_tokens3DText", &HudLabelNodes::tokens, {0, 0, 0}, 2.2f, TextAnchor::UpperRight},
        {"GUI_ghostGap3DText", &HudLabelNodes::ghostGap, {0, 0, 0}, 2.2f, TextAnchor::UpperRight},
        // The captions frame the rider, who stands 10 left of and 5 above
        // the view's centre: the big one over the helmet, the smaller one
        // (lines of flags at a finish) hanging below the wheels.
        {"GUI_levelInfoShadow", &HudLabelNodes::levelInfoShadow, {0.25f, 12.25f, 0.1f}, 4, TextAnchor::MiddleCenter},
        {"GUI_levelInfo", &HudLabelNodes::levelInfo, {0, 12.5f, 0}, 4, TextAnchor::MiddleCenter},
        {"GUI_levelInfoSmallerShadow", &HudLabelNodes::levelInfoSmallerShadow, {0.2f, -1.7f, 0.1f}, 2.5f,
         TextAnchor::UpperCenter},
        {"GUI_levelInfoSmaller", &HudLabelNodes::levelInfoSmaller, {0, -1.5f, 0}, 2.5f, TextAnchor::UpperCenter},
    };
    HudLabelNodes nodes;
    for (const LabelRow& row : rows) {
        SceneNode* node = nodes.*row.node = hud->CreateChild(row.name);
        node->localPosition = row.position;
        TextLabel& label = node->AddTextLabel();
        label.characterSize = row.size;
        label.anchor = row.anchor;
        // The right-hand numbers grow leftwards from their corner.
        if (row.anchor == TextAnchor::UpperRight) label.alignment = TextAlignment::Right;
        if (row.anchor == TextAnchor::MiddleCenter || row.anchor == TextAnchor::UpperCenter)
            label.alignment = TextAlignment::Center;
    }
    return nodes;
}

void BuildRider(Scene& scene, InGameNodes& n) {
    using L = InGameLayout;
    SceneNode* rider = n.theSkater = AddQuad(scene.CreateNode("Skater"), L::kRiderSize, L::kRiderSize, "SkaterSheet");
    rider->localPosition = {32, -5.9f, L::kRiderZ};
    n.collisionPoint = rider->CreateChild("MidPoint");
    n.collisionPoint->localPosition = {0, -L::kWheelDrop, 0};
    n.rearCollisionPoint = rider->CreateChild("LeftPoint");
    n.rearCollisionPoint->localPosition = {-L::kRearWheelBack, -L::kWheelDrop, 0};
    n.headCollisionPoint = rider->CreateChild("HeadPoint");
    n.headCollisionPoint->localPosition = {0, L::kHeadRise, 0};
    n.theGhostSkater = AddQuad(scene.CreateNode("GhostSkater"), L::kRiderSize, L::kRiderSize, "GhostSheet");
    n.theGhostSkater->localPosition = {-99999, 0, L::kGhostZ};
}

HudLabelNodes BuildCameraAndLayers(Scene& scene, InGameNodes& n) {
    using L = InGameLayout;
    SceneNode* cameraNode = n.mainCamera = scene.CreateNode("Main Camera");
    cameraNode->localPosition = {42, -10.9f, L::kCameraZ};
    Camera& camera = cameraNode->AddCamera();
    camera.orthographicSize = 20;
    camera.farClipPlane = L::kFarClip;
    // The background rides with the camera and grows to cover any window's view.
    SceneNode* background = AddQuad(cameraNode->CreateChild("Background"), 110, 40, "Background");
    background->localPosition = {0, 0, L::kBackgroundZ - L::kCameraZ};
    ViewCover& cover = background->AddBehaviour<ViewCover>();
    cover.width = 110;
    cover.height = 40;
    n.midgroundLayer = AddQuad(scene.CreateNode("Midground"), 160, 40, "Midground");
    n.midgroundLayer->localPosition = {0, 0, L::kMidgroundZ};
    n.inGameGuiParent = scene.CreateNode("InGameGUI");
    const HudLabelNodes labels = BuildHudLabels(n.inGameGuiParent);
    n.endgameMenuParent = scene.CreateNode("EndgameMenu");
    n.endgameMenuParent->localPosition = {0, 0, L::kMenuZ};
    n.trickTipBackground = scene.CreateNode("TrickTipBackground");
    n.trickTipDarkScreen = scene.CreateNode("TrickTipDarkScreen");
    return labels;
}

void BuildEffects(Scene& scene, InGameNodes& n) {
    for (auto [name, node] : {std::pair{"TokenEmitter", &n.tokenEmitter}, std::pair{"StarEmitter", &n.starEmitter},
                              std::pair{"BoostEmitter", &n.boostEmitter}}) {
        *node = scene.CreateNode(name);
        (*node)->AddParticleEmitter();
    }
    SceneNode* sounds = scene.CreateNode("Sounds");
    AddManifestSounds(scene, sounds, "ingame");
    // The location's piece is chosen once the level has loaded.
    SceneNode* music = sounds->CreateChild("soundLevelMusic");
    music->AddSoundSource().loop = true;
    music->AddBehaviour<LevelMusic>();
}

void BuildLevelLoader(Scene& scene, InGameNodes& n) {
    SceneNode* node = scene.CreateNode("LevelSetup");
    LevelSetup& setup = node->AddBehaviour<LevelSetup>();
    n.levelSetupScript = &setup;
    setup.tileMaterial = std::make_shared<Material>();
    setup.tileMaterial->name = "Tiles";
    SceneNode* background = n.mainCamera->Find("Background");
    setup.backgroundMaterial = background->renderer->sharedMaterial;
    WireLevelSetupTemplates(setup, BuildIngameTemplates(scene));
}

}  // namespace

void BuildInGameScene(Scene& scene) {
    InGameNodes n;
    BuildRider(scene, n);
    const HudLabelNodes labels = BuildCameraAndLayers(scene, n);
    BuildInGamePopups(scene);
    BuildEffects(scene, n);
    BuildLevelLoader(scene, n);
    SkaterControl& rider = scene.CreateNode("SkaterControl")->AddBehaviour<SkaterControl>();
    rider.UseNodes(n);
    rider.hud.UseNodes(labels);
    // Achievement confirmations arrive on a later frame, through this.
    scene.CreateNode("GameServices")->AddBehaviour<GameServicesPump>();
    // A level that does not load says so and goes back to the level menu.
    scene.CreateNode("LevelLoadWatch")->AddBehaviour<LevelLoadWatch>().rider = &rider;
}

SkaterControl* FindRider(Engine& engine) {
    SceneNode* node = engine.CurrentScene().Find("SkaterControl");
    return node ? node->GetBehaviour<SkaterControl>() : nullptr;
}

}  // namespace tl
