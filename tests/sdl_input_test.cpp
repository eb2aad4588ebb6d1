// SDL mouse and keyboard events as the engine's input sees them.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(SdlInput, KeycodesMapToEngineKeys) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},  {SDLK_UP, Key::Up},
        {SDLK_a, Key::A},           {SDLK_z, Key::Z},          {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},        {SDLK_F1, Key::F1},        {SDLK_F12, Key::F12},
        {SDLK_F13, Key::Unknown},   {SDLK_LSHIFT, Key::Shift}, {SDLK_RCTRL, Key::Ctrl},
        {SDLK_LALT, Key::Alt},      {SDLK_KP_1, Key::Unknown},
    };
    // A failing row does not stop the loop, and the SDL key name in the message tells which row it
    // was.
    for (const Case& c : cases) EXPECT_EQ(sdl::KeyFromSdl(c.code), c.key) << SDL_GetKeyName(c.code);
}

// SDL_Event is a union, so the type decides which member may be read. The button is always the
// left one; a caller that needs another overwrites it afterwards.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlInput, LeftButtonIsFingerZeroInBottomLeftPixels) {
    // A high-DPI window: 2 drawable pixels per window unit, 400 pixels tall.
    sdl::PointerMapping m{2, 2, 400};
    Input input;
    input.BeginFrame();
    sdl::FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 30), m, input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    // Scaled to drawable pixels and flipped: x is 10 * 2 = 20, y is 400 - 30 * 2 = 340, since SDL
    // counts y down from the top and the engine up from the bottom.
    EXPECT_EQ(input.Touches()[0].position, (Vec2{20, 340}));
    EXPECT_TRUE(input.PointerDownThisFrame());

    input.BeginFrame();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 15;
    move.motion.y = 20;
    // Motion events carry the held buttons as a mask; this one says the left button is still down
    // during the drag.
    move.motion.state = SDL_BUTTON_LMASK;
    sdl::FeedEvent(move, m, input);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{30, 360}));

    // Releasing another button in mid-drag must leave the touch alone: the pointer stays held
    // until the left button itself comes up.
    SDL_Event right = MouseButton(SDL_MOUSEBUTTONUP, 15, 20);
    right.button.button = SDL_BUTTON_RIGHT;
    sdl::FeedEvent(right, m, input);
    EXPECT_TRUE(input.PointerHeld());
    sdl::FeedEvent(MouseButton(SDL_MOUSEBUTTONUP, 15, 20), m, input);
    EXPECT_TRUE(input.PointerUpThisFrame());
    EXPECT_FALSE(input.PointerHeld());
}

TEST(SdlInput, KeyRepeatsAreNotNewPresses) {
    sdl::PointerMapping m;
    Input input;
    input.BeginFrame();
    sdl::FeedEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, false), m, input);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    // The new frame drops the earlier press, so a true GetKeyDown below could only come from the
    // repeat event. The held state carries over.
    input.BeginFrame();
    sdl::FeedEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, true), m, input);
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    sdl::FeedEvent(KeyEvent(SDL_KEYUP, SDLK_SPACE, false), m, input);
    EXPECT_FALSE(input.GetKey(Key::Space));
    // A repeat arriving after the key was released (focus changes) is no press either.
    input.BeginFrame();
    sdl::FeedEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, true), m, input);
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
}

}  // namespace
}  // namespace tl
