/*
 * Turns the player's bindings into comma-joined name lists in the preference store and back again.
 * Loading starts from the defaults and lets each readable entry replace its own list, so one bad
 * entry costs only that binding, and the finished set reaches the engine in a single assignment.
 * Saving writes both entries of every action and then flushes once. Both directions build their
 * keys with the same two functions, which is how loading finds what saving wrote.
 */
#include "settings/control_bindings.h"

#include <cctype>
#include <optional>
#include <sstream>

#include "platform/log.h"
#include "platform/printable_text.h"
#include "settings/game_session.h"

namespace tl {

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

template <class Code, class NameOf>
std::string Join(const std::vector<Code>& codes, NameOf nameOf) {
    std::string text;
    // The comma depends on text already holding something, so the first name gets none: two codes
    // give "left,a". An empty list gives "", which Split reads back as nothing bound.
    for (Code c : codes) text += (text.empty() ? "" : ",") + std::string(nameOf(c));
    return text;
}

// What a start could not read of the saved bindings, said in one line.
struct Unread {
    int names = 0;    // names the game does not know, skipped
    int entries = 0;  // bindings back to their defaults
    std::string firstName;

    void Say() const {
        if (names == 0 && entries == 0) return;
        std::string line = "Saved key bindings: " + std::to_string(entries) +
                           " could not be read and are back to their defaults, " + std::to_string(names) +
                           " unknown input names were skipped";
        if (!firstName.empty()) line += " (the first: '" + firstName + "')";
        Log(line);
    }
};

// Names into codes; an unknown name is skipped. None when the entry holds
// names but not one the game knows: the binding keeps its default.
template <class Code, class FromName>
std::optional<std::vector<Code>> Split(const std::string& text, FromName fromName, Unread& unread) {
    std::vector<Code> codes;
    bool anyName = false;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        // Skips the gap in "left,,a" without marking a name as seen, so an entry of commas alone
        // counts as empty, not as unreadable.
        if (name.empty()) continue;
        anyName = true;
        if (auto code = fromName(name)) {
            // Known names beyond kSlots are dropped and not counted as unknown. A repeated name
            // takes a slot each time.
            if (codes.size() < ActionBindings::kSlots) codes.push_back(*code);
        } else if (unread.names++ == 0) {
            // The post-increment makes this run for the first unknown name only; it is cut to 40
            // bytes to keep the log line short.
            unread.firstName = PrintableText(std::string_view(name).substr(0, 40));
        }
    }
    // With one unknown name "foo", "foo,left" yields just left, "foo" alone yields none, and ""
    // yields an empty list.
    if (anyName && codes.empty()) return std::nullopt;
    return codes;
}

// The saved entry under key into slot; a value that is not text (a hand
// edit, another program) or holds no known name leaves the default.
template <class Code, class FromName>
void LoadEntry(PrefStore& prefs, const std::string& key, FromName fromName, std::vector<Code>& slot, Unread& unread) {
    // Returns before anything is counted, so a fresh store logs nothing.
    if (!prefs.HasKey(key)) return;
    std::optional<std::vector<Code>> codes;
    if (prefs.HoldsText(key)) codes = Split<Code>(prefs.GetString(key), fromName, unread);
    if (codes) slot = std::move(*codes);
    else ++unread.entries;
}

}  // namespace

// The key is built from the action's name, so renaming an action orphans its saved entry and the
// binding loads as its default.
std::string BindingKeysPrefKey(Action action) { return "CONTROLS_KEYS_" + Upper(ActionName(action)); }
std::string BindingPadPrefKey(Action action) { return "CONTROLS_PAD_" + Upper(ActionName(action)); }

void LoadControlBindings(Engine& engine) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    ActionBindings b = ActionBindings::Defaults();
    Unread unread;
    // The action's number is also its index into keys and pad, so actions must run from 0 without
    // gaps.
    for (int a = 0; a < kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        const auto i = static_cast<size_t>(a);
        LoadEntry<Key>(prefs, BindingKeysPrefKey(action), KeyFromName, b.keys[i], unread);
        LoadEntry<PadButton>(prefs, BindingPadPrefKey(action), PadButtonFromName, b.pad[i], unread);
    }
    unread.Say();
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

// Stores the defaults as explicit entries instead of removing the keys, so a later change to the
// defaults will not reach this player.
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
    // The table is indexed by the button's value and must keep PadButton's order; a value outside
    // it gives "?".
    return i >= 0 && i < kPadButtonCount ? kPadShortNames[i] : "?";
}

std::string BoundInputName(const ActionBindings& bindings, Action action, InputDevice device) {
    const auto a = static_cast<size_t>(action);
    // Only the first slot is shown, so the order of the list decides which name the player sees.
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
