/*
 * Turns player actions into the game's input script and back, and the game's JSON report into an
 * Outcome. ScriptText and ActionsFromScript share one screen layout and one numbering of swipe
 * directions, so a change to either side must be matched in the other. ParseOutcome cuts the
 * report out of printed text and hands it to OutcomeOf, which leaves `ran` false when there is no
 * usable report.
 */
#include "attempt.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace solve {
namespace {

// Pixel positions on the 1280 x 720 screen the scripts refer to.
constexpr int kPushX = 200, kTrickX = 900, kY = 360, kSwipeLength = 70;
constexpr double kPi = 3.14159265358979323846;

std::string EventLine(const Action& a) {
    const std::string f = std::to_string(a.frame);
    switch (a.kind) {
        case Action::Push: return f + " tap " + std::to_string(kPushX) + " " + std::to_string(kY);
        case Action::Hop: return f + " tap " + std::to_string(kTrickX) + " " + std::to_string(kY);
        case Action::Swipe: break;
    }
    // Each direction is an eighth of a turn. Direction 1 gives dx = dy = 49 (70 * 0.707, rounded),
    // so the swipe ends at 949 409.
    const double angle = a.direction * kPi / 4;
    const int dx = static_cast<int>(std::lround(kSwipeLength * std::cos(angle)));
    const int dy = static_cast<int>(std::lround(kSwipeLength * std::sin(angle)));
    return f + " swipe " + std::to_string(kTrickX) + " " + std::to_string(kY) + " " + std::to_string(kTrickX + dx) +
           " " + std::to_string(kY + dy);
}

}  // namespace

std::string ScriptText(const RunSetup& setup, const std::vector<Action>& actions, const std::string& comment) {
    std::string s;
    if (!comment.empty()) s += "# " + comment + "\n";
    s += "mode manual\n";
    s += std::string("rider ") + (setup.skater ? "skater" : "bmx") + "\n";
    s += "seed " + std::to_string(setup.seed) + "\n";
    std::vector<Action> sorted = actions;
    // Actions compare by frame alone, so the stable sort is what keeps two actions on one frame in
    // the order given.
    std::stable_sort(sorted.begin(), sorted.end());
    for (const Action& a : sorted) s += EventLine(a) + "\n";
    return s;
}

std::optional<std::vector<Action>> ActionsFromScript(const std::string& text, RunSetup& setup, std::string& error) {
    std::vector<Action> actions;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first, word;
        if (!(words >> first)) continue;
        if (first == "mode" || first == "screen") continue;  // the solver rides manual, 1280 x 720
        // Header values go into setup as they are read, so setup may already be changed when a
        // later line fails.
        if (first == "rider" && words >> word) {
            setup.skater = word == "skater";
            continue;
        }
        if (first == "seed" && words >> setup.seed) continue;
        Action a;
        int x = 0, y = 0, x1 = 0, y1 = 0;
        try {
            // A `rider` or `seed` line without a usable value also ends up here and is reported as
            // not a frame.
            a.frame = std::stol(first);
        } catch (...) {
            error = "line " + std::to_string(n) + ": not a frame: " + first;
            return std::nullopt;
        }
        // The kind and the start point are read before the kind is tested, so the swipe branch has
        // only the end point left to read.
        if (words >> word >> x >> y && word == "tap") {
            a.kind = x < 640 ? Action::Push : Action::Hop;  // the left half pushes
        } else if (word == "swipe" && words >> x1 >> y1) {
            a.kind = Action::Swipe;
            const double turns = std::atan2(y1 - y, x1 - x) / (kPi / 4);
            // atan2 gives negative turns for directions 5 to 7; adding 8 brings them back, as in
            // -1 + 8 = 7.
            a.direction = static_cast<int>((std::lround(turns) + 8) % 8);
        } else {
            error = "line " + std::to_string(n) + ": not a tap or a swipe the solver makes";
            return std::nullopt;
        }
        actions.push_back(a);
    }
    return actions;
}

Outcome ParseOutcome(const std::string& text) {
    // Takes the last line that starts with a brace, skipping output printed before it. Without
    // one, the whole text is tried from its first character.
    auto start = text.rfind("\n{");
    const std::string body = text.substr(start == std::string::npos ? 0 : start + 1);
    return OutcomeOf(nlohmann::json::parse(body, nullptr, false));
}

Outcome OutcomeOf(nlohmann::json report) {
    Outcome o;
    o.json = std::move(report);
    // Must come before the reads below, because value() throws on anything but an object.
    if (o.json.is_discarded() || !o.json.is_object()) return o;
    o.ran = true;
    const nlohmann::json& j = o.json;
    o.finished = j.value("levelFinished", false);
    o.frames = j.value("frames", 0L);
    o.score = static_cast<int>(j.value("score", 0.0));
    o.slams = j.value("slams", 0);
    o.tokens = j.value("tokens", 0);
    o.x = j.value("x", 0.0);
    o.raceWon = j.value("raceWon", false);
    o.raceTime = j.value("raceTime", 0.0);
    for (const auto& f : j.value("flagsEarned", nlohmann::json::array())) {
        o.scoreFlag |= f == "score";
        o.tokensFlag |= f == "tokens";
        o.noSlamsFlag |= f == "noSlams";
    }
    // A finished run takes its count from another key, and 0 if that key is absent.
    if (o.finished) o.tokens = j.value("tokensCollected", 0);
    return o;
}

}  // namespace solve
