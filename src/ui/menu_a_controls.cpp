// The controls screen: every action's two keys and two pad buttons. A
// cell, selected or touched, listens for the next key (or pad button) and
// binds it there, taking it away from the action that had it (and saying
// so); the bindings are saved with the other settings at once.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "settings/control_bindings.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

using M = MenuScript_A;

constexpr const char* kIdleHint = "Choose a slot, then press the key or pad button for it";

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char may hold.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Columns 0 and 1 are the key slots, 2 and 3 the pad slots; the remainder by 2 gives the slot, so
// column 3 is pad slot 1. A slot beyond the bindings an action has shows "-".
std::string CellText(const ActionBindings& b, int action, int column) {
    const auto a = static_cast<size_t>(action);
    const size_t slot = static_cast<size_t>(column % 2);
    if (column < 2) return slot < b.keys[a].size() ? ShortKeyName(b.keys[a][slot]) : "-";
    return slot < b.pad[a].size() ? ShortPadName(b.pad[a][slot]) : "-";
}

// The actions a new binding took its input from, by name ("HOP"), or "".
template <class T>
std::string TakenFrom(const std::array<std::vector<T>, kActionCount>& before,
                      const std::array<std::vector<T>, kActionCount>& after, T input) {
    // An action is listed only if it had the input before and lacks it now. The action that gained
    // it, or one that kept it, is therefore not named.
    std::string names;
    for (size_t a = 0; a < before.size(); ++a) {
        const bool had = std::find(before[a].begin(), before[a].end(), input) != before[a].end();
        const bool has = std::find(after[a].begin(), after[a].end(), input) != after[a].end();
        if (had && !has) names += (names.empty() ? "" : " and ") + Upper(ActionName(static_cast<Action>(a)));
    }
    return names;
}

// Writes to the node's own label and to those of its direct children, but goes no deeper.
void SetText(SceneNode* node, const std::string& text) {
    if (!node) return;
    if (TextLabel* label = LabelOf(node)) label->text = text;
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (TextLabel* label = LabelOf(node->Child(i))) label->text = text;
}

}  // namespace

void MenuScript_A::ShowControlsScreen() {
    PopulateControlsScreen();
    SetMenuMode(MENU_CONTROLS);
}

// Rewrites the hint as well as the cells, so a caller with its own hint must set it after this
// call.
void MenuScript_A::PopulateControlsScreen() {
    const ActionBindings& b = GetEngine().input.bindings;
    for (int a = 0; a < kActionCount; ++a)
        for (int c = 0; c < kControlsColumns; ++c) SetText(controlsCells[a][c], CellText(b, a, c));
    SetText(controlsHint, kIdleHint);
}

// Takes a cell's id, not its index, and ignores one outside the grid.
void MenuScript_A::StartRebind(int cellId) {
    const int cell = cellId - BUTTON_CONTROLS_CELL;
    if (cell < 0 || cell >= kActionCount * kControlsColumns) return;
    // Restores the text of a cell that was already listening, which would otherwise go on showing
    // "PRESS...".
    PopulateControlsScreen();
    rebindingCell = cellId;
    const int action = cell / kControlsColumns;
    const bool pad = cell % kControlsColumns >= 2;
    SetText(controlsCells[action][cell % kControlsColumns], "PRESS...");
    SetText(controlsHint, std::string(pad ? "Press a pad button for " : "Press a key for ") +
                              Upper(ActionName(static_cast<Action>(action))) + "  (Escape cancels)");
    PlayMenuSound(GetEngine(), soundSwitch);
}

void MenuScript_A::CancelRebind() {
    if (!Rebinding()) return;
    rebindingCell = BUTTON_NONE;
    PopulateControlsScreen();
}

// Must run only while a cell is listening, since the action and column are worked out from
// rebindingCell. It returns with nothing changed until a fitting input arrives: a key cell ignores
// pad buttons and a pad cell ignores keys other than Escape.
void MenuScript_A::UpdateRebind() {
    Engine& engine = GetEngine();
    const Input& in = engine.input;
    const int cell = rebindingCell - BUTTON_CONTROLS_CELL;
    const auto action = static_cast<Action>(cell / kControlsColumns);
    const int column = cell % kControlsColumns;
    // Tested before FirstKeyDown, so Escape cancels and cannot itself be bound here.
    if (in.GetKeyDown(Key::Escape)) {
        CancelRebind();
        return;
    }
    ActionBindings& bindings = engine.input.bindings;
    // A full copy, taken before binding, because TakenFrom finds who lost the input by comparing
    // the two states.
    const ActionBindings before = bindings;
    std::string moved;  // a key or button another action had: the player is told
    if (column < 2) {
        const std::optional<Key> key = in.FirstKeyDown();
        if (!key) return;
        bindings.BindKey(action, column, *key);
        const std::string from = TakenFrom(before.keys, bindings.keys, *key);
        if (!from.empty()) moved = Upper(KeyName(*key)) + " moved from " + from;
    } else {
        const std::optional<PadButton> button = in.FirstPadButtonDown();
        if (!button) return;
        bindings.BindPad(action, column - 2, *button);
        const std::string from = TakenFrom(before.pad, bindings.pad, *button);
        if (!from.empty()) moved = ShortPadName(*button) + " moved from " + from;
    }
    SaveControlBindings(engine);
    rebindingCell = BUTTON_NONE;
    PopulateControlsScreen();
    // Has to follow PopulateControlsScreen, which would put the idle hint over it.
    if (!moved.empty()) SetText(controlsHint, moved + " to " + Upper(ActionName(action)));
    PlayMenuSound(engine, soundSwitch);
}

}  // namespace tl
