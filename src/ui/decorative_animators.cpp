#include "ui/decorative_animators.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "settings/game_session.h"

namespace tl {

namespace {
constexpr float kJitterOffset = 0.005f;  // texture units
constexpr float kJitterDegrees = 0.25f;
}  // namespace

SpinningScript ArrowRotationScript() { return SpinningScript({0, 1, 0}, 375); }
SpinningScript StarRotationScript() { return SpinningScript({0, 0, 1}, 375); }
SpinningScript TokenRotationScript() { return SpinningScript({0, 1, 0}, 125); }

bool SpinningScript::IsOnScreen() const {
    if (!node->renderer || !node->renderer->enabled || !node->ActiveInHierarchy()) return false;
    const Vec3 at = node->Position();
    for (const Camera* camera : GetEngine().Cameras()) {
        const Vec3 v = camera->WorldToViewportPoint(at);
        const float depth = camera->ViewDepth(at);
        // A little margin, so a pickup half in view still turns.
        if (v.x > -0.1f && v.x < 1.1f && v.y > -0.1f && v.y < 1.1f && depth > camera->nearClipPlane &&
            depth < camera->farClipPlane)
            return true;
    }
    return false;
}

void SpinningScript::StepFrame() {
    if (!IsOnScreen()) return;
    const float degrees = GetEngine().time.deltaTime * rate;
    node->localRotation = node->localRotation * Quat::AngleAxis(degrees, axis);
}

void AnimatingObject::SetUpScene() { numberOfFrames = static_cast<int>(animationFrames.size()); }

void AnimatingObject::StepFrame() {
    if (animationFrames.empty()) return;
    animationTimer += GetEngine().time.deltaTime;
    if (animationTimer > frameDelay) {
        ++currentFrameIndex;
        animationTimer = 0;
        if (currentFrameIndex >= static_cast<int>(animationFrames.size())) currentFrameIndex = 0;
    }
    ShowCell(animationFrames[currentFrameIndex]);
}

void AnimatingObject::ShowCell(int n) {
    if (!node->renderer || !node->renderer->sharedMaterial || tileSheetPixelWidth <= 0) return;
    const int k = std::max(1, static_cast<int>(tilesAcross));
    const float column = static_cast<float>(n % k), row = static_cast<float>(n / k);
    const float s = tileSheetPixelWidth;
    Material& m = *node->renderer->sharedMaterial;  // shared: every user shows this frame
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
    if (mainMaterial) mainMaterial->mainTextureOffset = {kJitterOffset * r1, kJitterOffset * r2};
    node->localRotation = Quat::Euler({0, 0, kJitterDegrees * r1});
}

void MoveSlider::SetUpScene() {
    halfWidgetWidth = sliderWidget.width / 2;
    currentX = sliderWidget.x + halfWidgetWidth;
    Log("SLIDER START");
}

void MoveSlider::StepFrame() {
    Engine& engine = GetEngine();
    const Input& input = engine.input;
    if (input.PointerDownThisFrame() && (sliderBar.Contains(input.PointerPosition()) ||
                                         sliderWidget.Contains(input.PointerPosition()))) {
        connectedToMouse = true;
        originalMouseX = input.PointerPosition().x;
        originalX = sliderWidget.x + halfWidgetWidth;
        Log("SLIDER MOUSE DOWN");
    }
    if (input.PointerUpThisFrame()) connectedToMouse = false;
    if (connectedToMouse && sliderBar.width > 0) {
        currentX = originalX - (originalMouseX - input.PointerPosition().x);
        currentValue = minValue + (currentX - sliderBar.x) / sliderBar.width * (maxValue - minValue);
    }
    currentValue = std::clamp(currentValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const float span = maxValue - minValue;
    const float centre = sliderBar.x + (span != 0 ? (currentValue - minValue) / span : 0) * sliderBar.width;
    sliderWidget.x = centre - halfWidgetWidth;
    sliderWidget.width = 2 * halfWidgetWidth;
    Globals(engine).soundVolume = currentValue;
}

void IpadRotation::SetUpScene() { GetEngine().KeepAcrossScenes(node); }

void IpadRotation::StepFrame() {
    const ScreenSize s = GetEngine().screen;
    landscape = s.width >= s.height;
}

}  // namespace tl
