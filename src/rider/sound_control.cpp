// The rider's sounds: which loop belongs to which move type, pitch by
// speed, and the repair of loops that dropped out.
#include <algorithm>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

// Keeps the rider's sound loops in step with the current move type. ResumeSounds starts what the
// move calls for, CheckForSoundDropouts restarts a loop that has fallen silent, and
// UpdateRollSoundPitch bends the pitch with horizontal speed. Starts go through PlaySound, which
// ignores a null or already playing source, so repeated calls do not restart a loop.
void SkaterControl::PlaySound(SoundSource* target) {
    if (!Globals().soundEnabled || !target || target->IsPlaying()) return;
    target->Play();
}

void SkaterControl::StopSound(SoundSource* soundSource) {
    if (soundSource) soundSource->Stop();
}

void SkaterControl::StopAllSounds() {
    StopSound(soundRolling);
    StopSound(soundFreeHub);
    StopSound(soundRailGrind);
    StopSound(soundLedgeGrind);
    StopAllMovingObjectSounds();
}

// Unlike StopAllSounds, this leaves moving-object sounds running, so a dropout repair does not cut
// them.
void SkaterControl::StopAllLoopingSounds() {
    for (SoundSource* loop : {soundLedgeGrind, soundRailGrind, soundRolling, soundFreeHub})
        if (loop && loop->IsPlaying()) loop->Stop();
}

SoundSource* SkaterControl::GrindLoop() {
    // Without a current tile this is false, and useLedgeSoundOnRails alone picks the loop.
    bool ledge = body.currTile && body.currTile->IsLedge(*theSkater);
    return ledge || tiles.useLedgeSoundOnRails ? soundLedgeGrind : soundRailGrind;
}

void SkaterControl::ResumeSounds() {
    const bool bmx = !Globals().useSkater;
    switch (body.currentMoveType) {
        case MOVE_ROLLING:
            PlaySound(soundRolling);
            break;
        case MOVE_JUMPING:
        case MOVE_FALLING:
            if (bmx) PlaySound(soundFreeHub);
            break;
        case MOVE_GRINDING:
            PlaySound(GrindLoop());
            if (bmx) PlaySound(soundFreeHub);
            break;
        case MOVE_SLAMMING:
            // The scream needs both screamEnabled and, inside PlaySound, soundEnabled.
            if (Globals().screamEnabled) PlaySound(soundSlam);
            break;
        default:
            break;
    }
}

void SkaterControl::UpdateRollSoundPitch() {
    // Zero at speed 25: a speed of 50 gives a = 1, so pitch 1.4 rolling or 1.2 grinding; standing
    // still gives 0.6 or 0.8.
    const float a = (body.moveVector.x - 25) / 25;
    if (body.currentMoveType != MOVE_GRINDING) {
        soundRolling->pitch = 1 + 0.4f * a;
        if (body.currentMoveType == MOVE_ROLLING)
            soundFreeHub->pitch = soundRolling->pitch;
        else  // in the air the coasting click slows back to normal
            soundFreeHub->pitch = std::max(soundFreeHub->pitch - 0.2f * currentDelta, 1.0f);
    } else if (body.currTile) {
        GrindLoop()->pitch = 1 + 0.2f * a;
    }
}

void SkaterControl::CheckForSoundDropouts() {
    const bool bmx = !Globals().useSkater;
    switch (body.currentMoveType) {
        case MOVE_ROLLING:
            if (!soundRolling->IsPlaying()) {
                // Clears a loop left from the previous move, such as a grind. This silences the
                // free hub too, so the check below must come after it.
                StopAllLoopingSounds();
                PlaySound(soundRolling);
            }
            if (bmx && currentTrick != TRICK_PEDAL && !soundFreeHub->IsPlaying()) PlaySound(soundFreeHub);
            break;
        case MOVE_JUMPING:
        case MOVE_FALLING:
            if (bmx && !soundFreeHub->IsPlaying()) {
                StopAllLoopingSounds();
                PlaySound(soundFreeHub);
            }
            break;
        case MOVE_GRINDING: {
            SoundSource* loop = GrindLoop();
            if (!loop->IsPlaying()) {
                StopAllLoopingSounds();
                PlaySound(loop);
                // The stop above also ended the free hub, so a bike needs it started again.
                if (bmx) PlaySound(soundFreeHub);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace tl
