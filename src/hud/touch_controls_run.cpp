// The controller's side of the controls: it hands them the settings in
// force and this frame's input, and answers what they ask of the rider.
#include "hud/touch_controls.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

// Carries the controls' requests straight to the rider. It holds only a reference and is built on
// the stack for each call, so it must not outlive that call. Nothing is queued: CurrentTrick reads
// the rider's field as it stands after any earlier DoTrick.
class ControllerRide final : public RideActions {
public:
    explicit ControllerRide(SkaterControl& sc) : sc_(sc) {}
    bool Rolling() const override { return sc_.currentMoveType == SkaterControl::MOVE_ROLLING; }
    bool Grinding() const override { return sc_.currentMoveType == SkaterControl::MOVE_GRINDING; }
    bool Slamming() const override { return sc_.currentMoveType == SkaterControl::MOVE_SLAMMING; }
    int CurrentTrick() const override { return sc_.currentTrick; }
    bool CanDoFirstLevelTrick() override { return sc_.CanDoFirstLevelTrick(); }
    void DoTrick(int trickType) override { sc_.DoTrick(trickType); }
    // Only stores the count; the flip itself begins with StartFlip.
    void SetFlipRotations(int rotations) override { sc_.numberOfBackflipRotations = rotations; }
    void StartFlip(bool isForwardFlip) override { sc_.StartFlip(isForwardFlip); }
    void DoRandomTrick() override { sc_.DoRandomTrick(); }
    void DoRandomGrind() override { sc_.DoRandomGrind(); }
    void Pause() override { sc_.ShowEndgameMenu(SkaterControl::MENU_PAUSE); }
    // Multiplies the scale in force, so calls add up: two halvings give a quarter, and a doubling
    // undoes one of them.
    void ScaleGameSpeed(float factor) override { sc_.GetEngine().time.timeScale *= factor; }

private:
    SkaterControl& sc_;
};

}  // namespace

// The way to the controls for the methods below, so the settings are fresh before each call. The
// values are filled by position and must follow the field order of ControlSettings.
TouchControls& SkaterControl::Controls() {
    controls.settings = {Globals().levelSelectAutoMode, Globals().useSkater, Globals().showControls};
    return controls;
}

// The frame refers to the engine's input and its hit test captures this controller, so it is good
// for this call only.
void SkaterControl::UpdateControls() {
    ControllerRide ride(*this);
    const ControlsFrame frame{GetEngine().input, GetEngine().screen, FrameSeconds(), keysEnabled,
                              [this](SceneNode* button, Vec2 at) { return CheckButtonHit(button, at); }};
    Controls().UpdateControls(ride, frame);
}

void SkaterControl::CheckCachedButtonMoves() {
    ControllerRide ride(*this);
    Controls().CheckCachedButtonMoves(ride, justFinishedPushing);
    // Cleared once handed over, so one finished stroke is reported a single time.
    justFinishedPushing = false;
}

void SkaterControl::ResetJoystick() { Controls().ResetJoystick(); }
void SkaterControl::ResetAutoModeButtons() { Controls().ResetAutoModeButtons(); }
void SkaterControl::ResetManualModeButtons() { Controls().ResetManualModeButtons(); }
bool SkaterControl::ControlGraphicsShown() { return Controls().ControlGraphicsShown(); }

// A hit needs the picked node to be the button itself; any other node, even a child of it, does
// not count. Without a button or camera the answer is false.
bool SkaterControl::CheckButtonHit(SceneNode* buttonCheck, Vec2 touchPos) {
    if (!buttonCheck || !mainCameraActualCamera) return false;
    return GetEngine().PickNode(*mainCameraActualCamera, touchPos) == buttonCheck;
}

bool SkaterControl::CheckButtonHit(SceneNode* buttonCheck) {
    return CheckButtonHit(buttonCheck, GetEngine().input.PointerPosition());
}

float SkaterControl::FrameSeconds() const { return GetEngine().time.deltaTime; }

}  // namespace tl
