/*
 * Turns raw keys, pad buttons and stick into the actions of a frame, and keeps the binding tables
 * they are read through. Update reads the buttons first, then collects direction bits per device,
 * and feeds them to a small gathering state that joins near-simultaneous presses into one swipe.
 * The stick bits and the gathering state carry over between frames, so Update has to run once per
 * frame with the time passed.
 */
#include "platform/actions.h"

#include <algorithm>

#include "platform/input.h"

namespace tl {

namespace {

// Indexed by the Action value in both directions, so the order must follow the enumeration.
constexpr std::array<std::string_view, kActionCount> kActionNames = {
    "push", "hop", "trick", "grind", "up", "down", "left", "right", "pause", "back", "select",
};

// Pairs that may share an input: they never act in the same place (a
// pushing key is a direction only in menus or with a modifier; the hop
// key selects in menus).
constexpr std::pair<Action, Action> kMayShare[] = {
    {Action::Push, Action::Left}, {Action::Push, Action::Right}, {Action::Push, Action::Up},
    {Action::Push, Action::Down}, {Action::Hop, Action::Select},
};

bool MayShare(Action a, Action b) {
    for (auto [x, y] : kMayShare)
        if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
}

enum : int { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };
constexpr std::pair<Action, int> kDirections[] = {
    {Action::Up, kUp}, {Action::Down, kDown}, {Action::Left, kLeft}, {Action::Right, kRight}};

// Opposite directions cancel, so Left with Right alone gives no direction. For a grind the missing
// axis is filled in: Left alone is x = -1, y = 0, y becomes 1, and kTable[0][2] is NorthWest.
std::optional<Dir8> DirFromBits(int bits, bool grind) {
    int x = ((bits & kRight) ? 1 : 0) - ((bits & kLeft) ? 1 : 0);
    int y = ((bits & kUp) ? 1 : 0) - ((bits & kDown) ? 1 : 0);
    if (x == 0 && y == 0) return std::nullopt;
    if (grind) {  // grinds are the four quadrants; forward and up by default
        if (x == 0) x = 1;
        if (y == 0) y = 1;
    }
    // Counter-clockwise from the right, as the enumeration.
    constexpr Dir8 kTable[3][3] = {
        {Dir8::SouthWest, Dir8::West, Dir8::NorthWest},
        {Dir8::South, Dir8::East, Dir8::North},
        {Dir8::SouthEast, Dir8::East, Dir8::NorthEast},
    };
    return kTable[x + 1][y + 1];
}

// Erasing first keeps an input from filling two slots, but shifts the later ones down. With {Left,
// A}, binding Left to slot 1 leaves {A}; slot 1 is now past the end, so Left is appended and the
// result is {A, Left}.
template <class Code>
void Bind(std::vector<Code>& slots, int slot, Code code) {
    std::erase(slots, code);
    if (slot >= 0 && static_cast<size_t>(slot) < slots.size())
        slots[static_cast<size_t>(slot)] = code;
    else
        slots.push_back(code);
    if (slots.size() > ActionBindings::kSlots) slots.resize(ActionBindings::kSlots);
}

}  // namespace

std::string_view ActionName(Action action) {
    auto i = static_cast<size_t>(action);
    return i < kActionNames.size() ? kActionNames[i] : "unknown";
}

std::optional<Action> ActionFromName(std::string_view name) {
    for (size_t i = 0; i < kActionNames.size(); ++i)
        if (kActionNames[i] == name) return static_cast<Action>(i);
    return std::nullopt;
}

Vec2 Dir8Vector(Dir8 dir) {
    // Indexed by Dir8, so the order must match it. Diagonals are not normalised: their length is
    // about 1.41.
    constexpr Vec2 kVectors[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    return kVectors[static_cast<int>(dir)];
}

// Fills the tables directly, without the clash removal of BindKey. The inputs used twice (Left, A
// and Space, and A on the pad) are all in pairs that kMayShare allows.
ActionBindings ActionBindings::Defaults() {
    ActionBindings b;
    auto set = [&b](Action a, std::vector<Key> keys, std::vector<PadButton> pad) {
        b.keys[static_cast<size_t>(a)] = std::move(keys);
        b.pad[static_cast<size_t>(a)] = std::move(pad);
    };
    using K = Key;
    using P = PadButton;
    set(Action::Push, {K::Left, K::A}, {P::LeftShoulder, P::X});
    set(Action::Hop, {K::Space}, {P::A});
    set(Action::TrickModifier, {K::Shift}, {});
    set(Action::GrindModifier, {K::Ctrl}, {P::RightShoulder});
    set(Action::Up, {K::Up, K::W}, {P::DpadUp});
    set(Action::Down, {K::Down, K::S}, {P::DpadDown});
    set(Action::Left, {K::Left, K::A}, {P::DpadLeft});
    set(Action::Right, {K::Right, K::D}, {P::DpadRight});
    set(Action::Pause, {K::P}, {P::Start});
    set(Action::Back, {K::Escape}, {P::B});
    set(Action::Select, {K::Enter, K::Space}, {P::A});
    return b;
}

// Binding Space to Pause takes it from both Hop and Select, while binding it to Select leaves it
// on Hop, because that pair may share.
void ActionBindings::BindKey(Action action, int slot, Key key) {
    for (int a = 0; a < kActionCount; ++a)
        if (static_cast<Action>(a) != action && !MayShare(static_cast<Action>(a), action))
            std::erase(keys[static_cast<size_t>(a)], key);
    Bind(keys[static_cast<size_t>(action)], slot, key);
}

void ActionBindings::BindPad(Action action, int slot, PadButton button) {
    for (int a = 0; a < kActionCount; ++a)
        if (static_cast<Action>(a) != action && !MayShare(static_cast<Action>(a), action))
            std::erase(pad[static_cast<size_t>(a)], button);
    Bind(pad[static_cast<size_t>(action)], slot, button);
}

bool ActionBindings::KeyMeans(Key key, Action action) const {
    const auto& k = keys[static_cast<size_t>(action)];
    return std::find(k.begin(), k.end(), key) != k.end();
}

bool ActionBindings::PadMeans(PadButton button, Action action) const {
    const auto& p = pad[static_cast<size_t>(action)];
    return std::find(p.begin(), p.end(), button) != p.end();
}

// Two thresholds keep a stick near the limit from flickering. From rest, 0.4 gives nothing; after
// reaching 0.5 the direction survives at 0.4 and ends at 0.3. It reads the previous frame's bits,
// so the caller stores the new ones only afterwards.
int ActionState::StickBits(Vec2 s) {
    auto axis = [&](float v, int negative, int positive) {
        int was = stickBits_ & (negative | positive);
        if (v >= kStickOn) return positive;
        if (v <= -kStickOn) return negative;
        if ((was & positive) && v > kStickOff) return positive;
        if ((was & negative) && v < -kStickOff) return negative;
        return 0;
    };
    return axis(s.x, kLeft, kRight) | axis(s.y, kDown, kUp);
}

// The two flags are only ever raised, so the caller must start them at false. A press counts as
// held too, so a tap that is over within the frame still shows in held_.
void ActionState::ReadButtons(const Input& in, const ActionBindings& b, bool& keyUsed, bool& padUsed) {
    for (int a = 0; a < kActionCount; ++a) {
        const auto i = static_cast<size_t>(a);
        bool keyDown = false, keyHeld = false, padDown = false, padHeld = false;
        for (Key k : b.keys[i]) {
            keyDown = keyDown || in.GetKeyDown(k);
            keyHeld = keyHeld || in.GetKey(k) || in.GetKeyDown(k);
        }
        for (PadButton p : b.pad[i]) {
            padDown = padDown || in.GetPadButtonDown(p);
            padHeld = padHeld || in.GetPadButton(p) || in.GetPadButtonDown(p);
        }
        pressed_[i] = keyDown || padDown;
        held_[i] = keyHeld || padHeld;
        keyUsed = keyUsed || keyDown;
        padUsed = padUsed || padDown;
    }
}

void ActionState::Update(const Input& in, const ActionBindings& b, float seconds) {
    bool keyUsed = false, padUsed = false;
    ReadButtons(in, b, keyUsed, padUsed);
    // Direction bits by device: keys swipe only with a modifier, since the
    // arrow and A keys also push; the pad's D-pad and stick swipe alone.
    int keyPressed = 0, keyHeld = 0, padPressed = 0, padHeld = 0;
    for (auto [action, bit] : kDirections) {
        const auto i = static_cast<size_t>(action);
        for (Key k : b.keys[i]) {
            if (in.GetKeyDown(k)) keyPressed |= bit;
            if (in.GetKey(k)) keyHeld |= bit;
        }
        for (PadButton p : b.pad[i]) {
            if (in.GetPadButtonDown(p)) padPressed |= bit;
            if (in.GetPadButton(p)) padHeld |= bit;
        }
    }
    const int stick = StickBits(in.Stick());
    // Only bits that were off last frame count as presses, so this must run before stickBits_ is
    // overwritten.
    padPressed |= stick & ~stickBits_;
    padHeld |= stick;
    padUsed = padUsed || (stick & ~stickBits_) != 0;
    stickBits_ = stick;

    const bool trickMod = Held(Action::TrickModifier), grindMod = Held(Action::GrindModifier);
    // A push key held with a modifier is a direction, not a push.
    bool padPush = false;
    for (PadButton p : b.pad[Index(Action::Push)]) padPush = padPush || in.GetPadButtonDown(p) || in.GetPadButton(p);
    // A pad push button keeps the push alive even with a modifier, since it is not a direction
    // key.
    if ((trickMod || grindMod) && !padPush) pressed_[Index(Action::Push)] = held_[Index(Action::Push)] = false;

    const bool keysSwipe = trickMod || grindMod;
    swipe_.reset();
    // Without a modifier the key bits are masked out. Releasing the modifier in mid-chord
    // therefore looks like letting the keys go, and completes the swipe at once.
    GatherSwipe((keysSwipe ? keyPressed : 0) | padPressed, (keysSwipe ? keyHeld : 0) | padHeld, grindMod, seconds);

    menuMove_.reset();
    // Menus take key directions without a modifier. If several are pressed in one frame, the first
    // in the list below wins, vertical before horizontal.
    const int menuPressed = keyPressed | padPressed;
    for (auto [dir, bit] : {std::pair{Dir8::North, kUp}, {Dir8::South, kDown}, {Dir8::West, kLeft}, {Dir8::East, kRight}})
        if (!menuMove_ && (menuPressed & bit)) menuMove_ = dir;

    keysOrPadUsed_ = keyUsed || padUsed;
    // The pad wins over keys in the same frame, and a touch that begins, checked last, wins over
    // both.
    if (padUsed) lastDevice_ = InputDevice::Gamepad;
    else if (keyUsed) lastDevice_ = InputDevice::Keyboard;
    for (const Touch& t : in.Touches())
        if (t.phase == TouchPhase::Began) lastDevice_ = InputDevice::Touch;
}

// A swipe starts with the first direction pressed and takes in the
// directions pressed within kChordSeconds; letting one go ends it early.
void ActionState::GatherSwipe(int pressedBits, int heldBits, bool grind, float seconds) {
    if (!gathering_) {
        if (!pressedBits) return;
        gathering_ = true;
        gatherSeconds_ = 0;
        // Directions already held join in, so holding Up and then pressing Right gives a diagonal.
        gatherBits_ = pressedBits | heldBits;
        gatherGrind_ = grind;
    } else {
        gatherBits_ |= pressedBits;
        gatherSeconds_ += seconds;
        gatherGrind_ = gatherGrind_ || grind;
    }
    // With frames of 0.02 s a held direction counts 0, 0.02, 0.04 and 0.06, so the swipe comes on
    // the fourth frame. A tap that is no longer held ends on its first frame.
    const bool letGo = (gatherBits_ & ~heldBits) != 0;
    if (!letGo && gatherSeconds_ < kChordSeconds) return;
    gathering_ = false;
    swipe_ = DirFromBits(gatherBits_, gatherGrind_);
}

}  // namespace tl
