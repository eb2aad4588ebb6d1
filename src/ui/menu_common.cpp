/*
 * Hides and shows menu nodes, fits menu cameras, and handles press timing, the loading text and
 * the shared music. Whether a node is hidden is stored nowhere but in its localPosition.x, so the
 * functions that hide, show, test and place nodes depend on the same offset and thresholds. The
 * music node lives in the global settings: PrepareMenuMusic chooses and starts it, and
 * StopMenuMusic silences it without giving it up.
 */
#include "ui/menu_common.h"

#include <algorithm>

#include "art/menu_layout.h"
#include "platform/engine.h"
#include "settings/game_session.h"
#include "ui/menu_portrait.h"

namespace tl {

// A node at x = 50 goes to -99949, which is left of -200, so a second call leaves it there. Floats
// of that size are spaced 1/128 apart, so a fractional x may come back very slightly changed.
void HideGUIButton(SceneNode* node) {
    if (node && node->localPosition.x > kMenuHiddenLeftOf) node->localPosition.x -= kMenuHideOffset;
}

void ShowGUIButton(SceneNode* node) {
    if (node && node->localPosition.x < kMenuHiddenLeftOf) node->localPosition.x += kMenuHideOffset;
}

bool IsShown(const SceneNode* node) { return node && node->localPosition.x > kMenuHiddenLeftOf; }

// The limit is -49999.5, halfway to the hiding offset: a button pinned at -300 passes here
// although IsShown rejects it, while the same button hidden at -100299 fails both.
bool IsFocusable(const SceneNode* node) { return node && node->localPosition.x > -kMenuHideOffset / 2; }

void PlaceButtonAtCorner(Engine& engine, int corner, float padX, float padY, SceneNode* button, Camera* camera) {
    if (!button) return;
    // Parked far left; a shown button pinned left of a camera's centre may
    // itself sit left of the show/hide threshold.
    const bool hidden = button->localPosition.x < -kMenuHideOffset / 2;
    Globals(engine).SetTransformRelativeToCorner(corner, padX, padY, button, camera);
    // The offset is subtracted directly because HideGUIButton would skip a button whose corner
    // position is already left of -200.
    if (hidden) button->localPosition.x -= kMenuHideOffset;
}

// A band across the middle rather than a zoom: the screens sit 600 to 700
// world units apart, and a taller view would show the neighbours. Portrait
// windows get a view of their own shape, tall enough for a column and short
// enough to hide the neighbours (a band again past that).
void FitMenuCameraToScreen(const Engine& engine, SceneNode* cameraNode, const PortraitView& portrait) {
    if (!cameraNode || !cameraNode->camera) return;
    Camera& camera = *cameraNode->camera;
    constexpr float kNarrowestFullAspect = 16.0f / 9.0f;
    const ScreenSize& s = engine.screen;
    // A height of zero would divide by zero, so the aspect falls back to 1.
    const float aspect = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1;
    if (!MenuInPortrait(engine)) {
        // A 4:3 screen gives a band of 0.75, drawn from 0.125 up to 0.875 of the height. Screens
        // of 16:9 or wider clamp to 1 and use the full height.
        const float band = std::clamp(aspect / kNarrowestFullAspect, 0.0f, 1.0f);
        camera.rect = {0, (1 - band) / 2, 1, band};
        camera.orthographicSize = MenuLayout::kCameraSize;
        return;
    }
    // Half-height that shows portrait.width units across. With the default width of 350, an aspect
    // of 0.5 gives 350, which fits the limits; 0.75 gives about 233, raised to 310, so more than
    // 350 units show across.
    const float half = portrait.width / 2 / aspect;
    camera.orthographicSize = std::clamp(half, portrait.minHalfHeight, portrait.maxHalfHeight);
    // Past the upper limit the viewport shrinks instead of the view growing: an aspect of 0.4
    // needs 437.5, so band is 1.25 and the camera draws into 0.8 of the height, starting at 0.1.
    const float band = half > portrait.maxHalfHeight ? half / portrait.maxHalfHeight : 1;
    camera.rect = {0, (1 - 1 / band) / 2, 1, 1 / band};
}

void SetTint(SceneNode* node, Color color) {
    if (node && node->renderer) node->renderer->UniqueMaterial().color = color;
}

bool CheckButtonHit(Engine& engine, const Camera* camera, const SceneNode* button, Vec2 screenPoint) {
    if (!camera || !button) return false;
    SceneNode* hit = engine.PickNode(*camera, screenPoint);
    return hit && (hit == button || hit->IsDescendantOf(button));
}

void LoadingDots::Advance() {
    static const char* const kCycle[] = {"Loading.", "Loading..", "Loading...", "Loading...."};
    const int was = dotCount;
    // The text comes from the count before this step: 0 shows one dot and moves on to 1, while 3
    // shows four dots and wraps to 0. A count outside 0 to 3 also shows one dot.
    dotCount = was >= 3 ? 0 : was + 1;
    loadText = kCycle[was >= 0 && was <= 3 ? was : 0];
}

void LoadingDots::Step(float seconds, TextLabel* label) {
    animateTimer += seconds;
    if (animateTimer > animateDelay) {
        Advance();
        // The timer restarts from zero and drops the remainder, so a single long frame advances
        // the dots by one step at most.
        animateTimer = 0;
    }
    if (label) label->text = loadText;
}

void PlayMenuSound(Engine& engine, SoundSource* sound, bool force) {
    GlobalSettings& gs = Globals(engine);
    if (!sound || (!force && !gs.soundEnabled)) return;
    sound->volume = gs.soundVolume / 100;
    sound->Play();
}

void PrepareMenuMusic(Engine& engine, SceneNode* ownMusic) {
    GlobalSettings& gs = Globals(engine);
    SceneNode* shared = gs.soundMenuMusic;
    // Back from the credits: the menus' own tune takes over from theirs.
    if (shared && ownMusic && ownMusic->sound && shared != ownMusic && shared->sound && shared->sound->clip &&
        ownMusic->sound->clip && shared->sound->clip->name != ownMusic->sound->clip->name) {
        shared->sound->Stop();
        if (Scene* scene = shared->GetScene()) scene->Destroy(shared);
        // Clearing the pointer lets the adoption below take ownMusic, and keeps the settings from
        // pointing at a destroyed node.
        gs.soundMenuMusic = nullptr;
    }
    // When the clips have the same name, the node adopted earlier stays and ownMusic is not
    // started here, so the tune isn't doubled.
    if (!gs.soundMenuMusic && ownMusic && ownMusic->sound) {
        gs.soundMenuMusic = ownMusic;
        engine.KeepAcrossScenes(ownMusic);
    }
    SceneNode* music = gs.soundMenuMusic;
    if (!music || !music->sound) return;
    if (!gs.soundEnabled) {
        if (music->sound->IsPlaying()) music->sound->Stop();
    } else if (!music->sound->IsPlaying()) {
        music->sound->volume = gs.soundVolume / 100;
        music->sound->Play();
    }
}

void StopMenuMusic(Engine& engine) {
    SceneNode* music = Globals(engine).soundMenuMusic;
    if (music && music->sound) music->sound->Stop();
}

std::string MissingLevelMessage(bool race, int location, int level) {
    if (race) return "Race " + std::to_string(level) + " cannot be loaded";
    return "Level " + std::to_string(location) + "-" + std::to_string(level) + " cannot be loaded";
}

bool LevelTextExists(Engine& engine, bool race, int location, int level) {
    // Race 3 gives RaceLevels/Level3 and ignores location; level 7 of location 2 gives
    // Levels/Location2/Level7.
    const std::string path = race ? "RaceLevels/Level" + std::to_string(level)
                                  : "Levels/Location" + std::to_string(location) + "/Level" + std::to_string(level);
    return engine.resources.Resolve(path, {".txt", ""}).has_value();
}

bool ButtonPressSettled(Engine& engine, float& pressedTimer) {
    // Unscaled time keeps the delay running whatever the game's time scale. The count also grows
    // while a finger is held, so after a long press the button acts on the first call with no
    // touches left.
    pressedTimer += engine.time.unscaledDeltaTime;
    if (pressedTimer < kButtonPressedDelay || engine.input.TouchCount() > 0) return false;
    pressedTimer = 0;
    return true;
}

}  // namespace tl
