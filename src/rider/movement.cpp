// The movement step as the run takes it: the body moves, the rider's node
// follows and the controller reacts; the boost and out-of-bounds.
#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

void SkaterControl::UpdateMovement() {
    if (body.standingStill) return;
    // A push or pedal stroke ends when the rider leaves the ground.
    if (body.Airborne() && (currentTrick == TRICK_PUSH || currentTrick == TRICK_PEDAL)) {
        SetSkaterFrame(rollingFrame);
        currentTrick = TRICK_NONE;
    }
    const RiderBody::Movement m = body.UpdateMovement(currentDelta, body.currTile, *collisionPoint);
    theSkater->Translate(m.translation);
    if (m.leave == RiderBody::Leave::InertiaJump)
        OnJumpStart(true);
    else if (m.leave == RiderBody::Leave::Fall)
        OnFallStart();
    UpdateRollSoundPitch();
}

void SkaterControl::OnBoostStart() {
    if (!body.StartBoost()) return;
    StopAllLoopingSounds();
    if (!Globals().useSkater) PlaySound(soundFreeHub);
    PlaySound(soundBoost);
    DoTrick(TRICK_BUNNY_HOP);
    body.currentMoveType = MOVE_JUMPING;
    body.collisionLock = false;
    boostEmitter->SetPosition(theSkater->Position());
    if (boostEmitter->particles) boostEmitter->particles->Emit(theSkater->Position(), 15);
}

void SkaterControl::UpdateCheckOutOfBounds() {
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    if (static_cast<int>(cell.x) >= LevelColumns() && body.currentMoveType != MOVE_SLAMMING) OnReachedFinish();
    // A pit with nothing below (or a level without ground) would let the
    // rider fall for ever: leaving the bottom of the map is a slam, and the
    // slam puts it back at the checkpoint.
    const float mapBottom = -GlobalSettings::tileHeight * static_cast<float>(LevelRows() + 1);
    if (body.currentMoveType != MOVE_SLAMMING && theSkater->Position().y < mapBottom) OnSlamStart();
}

}  // namespace tl
