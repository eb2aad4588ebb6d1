// The solvers' command lines: what cannot be used is refused before a
// search that may take many minutes, and the time limit holds inside the
// widest window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "test_support.h"
#include "tool_run_support.h"

namespace tl::test {
namespace {

// Every run is capped, so a solver that searches instead of refusing fails
// here in a minute rather than hanging the suite.
ToolRun RunSolver(const std::filesystem::path& dir, const std::string& tool, const std::string& args) {
    return RunCommand(dir, "timeout 100 " + BuiltTool(tool) + " " + args);
}

TEST(SolverCommandLine, UnusableArgumentsAndOutputsAreRefusedBeforeSearching) {
    const auto dir = FreshTempDir("solver_args");
    std::ofstream(dir / "file") << "x";
    const std::string underFile = (dir / "file" / "sub" / "out.txt").string();
    struct Case {
        const char* tool;
        std::string args, message;
    } cases[] = {
        {"solve", "1-4x", "'1-4x' is not a level"},
        {"solve", "1-", "'1-' is not a level"},
        {"solve", "1-1 --out " + underFile, underFile + ": its folder cannot be made"},
        {"solve", "1-1 --figures " + dir.string(), dir.string() + ": is not a regular file"},
        {"solve", "1-1 --seconds nan", "--seconds: 'nan' is not a number of seconds"},
        {"solve", "1-1 --tolerance 100000", "--tolerance"},
        {"solve", "1-1 --random -1", "--random"},
        {"solve", "1-1 --grow --skater", "--grow rides the BMX in this process for three flags"},
        {"solve", "1-1 --grow --line", "--grow rides the BMX in this process for three flags"},
        {"solve-race", "1 --out " + underFile, underFile + ": its folder cannot be made"},
        {"solve-race", "1 --out " + dir.string(), dir.string() + ": is not a regular file"},
        {"solve-race", "1 --beam 2147483647 --out " + (dir / "r.txt").string(), "--beam: Value 2147483647 not in range 1 to 1000"},
        {"solve-race", "1 --seconds -5 --out " + (dir / "r.txt").string(), "--seconds"},
    };
    for (const Case& c : cases) {
        const ToolRun r = RunSolver(dir, c.tool, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.tool << " " << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.tool << " " << c.args << ": " << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "r.txt"));
}

// A beam of 1000 with 1000 branches puts a million rides in the second
// window; the second asked for ends the search inside it.
TEST(SolverCommandLine, TheTimeLimitHoldsWithinAWindow) {
    const auto dir = FreshTempDir("solver_deadline");
    const ToolRun r = RunSolver(dir, "solve", "1-1 --beam 1000 --branches 1000 --seconds 1 --jobs 2 --tolerance 0 "
                                              "--stall 100000 --out " + (dir / "best.txt").string());
    ASSERT_EQ(r.exitCode, 1) << r.err;
    const nlohmann::json figures = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(figures.is_object()) << r.out;
    EXPECT_LT(figures["attempts"].get<long>(), 1000 + 1000 * 1000);
    EXPECT_TRUE(std::filesystem::exists(dir / "best.txt"));
}

}  // namespace
}  // namespace tl::test
