// What the menu scenes' controllers share: showing and hiding nodes by
// moving them sideways, the button tints, the ray test of a tap against a
// button, the loading text's dot cycle and the menu music.
#pragma once

#include <string>

#include "platform/math.h"

namespace tl {

class Engine;
class SceneNode;
struct Camera;
struct SoundSource;
struct TextLabel;

// Hidden menu nodes sit 99999 units to the left; only nodes right of -200
// are moved, so hiding or showing twice changes nothing.
inline constexpr float kMenuHideOffset = 99999;
inline constexpr float kMenuHiddenLeftOf = -200;
// Templates are parked further still once copies have been made.
inline constexpr float kTemplateParkOffset = 999999;

void HideGUIButton(SceneNode* node);
void ShowGUIButton(SceneNode* node);
bool IsShown(const SceneNode* node);
// Shown, counting a button pinned left of its camera's centre (a back
// button) that IsShown's threshold takes for hidden: keys may focus it.
bool IsFocusable(const SceneNode* node);
// Pins a button to a corner of its camera's view (at set-up and again when
// the window is resized), leaving a hidden one hidden.
void PlaceButtonAtCorner(Engine& engine, int corner, float padX, float padY, SceneNode* button, Camera* camera);

// On a landscape screen narrower than 16:9 a menu camera draws into a 16:9
// band across the middle, so its whole screen fits across. On a portrait
// one it shows `width` world units across, its half-height kept within the
// limits (a band when the window is taller still).
struct PortraitView {
    float width = 350;
    // Past 350 the corner-pinned back buttons of the screens above and
    // below would reach into the view.
    float minHalfHeight = 310, maxHalfHeight = 350;
};
void FitMenuCameraToScreen(const Engine& engine, SceneNode* cameraNode, const PortraitView& portrait = {});

inline const Color kButtonPressedColor{0.6f, 0.6f, 0.6f, 1};
inline const Color kButtonReleasedColor{1, 1, 1, 1};
inline constexpr float kButtonPressedDelay = 0.2f;  // s between press and action

// Counts the time since a button was pressed; true (and the count starts
// again) once the press delay has passed with every finger up: the button
// acts then.
bool ButtonPressSettled(Engine& engine, float& pressedTimer);

// Sets the node's own material colour (never the shared one).
void SetTint(SceneNode* node, Color color);

// True when the first node a ray through screenPoint hits is button (or
// one of its children).
bool CheckButtonHit(Engine& engine, const Camera* camera, const SceneNode* button, Vec2 screenPoint);

// "Loading", then one to four dots, a step every 0.6 s.
struct LoadingDots {
    static constexpr float animateDelay = 0.6f;
    float animateTimer = 0;
    int dotCount = 0;
    std::string loadText = "Loading";

    void Advance();  // one step of the dot cycle
    // Adds the frame time, steps when due and writes the text to label.
    void Step(float seconds, TextLabel* label);
};

// Plays a source at soundVolume / 100 when sound is enabled (always when
// force is set: the settings switch click).
void PlayMenuSound(Engine& engine, SoundSource* sound, bool force = false);
// Keeps the shared menu music right: adopts ownMusic (kept across scenes)
// when none is playing yet, then stops or starts it by the sound setting.
void PrepareMenuMusic(Engine& engine, SceneNode* ownMusic);
void StopMenuMusic(Engine& engine);

// The one-line message shown when a level or race cannot be played.
std::string MissingLevelMessage(bool race, int location, int level);
// True when the packaged text of the level (or race) exists.
bool LevelTextExists(Engine& engine, bool race, int location, int level);

}  // namespace tl
