// The player's key and gamepad bindings and the touch-button setting, kept
// in the preference store beside the other settings. Each action has two
// entries, its keys and its pad buttons, as names joined by commas:
//
//   CONTROLS_KEYS_PUSH : left,a      CONTROLS_PAD_PUSH : leftshoulder,x
//
// An absent entry means the default; an empty one, nothing bound. Names the
// game does not know are skipped; an entry that is not text, or holds no
// name the game knows, keeps its default. A start says in one log line how
// many of either it met.
#pragma once

#include <string>

#include "platform/actions.h"
#include "platform/engine.h"

namespace tl {

inline constexpr const char* kPrefKeepTouchControls = "KEEP_TOUCH_CONTROLS";

std::string BindingKeysPrefKey(Action action);  // "CONTROLS_KEYS_PUSH"
std::string BindingPadPrefKey(Action action);   // "CONTROLS_PAD_PUSH"

// The saved bindings into engine.input.bindings (defaults where none saved).
void LoadControlBindings(Engine& engine);
// engine.input.bindings into the store, flushed.
void SaveControlBindings(Engine& engine);
// Back to the defaults, saved.
void RestoreDefaultBindings(Engine& engine);

// Short names that fit a button or a cell: "LEFT", "SPACE", "LB", "D-UP".
std::string ShortKeyName(Key key);
std::string ShortPadName(PadButton button);
// The name of the first key (or pad button) bound to the action on that
// device; empty for touch or when nothing is bound.
std::string BoundInputName(const ActionBindings& bindings, Action action, InputDevice device);

bool KeepTouchControls(Engine& engine);
void SetKeepTouchControls(Engine& engine, bool keep);

}  // namespace tl
