// Finding the in-game scene's nodes by name: the controller's wiring.
#include <string_view>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rider/skater_control.h"

namespace tl {

namespace {

// Looks names up in the loaded scene and remembers the first missing one.
struct Finder {
    Engine& engine;
    std::string_view missing;

    SceneNode* Node(std::string_view name) {
        SceneNode* n = engine.Find(name);
        if (!n && missing.empty()) missing = name;
        return n;
    }
    SceneNode* Child(SceneNode* parent, std::string_view name) {
        SceneNode* n = parent ? parent->FindInDescendants(name) : nullptr;
        if (!n && missing.empty()) missing = name;
        return n;
    }
    SoundSource* Sound(std::string_view name) {
        SceneNode* n = Node(name);
        if (n && !n->sound) n->AddSoundSource();
        return n ? n->sound.get() : nullptr;
    }
};

}  // namespace

bool SkaterControl::WireScene() {
    Finder f{GetEngine(), {}};
    theSkater = f.Node("Skater");
    ghost.theGhostSkater = f.Node("GhostSkater");
    mainCamera = f.Node("Main Camera");
    mainCameraActualCamera = mainCamera && mainCamera->camera ? mainCamera->camera.get() : nullptr;
    inGameGuiParent = f.Node("InGameGUI");
    endgameMenuParent = f.Node("EndgameMenu");
    midgroundLayer = f.Node("Midground");
    trickTipBackground = f.Node("TrickTipBackground");
    trickTipDarkScreen = f.Node("TrickTipDarkScreen");
    tokenEmitter = f.Node("TokenEmitter");
    starEmitter = f.Node("StarEmitter");
    boostEmitter = f.Node("BoostEmitter");
    SceneNode* levelNode = f.Node("LevelSetup");
    levelSetupScript = levelNode ? levelNode->GetBehaviour<LevelSetup>() : nullptr;
    // The probes.
    rearCollisionPoint = f.Child(theSkater, "LeftPoint");
    headCollisionPoint = f.Child(theSkater, "HeadPoint");
    collisionPoint = f.Child(theSkater, "MidPoint");
    if (theSkater && theSkater->renderer) {
        theSkater->renderer->UniqueMaterial();
        skaterMaterial = theSkater->renderer->sharedMaterial;
    }
    if (ghost.theGhostSkater && ghost.theGhostSkater->renderer) {
        ghost.theGhostSkater->renderer->UniqueMaterial();
        ghost.ghostSkaterMaterial = ghost.theGhostSkater->renderer->sharedMaterial;
    }

    SoundSource** sounds[] = {
        &soundRolling, &soundFreeHub, &soundRailGrind, &soundLedgeGrind, &soundRailHit, &soundOllieHit,
        &soundLand, &soundSlam, &soundBoost, &soundCarHorn, &soundToken, &soundStar, &soundExtraLife,
        &soundCheckPoint, &soundAchievement, &soundMenuButtonHit, &soundEngine, &soundScooterEngine,
        &soundBird, &soundGhoul, &soundBoulder, &sound_SKATER_OllieHit, &sound_SKATER_Land,
        &sound_SKATER_Rolling};
    const char* soundNames[] = {
        "soundRolling", "soundFreeHub", "soundRailGrind", "soundLedgeGrind", "soundRailHit", "soundOllieHit",
        "soundLand", "soundSlam", "soundBoost", "soundCarHorn", "soundToken", "soundStar", "soundExtraLife",
        "soundCheckPoint", "soundAchievement", "soundMenuButtonHit", "soundEngine", "soundScooterEngine",
        "soundBird", "soundGhoul", "soundBoulder", "sound_SKATER_OllieHit", "sound_SKATER_Land",
        "sound_SKATER_Rolling"};
    static_assert(std::size(sounds) == std::size(soundNames));
    for (size_t i = 0; i < std::size(sounds); ++i) *sounds[i] = f.Sound(soundNames[i]);

    if (f.missing.empty() && !mainCameraActualCamera) f.missing = "Main Camera (camera)";
    if (f.missing.empty() && !levelSetupScript) f.missing = "LevelSetup (behaviour)";
    if (f.missing.empty() && !skaterMaterial) f.missing = "Skater (renderer)";
    if (!f.missing.empty()) {
        Log("SkaterControl: the in-game scene has no node \"" + std::string(f.missing) + "\"");
        return false;
    }
    return true;
}

}  // namespace tl
