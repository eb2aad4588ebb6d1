#include "scenes/ingame_scene.h"

#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "scenes/ingame_popups.h"
#include "scenes/ingame_templates.h"
#include "settings/game_services_account.h"
#include "scenes/level_music.h"
#include "scenes/view_cover.h"
#include "ui/scene_scripts.h"

namespace tl {

namespace {

// Loops of the rider and the obstacles; every other sound is a one-shot.
constexpr const char* kLoopSounds[] = {"soundRolling", "soundFreeHub", "soundRailGrind", "soundLedgeGrind",
                                       "soundEngine", "soundScooterEngine", "soundBird", "soundGhoul",
                                       "soundBoulder", "sound_SKATER_Rolling"};
constexpr const char* kOneShotSounds[] = {
    "soundRailHit", "soundOllieHit", "soundLand", "soundSlam", "soundBoost", "soundCarHorn",
    "soundToken", "soundStar", "soundExtraLife", "soundCheckPoint", "soundAchievement",
    "soundMenuButtonHit", "sound_SKATER_OllieHit", "sound_SKATER_Land"};
// A stand-in length for clips the data folder does not have, so one-shots
// still end and loops still cycle.
constexpr float kStandInClipSeconds = 0.5f;

void AddSound(Scene& scene, SceneNode* parent, const std::string& name, bool loop) {
    SceneNode* node = parent->CreateChild(name);
    std::shared_ptr<SoundClip> clip = scene.GetEngine() ? scene.GetEngine()->resources.LoadSound(name) : nullptr;
    if (!clip) {
        clip = std::make_shared<SoundClip>();
        clip->name = name;
        clip->lengthSeconds = kStandInClipSeconds;
    }
    SoundSource& source = node->AddSoundSource(clip);
    source.loop = loop;
}

SceneNode* AddQuad(SceneNode* node, float w, float h, const std::string& materialName) {
    auto material = std::make_shared<Material>();
    material->name = materialName;
    node->AddRenderer(QuadMesh(w, h), material);
    return node;
}

// The HUD's labels under the GUI parent, which rides with the camera. The
// four number labels are pinned to their screen corners at set-up; the
// caption sits at the centre (the camera's half-height is 20).
void BuildHudLabels(SceneNode* hud) {
    using L = InGameLayout;
    hud->localPosition = {0, 0, L::kHudZ};
    struct LabelRow {
        const char* name;
        Vec3 position;
        float size;
        TextAnchor anchor;
    };
    const LabelRow rows[] = {
        {"GUI_lives3DText", {0, 0, 0}, 2.2f, TextAnchor::UpperLeft},
        {"GUI_tricks3DText", {0, 0, 0}, 1.6f, TextAnchor::UpperLeft},
        {"GUI_score3DText", {0, 0, 0}, 2.2f, TextAnchor::UpperRight},
        {"GUI_tokens3DText", {0, 0, 0}, 2.2f, TextAnchor::UpperRight},
        {"GUI_ghostGap3DText", {0, 0, 0}, 2.2f, TextAnchor::UpperRight},
        // The captions frame the rider, who stands 10 left of and 5 above
        // the view's centre: the big one over the helmet, the smaller one
        // (lines of flags at a finish) hanging below the wheels.
        {"GUI_levelInfoShadow", {0.25f, 12.25f, 0.1f}, 4, TextAnchor::MiddleCenter},
        {"GUI_levelInfo", {0, 12.5f, 0}, 4, TextAnchor::MiddleCenter},
        {"GUI_levelInfoSmallerShadow", {0.2f, -1.7f, 0.1f}, 2.5f, TextAnchor::UpperCenter},
        {"GUI_levelInfoSmaller", {0, -1.5f, 0}, 2.5f, TextAnchor::UpperCenter},
    };
    for (const LabelRow& row : rows) {
        SceneNode* node = hud->CreateChild(row.name);
        node->localPosition = row.position;
        TextLabel& label = node->AddTextLabel();
        label.characterSize = row.size;
        label.anchor = row.anchor;
        // The right-hand numbers grow leftwards from their corner.
        if (row.anchor == TextAnchor::UpperRight) label.alignment = TextAlignment::Right;
        if (row.anchor == TextAnchor::MiddleCenter || row.anchor == TextAnchor::UpperCenter)
            label.alignment = TextAlignment::Center;
    }
}

void BuildRider(Scene& scene) {
    using L = InGameLayout;
    SceneNode* rider = AddQuad(scene.CreateNode("Skater"), L::kRiderSize, L::kRiderSize, "SkaterSheet");
    rider->localPosition = {32, -5.9f, L::kRiderZ};
    rider->CreateChild("MidPoint")->localPosition = {0, -L::kWheelDrop, 0};
    rider->CreateChild("LeftPoint")->localPosition = {-L::kRearWheelBack, -L::kWheelDrop, 0};
    rider->CreateChild("HeadPoint")->localPosition = {0, L::kHeadRise, 0};
    SceneNode* ghost = AddQuad(scene.CreateNode("GhostSkater"), L::kRiderSize, L::kRiderSize, "GhostSheet");
    ghost->localPosition = {-99999, 0, L::kGhostZ};
}

void BuildCameraAndLayers(Scene& scene) {
    using L = InGameLayout;
    SceneNode* cameraNode = scene.CreateNode("Main Camera");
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
    SceneNode* midground = AddQuad(scene.CreateNode("Midground"), 160, 40, "Midground");
    midground->localPosition = {0, 0, L::kMidgroundZ};
    BuildHudLabels(scene.CreateNode("InGameGUI"));
    scene.CreateNode("EndgameMenu")->localPosition = {0, 0, L::kMenuZ};
    scene.CreateNode("TrickTipBackground");
    scene.CreateNode("TrickTipDarkScreen");
}

void BuildEffects(Scene& scene) {
    for (const char* name : {"TokenEmitter", "StarEmitter", "BoostEmitter"})
        scene.CreateNode(name)->AddParticleEmitter();
    SceneNode* sounds = scene.CreateNode("Sounds");
    for (const char* name : kLoopSounds) AddSound(scene, sounds, name, true);
    for (const char* name : kOneShotSounds) AddSound(scene, sounds, name, false);
    // The location's piece is chosen once the level has loaded.
    SceneNode* music = sounds->CreateChild("soundLevelMusic");
    music->AddSoundSource().loop = true;
    music->AddBehaviour<LevelMusic>();
}

void BuildLevelLoader(Scene& scene) {
    SceneNode* node = scene.CreateNode("LevelSetup");
    LevelSetup& setup = node->AddBehaviour<LevelSetup>();
    setup.tileMaterial = std::make_shared<Material>();
    setup.tileMaterial->name = "Tiles";
    SceneNode* background = scene.Find("Main Camera")->Find("Background");
    setup.backgroundMaterial = background->renderer->sharedMaterial;
    WireLevelSetupTemplates(setup, BuildIngameTemplates(scene));
}

}  // namespace

void BuildInGameScene(Scene& scene) {
    BuildRider(scene);
    BuildCameraAndLayers(scene);
    BuildInGamePopups(scene);
    BuildEffects(scene);
    BuildLevelLoader(scene);
    SkaterControl& rider = scene.CreateNode("SkaterControl")->AddBehaviour<SkaterControl>();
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
