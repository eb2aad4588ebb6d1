/*
 * Runs the credits from wiring to the return to the menu. SetUpScene checks the nodes, fits the
 * view, sees to the music and fills the texts and their shadows; if the wiring fails, it disables
 * the script. StepFrame then waits, scrolls the texts' parent and watches for a way out. Leaving
 * takes two steps: one shows the hourglass and sets a flag, the next loads the menu.
 */
#include "ui/end_game_script.h"

#include <algorithm>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "ui/menu_common.h"
#include "ui/menu_portrait.h"
#include "ui/menu_wiring.h"

namespace tl {

namespace {
constexpr float kWideScreenStretch = 1.3f;
constexpr float kLandscapeHalfHeight = 5;  // the scene's camera as built
const Color kBackgroundTint{0.8f, 0.8f, 0.8f, 1};
const Color kShadowColor{0, 0, 0, 1};
constexpr float kCreditsViewWidth = 11;                          // world units: the widest line and a margin
constexpr float kBackgroundWidth = 19, kBackgroundHeight = 9.5f;  // as the scene builds it
}  // namespace

bool EndGameScript::WireScene() {
    MenuFinder f{GetEngine(), {}, {}};
    soundButtonPress = f.Sound("soundButtonPress");
    // The builder hands its nodes over before the first frame.
    if (!mainCamera) f.missing = "Main Camera (the credits scene's nodes)";
    return f.Report("EndGameScript");
}

void EndGameScript::SetUpScene() {
    if (!WireScene()) {
        enabled = false;
        return;
    }
    Engine& engine = GetEngine();
    GlobalSettings& gs = Globals(engine);
    HideGUIButton(loadingHourglass);
    if (gs.IsIphone5Aspect()) endgameBackground->localScale.x *= kWideScreenStretch;
    // Taken after the wide-screen stretch and before FitToWindow, which resets the background to
    // this scale; in another order the stretch would be lost.
    backgroundScale = endgameBackground->localScale;
    FitToWindow();
    ShowGUIButton(loadingHourglass);
    gs.SetTransformRelativeToCorner(CORNER_TOP_RIGHT, 1, 1, loadingHourglass,
                                    mainCamera->camera ? mainCamera->camera.get() : nullptr);
    HideGUIButton(loadingHourglass);
    // The music goes on if a menu left it playing.
    SceneNode* shared = gs.soundMenuMusic;
    const bool playing = shared && shared->sound && shared->sound->IsPlaying();
    if (!playing && gs.soundEnabled) {
        // The pointer is cleared along with the destroyed node, so nothing can reach the old music
        // through it.
        if (shared && shared->GetScene()) shared->GetScene()->Destroy(shared);
        gs.soundMenuMusic = nullptr;
        PrepareMenuMusic(engine, soundMenuMusic);
    }
    SetTint(endgameBackground, kBackgroundTint);
    if (TextLabel* s = LabelOf(textTitleShadow)) s->color = kShadowColor;
    if (TextLabel* s = LabelOf(textBodyShadow)) s->color = kShadowColor;
    const std::string credits = CreditsText(gs.TourRidden());
    if (TextLabel* body = LabelOf(textBody)) body->text = credits;
    if (TextLabel* title = LabelOf(textTitle)) title->text = CreditsTitle();
    if (TextLabel* s = LabelOf(textBodyShadow)) s->text = credits;
    if (TextLabel* s = LabelOf(textTitleShadow)) s->text = CreditsTitle();
}

void EndGameScript::FitToWindow() {
    const Engine& engine = GetEngine();
    // Recorded before the early return, so a node without a camera is not fitted again every
    // frame.
    fittedFor = engine.screen;
    Camera* camera = mainCamera->camera.get();
    if (!camera) return;
    // Back to the landscape view first, which undoes an earlier portrait fit when the window is
    // turned.
    camera->orthographicSize = kLandscapeHalfHeight;
    endgameBackground->localScale = backgroundScale;
    if (!MenuInPortrait(engine)) return;
    const float aspect = static_cast<float>(engine.screen.width) / static_cast<float>(engine.screen.height);
    // The size is half the view's height, so half the wanted width is divided by the aspect. A 600
    // x 1200 window has aspect 0.5: 5.5 / 0.5 = 11.
    camera->orthographicSize = std::max(kLandscapeHalfHeight, kCreditsViewWidth / 2 / aspect);
    // The larger ratio covers both directions: at size 11, the maximum of 11/19 and 22/9.5 is
    // about 2.32. Using it for x and y keeps the picture's proportions.
    const float cover = std::max(kCreditsViewWidth / kBackgroundWidth, 2 * camera->orthographicSize / kBackgroundHeight);
    endgameBackground->localScale = {cover, cover, backgroundScale.z};
}

void EndGameScript::StepFrame() {
    Engine& engine = GetEngine();
    if (!(engine.screen == fittedFor)) FitToWindow();
    const float dt = engine.time.deltaTime;
    if (!pauseFinished) {
        pauseTimer += dt;
        if (pauseTimer > pauseDelay) pauseFinished = true;
    } else {
        // Counts scrolling time only, without the pause. The full 45 s move the text 45 * 0.7 =
        // 31.5 units.
        timeSinceStart += dt;
        scrollingTextParent->localPosition.y += scrollSpeed * dt;
    }
    // Tested before the input, so the load comes one step after the hourglass is shown. Disabling
    // the script keeps the load from being asked for twice.
    if (loadMenuNextFrame) {
        engine.LoadScene(GlobalSettings::SCENE_MENU_A);
        enabled = false;
        return;
    }
    bool touched = false;
    // A touch counts only as it begins, and also during the opening pause.
    for (const Touch& t : engine.input.Touches()) touched = touched || t.phase == TouchPhase::Began;
    // Select and back leave as a tap does.
    const ActionState& act = engine.input.Actions();
    touched = touched || act.Pressed(Action::Select) || act.Pressed(Action::Back);
    if (touched) {
        ShowGUIButton(loadingHourglass);
        loadMenuNextFrame = true;
        PlayMenuSound(engine, soundButtonPress);
        return;
    }
    // The same exit as a tap, but without the button sound.
    if (timeSinceStart > timeToScrollAll) {
        ShowGUIButton(loadingHourglass);
        loadMenuNextFrame = true;
    }
}

}  // namespace tl
