// With no display to open a window on, the game says so and stops instead
// of running unseen on SDL's offscreen fallback; the invisible drivers
// still work when they are asked for by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"
#include "tool_run_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

std::string Game(const fs::path& dir, const std::string& env, const std::string& args) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + env + " timeout 20 " +
           std::string(TRICKLINE_BINARY) + " " + args + " --save-dir " + (dir / "save").string();
}

TEST(NoDisplay, AWindowWithoutADisplaySaysSoAndExits) {
    const fs::path dir = FreshTempDir("no_display");
    for (const char* start : {"", "--level 1-1"}) {
        const ToolRun r = RunCommand(dir, Game(dir, "", start));
        EXPECT_EQ(r.exitCode, 1) << "'" << start << "': " << r.err;  // 124 would be the timeout: still running
        EXPECT_NE(r.err.find("no display found"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(NoDisplay, HeadlessScreenshotAndANamedDriverStillRun) {
    const fs::path dir = FreshTempDir("no_display_ok");
    const std::string shot = (dir / "shot.png").string();
    const std::string runs[] = {
        Game(dir, "", "--headless --json --level 1-1 --frames 5"),
        Game(dir, "", "--screenshot " + shot + " --frames 5 --level 1-1"),
        Game(dir, "SDL_VIDEODRIVER=offscreen", "--frame-clock 60 --level 1-1 --frames 5 --json"),
        Game(dir, "SDL_VIDEODRIVER=dummy", "--frame-clock 60 --level 1-1 --frames 5 --json"),
    };
    for (const std::string& command : runs) {
        const ToolRun r = RunCommand(dir, command);
        EXPECT_EQ(r.exitCode, 0) << command << ": " << r.err;
        EXPECT_EQ(r.err.find("no display found"), std::string::npos) << command << ": " << r.err;
    }
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace tl::test
