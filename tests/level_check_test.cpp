// The level author's check: counts, problems and the tool's exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "level_check.h"
#include "settings/game_session.h"
#include "test_support.h"

namespace tl {
namespace {

// Ground along row 2, fill below, a token, a star, an arrow, a checkpoint,
// a finish and a boulder: a small level that is fine.
const char* kCleanLevel =
    "0,0,0,0,0,0,0,0\n"
    "0,0,101,0,99,100,96,0\n"
    "1,1,1,103,94,1,1,1\n"
    "33,33,33,33,33,33,33,33\n";

bool HasProblem(const LevelInspection& r, const std::string& fragment) {
    for (const std::string& p : r.problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(LevelInspection, CountsTheSpecialCellsOfACleanLevel) {
    LevelInspection r = InspectLevel(kCleanLevel, "clean", 1);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_EQ(r.ExitCode(), 0);
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(r.height, 4);
    EXPECT_EQ(r.tokens, 1);
    EXPECT_EQ(r.stars, 1);
    EXPECT_EQ(r.arrows, 1);
    EXPECT_EQ(r.checkpoints, 1);
    EXPECT_EQ(r.finishes, 1);
    EXPECT_EQ(r.obstacles, 1);
    nlohmann::json j = r.ToJson();
    for (const char* key : {"width", "height", "tokens", "stars", "arrows", "checkpoints", "finishes", "obstacles",
                            "problems"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_TRUE(j["problems"].is_array());
}

TEST(LevelInspection, ListsWhatAnAuthorShouldFix) {
    // 10 x 5: an unknown id, a token in the unscanned columns 8-9, ground
    // only in the unscanned last row under the start column, no finish.
    const char* text =
        "0,130,0,0,0,0,0,0,0,0\n"
        "0,0,0,0,0,0,0,0,0,99\n"
        "0,0,0,0,0,1,1,1,1,1\n"
        "0,0,0,0,0,0,0,0,0,0\n"
        "0,0,0,1,0,0,0,0,0,0\n";
    LevelInspection r = InspectLevel(text, "rough", 1);
    EXPECT_EQ(r.ExitCode(), 1);
    EXPECT_TRUE(HasProblem(r, "column 1, row 0: 130 is not a tile id")) << r.ToText("rough");
    EXPECT_TRUE(HasProblem(r, "3 non-empty cell(s) in columns 8 and beyond"));
    EXPECT_TRUE(HasProblem(r, "1 non-empty cell(s) in row 4"));
    EXPECT_TRUE(HasProblem(r, "no finish cell"));
    EXPECT_FALSE(HasProblem(r, "no ground"));  // the row-4 tile is ground for collision
    EXPECT_EQ(r.tokens, 0);

    LevelInspection air = InspectLevel("0,0,0,0\n0,0,0,0\n0,0,96,0\n0,0,0,0\n", "air", 1);
    EXPECT_TRUE(HasProblem(air, "the start cell (column 3, row 1) has no ground under it"));
    // Tile 26 is ground in location 1 and open air in location 4.
    const char* floor26 = "0,0,0,0\n0,0,0,0\n26,26,26,26\n96,0,0,0\n";
    EXPECT_FALSE(HasProblem(InspectLevel(floor26, "l1", 1), "no ground"));
    EXPECT_TRUE(HasProblem(InspectLevel(floor26, "l4", 4), "no ground"));
}

TEST(LevelInspection, APitWithAFloorIsMeantAHoleIsNot) {
    // Columns 4-5 open to a rock floor in the last row; in the second text
    // column 5 has no floor.
    const char* pit =
        "0,0,0,0,0,0,0,0\n"
        "0,0,0,0,0,0,96,0\n"
        "1,1,1,1,0,0,1,1\n"
        "15,15,15,15,15,15,15,15\n";
    LevelInspection r = InspectLevel(pit, "pit", 1);
    EXPECT_TRUE(r.problems.empty()) << r.ToText("pit");
    EXPECT_EQ(r.pits, 1);
    const char* hole =
        "0,0,0,0,0,0,0,0\n"
        "0,0,0,0,0,0,96,0\n"
        "1,1,1,1,0,0,1,1\n"
        "15,15,15,15,15,0,15,15\n";
    LevelInspection h = InspectLevel(hole, "hole", 1);
    EXPECT_TRUE(HasProblem(h, "column(s) 5 and no floor closes them")) << h.ToText("hole");
    EXPECT_EQ(h.pits, 1);  // column 4 is still a pit
}

TEST(LevelInspection, TheLocationComesFromThePath) {
    const struct {
        const char* path;
        int location;
    } cases[] = {{"build/data/Levels/Location3/Level5.txt", 3}, {"Location4/Level1.txt", 4},
                 {"/a/Location2/b/Location1/L.txt", 1},      {"Level1.txt", 0},
                 {"Location5/Level1.txt", 0},               {"Location3.txt", 0}};
    for (const auto& c : cases) EXPECT_EQ(LocationFromPath(c.path), c.location) << c.path;
}

TEST(LevelInspection, AMalformedTextDoesNotLoad) {
    LevelInspection r = InspectLevel("1,1,1\n1,1,x\n", "broken.txt", 1);
    EXPECT_FALSE(r.loadable);
    EXPECT_EQ(r.ExitCode(), 2);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0], "broken.txt: line 2, field 3: \"x\" is not an integer");
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A level source is compiled as the build does and then inspected like the
// text the build made of it; its own location (a race's borrowed one)
// applies unless another is asked for.
TEST(LevelInspection, ASourceIsCompiledAsTheBuildDoes) {
    const std::filesystem::path sources = std::filesystem::path(TRICKLINE_SOLUTIONS) / "..";
    const struct {
        const char* source;
        const char* text;
        int location;
    } cases[] = {{"Levels/Location1/Level1.level", "Levels/Location1/Level1.txt", 1},
                 {"Levels/Location2/Level3.level", "Levels/Location2/Level3.txt", 2},
                 {"RaceLevels/Level12.level", "RaceLevels/Level12.txt", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string source = ReadText(sources / c.source);
        ASSERT_TRUE(IsLevelSource(source));
        const std::string text = ReadText(std::filesystem::path(TRICKLINE_DATA_DIR) / c.text);
        ASSERT_FALSE(IsLevelSource(text));
        const LevelInspection fromSource = InspectLevelFile(source, c.source, 0);
        const LevelInspection built = InspectLevel(text, c.text, c.location);
        EXPECT_TRUE(fromSource.fromSource);
        EXPECT_EQ(fromSource.ExitCode(), 0) << (fromSource.problems.empty() ? "" : fromSource.problems[0]);
        EXPECT_EQ(fromSource.location, c.location);
        nlohmann::json a = fromSource.ToJson(), b = built.ToJson();
        a.erase("source");
        b.erase("source");
        EXPECT_EQ(a, b);
    }
    // A comment may come first; a source that does not compile does not
    // load, with the compiler's line as the reason.
    const LevelInspection bad = InspectLevelFile("# mine\nlevel 1-1 \"x\"\nrows 12\nflat 4\nbogus 3\n", "bad.level", 0);
    EXPECT_TRUE(bad.fromSource);
    EXPECT_EQ(bad.ExitCode(), 2);
    ASSERT_EQ(bad.problems.size(), 1u);
    EXPECT_EQ(bad.problems[0], "bad.level:5: unknown word 'bogus'");
    EXPECT_NE(bad.ToText("bad.level").find("a level source that does not compile"), std::string::npos);
}

int RunTool(const std::string& args) {
    const auto tool = std::filesystem::path(TRICKLINE_BINARY).parent_path() / "trickline-level";
    const std::string command = tool.string() + " " + args + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelInspection, ToolExitCodes) {
    const auto tool = std::filesystem::path(TRICKLINE_BINARY).parent_path() / "trickline-level";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    auto dir = test::FreshTempDir("level_tool");
    std::ofstream(dir / "clean.txt") << kCleanLevel;
    std::ofstream(dir / "rough.txt") << "0,0,0,0\n0,0,0,0\n1,1,1,1\n0,0,0,0\n";  // no finish
    std::ofstream(dir / "broken.txt") << "1,2\n3,4,5\n";
    EXPECT_EQ(RunTool((dir / "clean.txt").string() + " --json"), 0);
    EXPECT_EQ(RunTool((dir / "clean.txt").string() + " --location 4"), 0);
    EXPECT_EQ(RunTool((dir / "rough.txt").string()), 1);
    EXPECT_EQ(RunTool((dir / "broken.txt").string() + " --json"), 2);
    EXPECT_EQ(RunTool((dir / "missing.txt").string()), 2);
    EXPECT_EQ(RunTool((dir / "clean.txt").string() + " --location 7"), 2);
    EXPECT_EQ(RunTool(std::string(TRICKLINE_SOLUTIONS) + "/../Levels/Location1/Level1.level"), 0);
    // Tile 26 is ground in location 1, air in location 4: the folder decides.
    std::filesystem::create_directories(dir / "Location4");
    std::ofstream(dir / "Location4" / "floor26.txt") << "0,0,0,0\n0,0,0,0\n26,26,26,26\n96,0,0,0\n";
    EXPECT_EQ(RunTool((dir / "Location4" / "floor26.txt").string()), 1);
    EXPECT_EQ(RunTool((dir / "Location4" / "floor26.txt").string() + " --location 1"), 0);
}

}  // namespace
}  // namespace tl
