/*
 * Picks the riding hint to show and words it for the input device in use. FindLevelFirsts scans
 * the map for the x where each kind of obstacle first appears. TipDue compares the rider's x with
 * those places and with the hints already done, and TipText turns the chosen hint into a sentence.
 * The functions keep no state of their own, so the done marks and the firsts have to be passed in.
 */
#include "ui/ride_tips.h"

#include "level/level_map.h"
#include "level/tile_classes.h"
#include "settings/control_bindings.h"

namespace tl {

namespace {

// Indexed by the number of the Tip, so the order here must follow the enum.
constexpr const char* kTipNames[kTipCount] = {"PUSH", "RAIL", "GAP", "CAR", "GHOUL", "HOP", "TRICK"};

bool IsAboutAThing(Tip t) { return t == Tip::Rail || t == Tip::Gap || t == Tip::Car || t == Tip::Ghoul; }

// Null for an empty cell or a number outside the tile classes; the check comes first so that
// TileShapeOf is asked only about valid numbers.
const TileShape* ShapeAt(const LevelMap& map, int row, int column) {
    const int id = map(row, column);
    return id > 0 && IsTileClassNumber(id) ? &TileShapeOf(id) : nullptr;
}

bool Rides(const TileShape& s) {
    return s.part.contact != Contact::None || s.otherPart.contact != Contact::None || s.custom;
}

// Arrow keys read as arrows; other keys by name.
std::string KeyText(const TipWording& how, Action action) {
    const std::string name = BoundInputName(*how.bindings, action, how.device);
    if (name == "LEFT") return "◀";
    if (name == "RIGHT") return "▶";
    if (name == "UP") return "▲";
    if (name == "DOWN") return "▼";
    return name;
}

}  // namespace

const char* TipName(Tip tip) { return kTipNames[static_cast<int>(tip)]; }

LevelFirsts FindLevelFirsts(const LevelMap& map, float tileWidth, std::optional<float> firstCarX,
                            std::optional<float> firstGhoulX) {
    LevelFirsts f;
    // Keeps the smallest x, so places can be noted in any order.
    auto note = [&](Tip t, float x) {
        auto& at = f.x[static_cast<size_t>(t)];
        if (!at || x < *at) at = x;
    };
    // Starts false so that empty columns before the first rideable one are not taken for a gap.
    bool rodeBefore = false;
    for (int c = 0; c < map.Columns(); ++c) {
        bool rides = false;
        for (int r = 0; r < map.Rows(); ++r) {
            const TileShape* s = ShapeAt(map, r, c);
            if (!s) continue;
            if (s->grind) note(Tip::Rail, static_cast<float>(c) * tileWidth);
            if (s->vehicle) note(Tip::Car, static_cast<float>(c) * tileWidth);
            rides = rides || Rides(*s);
        }
        // Only the first empty column after a rideable one counts: with tiles 100 wide and columns
        // 0 and 1 rideable, 2 and 3 not, the gap is noted at 200.
        if (!rides && rodeBefore) note(Tip::Gap, static_cast<float>(c) * tileWidth);
        rodeBefore = rides;
    }
    // Competes with the vehicle tiles found above; the car further left wins.
    if (firstCarX) note(Tip::Car, *firstCarX);
    if (firstGhoulX) note(Tip::Ghoul, *firstGhoulX);
    return f;
}

// The lowest-numbered hint that is due wins. Push is due until it is done, so it holds back the
// hints numbered after it.
std::optional<Tip> TipDue(const std::array<bool, kTipCount>& done, const LevelFirsts& firsts, float riderX,
                          float tileWidth, bool autoMode) {
    auto isDone = [&](Tip t) { return done[static_cast<size_t>(t)]; };
    for (int i = 0; i < kTipCount; ++i) {
        const Tip t = static_cast<Tip>(i);
        if (isDone(t)) continue;
        bool due = false;
        if (t == Tip::Push) {
            due = true;
        } else if (IsAboutAThing(t)) {
            const auto& x = firsts.x[static_cast<size_t>(i)];
            // Both ends count: for a thing at 500 and tiles 100 wide, the hint is due from 500 -
            // kTipLead up to 600. A thing the level lacks has no x and is never due.
            due = x && riderX >= *x - kTipLead && riderX <= *x + tileWidth;
        } else if (t == Tip::Hop) {
            due = isDone(Tip::Push);
        } else if (t == Tip::Trick) {
            due = !autoMode && isDone(Tip::Hop);
        }
        if (due) return t;
    }
    return std::nullopt;
}

std::string TipText(Tip tip, const TipWording& how) {
    // Without bindings the touch wording is used, because KeyText dereferences them.
    const bool touch = how.device == InputDevice::Touch || !how.bindings;
    const bool pad = how.device == InputDevice::Gamepad;
    const std::string hop = touch ? "" : KeyText(how, Action::Hop);
    const char* trickName = how.skater ? "kickflip" : "tailwhip";
    switch (tip) {
        case Tip::Push: return touch ? "Hold the left half to push" : "Hold " + KeyText(how, Action::Push) + " to push";
        case Tip::Hop:
            if (how.autoMode) return touch ? "Tap the right half for a trick" : hop + " for a trick";
            return touch ? "Tap the right half to hop" : hop + " to hop";
        case Tip::Trick:
            if (touch) return std::string("Swipe ↗ for a ") + trickName;
            if (pad) return std::string("↗ on the D-pad for a ") + trickName;
            return KeyText(how, Action::TrickModifier) + " + ↗ for a " + trickName;
        case Tip::Rail:
            if (how.autoMode) return touch ? "Tap the right half over the rail to grind" : hop + " over the rail to grind";
            if (touch) return "Over the rail, swipe a diagonal to grind";
            return "Over the rail, " + KeyText(how, Action::GrindModifier) + " + ↗ to grind";
        case Tip::Gap:
            return touch ? "Keep pushing to clear the gap" : "Keep " + KeyText(how, Action::Push) + " held to clear the gap";
        case Tip::Car: return touch ? "Tap the right half to hop onto the car" : hop + " to hop onto the car";
        case Tip::Ghoul: return "Time your ride past the swinging ghoul";
        case Tip::Count: break;
    }
    return "";
}

}  // namespace tl
