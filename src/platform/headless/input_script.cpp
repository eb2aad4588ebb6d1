/*
 * Turns the text of an input script into lists of events keyed by frame and replays them into
 * Input. ParseInputScript cuts each line into words, handles the header words itself and passes
 * the rest to ParseEvent, which files the events; the first bad line ends the parse and yields no
 * script. Positions stay in the script's own pixels until FitTo rescales them. Apply then feeds
 * one frame's list, in stored order.
 */
#include "platform/headless/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/float_chars.h"

namespace tl {

namespace {

// A cursor over one line's words. Word gives null past the end, and the number parsers turn null
// down, so a missing word fails like a malformed one.
struct LineReader {
    std::vector<std::string> words;
    size_t next = 0;
    bool Done() const { return next >= words.size(); }
    const std::string* Word() { return Done() ? nullptr : &words[next++]; }
};

// The whole word must be a number: "12x" fails because parsing stops at the x, and a value too
// large for long fails through ec. out may already be changed when this returns false.
bool ParseLong(const std::string* w, long& out) {
    if (!w) return false;
    auto r = std::from_chars(w->data(), w->data() + w->size(), out);
    return r.ec == std::errc() && r.ptr == w->data() + w->size();
}

bool ParseFloat(const std::string* w, float& out) {
    if (!w) return false;
    auto r = FloatFromChars(w->data(), w->data() + w->size(), out);
    // The finite test keeps infinities and NaN out of touch positions.
    return r.ec == std::errc() && r.ptr == w->data() + w->size() && std::isfinite(out);
}

// && runs left to right, so x takes its word before y does.
bool ParsePoint(LineReader& r, Vec2& p) { return ParseFloat(r.Word(), p.x) && ParseFloat(r.Word(), p.y); }

// Parses what follows the frame number; false with a message on error.
bool ParseEvent(LineReader& r, long frame, InputScript& s, std::string& msg) {
    const std::string* verb = r.Word();
    if (!verb) {
        msg = "missing event after the frame number";
        return false;
    }
    // Lists grow in script order. The Up of "200 tap" is filed under 201 at once, so it comes
    // before anything a later line names for 201.
    auto add = [&](long f, ScriptEvent e) { s.framesEvents[f].push_back(e); };
    using K = ScriptEvent::Kind;
    if (*verb == "down" || *verb == "move" || *verb == "up") {
        long finger = 0;
        Vec2 p;
        // The finger is range-checked while still a long, so the cast to int below cannot lose
        // anything.
        if (!ParseLong(r.Word(), finger) || finger < 0 || finger > 63 || !ParsePoint(r, p)) {
            msg = "expected finger, x, y after '" + *verb + "'";
            return false;
        }
        K kind = *verb == "down" ? K::Down : *verb == "move" ? K::Move : K::Up;
        add(frame, {kind, static_cast<int>(finger), p, Key::Unknown});
    } else if (*verb == "tap") {
        Vec2 p;
        if (!ParsePoint(r, p)) {
            msg = "expected x, y after 'tap'";
            return false;
        }
        add(frame, {K::Down, 0, p, Key::Unknown});
        add(frame + 1, {K::Up, 0, p, Key::Unknown});
    } else if (*verb == "swipe") {
        Vec2 a, b;
        if (!ParsePoint(r, a) || !ParsePoint(r, b)) {
            msg = "expected x1, y1, x2, y2 after 'swipe'";
            return false;
        }
        add(frame, {K::Down, 0, a, Key::Unknown});
        add(frame + 1, {K::Move, 0, b, Key::Unknown});
        // A swipe reaches two frames past the one it names, so LastFrame can exceed the last
        // number in the text.
        add(frame + 2, {K::Up, 0, b, Key::Unknown});
    } else if (*verb == "key") {
        const std::string* name = r.Word();
        auto key = name ? KeyFromName(*name) : std::nullopt;
        if (!key) {
            msg = name ? "unknown key '" + *name + "'" : "expected a key name after 'key'";
            return false;
        }
        add(frame, {K::Key, 0, {}, *key});
    } else {
        msg = "unknown word '" + *verb + "'";
        return false;
    }
    return true;
}

}  // namespace

// Scales each axis by itself: from 1280x720 to 1920x1080 both factors are 1.5, and 900, 300
// becomes 1350, 450. A size that is not positive on either side leaves the script as it is, which
// also avoids dividing by zero.
void InputScript::FitTo(ScreenSize size) {
    if (size.width <= 0 || size.height <= 0 || screen.width <= 0 || screen.height <= 0) return;
    const float sx = static_cast<float>(size.width) / static_cast<float>(screen.width);
    const float sy = static_cast<float>(size.height) / static_cast<float>(screen.height);
    for (auto& [frame, events] : framesEvents)
        for (ScriptEvent& e : events) e.position = {e.position.x * sx, e.position.y * sy};
    // Positions now refer to the new size; without this a second call would scale from the wrong
    // one.
    screen = size;
}

void InputScript::Apply(long frame, Input& input) const {
    // find, unlike [], adds no empty list for a frame without events.
    auto it = framesEvents.find(frame);
    if (it == framesEvents.end()) return;
    for (const auto& e : it->second) {
        switch (e.kind) {
            case ScriptEvent::Kind::Down: input.FingerDown(e.finger, e.position); break;
            case ScriptEvent::Kind::Move: input.FingerMove(e.finger, e.position); break;
            case ScriptEvent::Kind::Up: input.FingerUp(e.finger, e.position); break;
            case ScriptEvent::Kind::Key:
                input.KeyDown(e.key);
                input.KeyUp(e.key);  // still "down this frame"
                break;
        }
    }
}

std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& sourceName,
                                            std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    long lineNo = 0, lastFrame = -1;
    while (std::getline(in, line)) {
        ++lineNo;
        // The comment goes before the split, so a line holding nothing else counts for lineNo but
        // is skipped.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        LineReader r;
        std::istringstream words(line);
        for (std::string w; words >> w;) r.words.push_back(w);
        if (r.Done()) continue;
        std::string msg;
        // Fills error and returns the empty result in one step, so callers write "return
        // fail(...)".
        auto fail = [&](const std::string& m) {
            error = sourceName + ":" + std::to_string(lineNo) + ": " + m;
            return std::nullopt;
        };
        // Header words are looked for on every line, so they may also stand between events; a
        // repeated one replaces the earlier value.
        if (r.words[0] == "screen") {
            r.Word();
            long w = 0, h = 0;
            if (!ParseLong(r.Word(), w) || !ParseLong(r.Word(), h) || w <= 0 || h <= 0 || w > 16384 ||
                h > 16384 || !r.Done())
                return fail("expected 'screen WIDTH HEIGHT' with sizes from 1 to 16384");
            script.screen = {static_cast<int>(w), static_cast<int>(h)};
            continue;
        }
        if (r.words[0] == "mode" || r.words[0] == "rider") {
            const bool mode = r.words[0] == "mode";
            // The first Word skips the keyword, the second fetches its value, or null if there is
            // none.
            const std::string* v = (r.Word(), r.Word());
            const char* a = mode ? "manual" : "bmx";
            const char* b = mode ? "auto" : "skater";
            if (!v || (*v != a && *v != b) || !r.Done())
                return fail(std::string("expected '") + r.words[0] + " " + a + "' or '" + r.words[0] + " " + b + "'");
            (mode ? script.autoMode : script.skater) = *v == b;
            continue;
        }
        if (r.words[0] == "seed") {
            r.Word();
            long seed = 0;
            if (!ParseLong(r.Word(), seed) || seed < 0 || !r.Done()) return fail("expected 'seed N' with N from 0");
            script.seed = static_cast<unsigned long long>(seed);
            continue;
        }
        long frame = 0;
        if (!ParseLong(r.Word(), frame) || frame < 0)
            return fail("bad frame number '" + r.words[0] + "'");
        // Checked before ParseEvent, which adds up to 2 to the frame.
        if (frame > kMaxScriptFrame)
            return fail("frame " + r.words[0] + " is past the last frame a script may name, " +
                        std::to_string(kMaxScriptFrame));
        // Equal frames are fine. Only named frames are compared: after "200 tap" a line may name
        // 200 or 201, but not 199.
        if (frame < lastFrame) return fail("frame " + std::to_string(frame) + " goes backwards");
        lastFrame = frame;
        if (!ParseEvent(r, frame, script, msg)) return fail(msg);
        // ParseEvent stops after its own arguments, so "300 key a b" fails here, naming 'b'.
        if (!r.Done()) return fail("unexpected '" + r.words[r.next] + "'");
    }
    return script;
}

}  // namespace tl
