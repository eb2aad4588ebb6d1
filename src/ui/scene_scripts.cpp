/*
 * Runs the steps between scenes: timed or tapped hand-overs, loading labels, the time stop under
 * outside content and the way back from a failed level load. Most scripts do their work once in
 * SetUpScene, while the timed ones add up frame time in StepFrame and use a flag or a sentinel to
 * do a step once. They reach shared state through the engine, and the scene a script asks for
 * decides which scripts run next.
 */
#include "ui/scene_scripts.h"

#include <algorithm>
#include <optional>

#include "platform/engine.h"
#include "platform/log.h"
#include "rider/skater_control.h"
#include "settings/audio_prefs.h"
#include "settings/game_session.h"

namespace tl {

void StartSceneScript::SetUpScene() {
    Engine& engine = GetEngine();
    // The back ends pace frames by vsync or a fixed step; nothing to ask.
    Log("Target frame rate: " + std::to_string(targetFrameRate) + ", alert theme " + std::to_string(alertTheme));
    Globals(engine).LoadLevelSelectUserData();
    LoadMasterVolume(engine);
}

// A tap, a click, a key (other than the back key) or a pad button takes
// the player to the menu without waiting out the logo.
bool StartSceneScript::SkipAsked(const Input& in) {
    const std::optional<Key> key = in.FirstKeyDown();
    return in.PointerDownThisFrame() || (key && *key != Key::Escape) || in.FirstPadButtonDown();
}

// A skip lifts the clock to timeDelay, so a tap at 0.5 s loads the menu in that same frame;
// std::max keeps a later tap from turning the clock back. The clock stays past the delay
// afterwards, so loadingScene is what limits the load to one request.
void StartSceneScript::StepFrame() {
    timePass += GetEngine().time.deltaTime;
    if (SkipAsked(GetEngine().input)) timePass = std::max(timePass, timeDelay);
    if (timePass >= timeDelay && !loadingScene) {
        loadingScene = true;
        sceneLoad = GetEngine().LoadSceneAsync(GlobalSettings::SCENE_MENU_A);
    }
}

void StartSceneSecondScript::SetUpScene() {
    Engine& engine = GetEngine();
    loadingPanelParent = engine.CurrentScene().Find("loadingPanelParent");
    loadingPanel3DText = engine.CurrentScene().Find("loadingPanel3DText");
    loadingPanelProgressPic = engine.CurrentScene().Find("loadingPanelProgressPic");
    orvantLogo = engine.CurrentScene().Find("orvantLogo");
    panelLabel = LabelOf(loadingPanel3DText);
}

// Once the delay is over, the panel is put at this node's x and y on every frame but keeps its own
// z, and the logo is moved far to the left rather than hidden. The dots step from that same frame
// on.
void StartSceneSecondScript::StepFrame() {
    timePass += GetEngine().time.deltaTime;
    if (timePass >= timeDelay) {
        const Vec3 here = node->Position();
        if (loadingPanelParent) loadingPanelParent->SetPosition({here.x, here.y, loadingPanelParent->Position().z});
        if (orvantLogo) {
            const Vec3 at = orvantLogo->Position();
            orvantLogo->SetPosition({-9999, at.y, at.z});
        }
        showLoadingIngame = true;
    }
    if (showLoadingIngame) loading.Step(GetEngine().time.deltaTime, panelLabel);
}

void LoadingSceneScript::SetUpScene() {
    Engine& engine = GetEngine();
    progressPic = engine.CurrentScene().Find("progressPic");
    loading3DText = engine.CurrentScene().Find("loading3DText");
    label = LabelOf(loading3DText);
    sceneLoad = engine.LoadSceneAsync(GlobalSettings::SCENE_INGAME);
}

void CutsceneLoader::SetUpScene() { GetEngine().LoadScene(GlobalSettings::SCENE_INGAME); }

void Scene0Script::SetUpScene() { GetEngine().LoadSceneAsync(5); }

void Scene1Script::StepFrame() {
    if (GetEngine().input.PointerDownThisFrame()) GetEngine().LoadScene(6);
}

void Scene2Script::StepFrame() {
    if (GetEngine().input.PointerDownThisFrame()) GetEngine().LoadScene(GlobalSettings::SCENE_MENU_A);
}

void PauseAndAwakeHandlerObject::SetUpScene() { GetEngine().KeepAcrossScenes(node); }

void PauseAndAwakeHandlerObject::OnOutsideContentShown() { GetEngine().time.timeScale = 0; }

void PauseAndAwakeHandlerObject::OnOutsideContentDismissed() { GetEngine().time.timeScale = 1; }

// Does nothing without a rider or while the load has not failed. The message is built and logged
// once, when shownFor leaves its negative start, but the label is written on every frame until the
// time is up.
void LevelLoadWatch::StepFrame() {
    if (!rider || !rider->levelLoadFailed) return;
    Engine& engine = GetEngine();
    if (shownFor < 0) {
        const GlobalSettings& gs = Globals(engine);
        message = MissingLevelMessage(gs.raceMode, gs.levelSelectCurrentLocationNumber, gs.levelSelectCurrentLevelNumber);
        shownFor = 0;
        Log(message);
    }
    if (TextLabel* label = LabelOf(engine.CurrentScene().Find("loadingIcon"))) {
        label->text = message;
        label->anchor = TextAnchor::MiddleCenter;
        label->alignment = TextAlignment::Center;
        if (SceneNode* icon = engine.CurrentScene().Find("loadingIcon")) icon->localPosition = {0, 0, 50};
    }
    // Unscaled time, so the countdown runs on even when timeScale is 0.
    shownFor += engine.time.unscaledDeltaTime;
    if (shownFor >= messageSeconds) {
        // Switched off first, so that the menu is asked for only once.
        enabled = false;
        engine.LoadScene(GlobalSettings::SCENE_MENU_B);
    }
}

}  // namespace tl
