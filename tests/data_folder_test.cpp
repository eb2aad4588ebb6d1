// A game that cannot find its data says where it looked and stops, rather
// than opening a plain white window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"
#include "tool_run_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

TEST(NoDataFolder, AnEmptyDataFolderIsNamedAndTheGameStops) {
    const fs::path dir = FreshTempDir("no_data");
    fs::create_directories(dir / "empty");
    for (const char* mode : {"--headless --json --from-start --frames 5", "--headless --json --level 1-1 --frames 5"}) {
        const ToolRun r = RunCommand(dir, "timeout 60 " + std::string(TRICKLINE_BINARY) + " " + mode + " --data " +
                                              (dir / "empty").string() + " --save-dir " + (dir / "save").string());
        EXPECT_EQ(r.exitCode, 1) << mode << ": " << r.err;
        EXPECT_NE(r.err.find("the game's data was not found (looked in " + (dir / "empty").string()), std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// The binary copied alone: a window would open, so the box is tried (no
// display here, so it cannot show) and the line on stderr names both places.
TEST(NoDataFolder, TheBinaryAloneNamesWhereItLooked) {
    const fs::path dir = FreshTempDir("binary_alone");
    fs::create_directories(dir / "bin");
    fs::copy_file(TRICKLINE_BINARY, dir / "bin" / "trickline");
    const ToolRun r = RunCommand(dir, "env -u TRICKLINE_DATA -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                      "SDL_AUDIODRIVER=dummy timeout 60 " + (dir / "bin" / "trickline").string() +
                                      " --save-dir " + (dir / "save").string());
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("looked in " + (dir / "bin" / "data").string() + ", " + (dir / "share" / "trickline").string()),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "save")) << "nothing is saved by a game that never started";
}

}  // namespace
}  // namespace tl::test
