// The controller's wiring: the nodes the scene builder hands over, and
// the sounds by their manifest names.
#include <string>
#include <string_view>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sound_lookup.h"
#include "rider/skater_control.h"

namespace tl {

namespace {

// What the wiring missed: the first absent node, and the sounds the data
// lacks (silent stand-ins now).
struct Finder {
    Engine& engine;
    std::string_view missing;
    std::string silent;

    SoundSource* Sound(std::string_view name) { return &FindSoundOrSilent(engine.CurrentScene(), name, silent); }
};

}  // namespace

void SkaterControl::UseNodes(const InGameNodes& n) {
    theSkater = n.theSkater;
    collisionPoint = n.collisionPoint;
    rearCollisionPoint = n.rearCollisionPoint;
    headCollisionPoint = n.headCollisionPoint;
    ghost.theGhostSkater = n.theGhostSkater;
    mainCamera = n.mainCamera;
    inGameGuiParent = n.inGameGuiParent;
    endgameMenuParent = n.endgameMenuParent;
    midgroundLayer = n.midgroundLayer;
    trickTipBackground = n.trickTipBackground;
    trickTipDarkScreen = n.trickTipDarkScreen;
    tokenEmitter = n.tokenEmitter;
    starEmitter = n.starEmitter;
    boostEmitter = n.boostEmitter;
    levelSetupScript = n.levelSetupScript;
    tiles.UseMap(levelSetupScript ? &levelSetupScript->levelMap : nullptr);
}

bool SkaterControl::WireScene() {
    Finder f{GetEngine(), {}, {}};
    // The builder hands its nodes over before the first frame; a controller
    // without them was added to some other scene.
    if (!theSkater || !collisionPoint || !rearCollisionPoint || !headCollisionPoint || !mainCamera)
        f.missing = "Skater (the in-game scene's nodes)";
    mainCameraActualCamera = mainCamera && mainCamera->camera ? mainCamera->camera.get() : nullptr;
    if (theSkater && theSkater->renderer) {
        theSkater->renderer->UniqueMaterial();
        skaterMaterial = theSkater->renderer->sharedMaterial;
    }
    if (ghost.theGhostSkater && ghost.theGhostSkater->renderer) {
        ghost.theGhostSkater->renderer->UniqueMaterial();
        ghost.ghostSkaterMaterial = ghost.theGhostSkater->renderer->sharedMaterial;
    }

    for (const RiderSound& s : kRiderSounds) this->*s.field = f.Sound(s.name);
    if (!f.silent.empty()) Log("SkaterControl: no sound in the data for " + f.silent + "; they stay silent");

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
