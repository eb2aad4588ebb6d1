// The small scripts of the scene flow: the start scene's two (the hand-over
// to the main menu; the logo and the loading panel), the stand-alone
// loading scene, the scene loaders, the pause handler that lives as long
// as the app, and the in-game watcher for a level that did not load.
#pragma once

#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "ui/menu_common.h"

namespace tl {

class Input;
class SkaterControl;
class SceneNode;
struct SceneLoad;
struct TextLabel;

class StartSceneScript : public BehaviourOf<StartSceneScript> {
public:
    static constexpr int targetFrameRate = 60;
    static constexpr int alertTheme = 5;
    bool loadingScene = false;
    float timePass = 0;
    float timeDelay = 2.2f;  // s before the main menu is loaded
    std::shared_ptr<SceneLoad> sceneLoad;

    void SetUpScene() override;
    void StepFrame() override;
    static bool SkipAsked(const Input& in);
};

class StartSceneSecondScript : public BehaviourOf<StartSceneSecondScript> {
public:
    SceneNode* loadingPanelParent = nullptr;
    SceneNode* loadingPanel3DText = nullptr;
    SceneNode* loadingPanelProgressPic = nullptr;
    SceneNode* orvantLogo = nullptr;  // our studio's logo, shown first
    TextLabel* panelLabel = nullptr;
    float timePass = 0;
    float timeDelay = 2;  // s before the loading panel replaces the logo
    bool showLoadingIngame = false;
    LoadingDots loading;

    void SetUpScene() override;
    void StepFrame() override;
};

class LoadingSceneScript : public BehaviourOf<LoadingSceneScript> {
public:
    SceneNode* progressPic = nullptr;
    SceneNode* loading3DText = nullptr;
    TextLabel* label = nullptr;
    std::shared_ptr<SceneLoad> sceneLoad;

    void SetUpScene() override;
};

// Scene loaders of the original flow; nothing in the five numbered scenes
// uses the last three (scenes 5 and 6 do not exist).
class CutsceneLoader : public BehaviourOf<CutsceneLoader> {
public:
    void SetUpScene() override;
};
class Scene0Script : public BehaviourOf<Scene0Script> {
public:
    void SetUpScene() override;
};
class Scene1Script : public BehaviourOf<Scene1Script> {
public:
    void StepFrame() override;
};
class Scene2Script : public BehaviourOf<Scene2Script> {
public:
    void StepFrame() override;
};

// Stops game time while outside content covers the game; kept across
// scene changes from its creation.
class PauseAndAwakeHandlerObject : public BehaviourOf<PauseAndAwakeHandlerObject> {
public:
    void SetUpScene() override;
    void OnOutsideContentShown();
    void OnOutsideContentDismissed();
};

// In the in-game scene: a level or race that did not load says so in one
// line and, after a moment, returns to the level menu.
class LevelLoadWatch : public BehaviourOf<LevelLoadWatch> {
public:
    static constexpr float messageSeconds = 2;
    float shownFor = -1;  // below 0 until the failure is seen
    std::string message;
    // Wired by the scene builder: the rider of the same scene, so no frame
    // searches the scene for it.
    SkaterControl* rider = nullptr;

    void StepFrame() override;
};

}  // namespace tl
