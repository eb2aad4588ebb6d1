/*
 * Works out which riding tip is due and what it says, keeping no state of its own. FindLevelFirsts
 * turns the level grid into the x where each obstacle first stands; TipDue sets that record
 * against the rider's x and the done marks, and TipText words the chosen tip for the device and
 * bindings. The caller owns the done marks, so a tip can come up again until the caller marks it.
 */
#include "hud/ride_tips.h"

#include <vector>

#include "level/level_map.h"
#include "level/tile_classes.h"
#include "settings/control_bindings.h"

namespace tl {

namespace {

// Indexed by the Tip's number, so the order must match the enum. The names serve as the saved done
// marks: change one and an old mark no longer matches.
constexpr const char* kTipNames[kTipCount] = {"PUSH", "RAIL", "KICKER", "GAP", "CAR", "GHOUL", "HOP", "TRICK"};

bool IsAboutAThing(Tip t) {
    return t == Tip::Rail || t == Tip::Kicker || t == Tip::Gap || t == Tip::Car || t == Tip::Ghoul;
}

// Rows count downwards, so with the kicker's ground at row 10, a column counts as gap if its
// surface is at row 12 or below, or if it has none.
constexpr int kGapDrop = 2;        // rows below the kicker's ground that make a gap
constexpr int kWidestKickerGap = 8;  // columns; wider is a drop, not a gap to fly

const TileShape* ShapeAt(const LevelMap& map, int row, int column) {
    const int id = map(row, column);
    return id > 0 && IsTileClassNumber(id) ? &TileShapeOf(id) : nullptr;
}

bool Rides(const TileShape& s) {
    return s.part.contact != Contact::None || s.otherPart.contact != Contact::None || s.custom;
}

// A launching tile, or ground that rises towards its right edge (rising
// slopes have negative angles).
bool Kicks(const TileShape& s) {
    if (s.jump) return true;
    if (!s.slope) return false;
    Probe p;
    p.W = p.H = 10;
    p.u = 7.5f;
    // The limit is strict: a slope of -30 kicks, while -10, a gentler rise or a fall does not.
    return s.slope(p) < -10;
}

// Each column's highest row that can be ridden on, if any.
std::vector<std::optional<int>> Surfaces(const LevelMap& map) {
    std::vector<std::optional<int>> top(static_cast<size_t>(map.Columns()));
    for (int c = 0; c < map.Columns(); ++c)
        for (int r = 0; r < map.Rows() && !top[static_cast<size_t>(c)]; ++r)
            if (const TileShape* s = ShapeAt(map, r, c); s && Rides(*s)) top[static_cast<size_t>(c)] = r;
    return top;
}

// The first column of the far side when a kicker's gap starts at column c.
std::optional<int> KickerGapLanding(const LevelMap& map, const std::vector<std::optional<int>>& top, int c) {
    // Needs c of at least 1, which is why FindLevelFirsts skips column 0.
    const auto& before = top[static_cast<size_t>(c - 1)];
    if (!before) return std::nullopt;
    const TileShape* kicker = ShapeAt(map, *before, c - 1);
    if (!kicker || !Kicks(*kicker)) return std::nullopt;
    auto low = [&](int col) {
        const auto& t = top[static_cast<size_t>(col)];
        return !t || *t >= *before + kGapDrop;
    };
    if (!low(c)) return std::nullopt;
    // For a gap starting at column 20, the far side is looked for in columns 21 to 28; ground
    // first met at 29 gives none.
    for (int col = c + 1; col < map.Columns() && col <= c + kWidestKickerGap; ++col)
        if (!low(col)) return col;
    return std::nullopt;
}

// Arrow keys read as arrows; other keys by name.
std::string KeyText(const TipWording& how, Action action) {
    // The bindings must not be null here: without them TipText uses the touch wording and asks for
    // no key names.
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
    auto note = [&](Tip t, float x) {
        auto& at = f.x[static_cast<size_t>(t)];
        // Keeps the smallest x, so a moving car given by the caller replaces a parked one only
        // when it stands further left.
        if (!at || x < *at) at = x;
    };
    const std::vector<std::optional<int>> top = Surfaces(map);
    for (int c = 0; c < map.Columns(); ++c) {
        const float x = static_cast<float>(c) * tileWidth;
        for (int r = 0; r < map.Rows(); ++r) {
            const TileShape* s = ShapeAt(map, r, c);
            if (s && s->grind) note(Tip::Rail, x);
            if (s && s->vehicle) note(Tip::Car, x);
        }
        if (c == 0) continue;
        if (auto landing = KickerGapLanding(map, top, c)) {
            // Has to run before note fills the Kicker entry, so that the landing belongs to the
            // first kicker. With 10-unit tiles, a gap at column 20 landing at 23 gives a kicker at
            // 190 and a landing at 230.
            if (!f.x[static_cast<size_t>(Tip::Kicker)]) f.kickerLandX = static_cast<float>(*landing) * tileWidth;
            note(Tip::Kicker, x - tileWidth);
        } else if (!top[static_cast<size_t>(c)] && top[static_cast<size_t>(c - 1)]) {
            // Reached just at the first empty column after a ridable one, and not when the kicker
            // branch has claimed it.
            note(Tip::Gap, x);
        }
    }
    if (firstCarX) note(Tip::Car, *firstCarX);
    if (firstGhoulX) note(Tip::Ghoul, *firstGhoulX);
    return f;
}

std::optional<Tip> TipDue(const std::array<bool, kTipCount>& done, const LevelFirsts& firsts, float riderX,
                          float tileWidth, bool autoMode) {
    auto isDone = [&](Tip t) { return done[static_cast<size_t>(t)]; };
    // Table order is priority: until Push is done no other tip can show, and a thing close by
    // comes before Hop.
    for (int i = 0; i < kTipCount; ++i) {
        const Tip t = static_cast<Tip>(i);
        if (isDone(t)) continue;
        bool due = false;
        if (t == Tip::Push) {
            due = true;
        } else if (IsAboutAThing(t)) {
            const auto& x = firsts.x[static_cast<size_t>(i)];
            // With 10-unit tiles, a thing at 200 has its tip due from 140 to 210; an absent thing
            // is never due.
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
    const bool touch = how.device == InputDevice::Touch || !how.bindings;
    const bool pad = how.device == InputDevice::Gamepad;
    const std::string hop = touch ? "" : KeyText(how, Action::Hop);
    const char* trickName = how.skater ? "kickflip" : "tailwhip";
    switch (tip) {
        case Tip::Push: return touch ? "Hold the left half to push" : "Hold " + KeyText(how, Action::Push) + " to push";
        case Tip::Hop:
            // Auto mode words the hop input as a trick, in step with TipDue, which never offers
            // Trick in that mode.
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
        // A hop before the lip throws the launch away: short, to fit a portrait screen.
        case Tip::Kicker:
            return touch ? "Push up the kicker, no tap" : "Hold " + KeyText(how, Action::Push) + " up the kicker, no " + hop;
        case Tip::Gap:
            return touch ? "Keep pushing to clear the gap" : "Keep " + KeyText(how, Action::Push) + " held to clear the gap";
        case Tip::Car: return touch ? "Tap the right half to hop onto the car" : hop + " to hop onto the car";
        case Tip::Ghoul: return "Time your ride past the swinging ghoul";
        case Tip::Count: break;
    }
    return "";
}

}  // namespace tl
