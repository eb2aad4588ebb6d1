// The moving obstacles' looping sounds, louder the nearer the rider.
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

// Silent at or beyond the threshold; towards the rider the volume rises
// linearly to the global volume.
void SkaterControl::PlayDynamicSFX(SoundSource* audioToPlay, float sensitivityThreshold, float distanceToObject) {
    if (!Globals().soundEnabled || !audioToPlay) return;
    audioToPlay->volume = 0;
    const float closeness = sensitivityThreshold - distanceToObject;
    if (closeness <= 0) {
        audioToPlay->Stop();
        return;
    }
    audioToPlay->volume = closeness / sensitivityThreshold * Globals().soundVolume / 100;
    if (!audioToPlay->IsPlaying()) audioToPlay->Play();
}

void SkaterControl::PlayMovingObjectSounds(const MovingObjectDistances& near) {
    PlayDynamicSFX(soundBoulder, obstacleSoundThreshold, near.boulder);
    PlayDynamicSFX(soundEngine, obstacleSoundThreshold, near.engine);
    PlayDynamicSFX(soundScooterEngine, obstacleSoundThreshold, near.scooter);
    PlayDynamicSFX(soundBird, obstacleSoundThreshold, near.bird);
    PlayDynamicSFX(soundGhoul, obstacleSoundThreshold, near.ghoul);
}

void SkaterControl::StopAllMovingObjectSounds() {
    for (SoundSource* sound : {soundEngine, soundScooterEngine, soundBoulder, soundBird, soundGhoul})
        if (sound && sound->IsPlaying()) sound->Stop();
}

}  // namespace tl
