// Keys in whole headless runs: a key stands for the touch it replaces,
// frame for frame, and the player's own bindings carry over to the next
// start of the game.
#include <gtest/gtest.h>

#include <fstream>

#include "headless_run_support.h"
#include "platform/engine.h"
#include "settings/control_bindings.h"
#include "settings/pref_store.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;
constexpr int kBunnyHop = 2;

HeadlessRun RideFlat(const fs::path& dir, const std::string& name, const std::string& script,
                     const std::string& extra = "--manual") {
    const fs::path file = dir / (name + ".txt");
    std::ofstream(file) << script;
    fs::create_directories(dir / name);
    return RunFixtureLevel(dir / name, "flat", extra + " --frames 420 --script " + file.string());
}

int TrickAt(const HeadlessRun& run, long frame) {
    for (const TraceRow& r : run.trace)
        if (r.frame == frame) return r.trick;
    return -1;
}

bool SameTrace(const HeadlessRun& a, const HeadlessRun& b) {
    if (a.trace.size() != b.trace.size()) return false;
    for (size_t i = 0; i < a.trace.size(); ++i) {
        const TraceRow &x = a.trace[i], &y = b.trace[i];
        if (x.frame != y.frame || x.x != y.x || x.y != y.y || x.moveType != y.moveType || x.trick != y.trick ||
            x.sheetFrame != y.sheetFrame)
            return false;
    }
    return true;
}

TEST(InputRun, SpaceHopsOnItsFrame) {
    const fs::path dir = FreshTempDir("input_run_space");
    HeadlessRun run = RideFlat(dir, "space", "200 key space\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(TrickAt(run, 199), kBunnyHop);
    EXPECT_EQ(TrickAt(run, 200), kBunnyHop);
}

// Each key script against the touch script it stands for: the traces of
// the two runs agree on every frame.
TEST(InputRun, KeysRideExactlyAsTheTouchesTheyStandFor) {
    const fs::path dir = FreshTempDir("input_run_same");
    struct Case {
        const char* name;
        const char* touches;
        const char* keys;
        const char* mode;
    } const cases[] = {
        {"hop", "200 tap 1000 300\n", "201 key space\n", "--manual"},
        {"push", "150 down 1 300 300\n151 up 1 300 300\n", "150 key left\n", "--manual"},
        {"backflip", "300 swipe 1000 300 960 340\n", "301 key shift\n301 key w\n301 key a\n", "--manual"},
        {"tailwhip", "300 swipe 1000 300 1040 340\n", "301 key shift\n301 key up\n301 key right\n", "--manual"},
        {"auto", "250 tap 1000 300\n", "250 key space\n", "--auto"},
    };
    for (const Case& c : cases) {
        HeadlessRun touch = RideFlat(dir, std::string(c.name) + "_touch", c.touches, c.mode);
        HeadlessRun keys = RideFlat(dir, std::string(c.name) + "_keys", c.keys, c.mode);
        ASSERT_EQ(touch.exitCode, 0) << c.name;
        ASSERT_FALSE(touch.trace.empty()) << c.name;
        EXPECT_TRUE(SameTrace(touch, keys)) << c.name;
        // And the input did something: a run without it differs.
        HeadlessRun none = RideFlat(dir, std::string(c.name) + "_none", "", c.mode);
        EXPECT_FALSE(SameTrace(touch, none)) << c.name;
    }
}

// Bindings saved by one game are the next one's: J hops, Space no longer.
TEST(InputRun, ARebindingSavedInOneProcessIsUsedInTheNext) {
    const fs::path dir = FreshTempDir("input_run_rebind");
    {
        Engine engine;
        engine.saveDir = dir / "rebound" / "save";
        ActionBindings b = ActionBindings::Defaults();
        b.BindKey(Action::Hop, 0, Key::J);
        engine.input.bindings = b;
        SaveControlBindings(engine);
        LoadControlBindings(engine);
        EXPECT_EQ(engine.input.bindings, b);
    }
    const fs::path script = dir / "keys.txt";
    std::ofstream(script) << "200 key j\n260 key space\n";
    HeadlessRun run = RunFixtureLevel(dir / "rebound", "flat", "--manual --frames 420 --script " + script.string());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(TrickAt(run, 200), kBunnyHop);
    EXPECT_NE(TrickAt(run, 260), kBunnyHop);
    // A fresh save folder has the defaults: Space hops, J does nothing.
    fs::create_directories(dir / "defaults");
    HeadlessRun defaults = RunFixtureLevel(dir / "defaults", "flat", "--manual --frames 420 --script " + script.string());
    EXPECT_NE(TrickAt(defaults, 200), kBunnyHop);
    EXPECT_EQ(TrickAt(defaults, 260), kBunnyHop);
}

}  // namespace
}  // namespace tl::test
