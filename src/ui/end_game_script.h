// EndGameScript: the credits scene's controller. A title and the credits
// text pause, then scroll slowly up; a tap, or the end of the scroll,
// returns to the main menu.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/camera.h"

namespace tl {

class SceneNode;
struct SoundSource;

// The credits scene's nodes, as its builder makes them and hands them over.
struct EndGameNodes {
    SceneNode* endgameBackground = nullptr;
    SceneNode* textTitle = nullptr;
    SceneNode* textBody = nullptr;
    SceneNode* textTitleShadow = nullptr;
    SceneNode* textBodyShadow = nullptr;
    SceneNode* scrollingTextParent = nullptr;
    SceneNode* loadingHourglass = nullptr;
    SceneNode* mainCamera = nullptr;
    SceneNode* soundMenuMusic = nullptr;
};

class EndGameScript : public BehaviourOf<EndGameScript>, public EndGameNodes {
public:
    static constexpr float pauseDelay = 2.8f;        // s before the scroll
    static constexpr float scrollSpeed = 0.7f;       // world units per second, upwards
    static constexpr float timeToScrollAll = 45;     // s of scrolling, then the menu

    void SetUpScene() override;
    void StepFrame() override;
    // The nodes the scene builder made, taken before the first frame.
    void UseNodes(const EndGameNodes& built) { static_cast<EndGameNodes&>(*this) = built; }
    bool WireScene();

    SoundSource* soundButtonPress = nullptr;  // found by name: the manifest makes the sounds

    float pauseTimer = 0;
    bool pauseFinished = false;
    float timeSinceStart = 0;
    bool loadMenuNextFrame = false;
    // An upright window: the view as wide as the widest credits line and
    // the background covering it; a landscape one keeps the view as built.
    ScreenSize fittedFor{0, 0};
    Vec3 backgroundScale{1, 1, 1};
    void FitToWindow();
};

// The credits text: the team, and every library and font the game ships
// with their licences; opened by thanks once the tour has been ridden.
const char* CreditsTitle();
std::string CreditsText(bool tourRidden);

}  // namespace tl
