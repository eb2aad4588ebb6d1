/*
 * Builds the help page's rows as text from the current bindings. HowToPlayRows picks the fixed
 * touch rows, or makes keyboard or pad rows through AllBound and Directions, then adds the swipe
 * rows for the rider. HowToPlayLine and HowToPlayTitle turn a row and the device into the strings
 * to draw. Nothing is stored, so changed bindings show once the rows are built again.
 */
#include "ui/how_to_play.h"

#include "settings/control_bindings.h"

namespace tl {

namespace {

// Every key (or pad button) bound to the action, "LEFT or A".
std::string AllBound(const ActionBindings& b, Action action, InputDevice device) {
    const auto a = static_cast<size_t>(action);
    std::string out;
    auto add = [&](const std::string& name) { out += (out.empty() ? "" : " or ") + name; };
    // Anything but the keyboard reads the pad's list; HowToPlayRows has already returned for
    // touch.
    if (device == InputDevice::Keyboard)
        for (Key k : b.keys[a]) add(ShortKeyName(k));
    else
        for (PadButton p : b.pad[a]) add(ShortPadName(p));
    // Keeps a row readable when the action has no binding: PUSH then says "hold (not bound)".
    return out.empty() ? "(not bound)" : out;
}

// The four direction keys of one slot: "arrows", "WASD" or "I/J/K/L".
std::string DirectionKeys(const ActionBindings& b, size_t slot) {
    std::string names[4];
    // This order makes the joined letters read W, A, S, D.
    const Action dirs[4] = {Action::Up, Action::Left, Action::Down, Action::Right};
    bool letters = true;
    for (int i = 0; i < 4; ++i) {
        const auto& keys = b.keys[static_cast<size_t>(dirs[i])];
        // A slot that lacks even one direction gives nothing, so half a set of keys is not shown.
        if (slot >= keys.size()) return "";
        names[i] = ShortKeyName(keys[slot]);
        // True while every name is a single character, digits and signs included.
        letters = letters && names[i].size() == 1;
    }
    if (names[0] == "UP" && names[1] == "LEFT" && names[2] == "DOWN" && names[3] == "RIGHT") return "arrows";
    // Single characters can be run together, longer names need the slash: W, A, S, D gives "WASD",
    // but UP, A, S, D gives "UP/A/S/D".
    return letters ? names[0] + names[1] + names[2] + names[3]
                   : names[0] + "/" + names[1] + "/" + names[2] + "/" + names[3];
}

std::string Directions(const ActionBindings& b) {
    std::string out;
    // Slots are joined in order, skipping the empty ones: arrows in the first and letters in the
    // second give "arrows or WASD".
    for (size_t slot = 0; slot < static_cast<size_t>(ActionBindings::kSlots); ++slot) {
        const std::string keys = DirectionKeys(b, slot);
        if (!keys.empty()) out += (out.empty() ? "" : " or ") + keys;
    }
    return out.empty() ? "the direction keys" : out;
}

std::vector<HowToPlayRow> TouchRows() {
    // Fixed text, since these gestures are not read from the bindings.
    return {{"PUSH", "touch the left half"},
            {"HOP / OLLIE (MANUAL)", "tap the right half"},
            {"TRICK (MANUAL)", "swipe on the right half, in one of eight directions"},
            {"GRIND (MANUAL)", "in the air over a rail, swipe a diagonal"},
            {"TRICK OR GRIND (AUTO)", "touch the right half"},
            {"MENUS", "tap"},
            {"PAUSE", "the pause button, top left"}};
}

// The eight swipe directions' tricks, two rows.
void AddSwipeRows(std::vector<HowToPlayRow>& rows, bool skater) {
    if (skater) {
        rows.push_back({"SWIPES", "→ 360 ollie   ↗ kickflip   ↘ tre-flip   ↑ nollie shuv"});
        // The empty action marks a continuation of the row above, which HowToPlayLine indents.
        // Keep the two rows in this order.
        rows.push_back({"", "↓ shuv   ↖ nollieflip   ↙ nollie tre-flip   ← nollie 360"});
    } else {
        rows.push_back({"SWIPES", "→ 360   ↗ tailwhip   ↘ front flip   ↑ barspin"});
        rows.push_back({"", "↓ no-hands   ↖ backflip   ↙ no-hands backflip   ← superman"});
    }
}

}  // namespace

std::vector<HowToPlayRow> HowToPlayRows(const ActionBindings& b, InputDevice device, bool skater) {
    // Touch leaves here, so the code below can treat "not keyboard" as the pad.
    if (device == InputDevice::Touch) {
        std::vector<HowToPlayRow> rows = TouchRows();
        AddSwipeRows(rows, skater);
        return rows;
    }
    const bool keys = device == InputDevice::Keyboard;
    auto bound = [&](Action a) { return AllBound(b, a, device); };
    std::vector<HowToPlayRow> rows = {
        {"PUSH", "hold " + bound(Action::Push)},
        {"HOP / OLLIE (MANUAL)", bound(Action::Hop)},
        {"TRICK (MANUAL)", keys ? bound(Action::TrickModifier) + " + " + Directions(b) : "D-pad or left stick"},
        {"GRIND (MANUAL)", "over a rail, " + bound(Action::GrindModifier) + " + a diagonal"},
        {"TRICK OR GRIND (AUTO)", bound(Action::Hop) + " or a direction"},
        {"MENUS", keys ? "arrows move, " + bound(Action::Select) + " selects" : "D-pad or stick, " +
                                                                                   bound(Action::Select)},
        {"BACK, PAUSE", bound(Action::Back) + ", " + bound(Action::Pause)},
    };
    // Literal keys, not looked up in the bindings, so rebinding does not alter this row.
    if (keys) rows.push_back({"FULL SCREEN", "F11, ALT + ENTER"});
    AddSwipeRows(rows, skater);
    return rows;
}

std::string HowToPlayLine(const HowToPlayRow& row) {
    // Three spaces part the action from its text; a row without an action gets six in front
    // instead.
    return row.action.empty() ? "      " + row.how : row.action + "   " + row.how;
}

std::string HowToPlayTitle(InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard: return "HOW TO PLAY: KEYBOARD";
        case InputDevice::Gamepad: return "HOW TO PLAY: GAMEPAD";
        // Leaves the switch for the return below it, which also ends the function for a value
        // outside the three cases.
        case InputDevice::Touch: break;
    }
    return "HOW TO PLAY: TOUCH";
}

}  // namespace tl
