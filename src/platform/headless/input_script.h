// Input scripts: timed touch and key events that a headless run replays.
//
//   screen 1280 720            the screen size positions refer to
//   120 down 0 900 300         frame, phase (down/move/up), finger, x, y
//   200 tap 900 300            down on frame 200, up on 201, finger 0
//   260 swipe 900 300 960 360  down, move on the next frame, up after that
//   300 key escape             a key pressed (and released) on that frame
//   mode manual | mode auto    header lines: the controls, the rider and the
//   rider bmx | rider skater   seed a run needs, so a script replays with
//   seed 7                     nothing else on the command line
//
// '#' starts a comment; blank lines are ignored. Pixel positions have the
// origin at the bottom-left.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/input.h"

namespace tl {

// The last frame an event may name: 19 days at 60 frames a second, and far
// enough from the integer limit that tap and swipe can add their frames.
inline constexpr long kMaxScriptFrame = 100'000'000;

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key };
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position;
    Key key = Key::Unknown;
};

struct InputScript {
    ScreenSize screen;
    // Header lines; none: the command line's choice (or the saved setting).
    std::optional<bool> autoMode;
    std::optional<bool> skater;
    std::optional<unsigned long long> seed;
    std::map<long, std::vector<ScriptEvent>> framesEvents;  // frame -> events in order

    // Feeds the events of one frame into input (after its BeginFrame).
    void Apply(long frame, Input& input) const;
    long LastFrame() const { return framesEvents.empty() ? -1 : framesEvents.rbegin()->first; }
    // The same script for another screen: the touch controls are the
    // screen's halves, so positions scale with it.
    void FitTo(ScreenSize size);
};

// Parses a script; on error returns none and sets error to one line naming
// the source and line ("run.txt:12: unknown word 'jump'").
std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& sourceName,
                                            std::string& error);

}  // namespace tl
