// The touch and action controls, on their own: the push area on the left
// half, the trick area on the right (in portrait, of the lower half), taps
// and swipes in manual mode, the two buttons of auto mode, the joystick
// graphic, and keys and the pad riding through the touch each stands for.
// Input comes in; what the rider is to do goes out through RideActions the
// moment it is recognised, so a trick started by one touch is seen by the
// next touch of the same frame. The controls never see the rules.
#pragma once

#include <functional>

#include "platform/actions.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/math.h"
#include "rider/trick_catalogue.h"

namespace tl {

class SceneNode;

// What the controls ask of the run; the controller answers.
class RideActions {
public:
    virtual bool Rolling() const = 0;
    virtual bool Grinding() const = 0;
    virtual bool Slamming() const = 0;
    virtual int CurrentTrick() const = 0;
    // True while a trick may start; asking spends the late-pop allowance,
    // so each decision asks once.
    virtual bool CanDoFirstLevelTrick() = 0;
    virtual void DoTrick(int trickType) = 0;
    virtual void SetFlipRotations(int rotations) = 0;
    virtual void StartFlip(bool isForwardFlip) = 0;
    virtual void DoRandomTrick() = 0;
    virtual void DoRandomGrind() = 0;
    virtual void Pause() = 0;
    virtual void ScaleGameSpeed(float factor) = 0;  // the level editor's keys

protected:
    ~RideActions() = default;
};

// The settings the controls read, as they stand this frame.
struct ControlSettings {
    bool autoMode = false;
    bool skater = false;
    bool showControls = true;
};

// One frame's input.
struct ControlsFrame {
    const Input& input;
    ScreenSize screen;
    float frameSeconds = 0;  // the uncapped frame time
    bool devKeys = false;    // the level editor's keys own the keyboard
    // Whether a touch at a screen point lands on a control graphic.
    std::function<bool(SceneNode*, Vec2)> hits;
};

class TouchControls : public TrickIds {
public:
    static constexpr int JOY_CENTER = 0;
    static constexpr int JOY_NORTH = 1;
    static constexpr int JOY_NORTH_EAST = 2;
    static constexpr int JOY_EAST = 3;
    static constexpr int JOY_SOUTH_EAST = 4;
    static constexpr int JOY_SOUTH = 5;
    static constexpr int JOY_SOUTH_WEST = 6;
    static constexpr int JOY_WEST = 7;
    static constexpr int JOY_NORTH_WEST = 8;

    ControlSettings settings;  // the controller refreshes them before each call

    // ---- The frame (controls.cpp, action_controls.cpp).
    void UpdateControls(RideActions& ride, const ControlsFrame& frame);
    // End of every run step: a push touched during a stroke starts the
    // next stroke as the current one ends.
    void CheckCachedButtonMoves(RideActions& ride, bool justFinishedPushing);

    // ---- The areas, in screen pixels.
    static bool IsPushArea(ScreenSize screen, Vec2 pushPos);
    static bool IsSwipeArea(ScreenSize screen, Vec2 swipeStartPos);
    static bool InControlRows(ScreenSize screen, Vec2 pos);
    static bool InTrickColumn(ScreenSize screen, Vec2 pos);
    static Vec2 TrickAreaCentre(ScreenSize screen);

    // ---- Swipes (swipes.cpp): the trick or grind a swipe from
    // startSwipePos to endPos calls, and the joystick graphic.
    void RecogniseSwipe(RideActions& ride, Vec2 endPos);
    void SetJoystickPosition(int newJoyPos);
    void ResetJoystick();
    void ResetAutoModeButtons();
    void ResetManualModeButtons();

    // ---- The graphics (action_controls.cpp): stepped aside while keys or
    // a pad are in use, back with the next touch.
    bool ControlGraphicsShown() const;
    void ShowTouchControls(bool shown);

    // ---- State.
    bool pushButtonDown = false, trickButtonDown = false;
    float pushButtonDownTimer = 0, trickButtonDownTimer = 0;
    float buttonDownDelay = 0.1f;  // s a pressed graphic shows
    int pushButtonTouchID = -1, trickButtonTouchID = -1;
    bool pushButtonCached = false;
    bool startedSwipe = false;
    Vec2 startSwipePos{0, 0};
    int swipeButtonTouchID = -1;
    double timeSinceSwipeStart = 0;
    double swipeTimeout = 1.0;     // s
    float minSwipeDistance = 10;   // pixels
    bool movedJoy = false;
    float joystickTimer = 0;
    float joystickDelay = 0.5f;    // s
    int currentJoyPosition = JOY_CENTER;
    Vec3 joystickKnobCenter{0, 0, 0};
    float joystickMoveDist = 2.5f;
    float joystickMoveDistHorizOffset = 0.5f;
    float diagonalRatio = 0.6f;
    float lowerHalfDiagonalRatio = 0.8f;
    bool touchControlsHidden = false;  // keys or a pad in use; the next touch shows them
    bool keepTouchControls = false;    // the setting that keeps them shown anyway
    float actionSwipeLength = 50;      // pixels of the swipe a direction stands for
    // Control graphics; built with the GUI sprites (none until then).
    SceneNode* GUI_buttonPushUpTransform = nullptr;
    SceneNode* GUI_buttonPushDownTransform = nullptr;
    SceneNode* GUI_buttonTrickUpTransform = nullptr;
    SceneNode* GUI_buttonTrickDownTransform = nullptr;
    SceneNode* GUI_joystickRingTransform = nullptr;
    SceneNode* GUI_joystickKnobTransform = nullptr;
    SceneNode* GUI_pauseTransform = nullptr;

private:
    void UpdateJoystick(RideActions& ride, const ControlsFrame& frame);
    void UpdateAutoModeButtons(RideActions& ride, const ControlsFrame& frame);
    void UpdateActionControls(RideActions& ride, const ControlsFrame& frame);
    void UpdateTouchControlsShown(const Input& input);
    void HandleDevKeys(RideActions& ride, const Input& input);
    void SwipeTowards(RideActions& ride, ScreenSize screen, Dir8 dir);
    int PushTrick() const;  // the kick on the board, the pedal on the bike
    void PressPushButton(RideActions& ride, int fingerId, bool cacheIfPushing);
    void PressTrickButton(RideActions& ride, int fingerId);
    void HopOrOllie(RideActions& ride);  // the tap in the trick area
    bool ButtonReleasedByTimer(bool& down, float& timer, int& touchId, float dt);
    void SetPushGraphic(bool down);
    void SetTrickGraphic(bool down);
};

}  // namespace tl
