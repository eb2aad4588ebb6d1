// The location's music during a run: it plays while sound is on, holds its
// place while a popup is open (pause, game over, level complete) and stops
// when the player turns sound off. It sits on its own looping sound node.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace tl {

class SkaterControl;

class LevelMusic : public BehaviourOf<LevelMusic> {
public:
    // Under the effects; scaled by the volume setting.
    float baseVolume = 0.6f;

    void SetUpScene() override;
    void StepFrame() override;

    // "musicLocation" + 1..4: the piece for a location.
    static std::string PieceFor(int locationNumber);

private:
    SkaterControl* rider_ = nullptr;
};

}  // namespace tl
