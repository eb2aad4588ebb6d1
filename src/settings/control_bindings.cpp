#include "settings/control_bindings.h"

#include <cctype>
#include <sstream>

#include "platform/log.h"
#include "settings/game_session.h"

namespace tl {

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

template <class Code, class NameOf>
std::string Join(const std::vector<Code>& codes, NameOf nameOf) {
    std::string text;
    for (Code c : codes) text += (text.empty() ? "" : ",") + std::string(nameOf(c));
    return text;
}

// Names into codes; an unknown name is skipped, and said once.
template <class Code, class FromName>
std::vector<Code> Split(const std::string& text, FromName fromName, const std::string& key) {
    std::vector<Code> codes;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        if (name.empty()) continue;
        if (auto code = fromName(name)) {
            if (codes.size() < ActionBindings::kSlots) codes.push_back(*code);
        } else {
            Log("Unknown input '" + name + "' in saved setting " + key + "; skipped");
        }
    }
    return codes;
}

}  // namespace

std::string BindingKeysPrefKey(Action action) { return "CONTROLS_KEYS_" + Upper(ActionName(action)); }
std::string BindingPadPrefKey(Action action) { return "CONTROLS_PAD_" + Upper(ActionName(action)); }

void LoadControlBindings(Engine& engine) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    ActionBindings b = ActionBindings::Defaults();
    for (int a = 0; a < kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        const auto i = static_cast<size_t>(a);
        if (std::string key = BindingKeysPrefKey(action); prefs.HasKey(key))
            b.keys[i] = Split<Key>(prefs.GetString(key), KeyFromName, key);
        if (std::string key = BindingPadPrefKey(action); prefs.HasKey(key))
            b.pad[i] = Split<PadButton>(prefs.GetString(key), PadButtonFromName, key);
    }
    engine.input.bindings = b;
}

void SaveControlBindings(Engine& engine) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    const ActionBindings& b = engine.input.bindings;
    for (int a = 0; a < kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        const auto i = static_cast<size_t>(a);
        prefs.SetString(BindingKeysPrefKey(action), Join(b.keys[i], KeyName));
        prefs.SetString(BindingPadPrefKey(action), Join(b.pad[i], PadButtonName));
    }
    prefs.Flush();
}

void RestoreDefaultBindings(Engine& engine) {
    engine.input.bindings = ActionBindings::Defaults();
    SaveControlBindings(engine);
}

namespace {
// In the common pad layout, by PadButton.
constexpr const char* kPadShortNames[kPadButtonCount] = {
    "A", "B", "X", "Y", "BACK", "START", "L3", "R3", "LB", "RB", "D-UP", "D-DOWN", "D-LEFT", "D-RIGHT", "LT", "RT",
};
}  // namespace

std::string ShortKeyName(Key key) {
    std::string out(KeyName(key));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string ShortPadName(PadButton button) {
    const int i = static_cast<int>(button);
    return i >= 0 && i < kPadButtonCount ? kPadShortNames[i] : "?";
}

std::string BoundInputName(const ActionBindings& bindings, Action action, InputDevice device) {
    const auto a = static_cast<size_t>(action);
    if (device == InputDevice::Keyboard && !bindings.keys[a].empty()) return ShortKeyName(bindings.keys[a][0]);
    if (device == InputDevice::Gamepad && !bindings.pad[a].empty()) return ShortPadName(bindings.pad[a][0]);
    return "";
}

bool KeepTouchControls(Engine& engine) { return GameSession::Of(engine).prefs.GetBool(kPrefKeepTouchControls); }

void SetKeepTouchControls(Engine& engine, bool keep) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    prefs.SetBool(kPrefKeepTouchControls, keep);
    prefs.Flush();
}

}  // namespace tl
