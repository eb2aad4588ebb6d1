// Small animators for show: spinning pickups and arrows, a sprite-sheet
// flip-book, a restless background picture, a volume slider and the
// orientation watcher. None of them touches the game rules.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/spin.h"

namespace tl {

class SceneNode;
struct Material;

// The three spinning scripts by what they are named for: each turns its
// node about one of its own axes only while it is drawn and on screen, so
// an off-screen pickup resumes from the angle it had. The draw pass does
// the turning (platform/spin.h); a simulated frame never visits them.
Spin ArrowRotationScript();  // y, 375 degrees per second
Spin StarRotationScript();   // z, 375
Spin TokenRotationScript();  // y, 125

class AnimatingObject : public BehaviourOf<AnimatingObject> {
public:
    std::vector<int> animationFrames;
    float frameDelay = 0.05f;          // s per frame
    float tileWidth = 83;              // texels of one cell
    float tileHeight = 110;
    float tileSheetPixelWidth = 256;   // the square sheet's side
    float tilesAcross = 2;
    int numberOfFrames = 0;
    int currentFrameIndex = 0;
    float animationTimer = 0;

    void SetUpScene() override;
    void StepFrame() override;
    // The shared material's offset and scale for sheet cell n.
    void ShowCell(int n);
};

class BackImageJitter : public BehaviourOf<BackImageJitter> {
public:
    Material* mainMaterial = nullptr;
    float frameTimer = 0;
    float frameDelay = 0.1f;

    void SetUpScene() override;
    void StepFrame() override;
};

// A horizontal slider that sets the master volume (engine.masterVolume,
// percent). Bar and widget are screen-space pictures given by pixel
// rectangles (origin bottom-left). Bound to world pictures under a menu
// camera, it takes the rectangles from where they are drawn, moves the
// widget picture and keeps the volume in the player's settings.
class MoveSlider : public BehaviourOf<MoveSlider> {
public:
    Rect sliderBar;
    Rect sliderWidget;
    float minValue = 0;
    float maxValue = 100;
    float currentValue = 0;

    // The world binding (all three, or none).
    SceneNode* barNode = nullptr;
    SceneNode* widgetNode = nullptr;
    SceneNode* cameraNode = nullptr;
    Vec2 barWorldSize, widgetWorldSize;

    void SetUpScene() override;
    void StepFrame() override;
    // Moves the value by delta (the keys' and the pad's left and right).
    void Nudge(float delta);

    bool connectedToMouse = false;
    float originalX = 0, originalMouseX = 0, currentX = 0, halfWidgetWidth = 0;

private:
    bool Bound() const;
    void TakeRectsFromWorld();
    void PlaceWidgetInWorld();
};

// Lives across scene changes and reads the orientation without acting on it.
class IpadRotation : public BehaviourOf<IpadRotation> {
public:
    void SetUpScene() override;
    void StepFrame() override;
    bool landscape = true;
};

}  // namespace tl
