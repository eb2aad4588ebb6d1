// Pickups in the run: when the passes run, and the bursts, sounds, boosts
// and labels of what they took. The pickups themselves are
// rules/run_pickups.h.
#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "rider/skater_control.h"
#include "rules/controller_tiles.h"
#include "settings/game_session.h"

namespace tl {

namespace {

constexpr float kEmitterTowardsCamera = -4;
constexpr int kTokenParticles = 20;
constexpr int kStarParticles = 30;
constexpr float kBurstSeconds = 1.5f;   // longer than a particle lives

// Frees a played emitter copy once its burst has faded.
class BurstLifetime : public BehaviourOf<BurstLifetime> {
public:
    float remaining = kBurstSeconds;
    void StepFrame() override {
        remaining -= GetEngine().time.deltaTime;
        if (remaining <= 0 && node->GetScene()) node->GetScene()->Destroy(node);
    }
};

void PlayBurst(const SceneNode* emitter, Vec3 at, int count) {
    if (!emitter || !emitter->GetScene()) return;
    SceneNode* copy = emitter->GetScene()->Instantiate(*emitter, at, emitter->Rotation());
    // Along the copy's own depth axis, so it draws in front of the pickup.
    copy->SetPosition(copy->Position() + copy->Rotation() * Vec3{0, 0, kEmitterTowardsCamera});
    if (copy->particles) copy->particles->Emit(copy->Position(), count);
    copy->AddBehaviour<BurstLifetime>();
}

}  // namespace

PickupTally SkaterControl::Tally() const {
    return {Globals().levelSelectCurrentScore, Globals().levelSelectTokensCollectedLevel};
}

void SkaterControl::DetectPickups(int pickupId) {
    if (!levelSetupScript) return;
    for (const PickupTaken& t : pickups.DetectTokenOrStar(levelSetupScript->levelMap, levelSetupScript->tokenHash,
                                                          Tally(), theSkater->Position(), pickupId,
                                                          body.currentMoveType == MOVE_SLAMMING, ControllerTiles(*this)))
        OnPickupTaken(t);
}

void SkaterControl::UpdateDetectToken() { DetectPickups(GlobalSettings::collectTokenID); }

void SkaterControl::UpdateDetectStar() { DetectPickups(GlobalSettings::starTokenID); }

// Boosting keeps the rest of the flight from starting it again.
void SkaterControl::UpdateDetectBoost() {
    if (!levelSetupScript) return;
    if (!pickups.TouchesBoost(levelSetupScript->levelMap, theSkater->Position(), ControllerTiles(*this)) || body.boosting)
        return;
    OnBoostStart();
    if (body.boosting) pickups.boostCount += 1;
}

void SkaterControl::TriggerTokenHit(int mapX, int mapY) {
    if (!levelSetupScript) return;
    if (auto t = pickups.TriggerTokenHit(levelSetupScript->levelMap, levelSetupScript->tokenHash, Tally(), mapX, mapY))
        OnPickupTaken(*t);
}

void SkaterControl::OnPickupTaken(const PickupTaken& taken) {
    if (taken.node)
        PlayBurst(taken.star ? starEmitter : tokenEmitter, taken.at, taken.star ? kStarParticles : kTokenParticles);
    if (taken.star) {
        UpdateCurrentScore();
        PlaySound(soundStar);
    } else {
        PlaySound(soundToken);
        RefreshTokenDisplay();
    }
}

void SkaterControl::ResetTokens() {
    pickups.ResetTokens(levelSetupScript ? &levelSetupScript->levelMap : nullptr);
    RefreshTokenDisplay();
}

// The HUD's token label, when the HUD has one.
void SkaterControl::RefreshTokenDisplay() {
    hud.ShowTokens(Globals().levelSelectTokensCollectedLevel);
}

}  // namespace tl
