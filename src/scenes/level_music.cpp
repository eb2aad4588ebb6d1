/*
 * Picks the clip for the rider's location on each frame, loads it when its name differs from the
 * current clip's, then sets the volume and play state from the sound settings and the popup flag.
 * SetUpScene has to find the rider first; without one, StepFrame returns early.
 */
#include "scenes/level_music.h"

#include <algorithm>

#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

// Out-of-range numbers are clamped: 0 gives musicLocation1 and 7 gives musicLocation4.
std::string LevelMusic::PieceFor(int locationNumber) {
    return "musicLocation" + std::to_string(std::clamp(locationNumber, 1, 4));
}

void LevelMusic::SetUpScene() {
    SceneNode* control = GetEngine().Find("SkaterControl");
    rider_ = control ? control->GetBehaviour<SkaterControl>() : nullptr;
}

void LevelMusic::StepFrame() {
    SoundSource* music = node->sound.get();
    if (!music || !rider_) return;
    Engine& engine = GetEngine();
    const GlobalSettings& gs = Globals(engine);
    // The location is known once the level has loaded (races have theirs too).
    const std::string piece = PieceFor(rider_->tiles.locationNumberForObjects);
    if (!music->clip || music->clip->name != piece) {
        music->Stop();
        music->clip = engine.resources.LoadSound(piece);
        if (!music->clip) {  // none packaged: a silent stand-in
            // Carries the piece's name so the test above matches next frame instead of loading
            // again.
            music->clip = std::make_shared<SoundClip>();
            music->clip->name = piece;
            music->clip->lengthSeconds = 1;
        }
    }
    music->volume = baseVolume * gs.soundVolume / 100;
    if (!gs.soundEnabled) {
        music->Stop();
    } else if (rider_->showEndgameMenu) {
        music->Pause();
    } else if (music->IsPaused()) {
        music->UnPause();
    } else if (!music->IsPlaying()) {
        music->Play();
    }
}

}  // namespace tl
