/*
 * Turns frame time and pointer input into small visual changes: flip-book cells, a jittering
 * picture, a volume slider and an orientation flag. SetUpScene has to run before StepFrame,
 * because it caches the jitter's material and the slider's half width. The slider carries most of
 * the logic. With its three nodes bound, it reads its rectangles back from the world each step,
 * turns the drag into a value, writes engine.masterVolume and moves the widget node to match.
 * Unbound, it works on the rectangles it was given.
 */
#include "ui/decorative_animators.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "settings/audio_prefs.h"
#include "settings/game_session.h"

namespace tl {

namespace {
constexpr float kJitterOffset = 0.005f;  // texture units
constexpr float kJitterDegrees = 0.25f;
}  // namespace

// One full turn takes 360 / 375 = 0.96 s.
Spin ArrowRotationScript() { return {.axis = {0, 1, 0}, .degreesPerSecond = 375}; }
Spin StarRotationScript() { return {.axis = {0, 0, 1}, .degreesPerSecond = 375}; }
Spin TokenRotationScript() { return {.axis = {0, 1, 0}, .degreesPerSecond = 125}; }

void AnimatingObject::SetUpScene() { numberOfFrames = static_cast<int>(animationFrames.size()); }

void AnimatingObject::StepFrame() {
    if (animationFrames.empty()) return;
    animationTimer += GetEngine().time.deltaTime;
    // The timer restarts from zero, so the overshoot is dropped and a step advances at most one
    // frame. With a 0.05 s delay and 0.02 s steps, the picture changes on every third step, at
    // 0.06 s.
    if (animationTimer > frameDelay) {
        ++currentFrameIndex;
        animationTimer = 0;
        if (currentFrameIndex >= static_cast<int>(animationFrames.size())) currentFrameIndex = 0;
    }
    ShowCell(animationFrames[currentFrameIndex]);
}

void AnimatingObject::ShowCell(int n) {
    if (!node->renderer || !node->renderer->sharedMaterial || tileSheetPixelWidth <= 0) return;
    // At least one column, so the remainder and division below cannot divide by zero.
    const int k = std::max(1, static_cast<int>(tilesAcross));
    const float column = static_cast<float>(n % k), row = static_cast<float>(n / k);
    const float s = tileSheetPixelWidth;
    Material& m = *node->renderer->sharedMaterial;  // shared: every user shows this frame
    // Rows count from the sheet's top but the offset from its bottom, hence the subtraction. With
    // the default sizes and two cells across, cell 3 is column 1, row 1: offset 83/256 and (256 -
    // 220)/256 = 0.14.
    m.mainTextureOffset = {tileWidth * column / s, (s - (tileHeight + tileHeight * row)) / s};
    m.mainTextureScale = {tileWidth / s, tileHeight / s};
}

void BackImageJitter::SetUpScene() {
    mainMaterial = node->renderer ? &node->renderer->UniqueMaterial() : nullptr;
}

void BackImageJitter::StepFrame() {
    frameTimer += GetEngine().time.deltaTime;
    if (frameTimer < frameDelay) return;
    frameTimer = 0;
    // Looks only: the cosmetic generator, never the simulation's.
    const float r1 = GetEngine().cosmeticRandom.Value(), r2 = GetEngine().cosmeticRandom.Value();
    // r1 drives both the sideways shift and the tilt, so the two move together. Both are set
    // outright, not added, so the picture cannot wander off over time.
    if (mainMaterial) mainMaterial->mainTextureOffset = {kJitterOffset * r1, kJitterOffset * r2};
    node->localRotation = Quat::Euler({0, 0, kJitterDegrees * r1});
}

// The two world helpers below follow these pointers unchecked, so call them only when this holds.
bool MoveSlider::Bound() const { return barNode && widgetNode && cameraNode && cameraNode->camera; }

void MoveSlider::SetUpScene() {
    if (Bound()) {
        currentValue = GetEngine().masterVolume;
        TakeRectsFromWorld();
    }
    // Repeated here for the unbound slider, which skips TakeRectsFromWorld.
    halfWidgetWidth = sliderWidget.width / 2;
    currentX = sliderWidget.x + halfWidgetWidth;
    Log("SLIDER START");
}

// The pictures' pixel rectangles as the camera draws them now (the window
// may have been resized).
void MoveSlider::TakeRectsFromWorld() {
    const Camera& camera = *cameraNode->camera;
    auto rectOf = [&](Vec3 centre, Vec2 size) {
        const Vec3 a = camera.WorldToScreenPoint(centre - Vec3{size.x / 2, size.y / 2, 0});
        const Vec3 b = camera.WorldToScreenPoint(centre + Vec3{size.x / 2, size.y / 2, 0});
        // The minimum and the absolute differences keep the size non-negative whichever way round
        // the corners project.
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    sliderBar = rectOf(barNode->Position(), barWorldSize);
    sliderWidget = rectOf(widgetNode->Position(), widgetWorldSize);
    halfWidgetWidth = sliderWidget.width / 2;
}

void MoveSlider::PlaceWidgetInWorld() {
    const float span = maxValue - minValue;
    const float t = span != 0 ? (currentValue - minValue) / span : 0;
    const Vec3 bar = barNode->Position();
    Vec3 at = widgetNode->Position();
    // The widget's centre runs from the bar's left edge to its right: at t = 0.25, a bar 8 wide
    // centred on x = 10 puts it at 6 + 2 = 8.
    at.x = bar.x - barWorldSize.x / 2 + t * barWorldSize.x;
    widgetNode->SetPosition(at);
}

// Saves at each call when bound, while a drag saves once on release. The widget picture follows at
// the next StepFrame.
void MoveSlider::Nudge(float delta) {
    currentValue = std::clamp(currentValue + delta, std::min(minValue, maxValue), std::max(minValue, maxValue));
    GetEngine().masterVolume = currentValue;
    if (Bound()) SaveMasterVolume(GetEngine());
}

void MoveSlider::StepFrame() {
    Engine& engine = GetEngine();
    const Input& input = engine.input;
    if (Bound()) {
        // Another menu screen is showing: the slider is not there to touch.
        if (!cameraNode->camera->enabled) {
            // Ends the drag, so it cannot resume when this screen comes back.
            connectedToMouse = false;
            return;
        }
        TakeRectsFromWorld();
    }
    if (input.PointerDownThisFrame() && (sliderBar.Contains(input.PointerPosition()) ||
                                         sliderWidget.Contains(input.PointerPosition()))) {
        connectedToMouse = true;
        originalMouseX = input.PointerPosition().x;
        // A press does not make the widget jump: the drag is measured from its present centre.
        // Centre 200, pressed at 260 and dragged to 280, gives 220; on a bar from 100, 400 wide,
        // with range 0 to 100, that is 30.
        originalX = sliderWidget.x + halfWidgetWidth;
        Log("SLIDER MOUSE DOWN");
    }
    // Must be read before the next line clears the flag. The release step takes no new pointer
    // position, so the value of the step before is kept.
    const bool released = connectedToMouse && input.PointerUpThisFrame();
    if (input.PointerUpThisFrame()) connectedToMouse = false;
    if (connectedToMouse && sliderBar.width > 0) {
        currentX = originalX - (originalMouseX - input.PointerPosition().x);
        currentValue = minValue + (currentX - sliderBar.x) / sliderBar.width * (maxValue - minValue);
    }
    currentValue = std::clamp(currentValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const float span = maxValue - minValue;
    // Recomputed from the clamped value, so the widget stops at the bar's ends however far the
    // pointer goes.
    const float centre = sliderBar.x + (span != 0 ? (currentValue - minValue) / span : 0) * sliderBar.width;
    sliderWidget.x = centre - halfWidgetWidth;
    sliderWidget.width = 2 * halfWidgetWidth;
    engine.masterVolume = currentValue;
    if (Bound()) {
        PlaceWidgetInWorld();
        if (released) SaveMasterVolume(engine);
    }
}

void IpadRotation::SetUpScene() { GetEngine().KeepAcrossScenes(node); }

void IpadRotation::StepFrame() {
    const ScreenSize s = GetEngine().screen;
    // A square window counts as landscape.
    landscape = s.width >= s.height;
}

}  // namespace tl
