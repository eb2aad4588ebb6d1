// Real SDL events under the dummy video driver: fingers pushed with
// SDL_PushEvent, virtual game controllers, the mouse that a touch screen
// makes up; all of it through the back end's feeder into a running rider.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_input.h"
#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class SdlDevices : public InGameFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        mapping.drawableWidth = 1280;
        mapping.drawableHeight = 720;
        mapping.scaleX = mapping.scaleY = 1;
    }
    void TearDown() override {
        feeder.reset();  // closes its controllers before SDL goes
        SDL_Quit();
        
    }
    void StartRolling(bool autoMode = false) {
        Start(FlatLevel(80));
        Globals().levelSelectAutoMode = autoMode;
        RunUntilRolling();
        Frames(40);  // past the first pedal stroke
        rider->currentTrick = SC::TRICK_NONE;
    }
    // One frame: SDL's queue into the input, then the engine's step.
    void SdlFrame() {
        engine->input.BeginFrame();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) feeder->Feed(e, mapping, engine->input);
        engine->Step(kDt);
    }
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;  // 0..1 from the top-left
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    std::unique_ptr<sdl::EventFeeder> feeder = std::make_unique<sdl::EventFeeder>();
    sdl::PointerMapping mapping;
};

// The left thumb pushes while the right one swipes up-left: a pedal stroke
// and a backflip from the same frames.
TEST_F(SdlDevices, TwoFingersPushAndSwipeAtOnce) {
    StartRolling();
    PushFinger(SDL_FINGERDOWN, 1001, 0.2f, 0.6f);
    PushFinger(SDL_FINGERDOWN, 2002, 0.8f, 0.6f);
    SdlFrame();
    ASSERT_EQ(engine->input.TouchCount(), 2);
    EXPECT_EQ(engine->input.Touches()[0].fingerId, 1);
    EXPECT_EQ(engine->input.Touches()[1].fingerId, 2);
    EXPECT_NEAR(engine->input.Touches()[1].position.x, 1024, 1e-3f);
    EXPECT_NEAR(engine->input.Touches()[1].position.y, 288, 1e-3f);  // y up from the bottom
    EXPECT_EQ(rider->currentTrick, SC::TRICK_PEDAL);
    EXPECT_TRUE(rider->controls.startedSwipe);
    PushFinger(SDL_FINGERMOTION, 2002, 0.77f, 0.55f);  // 38 px left, 36 px up
    SdlFrame();
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BACKFLIP);
    EXPECT_TRUE(rider->controls.pushButtonDown);  // the left thumb is still on its button
    PushFinger(SDL_FINGERUP, 2002, 0.77f, 0.55f);
    PushFinger(SDL_FINGERUP, 1001, 0.2f, 0.6f);
    SdlFrame();
    SdlFrame();
    EXPECT_EQ(engine->input.TouchCount(), 0);
}

// A touch screen's first finger also comes as a mouse, and a mouse may
// come as a touch: each is counted once.
TEST_F(SdlDevices, SynthesisedMouseAndTouchAreIgnored) {
    Input& in = engine->input;
    in.BeginFrame();
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    feeder->Feed(mouse, mapping, in);
    EXPECT_EQ(in.TouchCount(), 0);
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = SDL_MOUSE_TOUCHID;
    feeder->Feed(touch, mapping, in);
    EXPECT_EQ(in.TouchCount(), 0);
    mouse.button.which = 0;  // the real mouse is finger 0
    mouse.button.x = 100;
    mouse.button.y = 20;
    feeder->Feed(mouse, mapping, in);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.Touches()[0].fingerId, 0);
    EXPECT_EQ(in.Touches()[0].position, (Vec2{100, 700}));
}

// A virtual game controller with SDL's own mapping: A hops, a D-pad flick
// to the upper left is the backflip, unplugging lets go of what it held.
TEST_F(SdlDevices, GamepadHopsSwipesAndHotPlugs) {
    StartRolling();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SdlFrame();  // the device-added event opens it
    ASSERT_EQ(feeder->OpenPadCount(), 1);
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joy, nullptr);

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SdlFrame();
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BUNNY_HOP);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
    ASSERT_TRUE(RunUntil([&] { return rider->currentMoveType == SC::MOVE_ROLLING && !rider->IsTricking(); }, 600));
    rider->currentTrick = SC::TRICK_NONE;

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SdlFrame();
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    for (int i = 0; i < 4; ++i) SdlFrame();
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BACKFLIP);
    // The pad is in use: the touch buttons have stepped aside.
    EXPECT_TRUE(rider->controls.touchControlsHidden);
    EXPECT_FALSE(SC::IsGUIPartShown(rider->controls.GUI_buttonPushUpTransform));

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    SdlFrame();
    EXPECT_TRUE(engine->input.GetPadButton(PadButton::LeftShoulder));
    SDL_JoystickDetachVirtual(device);
    SdlFrame();
    EXPECT_EQ(feeder->OpenPadCount(), 0);
    EXPECT_FALSE(engine->input.GetPadButton(PadButton::LeftShoulder));
    EXPECT_FALSE(engine->input.GetPadButton(PadButton::DpadUp));
}

// A pad SDL does not know, given a mapping of our own: its stick swipes.
// SDL 2.26 only matches a mapping for a virtual joystick with the GUID's
// CRC (characters 4 to 7) zeroed, and the mapping must exist before the
// joystick is attached for the device-added event to come.
TEST_F(SdlDevices, AddedMappingDrivesATrickFromTheStick) {
    StartRolling();
    int probe = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    ASSERT_GE(probe, 0) << SDL_GetError();
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(probe), guid, sizeof guid);
    SDL_JoystickDetachVirtual(probe);
    for (int i = 4; i < 8; ++i) guid[i] = '0';
    std::string mapping = std::string(guid) + ",Test Pad,a:b0,b:b1,start:b3,leftx:a0,lefty:a1,platform:Linux,";
    ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    SdlFrame();
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    ASSERT_GE(device, 0);
    ASSERT_TRUE(SDL_IsGameController(device));
    SdlFrame();
    ASSERT_EQ(feeder->OpenPadCount(), 1);
    SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualAxis(joy, 1, -32767);  // stick up (SDL's y grows down)
    SdlFrame();
    SDL_JoystickSetVirtualAxis(joy, 1, 0);  // and back: a flick
    SdlFrame();
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BARSPIN);
    SDL_JoystickDetachVirtual(device);
    SdlFrame();
}

}  // namespace
}  // namespace tl::test
